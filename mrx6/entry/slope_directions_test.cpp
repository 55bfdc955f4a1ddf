/*
 * Presses the slope-direction buttons and reads back the stored direction code, the arrow
 * picture's path and the number of checks run. The fixture points HELMCAM_HOME at a fresh folder,
 * so a test decides which arrow files exist there. Presses go through a button's Value, or
 * straight to the click method for an index that has no button.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "mrx6/entry/ends_options_fixture.h"
#include "platform/files/test_folder.h"

namespace mrx6::testing {
namespace {

class SlopeDirectionTest : public EndsOptionsTest {
 protected:
  void SetUp() override {
    EndsOptionsTest::SetUp();
    home = vb::testing::FreshTestFolder() / "home";
    arrows = home / "bmp" / "矢印";
    std::filesystem::create_directories(arrows);
    setenv("HELMCAM_HOME", home.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("HELMCAM_HOME");
    EndsOptionsTest::TearDown();
  }
  // The content is a placeholder: the tests compare only the picture's path, so the file just has
  // to exist.
  void Ship(const std::string& arrow) { std::ofstream(arrows / (arrow + ".jpg")) << "jpeg"; }
  std::string Arrow(const std::string& arrow) const { return (arrows / (arrow + ".jpg")).string(); }

  std::filesystem::path home, arrows;
};

// The code is the button's index; what it names depends on the array.
TEST_F(SlopeDirectionTest, EachArrayStoresItsIndexAndShowsItsOwnArrow) {
  auto& f = *Input_F_E;
  for (const char* a : {"矢印＿右", "矢印＿左上", "矢印＿右上", "矢印＿左下", "矢印＿下"}) Ship(a);
  struct Case {
    vb::ControlArray<vb::CommandButton>* buttons;
    int16_t index;
    const char* arrow;
  };
  // Index 2 is 矢印＿右 in CB_Incline but 矢印＿左上 in CB_Incline_E, so a mixed-up arrow table shows here.
  const Case cases[] = {
      {&f.CB_Incline, 2, "矢印＿右"},      {&f.CB_Incline_E, 2, "矢印＿左上"}, {&f.CB_Incline_ER, 2, "矢印＿右上"},
      {&f.CB_Incline_Ekt, 2, "矢印＿右"},  {&f.CB_Incline, 5, "矢印＿左下"}, {&f.CB_Incline_E, 4, "矢印＿下"},
      {&f.CB_Incline_Ekt, 0, "矢印＿右上"},
  };
  Shape_Ready("勾配_ｴﾙﾎﾞ", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons->Name() + "(" + std::to_string(c.index) + ")");
    checks = 0;
    (*c.buttons)[c.index].Value = true;
    EXPECT_EQ(Koubai_Muki, c.index);
    EXPECT_EQ(std::string(f.Img_Incline.Picture), Arrow(c.arrow));
    EXPECT_EQ(checks, 1);  // a press on a complete item redraws it for the new direction
  }
}

TEST_F(SlopeDirectionTest, AMissingPictureDoesNotStopThePress) {
  auto& f = *Input_F_E;
  Shape_Ready("勾配_直管", 2);
  // A stale path goes in first, so the empty result proves that the press cleared it.
  f.Img_Incline.Picture = Arrow("old");
  f.CB_Incline[4].Value = true;
  EXPECT_EQ(Koubai_Muki, 4);
  EXPECT_EQ(std::string(f.Img_Incline.Picture), "");
  EXPECT_EQ(checks, 1);
}

TEST_F(SlopeDirectionTest, PressesInsideAShapeButtonOrADirectionChangeLeaveTheCheckToThem) {
  auto& f = *Input_F_E;
  Shape_Ready("勾配_直管", 2);
  First_Pass = "True";
  f.CB_Incline[0].Value = true;
  EXPECT_EQ(Koubai_Muki, 0);
  EXPECT_EQ(checks, 0);
  // With First_Pass back at "False", only Incline_Lock can hold the check back.
  First_Pass = "False";
  f.Incline_Lock = -1;
  f.CB_Incline[4].Value = true;
  EXPECT_EQ(Koubai_Muki, 4);
  EXPECT_EQ(checks, 0);
}

TEST_F(SlopeDirectionTest, AnIndexWithoutAButtonChangesNothing) {
  auto& f = *Input_F_E;
  Shape_Ready("勾配ｴﾙﾎﾞ立", 2);
  // 1 differs from both indexes pressed, 4 and 6, so a stored one would show.
  Koubai_Muki = 1;
  f.CB_Incline_Ekt_Click(4);  // four buttons: 0-3
  f.CB_Incline_E_Click(6);
  EXPECT_EQ(Koubai_Muki, 1);
  EXPECT_EQ(checks, 0);
}

}  // namespace
}  // namespace mrx6::testing
