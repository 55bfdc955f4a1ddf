/*
 * Shows a part from mesh text read out of an ini file rather than from computed geometry.
 * Read3DData and ReadSize only store texts and numbers, and nothing is parsed until BuildMesh
 * runs, so both readers have to come first. BuildMesh settles the orientation, fills the body,
 * mirrors it when the orientation is 0, and then adds a joint for each joint text that is not
 * empty.
 */
#include "glimmark/given_mesh_part.h"

#include <cstdio>

#include "platform/text/error.h"

namespace glimmark {

bool Orientation_Inverted(int32_t shape_id) { return (shape_id >= 10 && shape_id <= 13) || shape_id == 68; }

T_DuctTest::T_DuctTest() {
  JointMethod1 = 0;
  JointMethod2 = 0;
}

bool T_DuctTest::Read3DData(const vb::IniFile& mesh) {
  PointsText = mesh.Get("3DData", "Points");
  IndicesText = mesh.Get("3DData", "TriangleIndices");
  Joint1Text = mesh.Get("3DData", "Joint1");
  Joint2Text = mesh.Get("3DData", "Joint2");
  return false;
}

bool T_DuctTest::ReadSize(const vb::IniFile& sizes) {
  Orientation = sizes.GetInt("サイズ", "向きID", 1);
  // The present ShapeID is handed in as the default, where 向きID falls back to 1.
  ShapeID = sizes.GetInt("サイズ", "形状名ID", ShapeID);
  char line[32];
  std::snprintf(line, sizeof line, "向きID = %2d", Orientation);
  Part_Log(line);
  ReadApertures(sizes);
  Part_Log("開口なし");
  return false;
}

bool T_DuctTest::ReadApertures(const vb::IniFile&) { return false; }

T_DuctTest::Joint_Line T_DuctTest::Parse_Joint(const std::string& text) {
  const std::vector<std::string> items = Comma_Items(text);
  // Nine items are needed, in the order number, method, width, W, H, x, y, z, angle; further items
  // are ignored.
  if (items.size() < 9) throw vb::RuntimeError("Joint line with " + std::to_string(items.size()) + " items: " + text);
  auto number = [&items](std::size_t i) { return static_cast<float>(Item_Number(items[i])); };
  Item_Integer(items[0]);  // the joint's number: checked, not used
  return {Item_Integer(items[1]), number(2), number(3), number(4), {number(5), number(6), number(7)}, number(8)};
}

void T_DuctTest::BuildMesh() {
  scene3d::MeshData& data = Body();
  // The flipped value is stored, so every later test in this method sees it: shape 11 read with
  // 向きID 1 becomes 0 and is mirrored.
  if (Orientation_Inverted(ShapeID)) Orientation = Orientation == 0 ? 1 : 0;
  XScale = Orientation != 0 ? 1.0f : -1.0f;
  Points.ResetPoints(XScale);
  data.SetPointsText(PointsText);
  data.SetTrianglesText(IndicesText);
  if (Orientation == 0) {
    // Mirrored, and turned round again so that the triangles still face outwards.
    Points.SetMeshData(&data);
    Points.MirrorX();
    Points.FlipWinding();
  }
  // Normals come after the mirroring and the winding flip, as both change what they are computed
  // from.
  data.CalcFaceNormals();
  const scene3d::Box box = data.GetBoundingBox();
  CentreBody();

  if (!Joint1Text.empty()) {
    Joint_Line j = Parse_Joint(Joint1Text);
    JointMethod1 = j.method;
    JointWidth1 = j.width;
    End1W = j.W;
    End1H = j.H;
    ResetJoints();
    if (Orientation == 0) {
      j.pos.x = -End1W;
      JointXShift = -End1W;
    }
    AddJoint(JointMethod1, j.pos, j.angle, JointWidth1, End1W, End1H);
  }
  if (!Joint2Text.empty()) {
    Joint_Line j = Parse_Joint(Joint2Text);
    JointMethod2 = j.method;
    JointWidth2 = j.width;
    End2W = j.W;
    End2H = j.H;
    // A mirrored mesh ends at its largest x (its smallest for the shapes read the other way round).
    if (Orientation == 0) j.pos.x = (Orientation_Inverted(ShapeID) ? box.min.x : box.max.x) * 1000;
    AddJoint(JointMethod2, j.pos, j.angle, JointWidth2, End2W, End2H);
  }
}

}  // namespace glimmark
