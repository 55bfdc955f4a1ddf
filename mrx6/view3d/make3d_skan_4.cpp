// The drum S-pipe: each side wall crosses the middle run as one circular arc (wall A leaving its straight
// tangentially, wall B joining the straight of end 2 tangentially), the plates following the walls and
// dropping linearly with the arc length along each wall. Work points: K0-K11 the rings of end 1 as in the
// double-corner S-pipe, a(k) K12-K35, c(k) K36-K59, b(k) K60-K83, d(k) K84-K107, then the rings of end 2.
#include "mrx6/common/numeric.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/mesh_steps.h"

namespace mrx6 {

namespace {

using mesh::Add;
using mesh::Fan;
using mesh::Tri;

constexpr int16_t K8 = 8, K9 = 9, K10 = 10, K11 = 11;
// Arc station k of each line; station 0 is the line's corner of ring R2.
int16_t A_Arc(int k) { return static_cast<int16_t>(k == 0 ? K8 : 11 + k); }
int16_t C_Arc(int k) { return static_cast<int16_t>(k == 0 ? K10 : 35 + k); }
int16_t B_Arc(int k) { return static_cast<int16_t>(k == 0 ? K9 : 59 + k); }
int16_t D_Arc(int k) { return static_cast<int16_t>(k == 0 ? K11 : 83 + k); }

}  // namespace

bool Make3D_SKan_4(const SKan4_Block& b) {
  mesh::Start(mesh::Drop_Sign(b.SKan4_Drop1), mesh::Drop_Sign(b.SKan4_Drop2), b.SKan4_W1, b.SKan4_H1,
              b.SKan4_JointLen1);
  Mesh_Div[0] = 24;
  Mesh_Div[1] = static_cast<int16_t>(Round_Off(24.0 / 2, 0));
  const int n = Mesh_Div[0];
  const double s1 = Mesh_Sign1, s2 = Mesh_Sign2;
  const double R1 = b.SKan4_R1, R2 = b.SKan4_R2;
  const double step1 = Round_Off(b.SKan4_Angle1 / n, -6);
  const double step2 = Round_Off(b.SKan4_Angle2 / n, -6);

  mesh::Move_Work(K8, 1, 0, b.SKan4_Extra1, 0);
  mesh::Move_Work(K9, 3, 0, b.SKan4_Extra1, 0);
  mesh::Move_Work(K10, 5, 0, b.SKan4_Extra1, 0);
  mesh::Move_Work(K11, 7, 0, b.SKan4_Extra1, 0);
  mesh::Box(mesh::Box_I, mesh::Box_I2_Triangles, {1, 3, 5, 7}, {K8, K9, K10, K11});

  // Wall A's arc, centre on its +x side at the level of its start: theta counts up by the rounded step.
  double theta = 0;
  for (int k = 1; k <= n; ++k) {
    theta += step1;
    const double dx = R1 - Mul_Cos(R1, theta), dy = Mul_Sin(R1, theta);
    mesh::Move_Work(A_Arc(k), K8, dx, dy, s1 * Div_Tan(Arc_Len(R1, theta), b.SKan4_Slope1A));
  }
  theta = 0;
  for (int k = 1; k <= n; ++k) {
    theta += step1;
    const double dx = R1 - Mul_Cos(R1, theta), dy = Mul_Sin(R1, theta);
    mesh::Move_Work(C_Arc(k), K10, dx, dy, s2 * Div_Tan(Arc_Len(R1, theta), b.SKan4_Slope2A));
  }
  // Wall B's arc, laid out back from its end: phi counts down from the full angle to about 0.
  double phi = b.SKan4_Angle2;
  for (int k = 1; k <= n; ++k) {
    phi -= step2;
    const double dx = Mul_Cos(R2, phi) - Mul_Cos(R2, b.SKan4_Angle2);
    const double dy = Mul_Sin(R2, b.SKan4_Angle2) - Mul_Sin(R2, phi);
    const double t = b.SKan4_Arc2 - Arc_Len(R2, phi);
    mesh::Move_Work(B_Arc(k), K9, dx, dy, s1 * Div_Tan(t, b.SKan4_Slope1B));
    mesh::Move_Work(D_Arc(k), K11, dx, dy, s2 * Div_Tan(t, b.SKan4_Slope2B));
  }

  // Plate 1 and plate 2 over wall A: fans around the corners of wall B.
  Fan(K8, K9, A_Arc, n, {-1, 1, 0});
  Fan(K10, K11, C_Arc, n, {-1, 0, 1});
  // Wall A between the plates.
  for (int k = 1; k <= n; ++k) {
    const int r = Mesh_PointNo + 1;
    if (k == 1) {
      Add(K8, 1);
      Add(K10, 2);
      Add(A_Arc(1), 3);
      Add(C_Arc(1), 3);
      Tri(r + 0, r + 1, r + 3);
      Tri(r + 4, r + 2, r + 6);
    } else if (k < n) {
      Add(A_Arc(k), 3);
      Add(C_Arc(k), 3);
      Tri(r - 4, r - 2, r + 0);
      Tri(r + 1, r - 1, r + 3);
    } else {
      Add(A_Arc(n), 2);
      Add(C_Arc(n), 1);
      Tri(r - 4, r - 2, r + 0);
      Tri(r + 1, r - 1, r + 2);
    }
  }
  // Plate 1 and plate 2 over wall B: fans around the ends of wall A's arc.
  const int16_t aN = A_Arc(n), cN = C_Arc(n);
  Fan(K9, aN, B_Arc, n, {-1, 0, 1});
  Fan(K11, cN, D_Arc, n, {-1, 1, 0});
  // Wall B between the plates.
  for (int k = 1; k <= n; ++k) {
    const int r = Mesh_PointNo + 1;
    if (k == 1) {
      Add(K9, 2);
      Add(K11, 1);
      Add(B_Arc(1), 3);
      Add(D_Arc(1), 3);
      Tri(r + 0, r + 6, r + 2);
      Tri(r + 1, r + 3, r + 7);
    } else if (k < n) {
      Add(B_Arc(k), 3);
      Add(D_Arc(k), 3);
      Tri(r - 5, r + 3, r - 1);
      Tri(r - 4, r + 0, r + 4);
    } else {
      Add(B_Arc(n), 1);
      Add(D_Arc(n), 2);
      Tri(r - 5, r + 1, r - 1);
      Tri(r - 4, r + 0, r + 2);
    }
  }

  // The straights of end 2 from the ends of the arcs.
  const mesh::Ring r3{aN, B_Arc(n), cN, D_Arc(n)};
  const mesh::Ring r4{108, 109, 110, 111}, r5{112, 113, 114, 115};
  mesh::Move_Work(r4.a1, r3.a1, 0, b.SKan4_Extra2, 0);
  mesh::Move_Work(r4.b1, r3.b1, 0, b.SKan4_Extra2, 0);
  mesh::Move_Work(r4.a2, r3.a2, 0, b.SKan4_Extra2, 0);
  mesh::Move_Work(r4.b2, r3.b2, 0, b.SKan4_Extra2, 0);
  mesh::Box(mesh::Box_III, mesh::Box_III_Triangles, r3, r4);
  mesh::Move_Work(r5.a1, r4.a1, 0, b.SKan4_JointLen2, 0);
  mesh::Move_Work(r5.b1, r4.b1, 0, b.SKan4_JointLen2, 0);
  mesh::Move_Work(r5.a2, r4.a2, 0, b.SKan4_JointLen2, 0);
  mesh::Move_Work(r5.b2, r4.b2, 0, b.SKan4_JointLen2, 0);
  mesh::Box(mesh::Box_III, mesh::Box_III_Triangles, r4, r5);

  Mesh_Joint2_Inx = r5.a1;
  return mesh::End({b.SKan4_W1, b.SKan4_H1, b.SKan4_Flange1, b.SKan4_JointKind1, b.SKan4_W2, b.SKan4_H2,
                    b.SKan4_Flange2, b.SKan4_JointKind2},
                   90);
}

}  // namespace mrx6
