// Glimmark on a screen (a virtual X server in CTest): the main window as the program shows it, with a test
// scene in its view (a box body given as text, an opening on its front, the orientation cube). The view is
// drawn into an image and checked; it and the window are saved as PNGs for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QtTest/QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>

#include "apps/glimmark/glimmark_screen_shots.h"
#include "glimmark/glimmark_install.h"
#include "glimmark/glimmark_main.h"
#include "glimmark/glimmark_state_reset.h"
#include "glimmark/viewer_settings.h"
#include "mrx6/view3d/byouga_data_3d.h"
#include "mrx6/view3d/view3d_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_forms_host.h"
#include "platform/qt/qt_test_support.h"
#include "platform/qt/qt_view3d.h"

namespace glimmark {
namespace {

namespace fs = std::filesystem;

// A body 0.6 m wide, 0.4 m high and 1 m long about the origin, each corner once per face.
constexpr const char* kBoxPoints =
    "-0.3 -0.2 -0.5, 0.3 -0.2 -0.5, -0.3 0.2 -0.5, 0.3 0.2 -0.5,  -0.3 -0.2 0.5, 0.3 -0.2 0.5, -0.3 0.2 0.5, 0.3 0.2 0.5,"
    "-0.3 -0.2 -0.5, -0.3 0.2 -0.5, -0.3 -0.2 0.5, -0.3 0.2 0.5,  0.3 -0.2 -0.5, 0.3 0.2 -0.5, 0.3 -0.2 0.5, 0.3 0.2 0.5,"
    "-0.3 -0.2 -0.5, 0.3 -0.2 -0.5, -0.3 -0.2 0.5, 0.3 -0.2 0.5,  -0.3 0.2 -0.5, 0.3 0.2 -0.5, -0.3 0.2 0.5, 0.3 0.2 0.5,";
constexpr const char* kBoxTriangles =
    "0 2 1, 2 3 1, 4 5 6, 5 7 6, 8 10 9, 10 11 9, 12 13 14, 13 15 14, 16 17 18, 18 17 19, 20 22 21, 21 22 23";

class GlimmarkScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home_);
    setenv("HELMCAM_HOME", home_.c_str(), 1);
    Reset_All_State();
    Install_Glimmark();
  }
  void TearDown() override { Reset_All_State(); }
  static vb::QtFormsHost* Host() { return dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost()); }
  fs::path home_;
};

TEST_F(GlimmarkScreenTest, TheBodyShowsInItsColourWithItsOpeningAndTheCubeTopRight) {
  vb::testing::TestApp();
  // Started with no item: the view shows what the test puts in it, and no item is looked for (an
  // item asked for that the home folder has no 3D database of is told in a box).
  Viewer_Params = {};
  bool looked = false;
  int argc = 1;
  char name[] = "glimmark";
  char* argv[] = {name, nullptr};
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&] {
    TfrmGlimmark3DMain& main = *frmGlimmark3DMain;
    main.Show();
    QTimer::singleShot(0, [&] {
      TfrmGlimmark3DMain& f = *frmGlimmark3DMain;
      f.StartFromCommandLine();
      ShowColours(f);  // the colours a settings file would bring: the body light blue
      scene3d::Object3D& body = f.CloneBaseMesh();
      body.Data.SetPointsText(kBoxPoints);
      body.Data.SetTrianglesText(kBoxTriangles);
      body.Data.CalcFaceNormals();
      // An opening 1.2 × 1.2 units on the front face (z = -5), right of the centre.
      scene3d::Object3D& opening = f.ClonePlane();
      opening.Width = opening.Height = 1.2f;
      opening.Position = {1.8f, 0, -5.01f};
      f.FitCamera(body.Data.GetBoundingBox());  // 24 × 0.6 = 14.4 in front
      f.Viewport3D_Main.Repaint();

      QWidget* window = Host()->WindowOf(f);
      ASSERT_NE(window, nullptr);
      EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
      const int w = static_cast<int>(f.Viewport3D_Main.PixelWidth());
      const int h = static_cast<int>(f.Viewport3D_Main.PixelHeight());
      ASSERT_GT(w, 300);
      const QImage image = vb::RenderViewport3D(f.Viewport3D_Main, w, h);
      image.save(QString::fromStdString((vb::testing::OutputDir() / "glimmark_view.png").string()), "PNG");
      for (const QPoint corner : {QPoint(1, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2), QPoint(w - 2, 125)}) {
        EXPECT_EQ(image.pixelColor(corner), QColor(0, 0, 0)) << corner.x() << "," << corner.y();
      }
      // The front face lit by the light 20 degrees off the view: ambient 0x20/255 = 0.125 plus diffuse
      // cos 20 = 0.940, and a Blinn highlight 0x60/255 × cos(10)^30 = 0.376 × 0.632 = 0.238: red
      // 0x99/255 × 1.065 + 0.238 = 0.877 (224); green and blue pass 1 and stay at 255.
      const QColor centre = image.pixelColor(w / 2, h / 2);
      EXPECT_NEAR(centre.red(), 224, 6);
      EXPECT_NEAR(centre.green(), 255, 2);
      EXPECT_NEAR(centre.blue(), 255, 2);
      // The opening, black: only the highlight shows on it (0.238 → about 61).
      const QColor hole = image.pixelColor(w / 2 + static_cast<int>(0.2 * h), h / 2);
      EXPECT_LT(hole.red(), 100);
      EXPECT_LT(hole.green(), 100);
      // The cube's white face in the small view, 2 pixels in from the right edge and 137 × 120.
      EXPECT_EQ(image.pixelColor(w - 2 - 137 / 2, 60), QColor(255, 255, 255));
      vb::testing::Screenshot(window, "glimmark_window.png");
      looked = true;
      vb::Unload(f);
    });
  });
  EXPECT_EQ(run.exit_code, 0) << run.error;
  EXPECT_TRUE(looked);
  EXPECT_TRUE(fs::exists(home_ / "Glimmark3D" / "Glimmark3D.ini"));
}

// An item as the item reader leaves it (the size file) and, for the S-pipe, the mesh MRX6 exported: the
// display builds it, the camera is fitted, and the whole body lies inside the view.
TEST_F(GlimmarkScreenTest, AStraightDuctAndAnExportedSPipeFitTheView) {
  mrx6::Reset_View3d_State();
  mrx6::SKan3_Block b;
  b.SKan3_W1 = b.SKan3_W2 = 400, b.SKan3_H1 = b.SKan3_H2 = 300;
  b.SKan3_JointLen1 = b.SKan3_JointLen2 = 30, b.SKan3_LegA1 = b.SKan3_LegB1 = 100;
  b.SKan3_DiagAX = b.SKan3_DiagBX = 200, b.SKan3_DiagAY = b.SKan3_DiagBY = 300;
  b.SKan3_LegA2 = b.SKan3_LegB2 = 100;
  ASSERT_TRUE(mrx6::Make3D_SKan_3(b));
  const struct {
    const char* png;
    std::string sizes;
  } items[] = {
      {"glimmark_straight_duct.png",
       "形状名ID = 1\r\nW1 = 600\r\nH1 = 400\r\nL1 = 1200\r\nF1 = 0\r\nF2 = 0\r\n1工法ID = 1\r\n2工法ID = 2\r\n"
       "FGｼﾛ_W1 = 30\r\nFGｼﾛ_W2 = 30\r\n[開口]\r\n"
       // One opening on each side face and plate, as MRX6's opening form stores them: X from end 1, Y from
       // the face's lower edge, X2 and Y2 the rest of the face.
       "01=1,1,300,200,900,400,1,250,150,-1,1,1,\r\n02=1,2,900,300,300,300,2,200,0,-1,1,1,\r\n"
       "03=1,3,300,150,900,250,1,250,150,-1,1,1,\r\n04=1,4,800,150,400,250,2,150,0,-1,1,1,\r\n"},
      // The S-pipe's mesh under its own shape, S管_両角: 向きID 0 shows it as written, 1 mirrors it. Each
      // frame stands on its own end; one beside the body would reach the view's border.
      {"glimmark_s_pipe.png", "形状名ID = 12\r\n向きID = 0\r\n"},
      {"glimmark_s_pipe_mirrored.png", "形状名ID = 12\r\n向きID = 1\r\n"},
  };
  vb::testing::TestApp();
  Viewer_Params = {"1", "1"};
  int looked = 0;
  int argc = 1;
  char name[] = "glimmark";
  char* argv[] = {name, nullptr};
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&] {
    TfrmGlimmark3DMain& main = *frmGlimmark3DMain;
    main.Show();
    QTimer::singleShot(0, [&] {
      TfrmGlimmark3DMain& f = *frmGlimmark3DMain;
      ShowColours(f);
      for (const auto& item : items) {
        SCOPED_TRACE(item.png);
        Display_Sizes(item.sizes);
        ASSERT_TRUE(Glimmark_Seams.Part_Box());
        const int w = static_cast<int>(f.Viewport3D_Main.PixelWidth());
        const int h = static_cast<int>(f.Viewport3D_Main.PixelHeight());
        const QImage image = Save_Straight_And_Turned(f, item.png);
        // No body pixel on the border (the small view's corner apart); the body at the middle.
        int border_body = 0;
        for (int x = 0; x < w - 145; ++x)
          for (int y : {0, h - 1}) border_body += image.pixelColor(x, y) != QColor(0, 0, 0);
        for (int y = 125; y < h; ++y)
          for (int x : {0, w - 1}) border_body += image.pixelColor(x, y) != QColor(0, 0, 0);
        EXPECT_EQ(border_body, 0);
        EXPECT_GT(Middle_Body_Pixels(image), 100);
        ++looked;
      }
      vb::Unload(f);
    });
  });
  EXPECT_EQ(run.exit_code, 0) << run.error;
  EXPECT_EQ(looked, 3);
}

// A new installation's first viewer (no settings file yet) shows its first item shaded in the body's
// standard colour, light blue, as every later start does, not flat white: its pixels are those of the same
// item once the standard colours are shown again, a faint face and a bright one apart.
TEST_F(GlimmarkScreenTest, TheFirstItemOfANewInstallationIsShadedInTheStandardColour) {
  vb::testing::TestApp();
  // Started with no item: the view shows what the test puts in it, and no item is looked for (an
  // item asked for that the home folder has no 3D database of is told in a box).
  Viewer_Params = {};
  const std::string straight_duct = "形状名ID = 1\r\nW1 = 600\r\nH1 = 400\r\nL1 = 1200\r\nF1 = 0\r\nF2 = 0\r\n";
  bool looked = false;
  int argc = 1;
  char name[] = "glimmark";
  char* argv[] = {name, nullptr};
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&] {
    frmGlimmark3DMain->Show();
    QTimer::singleShot(0, [&] {
      TfrmGlimmark3DMain& f = *frmGlimmark3DMain;
      ASSERT_FALSE(fs::exists(SettingsFile()));
      f.StartFromCommandLine();
      Display_Sizes(straight_duct);
      f.RotateBy(25, 35, 0);  // two faces of the body in view, each lit by its own angle
      const int w = static_cast<int>(f.Viewport3D_Main.PixelWidth());
      const int h = static_cast<int>(f.Viewport3D_Main.PixelHeight());
      const QImage first = vb::RenderViewport3D(f.Viewport3D_Main, w, h);
      first.save(QString::fromStdString((vb::testing::OutputDir() / "glimmark_first_item.png").string()), "PNG");
      vb::testing::Screenshot(Host()->WindowOf(f), "glimmark_first_item_window.png");
      f.AngleReset();
      SetDefaultColours();
      ShowColours(f);
      Display_Sizes(straight_duct);
      f.RotateBy(25, 35, 0);
      const QImage standard = vb::RenderViewport3D(f.Viewport3D_Main, w, h);
      // The standard body colour 0x99D9EA keeps its red below its blue on every face the light reaches; a
      // white body is grey or white there, red and blue alike.
      int body = 0, grey = 0, differ = 0;
      for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w - 145; x += 3) {
          const QColor c = first.pixelColor(x, y);
          if (c == QColor(0, 0, 0)) continue;
          ++body;
          grey += c.red() >= c.blue();
          differ += c != standard.pixelColor(x, y);
        }
      EXPECT_GT(body, 1000);
      EXPECT_EQ(grey, 0);
      EXPECT_EQ(differ, 0);
      looked = true;
      vb::Unload(f);
    });
  });
  EXPECT_EQ(run.exit_code, 0) << run.error;
  EXPECT_TRUE(looked);
}

// A right click on the view opens its menu under the pointer, where the user clicked, not at the view's
// top-left corner.
TEST_F(GlimmarkScreenTest, TheViewsMenuOpensAtThePointer) {
  vb::testing::TestApp();
  // Started with no item: the view shows what the test puts in it, and no item is looked for (an
  // item asked for that the home folder has no 3D database of is told in a box).
  Viewer_Params = {};
  bool looked = false;
  int argc = 1;
  char name[] = "glimmark";
  char* argv[] = {name, nullptr};
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&] {
    frmGlimmark3DMain->Show();
    QTimer::singleShot(0, [&] {
      TfrmGlimmark3DMain& f = *frmGlimmark3DMain;
      f.StartFromCommandLine();
      QWidget* view = Host()->WidgetOf(f.Viewport3D_Main);
      ASSERT_NE(view, nullptr);
      QWidget* window = view->window();
      window->activateWindow();
      const QPoint at(view->width() / 3, view->height() / 3);
      QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, view->mapTo(window, at));
      QCoreApplication::processEvents();
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      EXPECT_TRUE(f.PopupMenu_Viewport.IsOpen());
      const QPoint pointer = view->mapToGlobal(at), corner = menu->geometry().topLeft();
      EXPECT_LE((corner - pointer).manhattanLength(), 2)
          << "menu at " << corner.x() << "," << corner.y() << ", pointer at " << pointer.x() << "," << pointer.y();
      // The screen with the menu open, for a person to look at.
      QApplication::primaryScreen()
          ->grabWindow(0)
          .save(QString::fromStdString((vb::testing::OutputDir() / "glimmark_menu.png").string()), "PNG");
      menu->close();
      looked = true;
      vb::Unload(f);
    });
  });
  EXPECT_EQ(run.exit_code, 0) << run.error;
  EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace glimmark
