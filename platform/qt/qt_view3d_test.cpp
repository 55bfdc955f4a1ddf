#include "platform/qt/qt_view3d.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/forms/viewport3d.h"
#include "platform/qt/qt_test_support.h"

namespace vb {
namespace {

class SceneForm : public Form {
 public:
  Viewport3D View{this, "View"};
  Viewport3D Corner{View, "Corner"};
};

// A box 2 × 2 × 2 about the origin, each corner once per face, the faces wound every which way.
constexpr const char* kBoxPoints =
    "-1 -1 -1, 1 -1 -1, -1 1 -1, 1 1 -1,  -1 -1 1, 1 -1 1, -1 1 1, 1 1 1,"
    "-1 -1 -1, -1 1 -1, -1 -1 1, -1 1 1,  1 -1 -1, 1 1 -1, 1 -1 1, 1 1 1,"
    "-1 -1 -1, 1 -1 -1, -1 -1 1, 1 -1 1,  -1 1 -1, 1 1 -1, -1 1 1, 1 1 1,";
constexpr const char* kBoxTriangles =
    "0 1 2, 2 1 3, 4 6 5, 5 6 7, 8 9 10, 10 9 11, 12 14 13, 13 14 15, 16 17 18, 18 17 19, 20 22 21, 21 22 23";

void SetUpScene(scene3d::Scene& s, scene3d::Argb body, float camera_z) {
  auto& pivot = s.Add(scene3d::ObjectKind::Pivot, "Dummy");
  auto& camera = s.Add(scene3d::ObjectKind::Camera, "Camera", &pivot);
  camera.Position = {0, 0, camera_z};
  auto& light = s.Add(scene3d::ObjectKind::Light, "Light", &pivot);
  light.Position = {0, 0, -10};
  s.Camera = &camera;
  auto& box = s.Add(scene3d::ObjectKind::Mesh, "Box");
  box.Wrap = scene3d::WrapMode::Original;
  box.Data.SetPointsText(kBoxPoints);
  box.Data.SetTrianglesText(kBoxTriangles);
  box.Data.CalcFaceNormals();
  box.MaterialSource = std::make_shared<scene3d::Material>();
  box.MaterialSource->SetTextureColour(body);
  // No ambient or shine: the face towards the light shows its colour at full diffuse light.
  box.MaterialSource->Ambient = 0xFF000000;
  box.MaterialSource->Specular = 0xFF000000;
}

TEST(Viewport3DRender, TheBoxFacingTheLightShowsItsColourAndTheInsetItsOwnSceneInItsCorner) {
  testing::TestApp();
  SceneForm f;
  f.View.SetPixelSize(400, 300);
  SetUpScene(f.View.Scene, 0xFF99D9EA, -15);
  f.Corner.SetPixelSize(100, 80);
  f.Corner.Left = 300 * 15.0;
  f.Corner.Scene.Color = 0x00000000;  // transparent: the main view shows round the small box
  SetUpScene(f.Corner.Scene, 0xFFFFFFFF, -6);

  const QImage image = RenderViewport3D(f.View, 400, 300);
  ASSERT_FALSE(image.isNull());
  image.save(QString::fromStdString((testing::OutputDir() / "viewport3d_box.png").string()), "PNG");
  // The light looks along +z like the camera, so the front face gets the full diffuse share (cos 0 = 1).
  const QColor centre = image.pixelColor(200, 150);
  EXPECT_NEAR(centre.red(), 0x99, 3);
  EXPECT_NEAR(centre.green(), 0xD9, 3);
  EXPECT_NEAR(centre.blue(), 0xEA, 3);
  EXPECT_EQ(image.pixelColor(5, 295), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 0));
  // The inset: its white box at its centre (350, 40), black of the main view at its corner.
  EXPECT_EQ(image.pixelColor(350, 40), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(302, 78), QColor(0, 0, 0));
}

TEST(Viewport3DRender, AFaceSeenFromBehindIsLitAsFromTheFront) {
  testing::TestApp();
  SceneForm f;
  SetUpScene(f.View.Scene, 0xFFFF0000, -15);
  // Turn the front face's winding round: it now faces away from the camera, but must still show lit.
  auto* box = f.View.Scene.Find("Box");
  box->Data.SetTrianglesText("0 2 1, 2 3 1");
  box->Data.CalcFaceNormals();
  const QImage image = RenderViewport3D(f.View, 200, 200);
  EXPECT_NEAR(image.pixelColor(100, 100).red(), 255, 3);
  EXPECT_NEAR(image.pixelColor(100, 100).green(), 0, 3);
}

}  // namespace
}  // namespace vb
