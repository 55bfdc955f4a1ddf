#include "platform/scene3d/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text/error.h"

namespace scene3d {
namespace {

void ExpectMatrix3(const Mat4& m, const float (&rows)[3][3]) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(testing::Message() << "row " << i << " column " << j);
      EXPECT_NEAR(m.m[i][j], rows[i][j], 1e-6);
    }
  }
}

void ExpectVec(const Vec3& v, float x, float y, float z, float tol = 1e-5f) {
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}

TEST(SceneRotation, EachAngleTurnsAboutTheParentsAxisAfterTheTurnsBefore) {
  Scene s;
  Object3D& a = s.Add(ObjectKind::Pivot, "a");
  Object3D& b = s.Add(ObjectKind::Pivot, "b");
  a.SetRotationAngle(0, 90);
  a.SetRotationAngle(2, 270);
  b.SetRotationAngle(2, 270);
  b.SetRotationAngle(0, 90);
  // Rx(90) = [1 0 0; 0 0 -1; 0 1 0], Rz(270) = [0 1 0; -1 0 0; 0 0 1] (cos 270 = 0, sin 270 = -1).
  // x first: Rz(270)·Rx(90) = [0 0 -1; -1 0 0; 0 1 0]; z first: Rx(90)·Rz(270) = [0 1 0; 0 0 -1; -1 0 0].
  ExpectMatrix3(a.Rotation(), {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}});
  ExpectMatrix3(b.Rotation(), {{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}});
  // Both show the same angles, yet the unit x axis ends up apart: (0, -1, 0) against (0, 0, -1).
  EXPECT_EQ(a.RotationAngle(), b.RotationAngle());
  ExpectVec(a.Rotation().ApplyDirection({1, 0, 0}), 0, -1, 0);
  ExpectVec(b.Rotation().ApplyDirection({1, 0, 0}), 0, 0, -1);
}

TEST(SceneRotation, ASecondSettingTurnsOnlyByTheChangeAndResetClearsTheTurn) {
  Scene s;
  Object3D& o = s.Add(ObjectKind::Pivot, "o");
  o.SetRotationAngle(1, 30);
  o.SetRotationAngle(1, 90);  // 60 more, 90 in all: z goes to x
  ExpectVec(o.Rotation().ApplyDirection({0, 0, 1}), 1, 0, 0);
  o.SetRotationAngle(1, 90);  // no change, no turn
  ExpectVec(o.Rotation().ApplyDirection({0, 0, 1}), 1, 0, 0);
  o.ResetRotation();
  EXPECT_EQ(o.RotationAngle(), (Vec3{0, 0, 0}));
  ExpectMatrix3(o.Rotation(), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
}

TEST(SceneObjects, ACameraOnATurnedPivotOrbitsTheOrigin) {
  Scene s;
  Object3D& pivot = s.Add(ObjectKind::Pivot, "Dummy");
  Object3D& camera = s.Add(ObjectKind::Camera, "Camera", &pivot);
  camera.Position = {0, 0, -15};
  pivot.SetRotationAngle(1, 90);
  // A quarter turn about y takes -z to -x: the camera now stands at x = -15, still 15 from the origin.
  ExpectVec(camera.AbsoluteMatrix().Apply({0, 0, 0}), -15, 0, 0);
  // And it still looks at the origin: its own +z points along +x.
  ExpectVec(camera.AbsoluteMatrix().ApplyDirection({0, 0, 1}), 1, 0, 0);
}

TEST(SceneObjects, ShapesAreSizedAndMeshesKeepOrStretchTheirData) {
  Scene s;
  Object3D& plane = s.Add(ObjectKind::Plane, "Plane");
  plane.Width = 4;
  plane.Height = 2;
  plane.Position = {1, 0, 0};
  ExpectVec(plane.ShapeMatrix().Apply({0.5f, 0.5f, 0}), 3, 1, 0);

  Object3D& mesh = s.Add(ObjectKind::Mesh, "Mesh");
  mesh.Width = mesh.Height = mesh.Depth = 10;
  mesh.Data.SetPointsText("0 0 0, 0.4 0 0, 0 0.2 0.1");
  mesh.Wrap = WrapMode::Original;
  // Data in metres, ten units to the metre: 0.4 m shows 4 units from the origin.
  ExpectVec(mesh.ShapeMatrix().Apply({0.4f, 0, 0}), 4, 0, 0);
  mesh.Wrap = WrapMode::Stretch;
  // Stretched, the box 0.4 × 0.2 × 0.1 fills −5..5 on every axis.
  ExpectVec(mesh.ShapeMatrix().Apply({0.4f, 0.2f, 0.1f}), 5, 5, 5);
  ExpectVec(mesh.ShapeMatrix().Apply({0, 0, 0}), -5, -5, -5);
}

TEST(SceneObjects, ACloneTakesTheTemplatesLookButNotItsPlaceOrData) {
  Scene s;
  Object3D& tmpl = s.Add(ObjectKind::Mesh, "Mesh_Base");
  tmpl.MaterialSource = std::make_shared<Material>();
  tmpl.TwoSide = true;
  tmpl.Width = tmpl.Height = tmpl.Depth = 10;
  tmpl.Wrap = WrapMode::Original;
  tmpl.Position = {1, 2, 3};
  tmpl.SetRotationAngle(0, 45);
  tmpl.Data.SetPointsText("0 0 0");
  Object3D& c = s.Clone(tmpl);
  EXPECT_EQ(c.MaterialSource, tmpl.MaterialSource);
  EXPECT_TRUE(c.TwoSide);
  EXPECT_EQ(c.Width, 10);
  EXPECT_EQ(c.Wrap, WrapMode::Original);
  EXPECT_EQ(c.Position, (Vec3{}));
  EXPECT_EQ(c.RotationAngle(), (Vec3{}));
  EXPECT_TRUE(c.Data.Points.empty());
}

TEST(SceneObjects, RemovingAnObjectTakesItsChildrenAndTheCameraAmongThem) {
  Scene s;
  Object3D& pivot = s.Add(ObjectKind::Pivot, "p");
  Object3D& camera = s.Add(ObjectKind::Camera, "c", &pivot);
  s.Add(ObjectKind::Light, "l");
  s.Camera = &camera;
  s.Remove(pivot);
  EXPECT_EQ(s.Camera, nullptr);
  ASSERT_EQ(s.Objects().size(), 1u);
  EXPECT_EQ(s.Objects()[0]->Name, "l");
}

TEST(MeshDataText, NumbersSplitAtBlanksAndCommasWithATrailingComma) {
  MeshData d;
  d.SetPointsText(" 0,-.1, 0");
  ASSERT_EQ(d.Points.size(), 1u);
  ExpectVec(d.Points[0], 0, -0.1f, 0, 0);
  d.SetPointsText("0.150000 -0.030000 0.000000,");
  ASSERT_EQ(d.Points.size(), 1u);
  ExpectVec(d.Points[0], 0.15f, -0.03f, 0, 0);
  d.SetPointsText("1 2 3,\r\n4\t5 6, ,");
  ASSERT_EQ(d.Points.size(), 2u);
  EXPECT_EQ(d.Normals.size(), 2u);
  EXPECT_EQ(d.TexCoordinates.size(), 2u);
  ExpectVec(d.Points[1], 4, 5, 6, 0);
  d.SetTrianglesText("0 1 1, 1,0,0,");
  EXPECT_THAT(d.Indices, testing::ElementsAre(0u, 1u, 1u, 1u, 0u, 0u));
}

TEST(MeshDataText, BadTextIsAnErrorAndKeepsTheData) {
  MeshData d;
  d.SetPointsText("1 2 3");
  d.SetTrianglesText("0 0 0");
  const struct {
    const char* points;
    const char* triangles;
  } cases[] = {{"1 2", nullptr}, {"1 2 x", nullptr}, {"1 2 3.0.0", nullptr},
               {nullptr, "0 1"}, {nullptr, "0 -1 2"}, {nullptr, "0 1 2.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points ? c.points : c.triangles);
    if (c.points) {
      EXPECT_THROW(d.SetPointsText(c.points), vb::RuntimeError);
    } else {
      EXPECT_THROW(d.SetTrianglesText(c.triangles), vb::RuntimeError);
    }
  }
  ExpectVec(d.Points.at(0), 1, 2, 3, 0);
  EXPECT_THAT(d.Indices, testing::ElementsAre(0u, 0u, 0u));
}

// A quad of the plane z = 2, each corner once, wound so that its face looks towards -z.
MeshData Quad() {
  MeshData d;
  d.SetPointsText("-1 -2 2, 3 -2 2, -1 4 2, 3 4 2");
  d.SetTrianglesText("0 2 1, 1 2 3");
  return d;
}

TEST(MeshDataGeometry, FaceNormalsAndBoundingBox) {
  MeshData d = Quad();
  d.CalcFaceNormals();
  // (p2 − p0) × (p1 − p0) for 0 2 1: (0, 6, 0) × (4, 0, 0) = (0, 0, −24), so −z at every corner.
  for (const Vec3& n : d.Normals) ExpectVec(n, 0, 0, -1);
  const Box b = d.GetBoundingBox();
  ExpectVec(b.min, -1, -2, 2, 0);
  ExpectVec(b.max, 3, 4, 2, 0);
  EXPECT_FLOAT_EQ(b.Width(), 4);
  EXPECT_FLOAT_EQ(b.Height(), 6);
  EXPECT_FLOAT_EQ(b.Depth(), 0);

  d.SetTrianglesText("0 1 9");
  EXPECT_THROW(d.CalcFaceNormals(), vb::RuntimeError);
}

TEST(MeshDataGeometry, MirrorWithTheWindingTurnedBackKeepsNormalsOutward) {
  // Two faces of a solid, their normals +x and -z. Mirrored, each must look the mirror way (-x, and still
  // -z); without the winding turned back they would look into the mirrored solid (+x, +z).
  MeshData d;
  d.SetPointsText("1 0 0, 1 1 0, 1 0 1,  1 0 1, 1 1 1, 2 0 1");
  d.SetTrianglesText("0 1 2, 3 4 5");
  d.CalcFaceNormals();
  ExpectVec(d.Normals[0], 1, 0, 0);
  ExpectVec(d.Normals[3], 0, 0, -1);
  d.MirrorX();
  d.ReverseWinding();
  EXPECT_THAT(d.Indices, testing::ElementsAre(0u, 2u, 1u, 3u, 5u, 4u));
  ExpectVec(d.Points[5], -2, 0, 1, 0);
  d.CalcFaceNormals();
  // (0 2 1) of (-1 0 0), (-1 1 0), (-1 0 1): (0, 0, 1) × (0, 1, 0) = (-1, 0, 0).
  ExpectVec(d.Normals[0], -1, 0, 0);
  ExpectVec(d.Normals[3], 0, 0, -1);
}

}  // namespace
}  // namespace scene3d
