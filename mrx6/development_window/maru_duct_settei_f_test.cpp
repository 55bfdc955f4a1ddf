#include "mrx6/development/settings/maru_duct_settei_f_handlers.h"

#include <string>

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/branch_b_state.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development_window/install.h"
#include "mrx6/development_window/maru_settei_fixture.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

class MaruDuctSetteiTest : public testing::Maru_Settei_Test {
 protected:
  static constexpr const char* kTable = "丸ダクト設定";
};

// Shown from the hub's 丸ダクト設定 beside the hub, modeless, with the cut dialog beside both; 戻　る leaves
// the hub and the cut dialog open.
TEST_F(MaruDuctSetteiTest, OpensFromTheHubBesideItAndOpensTheCutDialog) {
  auto& f = Open_Duct_Dialog();
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(f.Caption.get(), "展開設定");
  EXPECT_TRUE(展開設定_F->Visible);
  EXPECT_FALSE(f.Frame5.EffectiveVisible());  // the overlap-allowance line cannot be changed here
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[0]));
  f.CB_MaruCut_Inf.UserClick();
  ASSERT_TRUE(vb::Forms::IsLoaded("展開丸カット設定_F"));
  EXPECT_TRUE(展開丸カット設定_F->Visible);
  EXPECT_TRUE(f.Visible);
  f.CB_Exit.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("展開丸ダクト設定_F"));
  EXPECT_TRUE(展開丸カット設定_F->Visible);
  EXPECT_TRUE(展開設定_F->Visible);
}

// Each box shows its own cell: the grid row by row in the seam-table order (per class 接合 S, 接合 W, 繋ぎ S,
// 繋ぎ W, T take-off, Y take-off; table rows 1-16 the seam pairs, 17-24 the take-offs), then the row-1
// values. The file's cells all differ.
TEST_F(MaruDuctSetteiTest, EachBoxShowsItsCell) {
  Distinct_Values(kTable);
  Reload();
  auto& f = Open_Duct_Dialog();
  struct Case {
    int16_t box;
    const char* column;
    int row;
  };
  const Case cases[] = {
      {0, "05t", 1},    {5, "16t", 1},    {6, "05t", 2},    {13, "06t", 3},  {23, "16t", 4},
      {24, "05t", 17},  {35, "16t", 18},  {36, "05t", 5},   {48, "05t", 7},  {60, "05t", 19},
      {66, "05t", 20},  {72, "05t", 9},   {101, "16t", 21}, {108, "05t", 13}, {126, "05t", 16},
      {137, "16t", 23}, {143, "16t", 24}, {144, "05tMax_Size", 1}, {148, "12tMax_Size", 1},
      {149, "切幅05t", 1}, {154, "切幅16t", 1}, {155, "T管開口補正ｻｲｽﾞ", 1}, {156, "Y管開口補正ｻｲｽﾞ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(vb::Val(f.TB_TenkaiTB[c.box].Text.get()), Stored(kTable, c.column, c.row).AsDouble());
  }
}

// Values show as their shortest decimal text; the switches show their stored choice.
TEST_F(MaruDuctSetteiTest, LoadShowsShortestTextsAndTheStoredChoices) {
  Store(kTable, "05t", 3.0);
  Store(kTable, "06t", 2.5);
  Store(kTable, "切幅05t", 0.5);
  Store(kTable, "R・RTﾊｾﾞ形式", 1);
  Store(kTable, "丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ", 0.0);
  Store(kTable, "丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定", 1.0);
  Store(kTable, "重ねシロ線", 1);
  Reload();
  auto& f = Open_Duct_Dialog();
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get(), "3");
  EXPECT_EQ(f.TB_TenkaiTB[1].Text.get(), "2.5");
  EXPECT_EQ(f.TB_TenkaiTB[149].Text.get(), "0.5");
  EXPECT_TRUE(f.OB_Maru_Pattern[1].Value);
  EXPECT_TRUE(f.OB_Sp_Erubo_Pattern[0].Value);
  EXPECT_TRUE(f.OB_TY_Tunagi[1].Value);
  EXPECT_TRUE(f.OB_App[1].Value);
}

// 修　正 stores each box by its row's rule and writes the table; the boxes keep what was typed until the
// dialog is opened again.
TEST_F(MaruDuctSetteiTest, SaveCutsEachBoxByItsRule) {
  struct Case {
    int16_t box;
    const char* typed;
    const char* column;
    int row;
    double stored;  // as the table holds it
    const char* reopened;
  };
  const Case cases[] = {
      {0, "2.58", "05t", 1, 2.5, "2.5"},            // 接合 S: one decimal below
      {7, "-0.25", "06t", 2, -0.3, "-0.3"},         // 接合 W: towards minus
      {12, "abc", "05t", 3, 0, "0"},                // 繋ぎ S: no leading number
      {18, "12abc", "05t", 4, 12, "12"},            // 繋ぎ W: the leading number
      {29, "15.77", "16t", 17, 15.7, "15.7"},       // T take-off
      {103, " 8.04 ", "06t", 22, 8.0, "8"},         // Y take-off of 塩ビ両面
      {144, "350.9", "05tMax_Size", 1, 350, "350"}, // largest size: the whole number below
      {148, "-0.5", "12tMax_Size", 1, -1, "-1"},
      {149, "-0.25", "切幅05t", 1, -0.3, "-0.3"},    // cut width: one decimal below
      {154, "1.99", "切幅16t", 1, 1.9, "1.9"},
      {155, "-2.5", "T管開口補正ｻｲｽﾞ", 1, -3, "-3"}, // corrections: the whole number below
      {156, "1.9", "Y管開口補正ｻｲｽﾞ", 1, 1, "1"},
  };
  auto& f = Open_Duct_Dialog();
  for (const Case& c : cases) Type_Into(f.TB_TenkaiTB[c.box], c.typed);
  f.CB_RePair.UserClick();
  EXPECT_TRUE(f.Visible);
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[0]));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_DOUBLE_EQ(Stored(kTable, c.column, c.row).AsDouble(), c.stored);
    EXPECT_EQ(f.TB_TenkaiTB[c.box].Text.get(), c.typed);
  }
  EXPECT_DOUBLE_EQ(Maru_HazeSiro[1][1][1], 2.5);
  EXPECT_DOUBLE_EQ(RoundMax_Size[0], 350);
  EXPECT_DOUBLE_EQ(Maru_Duct.T管開口補正ｻｲｽﾞ, -3);
  auto& again = Reopen_Duct_Dialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(again.TB_TenkaiTB[c.box].Text.get(), c.reopened);
  }
}

// The two marking boxes stand for one code: neither 0, センター線 1, both 2, 繋ぎ線 3; the next opening
// ticks exactly the boxes that were stored.
TEST_F(MaruDuctSetteiTest, MarkingBoxesStoreTheirCode) {
  struct Case {
    bool joint, centre;
    double code;
  };
  auto* f = &Open_Duct_Dialog();
  for (const Case& c : {Case{true, true, 2}, Case{false, false, 0}, Case{false, true, 1}, Case{true, false, 3}}) {
    SCOPED_TRACE(c.code);
    if ((f->CK_SP_Marking[0].Value == vb::vbChecked) != c.joint) f->CK_SP_Marking[0].UserClick();
    if ((f->CK_SP_Marking[1].Value == vb::vbChecked) != c.centre) f->CK_SP_Marking[1].UserClick();
    f->CB_RePair.UserClick();
    EXPECT_DOUBLE_EQ(Stored(kTable, "丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定").AsDouble(), c.code);
    EXPECT_EQ(Maru_Marking_Mode, c.code);
    f = &Reopen_Duct_Dialog();
    EXPECT_EQ(f->CK_SP_Marking[0].Value == vb::vbChecked, c.joint);
    EXPECT_EQ(f->CK_SP_Marking[1].Value == vb::vbChecked, c.centre);
  }
}

// Saving what was loaded writes it back: the carried columns S1 and S2, 接合部カット and the hidden
// 重ねシロ線 included, every row in its place.
TEST_F(MaruDuctSetteiTest, SavingUnchangedWritesBackWhatWasLoaded) {
  for (int row = 1; row <= 24; ++row) {
    Store(kTable, "S1", 0.5 + row, row);
    Store(kTable, "S2", -1.5 * row, row);
    Store(kTable, "16t", 0.5 * row, row);
  }
  Store(kTable, "接合部カット", 1);
  Store(kTable, "重ねシロ線", 1);
  Store(kTable, "R・RTﾊｾﾞ形式", 1);
  Store(kTable, "丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定", 3.0);
  Store(kTable, "丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ", 1.0);
  Store(kTable, "T管開口補正ｻｲｽﾞ", -4.0);
  Reload();
  const auto before = Rows(kTable);
  auto& f = Open_Duct_Dialog();
  f.CB_RePair.UserClick();
  EXPECT_EQ(Rows(kTable), before);
}

// B chosen for the T・Y joint pattern is stored as 1.0, the value by which the development run takes
// pattern B for the branch fittings.
TEST_F(MaruDuctSetteiTest, TheJointPatternSwitchIsStored) {
  auto& f = Open_Duct_Dialog();
  f.OB_TY_Tunagi[1].UserClick();
  f.OB_Sp_Erubo_Pattern[1].UserClick();
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored(kTable, "丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定").AsDouble(), 1.0);
  EXPECT_EQ(Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定, 1.0);
  EXPECT_EQ(Stored(kTable, "丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ").AsDouble(), 1.0);
  f.OB_TY_Tunagi[0].UserClick();
  f.CB_RePair.UserClick();
  EXPECT_EQ(Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定, 0.0);
}

// A stored switch code that has no button chooses neither, and saving keeps the code.
TEST_F(MaruDuctSetteiTest, ASwitchCodeWithoutAButtonIsKept) {
  Store(kTable, "丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定", 2.0);
  Store(kTable, "重ねシロ線", 5);
  Reload();
  auto& f = Open_Duct_Dialog();
  EXPECT_FALSE(f.OB_TY_Tunagi[0].Value);
  EXPECT_FALSE(f.OB_TY_Tunagi[1].Value);
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored(kTable, "丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定").AsDouble(), 2.0);
  EXPECT_EQ(Stored(kTable, "重ねシロ線").AsInt16(), 5);
}

// A box the store reads as a number outright that holds none, or a largest size beyond its 32-bit column,
// refuses the whole store: a message names the box, the box is focused with its text, nothing is written
// and memory keeps the loaded values.
TEST_F(MaruDuctSetteiTest, ARefusedBoxStoresNothing) {
  struct Case {
    int16_t box;
    const char* typed;
    int message;
    const char* text;
  };
  const Case cases[] = {
      {144, "", 77, "板厚設定 0.5t\r\n以上の項目にエラーがあるため登録・修正できません。"},
      {24, "abc", 77, "亜鉛鉄板 取出し口ﾊｾﾞ（T管） 0.5t\r\n以上の項目にエラーがあるため登録・修正できません。"},
      {71, "12abc", 77, "SUS 取出し口ﾊｾﾞ（Y管） 1.6t\r\n以上の項目にエラーがあるため登録・修正できません。"},
      {151, "1,5", 77, "一筆切幅設定 0.8t\r\n以上の項目にエラーがあるため登録・修正できません。"},
      {156, "-", 77, "T・Y・RT管・ピンキー開口サイズ補正 Y管\r\n以上の項目にエラーがあるため登録・修正できません。"},
      {148, "3e9", 58, "板厚設定 1.2t以上入力エラー。-2147483648 ～ 2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto before = Rows(kTable);
    auto& f = Open_Duct_Dialog();
    Type_Into(f.TB_TenkaiTB[0], "7.7");  // a good box before the bad one
    Type_Into(f.TB_TenkaiTB[c.box], c.typed);
    dialogs.Answer(vb::vbOK, c.text, c.message == 77 ? "入力チェック" : "入力エラー");
    f.CB_RePair.UserClick();
    EXPECT_TRUE(f.TB_TenkaiTB[c.box].HasFocus());
    EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[c.box]));
    EXPECT_EQ(f.TB_TenkaiTB[c.box].Text.get(), c.typed);
    EXPECT_EQ(Rows(kTable), before);
    EXPECT_NE(Maru_HazeSiro[1][1][1], 7.7);  // the good box was not kept either
    f.CB_Exit.UserClick();
  }
}

// Enter moves to the next box and from box 156 round to box 0; "*" is swallowed and moves back, from box 0
// round to 156; a click selects a box's whole text.
TEST_F(MaruDuctSetteiTest, EnterAndStarMoveRoundTheBoxes) {
  auto& f = Open_Duct_Dialog();
  Expect_Ring_Closes(f.TB_TenkaiTB, 156);
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[156]));
  EXPECT_EQ(f.TB_TenkaiTB[0].Text.get().find('*'), std::string::npos);
  f.TB_TenkaiTB[143].UserClick();
  f.TB_TenkaiTB[143].PressKey(vb::vbKeyReturn);
  EXPECT_TRUE(f.TB_TenkaiTB[144].HasFocus());
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[144]));
  f.TB_TenkaiTB[144].PressKey('*');
  EXPECT_TRUE(f.TB_TenkaiTB[143].HasFocus());
  EXPECT_EQ(f.TB_TenkaiTB[144].Text.get().find('*'), std::string::npos);
  f.TB_TenkaiTB[60].UserClick();
  EXPECT_TRUE(Selected_Whole(f.TB_TenkaiTB[60]));
}

// 戻　る drops what was not stored.
TEST_F(MaruDuctSetteiTest, ReturnDropsWhatWasNotStored) {
  auto& f = Open_Duct_Dialog();
  Type_Into(f.TB_TenkaiTB[0], "99");
  f.CK_SP_Marking[0].UserClick();
  const auto before = Rows(kTable);
  auto& again = Reopen_Duct_Dialog();
  EXPECT_EQ(Rows(kTable), before);
  EXPECT_EQ(again.TB_TenkaiTB[0].Text.get(), Box_Text(Maru_HazeSiro[1][1][1]));
  EXPECT_NE(again.TB_TenkaiTB[0].Text.get(), "99");
}

// Under the English UI the dialog reads in English, buttons and notes included; the seam labels keep their
// place, and the note on angles moves down to make room for its second line.
TEST_F(MaruDuctSetteiTest, EnglishCaptions) {
  English();
  auto& f = Open_Duct_Dialog();
  EXPECT_EQ(f.Caption.get(), "Round duct set up");
  EXPECT_EQ(f.CB_RePair.Caption.get(), "Modification");
  EXPECT_EQ(f.CB_Exit.Caption.get(), "Return");
  EXPECT_EQ(f.CB_MaruCut_Inf.Caption.get(), "Cut set up");
  EXPECT_EQ(f.Label1[22].Caption.get(), "Output seam(T)");
  EXPECT_EQ(f.Label1[1].Caption.get(), "PVC 2");
  EXPECT_EQ(f.Label1[14].Caption.get(), "※ Input the maximum size for\r          each plate thickness.");
  EXPECT_EQ(f.Label1[26].Top.get(), 1440);
  EXPECT_EQ(f.Label1[54].Left.get(), 2700);
  EXPECT_EQ(f.Label2[21].Caption.get(), "1.2t～");
  EXPECT_EQ(f.Frame10.Caption.get(), "T,Y joint pattern");
}

// The development run with the program's families installed, and the round-duct settings dialog opened as
// the user opens it.
class MaruDuctPatternRunTest : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Tenkai_Settings_Install();
    Development_Window_Install();
    TenkaiDB_LoadAll();
    Install_Catalogue();
  }
  static void Choose_Joint_Pattern(int16_t option) {
    Start_F->CB_TenkaiInf.UserClick();
    展開設定_F->Command3.UserClick();
    展開丸ダクト設定_F->OB_TY_Tunagi[option].UserClick();
    展開丸ダクト設定_F->CB_RePair.UserClick();
    展開丸ダクト設定_F->CB_Exit.UserClick();
  }
  // A T pipe of D1 400 with a branch of D2 200 whose axis stands 300 across the main pipe, clear of the
  // main pipe's top generator (off 100, the branch radius): pattern B cuts its hole inside the sheet.
  static void Develop_Tee() {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::F1] = 100;
    Entered_Sizes[Sym::F2] = 300;
    Entered_Sizes[Sym::L1] = 300, Entered_Sizes[Sym::L2] = 300, Entered_Sizes[Sym::L3] = 800;
    Shape("丸T管");
    Tenkai_Call_Item();
  }
};

// The joint pattern stored by the dialog decides how the next 丸T管 develops: after A the pattern-B hole
// was never built, after B the hole is the one pattern B cuts inside the sheet.
TEST_F(MaruDuctPatternRunTest, TheStoredJointPatternChoosesTheTeesDevelopment) {
  Choose_Joint_Pattern(0);
  Develop_Tee();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Maru_M.Maru2.Maru2_HoleInner, 0);
  Choose_Joint_Pattern(1);
  EXPECT_EQ(Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定, 1.0);
  Develop_Tee();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Maru_M.Maru2.Maru2_HoleInner, 1);
  EXPECT_GT(Item_Kind[1][10], 0);  // the branch plate's area
}

}  // namespace
}  // namespace mrx6
