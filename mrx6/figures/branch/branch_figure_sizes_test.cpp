// The sizes part of every branch figure, as a stored item's load runs it before the completion: on its
// own, from a form the figure has not drawn on, it leaves what the whole figure leaves for the
// completion and the load (the size block, the largest sizes, the heel lengths, the 天地 frames shown,
// where they stand and their settings, the ends' offsets, the offset kind and the scale) and draws
// nothing; a figure that gave one of them only while drawing would leave the load the default sketch's.
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/3mata_figure.h"
#include "mrx6/figures/branch/cc_figure.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/krkr_figure.h"
#include "mrx6/figures/branch/krs_figure.h"
#include "mrx6/figures/branch/rc_figure.h"
#include "mrx6/figures/branch/rr_figure.h"
#include "mrx6/figures/branch/rs_figure.h"
#include "mrx6/figures/branch/s_figure.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace branch_figure_sizes_test {
namespace {

constexpr double PI = 3.14159265358979323846;

// The arcs of an S bend shifting `shift` over `run` with two equal arcs: (Ra + Rb) = (run² + shift²) /
// (2 shift) and sin a = run / (Ra + Rb).
void S_Bend(double shift, double run, double& r1, double& r2, double& a1, double& a2) {
  const double R = (run * run + shift * shift) / (2 * std::fabs(shift));
  r1 = r2 = R / 2;
  a1 = a2 = std::asin(run / R) * 180 / PI;
}

// Each shape's sizes as its check hands them over: ends of differing heights, so that the figure sets
// a frame's default and the ends' offsets follow from it.
std::vector<double> CC() {
  Branch_CC_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 250, s.H2 = 250, s.W3 = 300, s.H3 = 350;
  s.L1 = 500, s.L2 = 400, s.F1 = -50, s.F2 = 0, s.F3 = -100, s.F4 = 0, s.C1 = 100, s.C2 = 150;
  const auto a = s.As_Args();
  return {a.begin(), a.end()};
}
std::vector<double> SS() {
  Branch_SS_Sizes s;
  const double a = std::asin(200.0 / 250) * 180 / PI;
  s.S1 = 400, s.S2 = 400, s.W1 = 800, s.H1 = 300, s.W2 = 400, s.H2 = 250, s.W3 = 550, s.H3 = 350;
  s.L1 = 700, s.L2 = 700, s.L3 = 50, s.F1 = 100, s.F2 = 100, s.F3 = -50, s.F4 = 100;
  s.C1 = 200, s.C2 = 200, s.C3 = 200, s.C4 = 200, s.C6 = 300, s.C7 = 150, s.R9 = 300, s.C5 = 350;
  s.R = {0, 250, 200, 300, 250, 125, 125, 250, 250};
  s.Sita = {0, a, a, a, a, a, a, a, a};
  const auto v = s.As_Args();
  return {v.begin(), v.end()};
}
std::vector<double> SC() {
  Branch_SC_Sizes s;
  const double a = std::asin(200.0 / 250) * 180 / PI;
  s.S1 = 400, s.S2 = 400, s.W1 = 800, s.H1 = 300, s.W2 = 400, s.H2 = 250, s.W3 = 550, s.H3 = 350;
  s.L1 = 700, s.L2 = 600, s.L3 = 50, s.F1 = 100, s.F2 = 100, s.F3 = -50, s.F4 = 100;
  s.C1 = 200, s.C2 = 200, s.C3 = 200, s.C4 = 100, s.C5 = 300, s.C6 = 300;
  s.R = {0, 250, 200, 300, 250};
  s.Sita = {0, a, a, a, a};
  const auto v = s.As_Args();
  return {v.begin(), v.end()};
}
std::vector<double> KRS() {
  Branch_KRS_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 350, s.H2 = 250, s.W3 = 400, s.H3 = 350, s.L1 = 600;
  s.F1 = -50, s.F2 = 50, s.R1 = 301, s.R2 = 481.063, s.R1_Max = 301, s.R2_Max = 481.063;
  s.Common_Run = 120.713, s.C1 = 125, s.C2 = 125, s.Leg1_Straight = 319.975, s.Leg2_Straight = 199.264;
  s.Sita = 45, s.Run_A = 600 - 120.713, s.Run_B = 600;
  S_Bend(-50, s.Run_A, s.R3, s.R4, s.Sita_A1, s.Sita_A2);
  S_Bend(50, s.Run_B, s.R5, s.R6, s.Sita_B1, s.Sita_B2);
  const auto v = s.As_Args();
  return {v.begin(), v.end()};
}
std::vector<double> KRKR() {
  Branch_KRKR_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 300, s.H2 = 250, s.W3 = 300, s.H3 = 350;
  s.Sita1 = s.Sita2 = 45, s.R1 = 150, s.R2 = 450, s.R3 = 150, s.R4 = 450;
  s.C1 = s.C2 = s.C3 = s.C4 = 100, s.C5 = s.C6 = s.C7 = s.S3 = 224.264;
  s.R1_Max = s.R3_Max = 150, s.R2_Max = s.R4_Max = 450;
  const auto v = s.As_Args();
  return {v.begin(), v.end()};
}
std::vector<double> Y3() {
  Branch_3Mata_Sizes s;
  s.S1 = s.S2 = s.S3 = 300, s.W1 = 900, s.H1 = 300, s.W2 = 350, s.H2 = 250, s.W3 = 350, s.H3 = 350;
  s.W4 = 400, s.H4 = 200, s.L1 = 750, s.L2 = 150, s.L3 = 150, s.F1 = -50, s.F2 = 50;
  s.Sita1 = s.Sita2 = 45, s.C1 = s.C2 = s.C3 = s.C4 = 125;
  s.R1 = s.R3 = 301, s.R2 = s.R4 = 481.063, s.C5 = s.C7 = 319.974, s.C6 = 199.263, s.Rf = 301.776, s.Rm = 481.063;
  S_Bend(-50, 479.288, s.R5, s.R6, s.Alpha1, s.Alpha2);
  S_Bend(50, 479.288, s.R7, s.R8, s.Alpha3, s.Alpha4);
  const auto v = s.As_Args();
  return {v.begin(), v.end()};
}
std::vector<double> RC() {
  Branch_RC_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 350, s.H2 = 250, s.W3 = 350, s.H3 = 350, s.L1 = 600;
  s.F1 = 0, s.F2 = 50, s.R1 = 301, s.R2 = 481.063, s.C1 = 125, s.C2 = 125, s.C3 = 100, s.C4 = 50;
  s.C5 = 319.974, s.C6 = 199.263, s.Sita = 45, s.Rf = 301.776, s.Rm = 481.063;
  const auto v = s.As_Args();
  return {v.begin(), v.end()};
}
std::vector<double> RR() {
  Branch_RR_Sizes s;
  s.S1 = 300, s.S2 = 300, s.W1 = 600, s.H1 = 300, s.W2 = 500, s.H2 = 250, s.W3 = 400, s.H3 = 350;
  s.F1 = s.F2 = s.F3 = s.F4 = 250, s.R1 = 150, s.R2 = 100, s.R3 = 150, s.R4 = 100;
  const auto v = s.As_Args();
  return {v.begin(), v.end()};
}
std::vector<double> RS() {
  Branch_RS_Sizes s;
  s.S1 = 600, s.S2 = 400, s.W1 = 1000, s.H1 = 400, s.W2 = 500, s.H2 = 450, s.W3 = 400, s.H3 = 350, s.L1 = 1500;
  s.F1 = 300, s.F2 = 300, s.R1 = 150, s.R2 = 250, s.Split_Length = 550, s.C1 = 200, s.C2 = 1300, s.C5 = 950;
  const auto v = s.As_Args();
  return {v.begin(), v.end()};
}

// What a run leaves behind for the completion and the load's option restore.
struct Left {
  std::vector<double> size_block;
  std::array<double, 3> max_sizes{};
  std::array<double, 4> legs{};
  std::vector<double> lengths;
  std::array<double, 4> tops{}, bottoms{}, values{};
  std::vector<std::tuple<bool, double, double, std::string>> frames;  // shown, left, top, setting
  std::string kind;
  float scale = 0;
  bool operator==(const Left&) const = default;
};

Left Left_Now() {
  Left l;
  for (std::size_t k = 0; k < Input_F->Sizes().size(); ++k) l.size_block.push_back(Input_F->Sizes()[k]);
  l.max_sizes = MaxSize_List, l.legs = Leg_MaxSize, l.lengths = Item_Length;
  l.tops = Tenchi_Top, l.bottoms = Tenchi_Bottom, l.values = Tenchi_Values;
  for (int k = 0; k < 4; ++k) {
    const vb::Frame& f = Input_F->F_Tenchi[k];
    l.frames.emplace_back(f.Visible, f.Left, f.Top, std::string(Input_F->CBox_Tenchi[k].Text));
  }
  l.kind = Fure_Kind;
  l.scale = Scale_BaseSize;
  return l;
}

class BranchFigureSizes : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Register_Branch_Figures();
    for (vb::ComboBox& c : Input_F->CBox_Tenchi)
      for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even}) c.AddItem(*w);
  }
  // The form as a load finds it before the item is drawn: no frame shown or set, none of the figure's
  // values yet, a blank picture.
  static void Undrawn() {
    Input_F->Sizes().fill(-7);
    MaxSize_List = {}, Leg_MaxSize = {};
    Item_Length.assign(2, 0.0);
    Tenchi_Top = {}, Tenchi_Bottom = {}, Tenchi_Values = {};
    for (int k = 0; k < 4; ++k) {
      Input_F->F_Tenchi[k].Visible = false;
      Input_F->F_Tenchi[k].Move(0, 0);
      Input_F->CBox_Tenchi[k].Text = Word_Tenchi_None;
    }
    Fure_Kind = "芯ﾌﾚ";
    Scale_BaseSize = 0;
    Input_F->Pic1.Cls();
  }
};

TEST_F(BranchFigureSizes, LeaveWhatTheWholeFigureLeavesWithoutDrawing) {
  struct Case {
    const char* shape;
    std::vector<double> args;
    const char* lr2;
    const char* tate;
  };
  const Case cases[] = {
      {"２又_C-C", CC(), "左", "横"},     {"２又_S-S", SS(), "左", "横"},   {"２又_S-S", SS(), "右", "横"},
      {"２又_S-C", SC(), "右", "横"},     {"２又_KR-S", KRS(), "左", "横"}, {"２又_KR-S", KRS(), "右", "横"},
      {"２又_KR-KR", KRKR(), "左", "横"}, {"３又", Y3(), "左", "横"},      {"２又_R-C", RC(), "左", "横"},
      {"２又_R-C", RC(), "右", "横"},     {"２又_R-R", RR(), "左", "横"},   {"２又_R-R", RR(), "右", "立上げ"},
      {"２又_R-R", RR(), "左", "立下げ"}, {"２又_R-S", RS(), "左", "横"},   {"２又_R-S", RS(), "右", "立上げ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.lr2 + " " + c.tate);
    Use_Shape(c.shape);
    if (std::string(c.shape) == "３又") {
      Setu_Count = 4;
      Setu_Names = {"共板", "共板", "共板", "共板"};
    }
    Muki_LR = Muki_LR2 = c.lr2;
    Muki_Tate = c.tate;
    // The check hands over as many sizes as the figure reads; those past the struct's are its spares.
    std::vector<double> args = c.args;
    args.resize(Figure_Arg_Count(c.shape).value_or(0), 0.0);

    Undrawn();
    const std::size_t runs = Figure_Runs(), blank = Ops().size();
    ASSERT_TRUE(Call_Figure_Sizes(c.shape, args));
    EXPECT_EQ(Figure_Runs(), runs);
    EXPECT_EQ(Ops().size(), blank);
    const Left worked_out = Left_Now();
    // The frames are shown, and each end's height differs from the main end's: each takes its default.
    bool shown = false;
    for (const auto& [visible, left, top, setting] : worked_out.frames) {
      if (!visible) continue;
      shown = true;
      EXPECT_NE(setting, Word_Tenchi_None);
    }
    EXPECT_TRUE(shown);

    Undrawn();
    Call_Figure(c.shape, args);
    EXPECT_EQ(Figure_Runs(), runs + 1);
    EXPECT_GT(Ops().size(), blank);
    EXPECT_TRUE(worked_out == Left_Now());
  }
}

}  // namespace
}  // namespace branch_figure_sizes_test
}  // namespace mrx6
