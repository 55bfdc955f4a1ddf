// Every shape the viewer builds itself, on a screen (a virtual X server in CTest): the boxes, the paddle
// and louvres, the square-to-round transition and each of the nine elbow builders, plain and mirrored.
// Each item is displayed as the program displays it, must lie wholly inside the view, and is saved as a
// PNG, straight on and turned, for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <filesystem>
#include <string>

#include "apps/glimmark/glimmark_screen_shots.h"
#include "glimmark/glimmark_install.h"
#include "glimmark/glimmark_main.h"
#include "glimmark/glimmark_state_reset.h"
#include "glimmark/viewer_settings.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"
#include "platform/qt/qt_view3d.h"

namespace glimmark {
namespace {

namespace fs = std::filesystem;

class GlimmarkShapesScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home_);
    setenv("HELMCAM_HOME", home_.c_str(), 1);
    Reset_All_State();
    Install_Glimmark();
  }
  void TearDown() override { Reset_All_State(); }
  fs::path home_;
};

TEST_F(GlimmarkShapesScreenTest, EveryShapeAndEveryElbowBuilderFitsTheView) {
  const std::string joints = "1工法ID = 1\r\n2工法ID = 2\r\n";
  struct Item {
    std::string png;
    std::string sizes;
  };
  std::vector<Item> items = {
      {"shape_5box.png", "形状名ID = 25\r\nW1 = 600\r\nL1 = 800\r\nH1 = 400\r\nR1 = 200\r\n"},
      {"shape_bl5box.png", "形状名ID = 26\r\nW1 = 600\r\nL1 = 800\r\nH1 = 400\r\n"},
      {"shape_6box.png", "形状名ID = 27\r\nW1 = 600\r\nL1 = 800\r\nH1 = 400\r\n"},
      {"shape_square_to_round.png", "形状名ID = 33\r\n" + joints},
      {"shape_paddle.png", "形状名ID = 44\r\n" + joints},
      {"shape_louvre_paddle.png", "形状名ID = 55\r\n" + joints},
      {"shape_louvre_box.png",
       "形状名ID = 160\r\nW1 = 600\r\nW2 = 400\r\nF1 = 50\r\nH1 = 500\r\nH2 = 300\r\nF3 = 100\r\n" + joints},
  };
  const struct {
    const char* name;
    const char* sizes;
  } elbows[] = {
      {"rr", "形状名ID = 3\r\n"},         {"cr", "形状名ID = 3\r\nR1 = 0\r\n"},
      {"cc", "形状名ID = 3\r\nR1 = 0\r\nR2 = 0\r\n"}, {"rc", "形状名ID = 3\r\nR2 = 0\r\n"},
      {"tc", "形状名ID = 4\r\nR2 = 0\r\n"}, {"tr", "形状名ID = 4\r\n"},
      {"ct", "形状名ID = 5\r\nR1 = 0\r\n"}, {"rt", "形状名ID = 5\r\n"},
      {"tt", "形状名ID = 6\r\n"},
  };
  for (const auto& e : elbows) {
    items.push_back({std::string("elbow_") + e.name + ".png", e.sizes + joints});
    items.push_back({std::string("elbow_") + e.name + "_mirrored.png", e.sizes + joints + "向きID = 0\r\n"});
  }
  vb::testing::TestApp();
  Viewer_Params = {"1"};
  std::size_t looked = 0;
  int argc = 1;
  char name[] = "glimmark";
  char* argv[] = {name, nullptr};
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&] {
    TfrmGlimmark3DMain& main = *frmGlimmark3DMain;
    main.Show();
    QTimer::singleShot(0, [&] {
      TfrmGlimmark3DMain& f = *frmGlimmark3DMain;
      ShowColours(f);
      for (const Item& item : items) {
        SCOPED_TRACE(item.png);
        Display_Sizes(item.sizes);
        ASSERT_TRUE(Glimmark_Seams.Part_Box());
        const QImage image = Save_Straight_And_Turned(f, item.png);
        // Something of the body at the middle of the view.
        EXPECT_GT(Middle_Body_Pixels(image), 100);
        ++looked;
      }
      vb::Unload(f);
    });
  });
  EXPECT_EQ(run.exit_code, 0) << run.error;
  EXPECT_EQ(looked, items.size());
}

}  // namespace
}  // namespace glimmark
