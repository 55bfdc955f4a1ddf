/*
 * Checks the offset formulas, the reading of the form's controls and the small shared procedures.
 * The code under test works on Input_F and on global state, so the fixture resets both before each
 * test, and the tests then set just the globals and controls they need. Several tests plant a
 * value beforehand to tell a result that was written from one that was left alone.
 */
#include "mrx6/sketch/tenchi_offsets.h"

#include <gtest/gtest.h>

#include <string>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/sketch_state_reset.h"

namespace mrx6 {
namespace {

class TenchiOffsets : public ::testing::Test {
 protected:
  void SetUp() override {
    vb::Forms::Reset();
    Reset_Sketch_State();
    Lang_Init();
  }
  // Resets the forms once more so that texts and hidden flags set here do not reach a later test
  // in the same process.
  void TearDown() override { vb::Forms::Reset(); }
};

TEST_F(TenchiOffsets, EachSettingShiftsTopAndBottomEdge) {
  // End of height 200 against a reference of 300, amount 30.
  struct Case {
    const char* setting;
    double top, bottom;
  } cases[] = {
      {"なし", 0, 0},
      {"上下芯", -50, 50},   // (200 - 300) / 2, (300 - 200) / 2
      {"地平", -100, 0},     // 200 - 300
      {"天平", 0, 100},      // 300 - 200
      {"地上り", -70, 30},   // 30 + 200 - 300
      {"地下り", -130, -30}, // 200 - 30 - 300
      {"天上り", 30, 130},   // 30 + 300 - 200
      {"天下り", -30, 70},   // 300 - 30 - 200
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    Tenchi_Names[2] = c.setting;
    Tenchi_Values[2] = 30;
    Tenchi_Offset(2, 3, 300, 200);
    EXPECT_EQ(Tenchi_Top[1], c.top);
    EXPECT_EQ(Tenchi_Bottom[1], c.bottom);
    // Every setting but なし keeps the two edges Hend - Href apart.
    if (std::string(c.setting) != "なし") {
      // なし is left out because it gives 0 for both edges even when the heights differ.
      EXPECT_EQ(Tenchi_Top[1] - Tenchi_Bottom[1], 200 - 300);
    }
    EXPECT_EQ(Tenchi_Top[0], 0);                               // other slots untouched
  }
  Tenchi_Names[0] = "上下芯";
  // With equal heights, centring moves neither edge: (250 - 250) / 2 is 0.
  Tenchi_Offset_CAD(1, 1, 250, 250);
  EXPECT_EQ(Tenchi_Top[0], 0);
  EXPECT_EQ(Tenchi_Bottom[0], 0);
}

TEST_F(TenchiOffsets, UnknownSettingKeepsTheSlot) {
  // Values other than 0 tell a slot that was skipped from one that was written with zeros.
  Tenchi_Top[0] = 12;
  Tenchi_Bottom[0] = -8;
  // A setting must match whole: a trailing blank is enough to make 地平 unknown.
  for (const char* text : {"", "地平 ", "Bottom level"}) {
    Tenchi_Names[0] = text;
    Tenchi_Offset(1, 1, 300, 200);
    EXPECT_EQ(Tenchi_Top[0], 12) << text;
    EXPECT_EQ(Tenchi_Bottom[0], -8) << text;
  }
}

TEST_F(TenchiOffsets, ReadTakesOnlyShownControls) {
  Input_F_Form& f = *Input_F;
  f.CBox_Tenchi[0].Text = "地上り";
  f.TB_Tenchi[0].Text = "30mm";
  f.CBox_Tenchi[1].Text = "天平";
  f.CBox_Tenchi[1].Visible = false;  // reads as なし
  f.TB_Tenchi[2].Text = "45";
  f.TB_Tenchi[2].Visible = false;    // reads as 0 although it holds a number
  f.TB_Tenchi[3].Text = "abc";
  // The nines show that the read replaces old amounts, also where the result is 0.
  Tenchi_Values = {9, 9, 9, 9};
  Tenchi_Read();
  EXPECT_EQ(Tenchi_Names[0], "地上り");
  EXPECT_EQ(Tenchi_Names[1], "なし");
  EXPECT_EQ(Tenchi_Values[0], 30);
  EXPECT_EQ(Tenchi_Values[2], 0);
  EXPECT_EQ(Tenchi_Values[3], 0);
  Tenchi_Clear();
  EXPECT_EQ(Tenchi_Values, (std::array<double, 4>{0, 0, 0, 0}));
}

TEST_F(TenchiOffsets, HideTakesTheShapesEndsOnly) {
  Input_F_Form& f = *Input_F;
  for (vb::Frame& frame : f.F_Tenchi) frame.Visible = true;
  // With two ends only frames 0 and 1 are hidden; frame 2 must keep the flag set above.
  Setu_Count = 2;
  Tenchi_Hide();
  EXPECT_FALSE(f.F_Tenchi[0].Visible);
  EXPECT_FALSE(f.F_Tenchi[1].Visible);
  EXPECT_TRUE(f.F_Tenchi[2].Visible);
}

TEST_F(TenchiOffsets, UnevenItemsGetSeparateReinforcementFrames) {
  Input_F_Form& f = *Input_F;
  // The order matters, because the switch selects by position: ﾊﾞﾗ補強 has to be third, at index 2.
  for (const char* item : {"四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強", "三方W抜き補強", "三方H抜き補強", "L型補強"})
    f.CB_Yoko_Ho.AddItem(item);
  // 地平 in the first case moves an edge by the height difference alone, so it does not count as
  // raised.
  struct Case {
    double a1, a2, b1, b2;
    const char* end1;
    bool bara;
  } cases[] = {
      {500, 500, 300, 300, "地平", false},
      {500, 500, 300, 300, "天上り", true},  // equal ends, but end 1 raised
      {500, 400, 300, 300, "なし", true},
      {500, 500, 300, 250, "なし", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end1);
    // YokoHo_Bara_Check does not set the choice back, so without this a case that expects no
    // switch could see the item chosen by an earlier one.
    f.CB_Yoko_Ho.ListIndex = 0;
    Tenchi_Names[0] = c.end1;
    YokoHo_Bara_Check(c.a1, c.a2, c.b1, c.b2);
    EXPECT_EQ(f.CB_Yoko_Ho.Text.get(), c.bara ? "ﾊﾞﾗ補強" : "四方補強");
  }
}

TEST_F(TenchiOffsets, SmallSharedProcedures) {
  // Div_Positions does not size the list itself and would throw on an empty one.
  Div_Joint_Sizes.resize(3);
  Div_Positions(400, 200, 3);  // step (400 - 200) / 4 = 50
  EXPECT_EQ(Div_Joint_Sizes[0].H, 350);
  EXPECT_EQ(Div_Joint_Sizes[1].H, 300);
  EXPECT_EQ(Div_Joint_Sizes[2].H, 250);
  // No joints: the loop does not run and the heights from the call before stay.
  Div_Positions(400, 200, 0);
  EXPECT_EQ(Div_Joint_Sizes[0].H, 350);

  EXPECT_EQ(Lerp_Ratio(500, 300, 90, 45), 400);  // 300 + 200 * 45 / 90
  EXPECT_THROW(Lerp_Ratio(500, 300, 90, 0), MathError);

  struct Slope {
    int16_t code;
    const char* name;
  } slopes[] = {{0, "勾配_上"}, {3, "勾配_右下"}, {7, "勾配_左上"}, {8, ""}, {-1, ""}};
  for (const Slope& s : slopes) {
    // The old name shows that codes 8 and -1 clear the text instead of leaving it.
    Koubai_Name = "old";
    Koubai_Muki = s.code;
    Slope_Name();
    EXPECT_EQ(Koubai_Name, s.name) << s.code;
  }

  // The last elements are used so that a clear that stopped short would be noticed.
  Bunkatu_Work.Straight[11] = 5;
  Bunkatu_Work.Points[5][9] = 7;
  Bunkatu_Work_Clear();
  EXPECT_EQ(Bunkatu_Work.Straight[11], 0);
  EXPECT_EQ(Bunkatu_Work.Points[5][9], 0);
}

}  // namespace
}  // namespace mrx6
