// The shape palettes of Input_F pressed as a user (or the item loader, or a shape pad) presses them.
// Design sizes used in the expected places: Pic1 13000 x 8850 (the sketch's 8400 and the frame strip
// under it); a kind frame is 615 high and
// 200 + 700 per button wide (so F_Muki, two options, is 1600 wide); the slope frames 1800 x 1800;
// the cautions 4000 x 250.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "mrx6/entry/palette_fixture.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/shell/startup.h"

namespace mrx6::testing {
namespace {

using F = Input_F_Entry;

class Palette : public PaletteTest {};

TEST_F(Palette, EmptyItemNumberRefusesAndChangesNothing) {
  Record({"ｴﾙﾎﾞ", "ﾎｯﾊﾟｰ", "丸T管"});
  auto& f = *Input_F_E;
  f.CBb_Erubo.UserClick();
  struct Case {
    const char* nbr1;
    const char* nbr2;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"", "1", [&] { f.CB_Hopper.UserClick(); }},
      {"SA", "", [&] { f.CB_Hopper.UserClick(); }},
      {"SA", "", [&] { f.CB_Maru_TKan_Click(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.nbr1) + "-" + c.nbr2);
    runs.clear();
    f.TB_TanpinNbr1.Text = c.nbr1;
    f.TB_TanpinNbr2.Text = c.nbr2;
    dialogs.Answer(vb::vbOK, "単品No.を入力してください", "入力エラー");
    c.press();
    EXPECT_EQ(Shape_Name, "ｴﾙﾎﾞ");
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(f.F_EruTeper.Visible);
    EXPECT_FALSE(f.F_HopHago.Visible);
    EXPECT_TRUE(Red(f.CB_EruTeper[3]));
    EXPECT_FALSE(Red(f.CB_HopHago[0]));
  }
}

TEST_F(Palette, StoredNameSurvivesThePaletteButtonAndTheKindButtonSetsItAgain) {
  Record({"変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_L", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯"});
  auto& f = *Input_F_E;
  Silent_Check = -1;
  Shape_Name = "変形ﾎﾞｯｸｽ_L";
  f.CBb_HBox_Click();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].shape, "変形ﾎﾞｯｸｽ_L");
  EXPECT_TRUE(Red(f.CBs_HBox[0]));  // the palette button highlights its own default
  f.CBs_HBox_Click(1);
  EXPECT_EQ(Shape_Name, "変形ﾎﾞｯｸｽ_L");
  EXPECT_TRUE(Red(f.CBs_HBox[1]));
  EXPECT_FALSE(Red(f.CBs_HBox[0]));

  Shape_Name = "可変ｴﾙﾎﾞ_芯";
  f.CB_FErubo_Click();
  EXPECT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_芯");
  f.CB_KhenEru_Click(2);
  EXPECT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_芯");
  EXPECT_TRUE(Red(f.CB_KhenEru[2]));
}

// 両R is the elbow of both radii: it is divided as the elbow button divides it (type 1), whatever outer
// radius the item before left in the size block (a square outer corner, a radius, a code below 0) and
// whatever division type it had.
TEST_F(Palette, BothRoundsElbowTakesTheElbowsDivisionTypeWhateverTheItemBeforeLeft) {
  Record({"ｴﾙﾎﾞ"});
  auto& f = *Input_F_E;
  struct Case {
    double r2;
    int16_t type_before;
  } const cases[] = {{0, 1}, {150, 0}, {-5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r2);
    f.CBb_Erubo_Click();
    Bunkatu_Type = c.type_before;
    Input_F->Sizes()[17] = c.r2;
    f.CB_EruTeper_Click(3);
    EXPECT_EQ(Shape_Name, "ｴﾙﾎﾞ");
    EXPECT_EQ(Bunkatu_Type, 1);
  }
}

TEST_F(Palette, HopperSplitsNameTheHopperFromBothFlags) {
  Record({"ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"});
  auto& f = *Input_F_E;
  f.CB_Hopper.UserClick();
  f.CB_Tenbun[1].UserClick();
  EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ天地分割");
  EXPECT_FALSE(f.F_Tate_Ho.Visible);
  f.CB_TumaBun[1].UserClick();
  EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ縦分割");
  f.CB_TumaBun[0].UserClick();
  EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ天地分割");
  EXPECT_TRUE(f.F_Tate_Ho.Visible);
  // The hopper check takes the top/bottom split back by pressing 無.
  f.CB_Tenbun_Click(0);
  EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ");
  EXPECT_TRUE(Red(f.CB_Tenbun[0]) && Red(f.CB_TumaBun[0]));

  // After a split item, the palette button starts both splits at 無 again.
  f.CB_TumaBun[1].UserClick();
  f.CB_Tenbun[1].UserClick();
  f.CB_Hopper.UserClick();
  f.CB_Tenbun[1].UserClick();
  EXPECT_EQ(Shape_Name, "ﾎｯﾊﾟｰ天地分割");
  EXPECT_TRUE(Red(f.CB_TumaBun[0]));
}

TEST_F(Palette, UprightSlopedElbowAsksWhileANewSlopedEntryIsOpen) {
  Record({"勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立"});
  auto& f = *Input_F_E;
  f.CBb_Erubo_K_Click();
  f.CB_Erubo_K[0].UserClick();
  EXPECT_EQ(Koubai_New_Entry, -1);
  const std::string question = "ツマ板（W板）が手折りになります。よろしいですか？";
  dialogs.Answer(vb::vbCancel, question, "確認");
  f.CB_Erubo_K[1].UserClick();
  EXPECT_EQ(Shape_Name, "勾配_ｴﾙﾎﾞ");
  EXPECT_TRUE(Red(f.CB_Erubo_K[0]));
  dialogs.Answer(vb::vbOK, question, "確認");
  f.CB_Erubo_K[1].UserClick();
  EXPECT_EQ(Shape_Name, "勾配ｴﾙﾎﾞ立");
  EXPECT_TRUE(f.F_IncLine_Erubo_KT.Visible);
  EXPECT_EQ(Koubai_Muki, 0);
  dialogs.Answer(vb::vbOK, question, "確認");  // asked again while the flag stays
  f.CB_Erubo_K[1].UserClick();
  // A stored item reselected after registration (flag cleared) switches without the question.
  Koubai_New_Entry = 0;
  f.CB_Erubo_K_Click(1);
  EXPECT_EQ(Shape_Name, "勾配ｴﾙﾎﾞ立");
}

TEST_F(Palette, BranchSidesRenameTeeAndCrossPipes) {
  Record({"T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ", "T管Rﾃｰﾊﾟｰ", "ｸﾛｽ管両ﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR"});
  auto& f = *Input_F_E;
  f.CB_TKan.UserClick();
  EXPECT_EQ(Shape_Name, "T管ﾃｰﾊﾟｰR");  // the presets change nothing in first-pass state
  f.OB_TKanR[1].UserClick();
  EXPECT_EQ(Shape_Name, "T管両ﾃｰﾊﾟｰ");
  f.OB_TKanL[0].UserClick();
  EXPECT_EQ(Shape_Name, "T管Rﾃｰﾊﾟｰ");
  EXPECT_TRUE(f.F_Haze2.Visible);
  f.CB_Cross.UserClick();
  f.OB_TKanR[0].UserClick();
  EXPECT_EQ(Shape_Name, "ｸﾛｽ管ﾃｰﾊﾟｰR");
  EXPECT_TRUE(f.F_TKan[0].Visible);
  EXPECT_FALSE(f.F_Haze2.Visible);
}

TEST_F(Palette, SlopedClosingPlateAsksNothingWhileTheProgramDrivesTheForm) {
  Record({"勾配閉止板_共板", "勾配閉止板_FG"});
  auto& f = *Input_F_E;
  f.CBb_Mekura_K_Click();
  f.CB_Kaikou.Enabled = false;
  Auto_Input_ID = 1;
  f.CB_Heisi_K_Click(1);  // an unscripted message box would fail the test
  EXPECT_EQ(Shape_Name, "勾配閉止板_FG");
  EXPECT_FALSE(f.CB_Kaikou.Enabled);
  Auto_Input_ID = 0;
  f.CB_Heisi_K_Click(0);
  EXPECT_EQ(Shape_Name, "勾配閉止板_共板");
  EXPECT_TRUE(f.CB_Kaikou.Enabled);
  EXPECT_TRUE(f.F_Heisi_K.Visible);
}

TEST_F(Palette, PinkyCautionGoesWithTheNextRoundButton) {
  Record({"丸ﾋﾟﾝｷｰ", "丸R管"});
  auto& f = *Input_F_E;
  f.Select_Input_Kind("丸ダクト入力");
  f.CB_Maru_Pinky[0].UserClick();
  EXPECT_TRUE(f.LB_Caution[9].Visible);
  EXPECT_EQ(f.LB_Caution[9].Top.get(), 8850 - 400);
  f.CB_Maru_RKan[0].UserClick();
  EXPECT_FALSE(f.LB_Caution[9].Visible);
  EXPECT_EQ(Shape_Name, "丸R管");
}

TEST_F(Palette, SplitSPipeAndWrapKeepTheirPartsAndTakeInnerJointsFromEndOne) {
  Record({"S管_R", "S管_2分割", "S管_3分割", "S90", "ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_分割", "U字管"});
  auto& f = *Input_F_E;
  struct Case {
    int16_t kind;
    const char* end1;
    int16_t parts, joint;
  } const cases[] = {{5, "共板", 2, 1}, {6, "FG", 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    f.CBb_S.UserClick();
    on_check = [&c] {
      if (Setu_Names.size() > 0) Setu_Names[0] = c.end1;
    };
    runs.clear();
    f.CBs_S[c.kind].UserClick();
    on_check = nullptr;
    EXPECT_EQ(Bunkatu_Su[0], c.parts);
    EXPECT_EQ(Bunkatu_Kouhou[0], c.joint);
    EXPECT_EQ(Bunkatu_Kouhou[1], c.joint);
    // The inner joint's choice checks once more on its own; the button's second run is a first pass
    // again, which writes the defaults with the inner joints in place.
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs.front().first_pass, "True");
    EXPECT_EQ(runs.back().first_pass, "True");
    EXPECT_TRUE(f.F_Haze2.Visible && f.F_S.Visible && f.F_Muki.Visible);
  }
  // 90R leaves the division combo as it was.
  Bunkatu_Type = 4;
  f.CBs_S[7].UserClick();
  EXPECT_EQ(Shape_Name, "S90");
  EXPECT_EQ(Bunkatu_Type, 4);

  // The divided wrap: three parts, division type 3, its caution 2500 from the picture's right edge.
  f.CBb_Hari.UserClick();
  f.CBs_Keijo[4].UserClick();
  EXPECT_EQ(Shape_Name, "ﾊﾘﾏｷ_分割");
  EXPECT_EQ(Bunkatu_Su[0], 3);
  EXPECT_EQ(Bunkatu_Type, 3);
  EXPECT_EQ(f.LB_Caution[3].Left.get(), 13000 - 4000 - 2500);
  f.CBs_Keijo[3].UserClick();
  EXPECT_EQ(Shape_Name, "U字管");
  EXPECT_EQ(Bunkatu_Type, 0);
  EXPECT_TRUE(f.LB_Caution[4].Visible);
  EXPECT_FALSE(f.LB_Caution[3].Visible);
}

TEST_F(Palette, SlopePadPressesTheFormsHandlers) {
  Record({"勾配_短管", "勾配閉止板_共板"});
  Btn1_F->CB_Tyoku_K.UserClick();  // 勾配直管
  EXPECT_EQ(Shape_Name, "勾配_短管");
  EXPECT_FALSE(Btn1_F.IsLoaded());
  Btn1_F->CBb_Mekura.UserClick();  // 勾配閉止: the pad stays
  EXPECT_EQ(Shape_Name, "勾配閉止板_共板");
  EXPECT_TRUE(Btn1_F.IsLoaded());
  Input_F->CBb_Koubai.UserClick();
  EXPECT_EQ(Koubai_New_Entry, -1);
}

}  // namespace
}  // namespace mrx6::testing
