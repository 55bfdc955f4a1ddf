// The frame of Input_F: opening, the palette switch and the keys of the size and item-number boxes,
// driven as a user drives them.
#include <gtest/gtest.h>

#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/palette_fixture.h"
#include "mrx6/checks/elbow/work.h"
#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"

namespace mrx6::testing {
namespace {

constexpr vb::Color Current = vb::RGB(75, 235, 240);
constexpr vb::Color Grey = vb::RGB(224, 224, 224);

class EntryFrame : public PaletteTest {
 protected:
  void SetUp() override {
    Input_F_Install();
    PaletteTest::SetUp();
    testing::Program_Shape_Rows();
    Input_F->Show();
  }
  // A check that puts the boxes 0 .. Size_Last of the shape on the sketch, as every shape's check does.
  static void Show_Boxes() {
    for (int16_t i = 0; i <= Size_Last; ++i) Input_F->Size[i].Visible = true;
  }
};

TEST_F(EntryFrame, OpeningMeasuresTheReferenceSizesAndFillsTheLists) {
  auto& f = *Input_F_E;
  Shape_Name = "ｴﾙﾎﾞ";
  int16_t mode = 1;
  f.Hide();
  f.InputF_Call(mode);
  EXPECT_EQ(Shape_Name, "");
  EXPECT_FALSE(f.Visible);  // mode 1 prepares only
  EXPECT_EQ(Figure_Base_X, 2000);
  EXPECT_EQ(Figure_Base_Y, 8400 - 2000);
  EXPECT_EQ(SizeBox_Dims, (std::array<double, 6>{615, 300, 400, 300, 200, 250}));
  EXPECT_EQ(Bunkatu_Su, (std::array<int16_t, 2>{1, 1}));
  EXPECT_EQ(f.CB_Yoko_Ho.Items(),
            (std::vector<std::string>{"四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強", "三方W抜き補強", "三方H抜き補強", "L型補強"}));
  EXPECT_EQ(f.CBox_Tenchi[3].Items(), (std::vector<std::string>{"なし", "上下芯", "地平", "天平", "地上り", "地下り",
                                                                 "天上り", "天下り"}));
  EXPECT_EQ(f.CBox_Setu.Items(), (std::vector<std::string>{"共板", "FG"}));
  EXPECT_NEAR(PI, 3.14159265358979, 1e-14);
  EXPECT_EQ(f.TB_TanpinNbr2.MaxLength.get(), 8);
  EXPECT_EQ(f.CK_TextClear.Value.get(), vb::vbChecked);
}

TEST_F(EntryFrame, PaletteSwitchShowsOnePaletteAndNamesTheOther) {
  auto& f = *Input_F_E;
  f.Select_Input_Kind("丸ダクト入力");
  Renban_Mode = 1;
  f.Select_Input_Kind("丸ダクト入力");
  EXPECT_FALSE(f.F_Kaku.Visible);
  EXPECT_TRUE(f.F_Maru.Visible);
  EXPECT_EQ(Input_Kind, "角ダクト入力");
  EXPECT_EQ(f.CB_Select_Input.Caption.get(), "角ダクトへ");
  EXPECT_EQ(Renban_Mode, 0);
  EXPECT_EQ(f.CB_Input_Continue.Caption.get(), "連番登録 OFF");
  f.CB_Select_Input.UserClick();  // back to the square palette
  EXPECT_TRUE(f.F_Kaku.Visible);
  EXPECT_FALSE(f.F_Maru.Visible);
  EXPECT_EQ(Input_Kind, "丸ダクト入力");
  EXPECT_EQ(f.CB_Select_Input.Caption.get(), "丸ダクトへ");
  EXPECT_TRUE(f.Frame1[1].Visible && f.CB_Haze.Visible && f.Frame1[3].Visible && f.CB_Lib.Visible);
  f.Select_Input_Kind("その他");
  EXPECT_TRUE(f.F_Kaku.Visible);
  EXPECT_EQ(Input_Kind, "丸ダクト入力");
}

TEST_F(EntryFrame, StraightDuctIsEnteredBoxByBoxAndCompletedWithPlus) {
  Record({"短管"});
  on_check = Show_Boxes;
  Job_Tepp_Zai = "SGCC";
  auto& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  ASSERT_GE(Size_Last, 1);
  EXPECT_EQ(Size_Index, 0);
  runs.clear();

  // Enter moves on to the next visible box, after the check of that box.
  f.Size[0].Type("500\r");
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_EQ(Size_Index, 1);
  EXPECT_TRUE(f.Size[1].HasFocus());
  EXPECT_EQ(f.Size[1].BackColor.get(), Current);
  EXPECT_EQ(f.Size[0].BackColor.get(), Grey);
  EXPECT_EQ(f.Size[0].Alignment.get(), 1);  // a short first size aligns right
  for (int16_t i = 1; i <= Size_Last; ++i) f.Size[i].Type("300\r");
  EXPECT_EQ(Size_Index, 26);  // after the last size the quantity box
  EXPECT_TRUE(f.Size[26].HasFocus());

  // "+" with the quantity still empty: message 82, nothing completed.
  runs.clear();
  dialogs.Answer(vb::vbOK, "ｻｲｽﾞ・数量を全て入力して下さい。", "確認");
  f.Size[26].PressKey('+');
  EXPECT_EQ(Figure_Ready, 0);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(f.Size[26].Text.get(), "");  // the key is swallowed

  f.Size[26].Type("1");
  f.Size[26].PressKey('+');
  EXPECT_EQ(f.Size[26].Text.get(), "1");
  EXPECT_EQ(Figure_Ready, -1);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size_entered, -1);  // the completing run
  EXPECT_EQ(Size_Entered, 0);
  EXPECT_EQ(f.CB_Tepp_Zai.Text.get(), "SGCC");  // the job's presets applied
  EXPECT_TRUE(f.CB_Out.Enabled);
  EXPECT_TRUE(f.CB_Out.HasFocus());
  EXPECT_FALSE(f.F_Guide.Visible);
}

TEST_F(EntryFrame, ElbowIsEnteredWithItsOwnCheckAndOffersGuideVanesWhenComplete) {
  auto& f = *Input_F_E;
  Register_Elbow_Checks();  // the elbow's own check
  // The elbow's sketch stands in for the figure layer: it puts the elbow's boxes on the sketch.
  Register_Figure("ｴﾙﾎﾞ", [](Figure_Args) { Show_Boxes(); });
  f.CBb_Erubo.UserClick();
  EXPECT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  ASSERT_EQ(Size_Last, 7);  // W1 H1 W2 H2 F1 F2 R1 R2
  EXPECT_TRUE(f.TB_TanpinNbr1.HasFocus());  // the button ends on the item number
  // The user types each size where the focus is and presses Enter, box after box.
  const std::pair<const char*, const char*> sizes[] = {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"},
                                                       {"F1", "50"},  {"F2", "50"},  {"R1", "50"}, {"R2", "550"}};
  f.Size[0].UserClick();
  for (const auto& [symbol, value] : sizes) {
    SCOPED_TRACE(symbol);
    const int16_t box = Size_Index;
    ASSERT_LE(box, 7);
    EXPECT_EQ(f.LabelN[box].Caption.get(), symbol);
    f.Size[box].Text = "";
    f.Size[box].Type(std::string(value) + "\r");
    EXPECT_GT(Size_Index, box);
    EXPECT_TRUE(f.Size[Size_Index].HasFocus());
  }
  EXPECT_EQ(Size_Index, 26);
  f.Size[26].Type("2+");
  EXPECT_EQ(Figure_Ready, -1);
  EXPECT_TRUE(f.F_Guide.Visible);  // an elbow offers guide vanes once complete
  EXPECT_EQ(Size_Entered, 0);
  EXPECT_TRUE(f.CB_Out.HasFocus());
}

TEST_F(EntryFrame, EnterSkipsBoxesTheCheckHidesAndFollowsTheBoxItAsksFor) {
  Record({"短管"});
  auto& f = *Input_F_E;
  f.CB_Tyoku_Click();
  for (int16_t i : {0, 1, 2, 25}) f.Size[i].Visible = true;
  for (int16_t i = 3; i <= 24; ++i) f.Size[i].Visible = false;

  // The check of box 1 hides it: one more check, for box 2, which takes the focus.
  runs.clear();
  on_check = [] {
    if (Input_F->Size[1].Visible && runs.size() == 1) Input_F->Size[1].Visible = false;
  };
  f.Size_TBox_Select(0);
  f.Size[0].PressKey(13);
  EXPECT_EQ(runs.size(), 2u);
  EXPECT_EQ(Size_Index, 2);

  // A check that names the next box sends the focus there.
  f.Size[1].Visible = true;
  runs.clear();
  on_check = [] { Next_Size_Index = 25; };
  f.Size[0].PressKey(13);
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_EQ(Size_Index, 25);
  EXPECT_EQ(Next_Size_Index, 99);

  // From box 25 only the quantity box is left.
  runs.clear();
  on_check = nullptr;
  f.Size[25].PressKey(13);
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_EQ(Size_Index, 26);
  EXPECT_EQ(f.Size[26].BackColor.get(), Current);

  // Enter in the quantity box only aligns it; a long first size aligns every box left.
  runs.clear();
  f.Size[0].Text = "123456";
  f.Size[26].PressKey(13);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(f.Size[26].Alignment.get(), 0);
}

TEST_F(EntryFrame, DrivenFromCodeTheEnterChainLeavesTheFocusAlone) {
  Record({"短管"});
  on_check = Show_Boxes;
  auto& f = *Input_F_E;
  f.CB_Tyoku_Click();
  f.TB_YobiNo.SetFocus();
  Auto_Input_ID = 1;  // the block conversion drives the boxes
  int16_t key = 13;
  f.Size[0].Text = "500";
  f.Size_KeyPress(0, key);
  EXPECT_EQ(Size_Index, 1);
  EXPECT_EQ(f.Size[1].BackColor.get(), Current);
  EXPECT_TRUE(f.TB_YobiNo.HasFocus());
}

TEST_F(EntryFrame, BackKeyGoesToTheVisibleBoxBelowAndLosesItsMarkOnLeaving) {
  Record({"短管"});
  auto& f = *Input_F_E;
  f.CB_Tyoku_Click();
  for (int16_t i = 0; i <= 25; ++i) f.Size[i].Visible = i == 0 || i == 3 || i == 4;
  struct Case {
    int16_t from;
    int16_t to;  // Size_Index after the key
  } const cases[] = {{0, 26}, {4, 3}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    f.Size_TBox_Select(c.from);
    f.Size[c.from].PressKey('*');
    EXPECT_EQ(Size_Index, c.to);
    EXPECT_EQ(f.Size[c.to].BackColor.get(), Current);
    EXPECT_EQ(f.Size[c.from].BackColor.get(), Grey);
  }
  // Only hidden boxes below: the box turns grey and nothing else happens.
  for (int16_t i = 0; i <= 2; ++i) f.Size[i].Visible = false;
  f.Size_TBox_Select(3);
  f.Size[3].PressKey('*');
  EXPECT_EQ(Size_Index, 3);
  EXPECT_EQ(f.Size[3].BackColor.get(), Grey);

  // The "*" the key leaves goes when the box loses the focus; one inside the text stays.
  const std::pair<const char*, const char*> texts[] = {{"*500*", "500"}, {"500*", "500"}, {"5*0", "5*0"}};
  for (const auto& [typed, kept] : texts) {
    f.Size[4].Text = typed;
    f.Size_LostFocus(4);
    EXPECT_EQ(f.Size[4].Text.get(), kept);
  }
}

TEST_F(EntryFrame, PlusNeedsEveryBoxUpToTheLastOfTheShapeEvenAHiddenOne) {
  Record({"短管"});
  on_check = Show_Boxes;
  auto& f = *Input_F_E;
  f.CB_Tyoku_Click();
  for (int16_t i = 0; i <= Size_Last; ++i) f.Size[i].Text = "100";
  f.Size[26].Text = "1";
  f.Size[Size_Last].Visible = false;
  f.Size[Size_Last].Text = "";
  dialogs.Answer(vb::vbOK, "ｻｲｽﾞ・数量を全て入力して下さい。", "確認");
  f.Size[0].PressKey('+');
  EXPECT_EQ(Figure_Ready, 0);
}

TEST_F(EntryFrame, ItemNumberKeysMoveOnAndTheSecondNumberTakesDigitsOnly) {
  auto& f = *Input_F_E;
  f.TB_TanpinNbr1.Text = "";
  f.TB_TanpinNbr2.Text = "";
  f.TB_TanpinNbr1.Type("SA\r");
  EXPECT_TRUE(f.TB_TanpinNbr2.HasFocus());
  f.TB_TanpinNbr2.Type("1a2\r");
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "12");
  EXPECT_TRUE(f.TB_YobiNo.HasFocus());
  f.Size[0].Visible = true;
  f.TB_YobiNo.PressKey(13);
  EXPECT_TRUE(f.Size[0].HasFocus());
  EXPECT_EQ(f.Size[0].BackColor.get(), Current);
}

}  // namespace
}  // namespace mrx6::testing
