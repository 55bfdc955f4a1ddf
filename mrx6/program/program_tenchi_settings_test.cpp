#include <gtest/gtest.h>

#include "mrx6/entry/ends_options_fixture.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/program/changed_row_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6::testing {
namespace {

// The shapes' rows the program's start-up registers say which shape holds end 1's setting for end 2.
class TenchiTest : public Entry_With_Shape_Rows<EndsOptionsTest> {
 protected:
  void SetUp() override {
    Entry_With_Shape_Rows::SetUp();
    Fill_Tenchi();
  }
  // The frames the figure shows for the ends given (1-4).
  static void Frames(std::initializer_list<int16_t> ends) {
    auto& f = *Input_F_E;
    for (int16_t k = 0; k < 4; ++k) f.F_Tenchi[k].Visible = false;
    for (int16_t e : ends) f.F_Tenchi[e - 1].Visible = true;
  }
  static std::string Setting(int16_t k) { return Input_F->CBox_Tenchi[k].Text; }
  static std::string Offset(int16_t k) { return Input_F->TB_Tenchi[k].Text; }
  // A shape that shows end 1 only and holds its setting and offset for end 2: 地上り is held for end 2,
  // end 1 worked out as 地下り, and each offset confirmed with Enter is the one the check run sees.
  void Expect_End1_Held_For_End2(const char* shape) {
    auto& f = *Input_F_E;
    Shape_Ready(shape, 2);
    Frames({1});
    f.CBox_Tenchi[0].UserSelect("地上り");
    EXPECT_EQ(Tenchi_Names[1], "地上り");
    EXPECT_EQ(Tenchi_Names[0], "地下り");
    std::vector<double> seen;
    on_check = [&] { seen.push_back(Tenchi_Values[1]); };
    f.TB_Tenchi[0].Type("30\r");
    f.TB_Tenchi[0].Text = "";
    f.TB_Tenchi[0].Type("45\r");
    EXPECT_EQ(seen, (std::vector<double>{30, 45}));
    f.CBox_Tenchi[0].UserSelect("天平");
    EXPECT_EQ(Tenchi_Names[0], "天平");
    on_check = nullptr;  // `seen` goes with this call
  }
};

TEST_F(TenchiTest, PairedEndsMirrorARaisedBottomAndTakeTheOffsetOnEnter) {
  auto& f = *Input_F_E;
  Shape_Ready("ｴﾙﾎﾞ", 2);
  Frames({1, 2});
  f.TB_Tenchi[1].Text = "20";
  f.CBox_Tenchi[0].UserSelect("地上り");
  EXPECT_EQ(Setting(1), "地下り");
  EXPECT_TRUE(f.TB_Tenchi[0].Visible && f.TB_Tenchi[1].Visible);
  EXPECT_EQ(Offset(0), "");
  EXPECT_EQ(Offset(1), "");
  EXPECT_EQ(checks, 0);  // the form waits for the offset
  EXPECT_EQ(Tenchi_Editing, 0);
  f.TB_Tenchi[0].Type("50\r");
  EXPECT_EQ(Offset(1), "50");
  EXPECT_EQ(checks, 1);
}

TEST_F(TenchiTest, PairedEndsShareALevelSettingAndHideTheirOffsets) {
  auto& f = *Input_F_E;
  Shape_Ready("ｴﾙﾎﾞ", 2);
  Frames({1, 2});
  f.CBox_Tenchi[1].UserSelect("天平");
  EXPECT_EQ(Setting(0), "天平");
  EXPECT_FALSE(f.TB_Tenchi[0].Visible || f.TB_Tenchi[1].Visible);
  EXPECT_EQ(checks, 1);
  // Each pair maps by the mirror table.
  struct Case {
    const char* chosen;
    const char* partner;
  };
  for (const Case& c : {Case{"地下り", "地上り"}, Case{"天上り", "天下り"}, Case{"天下り", "天上り"}, Case{"上下芯", "上下芯"}}) {
    f.CBox_Tenchi[1].UserSelect(c.chosen);
    EXPECT_EQ(Setting(0), c.partner) << c.chosen;
  }
}

TEST_F(TenchiTest, AnEndWithoutItsPairIsSetAlone) {
  auto& f = *Input_F_E;
  Shape_Ready("２又_R-S", 3);
  Frames({1, 3});
  f.TB_Tenchi[0].Visible = false;
  f.CBox_Tenchi[2].UserSelect("天上り");
  EXPECT_TRUE(f.TB_Tenchi[2].Visible);
  EXPECT_FALSE(f.TB_Tenchi[0].Visible);
  EXPECT_EQ(Setting(0), "なし");
  EXPECT_EQ(checks, 0);
  f.CBox_Tenchi[2].UserSelect("地平");
  EXPECT_FALSE(f.TB_Tenchi[2].Visible);
  EXPECT_EQ(checks, 1);
}

TEST_F(TenchiTest, TheFiguresDefaultStartsNoCheckOfItsOwn) {
  Shape_Ready("ｴﾙﾎﾞ", 2);
  Frames({1, 2});
  Tenchi_Default(1);
  EXPECT_EQ(Setting(0), "地平");
  EXPECT_EQ(Setting(1), "地平");
  EXPECT_EQ(checks, 0);
}

// The louvre chamber shows end 1 only; its figure reads the setting and offset held for end 2. The
// offset confirmed with Enter is the one the check run sees, not the one of the Enter before.
TEST_F(TenchiTest, LouvreChamberTakesTheOffsetJustConfirmed) { Expect_End1_Held_For_End2("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"); }

// Which shape holds end 1's setting for end 2 is its row: given to the chamber, the chamber does so too.
TEST_F(TenchiTest, TheSettingHeldForEnd2FollowsTheShapesRow) {
  Catalogue_With_Row rows("ﾁｬﾝﾊﾞｰ", [](Family_Shape& r) { r.tenchi_held_for_end2 = true; });
  Expect_End1_Held_For_End2("ﾁｬﾝﾊﾞｰ");
}

}  // namespace
}  // namespace mrx6::testing
