// The double-corner S-pipe: five straight blocks (joint part, legs, diagonals, legs, joint part), each
// wall offset by a straight diagonal between two sharp corners and each plate stepped by its drop on the
// same diagonal. Corners Kn are work points n: rings (a, b, c, d) = (wall A / plate 1, wall B / plate 1,
// wall A / plate 2, wall B / plate 2).
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

using mesh::Box_Entries;
using mesh::Box_Triangles;

// The legs of end 2 and the joint part of end 2 keep every face split along the same diagonal as the
// earlier blocks, with the corners of some triangles taken in another turn.
const Box_Triangles Leg2_Triangles = {
    {{1, 2, 5}, {0, 4, 3}, {7, 11, 8}, {6, 9, 10}, {12, 15, 13}, {16, 17, 14}, {18, 22, 21}, {19, 20, 23}}};
const Box_Triangles Joint2_Triangles = {
    {{0, 4, 3}, {1, 2, 5}, {6, 9, 10}, {7, 11, 8}, {12, 15, 13}, {14, 16, 17}, {21, 18, 22}, {19, 20, 23}}};

}  // namespace

bool Make3D_SKan_3(const SKan3_Block& b) {
  // The drop enters with its own sign: a positive drop lowers the plate.
  mesh::Start(-1, -1, b.SKan3_W1, b.SKan3_H1, b.SKan3_JointLen1);
  const int16_t s1 = Mesh_Sign1, s2 = Mesh_Sign2;

  mesh::Move_Work(8, 1, 0, b.SKan3_LegA1, 0);
  mesh::Move_Work(9, 3, 0, b.SKan3_LegB1, 0);
  mesh::Move_Work(10, 5, 0, b.SKan3_LegA1, 0);
  mesh::Move_Work(11, 7, 0, b.SKan3_LegB1, 0);
  mesh::Box(mesh::Box_I, mesh::Box_I2_Triangles, {1, 3, 5, 7}, {8, 9, 10, 11});

  mesh::Move_Work(12, 8, b.SKan3_DiagAX, b.SKan3_DiagAY, s1 * b.SKan3_Drop1);
  mesh::Move_Work(13, 9, b.SKan3_DiagBX, b.SKan3_DiagBY, s1 * b.SKan3_Drop1);
  mesh::Move_Work(14, 10, b.SKan3_DiagAX, b.SKan3_DiagAY, s2 * b.SKan3_Drop2);
  mesh::Move_Work(15, 11, b.SKan3_DiagBX, b.SKan3_DiagBY, s2 * b.SKan3_Drop2);
  mesh::Box(mesh::Box_II, mesh::Box_II_Triangles, {8, 9, 10, 11}, {12, 13, 14, 15});

  mesh::Move_Work(16, 12, 0, b.SKan3_LegA2, 0);
  mesh::Move_Work(17, 13, 0, b.SKan3_LegB2, 0);
  mesh::Move_Work(18, 14, 0, b.SKan3_LegA2, 0);
  mesh::Move_Work(19, 15, 0, b.SKan3_LegB2, 0);
  mesh::Box(mesh::Box_I, Leg2_Triangles, {12, 13, 14, 15}, {16, 17, 18, 19});

  mesh::Move_Work(20, 16, 0, b.SKan3_JointLen2, 0);
  mesh::Move_Work(21, 17, 0, b.SKan3_JointLen2, 0);
  mesh::Move_Work(22, 18, 0, b.SKan3_JointLen2, 0);
  mesh::Move_Work(23, 19, 0, b.SKan3_JointLen2, 0);
  mesh::Box(mesh::Box_I, Joint2_Triangles, {16, 17, 18, 19}, {20, 21, 22, 23});

  Mesh_Joint2_Inx = 20;
  return mesh::End({b.SKan3_W1, b.SKan3_H1, b.SKan3_Flange1, b.SKan3_JointKind1, b.SKan3_W2, b.SKan3_H2,
                    b.SKan3_Flange2, b.SKan3_JointKind2},
                   90);
}

}  // namespace mrx6
