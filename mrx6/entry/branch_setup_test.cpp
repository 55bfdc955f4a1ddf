/*
 * Drives the branch buttons, kind buttons and direction options as a user would, then reads back
 * what the handlers leave in the shared entry state and on the form. Cases start by pressing a
 * branch button or setting a shape directly, and many preset a value that the handler must change
 * or leave alone. The count of checks shows whether one choice ran the check once, several times
 * or not at all. The last case registers the real S-pipe check and figure and compares two
 * drawings.
 */
#include <gtest/gtest.h>

#include "mrx6/entry/branch_fixture.h"
#include "mrx6/entry/ends_options_fixture.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/checks/s_pipe/s_pipe_check.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/figures/s_pipe/2div_figure.h"

namespace mrx6::testing {
namespace {

// Both buttons are tried with each number empty, four cases in all. The handler returns before it
// assigns Shape_Name, so 短管 must survive and no check may run.
TEST_F(BranchTest, EitherButtonRefusesWithoutBothItemNumbers) {
  auto& f = *Input_F_E;
  for (vb::CommandButton* button : {&f.CBb_2_Mata, &f.CBb_3_Mata}) {
    for (int16_t empty = 1; empty <= 2; ++empty) {
      SCOPED_TRACE(button->Name + " empty number " + std::to_string(empty));
      Shape_Name = "短管";
      f.TB_TanpinNbr1.Text = empty == 1 ? "" : "SA";
      f.TB_TanpinNbr2.Text = empty == 2 ? "" : "1";
      dialogs.Answer(vb::vbOK, "単品No.を入力してください", "入力エラー");
      button->UserClick();
      EXPECT_EQ(Shape_Name, "短管");
      EXPECT_EQ(checks, 0);
    }
  }
}

TEST_F(BranchTest, LegLabelsFollowTheDirectionOfBranchesWithUnlikeLegs) {
  auto& f = *Input_F_E;
  f.CBb_2_Mata.UserClick();
  f.CBs_2_Mata[0].UserClick();
  f.OB_Muki[0].UserClick();  // 右
  EXPECT_EQ(Muki_LR, "右");
  EXPECT_EQ(Muki_LR2, "右");
  EXPECT_EQ(Muki_LR3, "右");
  EXPECT_EQ(Caption(0), "右");
  EXPECT_EQ(Caption(1), "左");
  // A kind button puts Muki_LR back to 左 and the captions to 左, 右, so the swap made for the
  // previous kind does not carry over.
  f.CBs_2_Mata[4].UserClick();  // ＫＲ-ＫＲ
  EXPECT_EQ(Shape_Name, "２又_KR-KR");
  EXPECT_EQ(Muki_LR, "左");
  EXPECT_EQ(Caption(0), "左");
  EXPECT_EQ(Caption(1), "右");
  // Only the inner-seam and kind frames for ＫＲ-ＫＲ.
  EXPECT_TRUE(f.F_2_Mata.Visible && f.F_Haze2.Visible);
  EXPECT_FALSE(f.F_Muki.Visible || f.F_Erubo.Visible);
}

TEST_F(BranchTest, RisingElbowLegsShowTheDirectionAndAChangeOfItStartsOver) {
  auto& f = *Input_F_E;
  f.CBb_2_Mata.UserClick();
  f.CBs_2_Mata[1].UserClick();  // Ｒ-Ｒ
  // This kind shows the direction frame only for a rising or falling elbow, and the kind button
  // has just set 横.
  EXPECT_FALSE(f.F_Muki.Visible);
  EXPECT_TRUE(f.F_Erubo.Visible);
  // Mata2_M places the frame at W - 3w - 400, here 12000 - 3000 - 400 = 8600.
  EXPECT_EQ(f.F_Erubo.Left, 12000 - 3 * 1000 - 400);
  f.CBox_R_Muki.UserSelect("立上げ");
  EXPECT_EQ(Muki_Tate, "立上げ");
  EXPECT_TRUE(f.F_Muki.Visible);
  EXPECT_EQ(Bunkatu_Su[0], 1);
  f.Size[0].Text = "500";
  // Starts from False so that the True seen below can only come from the direction click.
  First_Pass = "False";
  checks = 0;
  std::string first_pass_seen;
  // Captures First_Pass while the check runs, because its value after the click would not prove
  // what the check saw.
  on_check = [&] { first_pass_seen = First_Pass; };
  f.OB_Muki[0].UserClick();
  // The sizes entered so far are cleared and the check runs as for a new shape.
  EXPECT_EQ(std::string(f.Size[0].Text), "");
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(first_pass_seen, "True");
  EXPECT_EQ(Caption(0), "左");  // R-R legs keep their names
}

TEST_F(BranchTest, StraightStraightShowsOnlyTheKindFrame) {
  auto& f = *Input_F_E;
  f.CBb_2_Mata.UserClick();
  f.CBs_2_Mata[3].UserClick();
  EXPECT_EQ(Shape_Name, "２又_C-C");
  EXPECT_TRUE(f.F_2_Mata.Visible);
  // Mata2_M hides the first three of these frames itself but not F_Haze2, which must already be
  // hidden when it runs.
  EXPECT_FALSE(f.F_Muki.Visible || f.F_Erubo.Visible || f.F_Fure.Visible || f.F_Haze2.Visible);
}

TEST_F(BranchTest, WriterReselectionKeepsTheStoredKind) {
  auto& f = *Input_F_E;
  Shape_Name = "２又_S-C";
  // With Silent_Check set, the main button leaves Shape_Name alone, while the kind button still
  // assigns its own name. Pressing button 7 therefore has to arrive at the stored kind.
  Silent_Check = -1;
  f.CBb_2_Mata.Value = true;
  EXPECT_EQ(Shape_Name, "２又_S-C");
  f.CBs_2_Mata[7].Value = true;
  Silent_Check = 0;
  EXPECT_EQ(Shape_Name, "２又_S-C");
  EXPECT_TRUE(f.F_Muki.Visible);
  EXPECT_FALSE(f.F_Haze2.Visible);
}

TEST_F(BranchTest, SlopedElbowTurnedRightPressesItsFirstRightArrowWithOneCheck) {
  auto& f = *Input_F_E;
  Shape_Ready("勾配_ｴﾙﾎﾞ", 2);
  f.F_IncLine_Erubo_R.Height = 1500;
  f.F_Muki.Visible = true;
  f.OB_Muki[1].Value = true;
  // Counting starts after the form is set to left, so only the turn to the right is measured.
  checks = 0;
  // A start value other than 0 makes the 0 expected below proof that the turn set it.
  Koubai_Muki = 3;
  f.OB_Muki[0].UserClick();
  EXPECT_TRUE(f.F_IncLine_Erubo_R.Visible);
  EXPECT_FALSE(f.F_IncLine_Erubo_L.Visible);
  for (vb::CommandButton& b : f.CB_Incline_ER) EXPECT_TRUE(b.Visible);
  for (vb::CommandButton& b : f.CB_Incline_E) EXPECT_FALSE(b.Visible);
  EXPECT_EQ(Koubai_Muki, 0);
  // The frame stands 50 twips above the sketch's lower edge: 6000 - 1500 - 50 = 4450.
  EXPECT_EQ(f.F_IncLine_Erubo_R.Top, 6000 - 1500 - 50);
  EXPECT_EQ(f.F_IncLine_Erubo_R.Left, 50);
  EXPECT_EQ(f.Incline_Lock, 0);
  EXPECT_EQ(checks, 1);
}

TEST_F(BranchTest, SlopedAngleElbowTakesCodeTwoOrSix) {
  auto& f = *Input_F_E;
  Shape_Ready("勾配角度ｴﾙﾎﾞ_R", 2);
  f.F_Muki.Visible = true;
  f.OB_Muki[0].UserClick();
  EXPECT_EQ(Koubai_Muki, 6);
  EXPECT_TRUE(f.F_Incline.Visible);
  f.OB_Muki[1].UserClick();
  EXPECT_EQ(Koubai_Muki, 2);
  // One check for each of the two clicks.
  EXPECT_EQ(checks, 2);
}

TEST_F(BranchTest, DrainTurnedRightChangesOnlyTheDirection) {
  auto& f = *Input_F_E;
  Shape_Ready("ﾄﾞﾚﾝRR", 2);
  f.F_Muki.Visible = true;
  f.F_Tenchi[0].Visible = true;
  // An arbitrary marker: it would change if the turn also chose a slope direction.
  Koubai_Muki = 9;
  f.OB_Muki[0].UserClick();
  EXPECT_EQ(Muki_LR, "右");
  EXPECT_EQ(Koubai_Muki, 9);
  EXPECT_FALSE(f.F_Tenchi[0].Visible);  // not an elbow: the top/bottom frames go
  EXPECT_EQ(checks, 1);
}

TEST_F(BranchTest, MouseReleaseOnTheDirectionGoesToTheFirstBoxOrTheQuantity) {
  auto& f = *Input_F_E;
  f.CBb_2_Mata.UserClick();
  // Read after the branch button, since the first box depends on the shape's size map.
  const int16_t first = Size_Map[0];
  Size_Index = 5;
  vb::Raise(f.OB_Muki[1].MouseUp, int16_t{1}, int16_t{0}, 0.0, 0.0);
  EXPECT_EQ(Size_Index, first);
  f.Size[first].Text = "400";
  // The first box now holds a size, so the release goes on to box 26, the quantity.
  vb::Raise(f.OB_Muki[1].MouseUp, int16_t{1}, int16_t{0}, 0.0, 0.0);
  EXPECT_EQ(Size_Index, 26);
  // Not while the CAD-link import drives the form.
  Size_Index = 3;
  CADLink_Running = -1;
  vb::Raise(f.OB_Muki[1].MouseUp, int16_t{1}, int16_t{0}, 0.0, 0.0);
  EXPECT_EQ(Size_Index, 3);
}

// The split S-pipe's sketch takes its side from the direction chosen on the form: the real check and
// sketch run on every choice, and 右 draws the mirror image of 左 about the line half-way across the
// pipe, x -> (F1 + W1) - x, the left-hand wall of one becoming the right-hand wall of the other.
TEST_F(BranchTest, TheDirectionChosenOnTheFormTurnsTheSplitSPipeSketch) {
  auto& f = *Input_F_E;
  Register_S_Pipe_Checks();
  Register_SKan2_Figure();
  f.CBb_S.UserClick();
  f.CBs_S[5].UserClick();
  ASSERT_EQ(Shape_Name, "S管_2分割");

  f.OB_Muki[1].UserClick();  // 左
  EXPECT_EQ(Muki_LR3, "左");
  // A copy, because the next drawing overwrites the shared Bunkatu_Work.
  const Bunkatu_Work_Values left = Bunkatu_Work;
  const double W1 = Input_Size[0], F1 = Input_Size[8];
  ASSERT_GT(W1, 0);
  // A sketch was drawn: the walls have points.
  ASSERT_NE(left.Points[1][5], 0);

  f.OB_Muki[0].UserClick();  // 右
  EXPECT_EQ(Muki_LR, "右");
  EXPECT_EQ(Muki_LR3, "右");
  // The mirror line depends on F1 + W1, so both drawings must have been made from the same sizes.
  EXPECT_EQ(Input_Size[0], W1);
  EXPECT_EQ(Input_Size[8], F1);
  const Bunkatu_Work_Values& right = Bunkatu_Work;
  // Rows come in pairs, x then y, one pair per wall. A point at 0, 0 counts as unset and stays 0
  // instead of moving to F1 + W1. With F1 = 100 and W1 = 400, x = 120 becomes 380.
  const auto mirrored = [&](int wall_x, int k) {
    const double x = left.Points[wall_x][k], y = left.Points[wall_x + 1][k];
    return x == 0 && y == 0 ? 0 : F1 + W1 - x;
  };
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    // The walls trade places: rows 2 and 3 of the right drawing answer to rows 0 and 1 of the
    // left, and the reverse. Only x is mirrored; y must match as it is.
    EXPECT_NEAR(right.Points[2][k], mirrored(0, k), 1e-9);
    EXPECT_NEAR(right.Points[3][k], left.Points[1][k], 1e-9);
    EXPECT_NEAR(right.Points[0][k], mirrored(2, k), 1e-9);
    EXPECT_NEAR(right.Points[1][k], left.Points[3][k], 1e-9);
  }
}

}  // namespace
}  // namespace mrx6::testing
