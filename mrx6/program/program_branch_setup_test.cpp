#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "mrx6/entry/ends_options_fixture.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/checks/s_pipe/s_pipe_check.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/figures/s_pipe/2div_figure.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"

namespace mrx6::testing {
namespace {

class BranchTest : public EndsOptionsTest, protected Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    // The entry form with its procedures and the shapes' rows, as the program's start-up makes them: the
    // branch frames, the leg captions and the slope arrows follow the rows.
    Input_F_Install();
    EndsOptionsTest::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
    auto& f = *Input_F_E;
    // A sketch of 12000 x 6000 twips and direction frames 1000 twips wide.
    f.Pic1.Width = 12000;
    f.Pic1.Height = 6000;
    f.F_Muki.Width = 1000;
    f.F_Muki.Height = 600;
    f.F_Erubo.Height = 600;
    f.F_2_Mata.Height = 900;
  }
  static std::string Caption(int16_t k) { return Input_F->LB_Tepp_Size[k].Caption; }
};

TEST_F(BranchTest, TwoWayButtonSetsUpTheRSBranchWithOneCheck) {
  auto& f = *Input_F_E;
  f.CBb_2_Mata.UserClick();
  EXPECT_EQ(Shape_Name, "２又_R-S");
  EXPECT_EQ(Setu_Count, 3);
  EXPECT_EQ(Setu_Names.size(), 3u);
  EXPECT_EQ(Muki_LR, "左");
  EXPECT_EQ(Muki_Tate, "横");
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  EXPECT_TRUE(f.OB_Muki[1].Value);
  EXPECT_EQ(f.Muki_Lock, 0);
  EXPECT_EQ(checks, 1);
  for (vb::Frame* shown : {&f.F_2_Mata, &f.F_Muki, &f.F_Erubo, &f.F_Haze2}) {
    EXPECT_TRUE(shown->Visible) << shown->Name;
  }
  EXPECT_FALSE(f.F_Fure.Visible);
  EXPECT_EQ(f.CBox_R_Muki.Items(), (std::vector<std::string>{"横", "立上げ", "立下げ"}));
  EXPECT_EQ(std::string(f.CBox_R_Muki.Text), "横");
  EXPECT_TRUE(f.LB_Tepp_Size[0].Visible && f.LB_Tepp_Size[1].Visible && f.CB_Tepp_Size[1].Visible);
  EXPECT_EQ(Caption(0), "左");
  EXPECT_EQ(Caption(1), "右");
  // Frames at the bottom of the sketch, a third of 200 twips above its edge: 6000 - 900 - 66.67.
  EXPECT_NEAR(f.F_2_Mata.Top, 5033.333, 0.001);
  EXPECT_EQ(f.F_2_Mata.Left, 50);
  EXPECT_EQ(f.F_Muki.Left, 12000 - 4 * 1000 - 700);
  EXPECT_EQ(f.F_Erubo.Left, 12000 - 3 * 1000 - 600);
  EXPECT_NEAR(f.F_Muki.Top, 6000 - 600 - 200.0 / 3, 0.001);
}

TEST_F(BranchTest, ThreeWayButtonOffersThreeThicknessesAndNoKinds) {
  auto& f = *Input_F_E;
  f.CBb_3_Mata.UserClick();
  EXPECT_EQ(Shape_Name, "３又");
  EXPECT_EQ(Setu_Count, 4);
  EXPECT_EQ(Setu_Names.size(), 4u);
  EXPECT_EQ(Caption(0), "左");
  EXPECT_EQ(Caption(1), "右");
  EXPECT_EQ(Caption(2), "中");
  for (int16_t k = 0; k < 3; ++k) EXPECT_TRUE(f.LB_Tepp_Size[k].Visible);
  EXPECT_TRUE(f.CB_Tepp_Size[1].Visible && f.CB_Tepp_Size[2].Visible);
  EXPECT_FALSE(f.F_2_Mata.Visible);
  EXPECT_TRUE(f.F_Haze2.Visible);
  EXPECT_EQ(checks, 1);
}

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
  EXPECT_FALSE(f.F_Muki.Visible);
  EXPECT_TRUE(f.F_Erubo.Visible);
  EXPECT_EQ(f.F_Erubo.Left, 12000 - 3 * 1000 - 400);
  f.CBox_R_Muki.UserSelect("立上げ");
  EXPECT_EQ(Muki_Tate, "立上げ");
  EXPECT_TRUE(f.F_Muki.Visible);
  EXPECT_EQ(Bunkatu_Su[0], 1);
  f.Size[0].Text = "500";
  First_Pass = "False";
  checks = 0;
  std::string first_pass_seen;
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
  EXPECT_FALSE(f.F_Muki.Visible || f.F_Erubo.Visible || f.F_Fure.Visible || f.F_Haze2.Visible);
}

TEST_F(BranchTest, WriterReselectionKeepsTheStoredKind) {
  auto& f = *Input_F_E;
  Shape_Name = "２又_S-C";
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
  checks = 0;
  Koubai_Muki = 3;
  f.OB_Muki[0].UserClick();
  EXPECT_TRUE(f.F_IncLine_Erubo_R.Visible);
  EXPECT_FALSE(f.F_IncLine_Erubo_L.Visible);
  for (vb::CommandButton& b : f.CB_Incline_ER) EXPECT_TRUE(b.Visible);
  for (vb::CommandButton& b : f.CB_Incline_E) EXPECT_FALSE(b.Visible);
  EXPECT_EQ(Koubai_Muki, 0);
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
  EXPECT_EQ(checks, 2);
}

TEST_F(BranchTest, DrainTurnedRightChangesOnlyTheDirection) {
  auto& f = *Input_F_E;
  Shape_Ready("ﾄﾞﾚﾝRR", 2);
  f.F_Muki.Visible = true;
  f.F_Tenchi[0].Visible = true;
  Koubai_Muki = 9;
  f.OB_Muki[0].UserClick();
  EXPECT_EQ(Muki_LR, "右");
  EXPECT_EQ(Koubai_Muki, 9);
  EXPECT_FALSE(f.F_Tenchi[0].Visible);  // not an elbow: the top/bottom frames go
  EXPECT_EQ(checks, 1);
}

// The branch frames, the slope arrows and the elbows' top/bottom frames follow the shapes' descriptor
// rows: each row gone from the start-up's catalogue, its shape is set up as a shape of no row.
TEST_F(BranchTest, TheDirectionRowsComeFromTheShapesDescriptors) {
  auto& f = *Input_F_E;
  struct Case {
    const char* family;
    std::function<void(bool with_row)> check;
  };
  const Case cases[] = {
      {"branch",
       [&](bool with_row) {
         f.CBb_2_Mata.UserClick();  // ２又_R-S
         EXPECT_EQ(f.F_Muki.Visible, with_row);
         EXPECT_EQ(f.F_Erubo.Visible, with_row);
         // Its own places, or those of a branch of no row: 4 widths and 700 or 400 twips from the right.
         EXPECT_EQ(f.F_Muki.Left, 12000 - 4 * 1000 - (with_row ? 700 : 400));
         // The C-C kind starts with the core offset, the R-R kind refills the elbow-direction list.
         Fure_Kind = "内ﾌﾚ";
         f.CBs_2_Mata[3].UserClick();
         EXPECT_EQ(Fure_Kind, with_row ? "芯ﾌﾚ" : "内ﾌﾚ");
         f.CBox_R_Muki.Clear();
         f.CBs_2_Mata[1].UserClick();
         EXPECT_EQ(f.CBox_R_Muki.ListCount(), with_row ? 3 : 0);
       }},
      {"drain_slope",
       [&](bool with_row) {
         Shape_Ready("勾配_ｴﾙﾎﾞ", 2);
         f.F_Muki.Visible = true;
         f.OB_Muki[1].Value = true;  // 左 first, so that 右 is a change
         f.F_IncLine_Erubo_R.Visible = false;
         Koubai_Muki = 3;
         f.OB_Muki[0].UserClick();
         EXPECT_EQ(f.F_IncLine_Erubo_R.Visible, with_row);
         EXPECT_EQ(Koubai_Muki, with_row ? 0 : 3);
       }},
      {"elbow",
       [&](bool with_row) {
         Shape_Ready("ｴﾙﾎﾞ", 2);
         f.F_Muki.Visible = true;
         f.OB_Muki[1].Value = true;
         f.F_Tenchi[0].Visible = true;
         f.OB_Muki[0].UserClick();
         EXPECT_EQ(f.F_Tenchi[0].Visible, with_row);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    Register_Shape_Families(MRX6_Catalogue());
    c.check(true);
    const std::vector<Shape_Family> without = Catalogue_Without({c.family});
    Register_Shape_Families(without);
    c.check(false);
    Register_Shape_Families(MRX6_Catalogue());
  }
}

TEST_F(BranchTest, MouseReleaseOnTheDirectionGoesToTheFirstBoxOrTheQuantity) {
  auto& f = *Input_F_E;
  f.CBb_2_Mata.UserClick();
  const int16_t first = Size_Map[0];
  Size_Index = 5;
  vb::Raise(f.OB_Muki[1].MouseUp, int16_t{1}, int16_t{0}, 0.0, 0.0);
  EXPECT_EQ(Size_Index, first);
  f.Size[first].Text = "400";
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
  const Bunkatu_Work_Values left = Bunkatu_Work;
  const double W1 = Input_F->Sizes()[0], F1 = Input_F->Sizes()[8];
  ASSERT_GT(W1, 0);
  // A sketch was drawn: the walls have points.
  ASSERT_NE(left.Points[1][5], 0);

  f.OB_Muki[0].UserClick();  // 右
  EXPECT_EQ(Muki_LR, "右");
  EXPECT_EQ(Muki_LR3, "右");
  EXPECT_EQ(Input_F->Sizes()[0], W1);
  EXPECT_EQ(Input_F->Sizes()[8], F1);
  const Bunkatu_Work_Values& right = Bunkatu_Work;
  const auto mirrored = [&](int wall_x, int k) {
    const double x = left.Points[wall_x][k], y = left.Points[wall_x + 1][k];
    return x == 0 && y == 0 ? 0 : F1 + W1 - x;
  };
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(right.Points[2][k], mirrored(0, k), 1e-9);
    EXPECT_NEAR(right.Points[3][k], left.Points[1][k], 1e-9);
    EXPECT_NEAR(right.Points[0][k], mirrored(2, k), 1e-9);
    EXPECT_NEAR(right.Points[1][k], left.Points[3][k], 1e-9);
  }
}

}  // namespace
}  // namespace mrx6::testing
