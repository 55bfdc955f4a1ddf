// The round TY pipe, the RTY pipe and the take-off collar of joint pattern A against streams worked out by
// hand from the bend's geometry, and against what a shop measures: every outline closes, the mitre curves
// of neighbouring bend pieces are the same length, the branch girths are π·D, the gore's sheet is what
// Pappus gives, the collar's plate is the hole with its margins.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/branch_test_parts.h"
#include "mrx6/development/round/reducer.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_ty_test {
namespace {

constexpr double Deg = PI / 180;

using namespace maru_branch_test;

class Maru_TY_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    const double stock[] = {40, 40, 60, 60, 80, 80, 100, 100, 100, 100};
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = stock[r - 1];
    Maru_Cut = {};
    for (auto& r : Maru_RCut) r = {};
    Maru_Marking_Mode = 0;
    Maru_Duct = {};
    Seams(10, 10, 8);
    Joints(6, 7);
  }
  static void Seams(double s1, double s2, double t) { UchiHazeSiro_S_Org = s1, UchiHazeSiro_W_Org = s2, Maru_Haze_TY = t; }
  static void Joints(double a, double b) { HazeSiro_S_Org = a, HazeSiro_W_Org = b; }
  static void Centre_Cut(int16_t pattern) {
    Maru_Cut.センターカットパターン = pattern;
    Maru_Cut.センターカットVカット_W = 5, Maru_Cut.センターカットVカット_H = 4;
  }
  // Strip V cuts 4 wide and 2 deep, corner cuts 3 on the single side and 5 on the double side.
  static void Strip_Cuts(int16_t cp) {
    Maru_Cut.重ねシロハゼカットパターン = cp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
  }
  // D1 400, D2 200 at θ, bend radius Rb, the outlet axis F2 600 along the main from the branch axis, the
  // outlet leg 400 from the bend vertex, the hole at 300 on a main pipe 1000 long.
  static void TY(double theta, double Rb) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::F2] = 600;
    Entered_Sizes[Sym::F4] = 400;
    Entered_Sizes[Sym::L1] = 1000, Entered_Sizes[Sym::C1] = 300, Entered_Sizes[Sym::Sita1] = theta;
    Entered_Sizes[Sym::R1] = Rb;
  }
  // The RTY pipe: main D1 400 reduced to D2 over L2 300, the TY branch of D3, the outlet L3.
  static void RTY(double D2, double D3, double L3) {
    TY(45, 300);
    Entered_Sizes[Sym::W2] = D2, Entered_Sizes[Sym::W3] = D3;
    Entered_Sizes[Sym::L1] = 1000, Entered_Sizes[Sym::L2] = 300, Entered_Sizes[Sym::L3] = L3;
  }
  // The collar: D1 400, D2 200 at θ, H_b 110, centred, margins m31, m32, m33, the plate length L1.
  static void Collar(double theta, double m31, double m32, double m33, double L1) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 400, Entered_Sizes[Sym::W2] = 200, Entered_Sizes[Sym::F1] = 110;
    Entered_Sizes[Sym::F2] = 200;
    Entered_Sizes[Sym::Sita1] = theta, Entered_Sizes[Sym::L1] = L1;
    Entered_Sizes[Sym::C1] = m31, Entered_Sizes[Sym::C2] = m32, Entered_Sizes[Sym::C3] = m33;
  }
  void Develop(const std::string& shape, void (*entry)(const Size_View&)) {
    Shape(shape);
    Lists_Empty();
    Kind_Now = {};
    Marking_Clear();
    entry(Part_View);
  }
  static std::vector<Figure> Outline() { return Figures(Stream(Outline_List, Outline_Cnt)); }
};

// ---- The TY bend worked by hand: D1 400, D2 200, θ 45, Rb 300, F2 600, outlet leg 400.

struct Bend_Hand {
  double beta = 11.25, a_in = 0, a_out = 0, T = 0, L_out = 0, H_b = 0;
  double Shift(double phi) const { return (300 + 100 * std::cos(phi * Deg)) * std::tan(beta * Deg); }
  // The straight branch from the saddle on the main pipe (R 200) to the bend's first mitre plane.
  double Len(double phi) const {
    const double s = std::sin(phi * Deg);
    return H_b + 100 * (1 - std::cos(phi * Deg)) / std::tan(45 * Deg) + (200 - std::sqrt(40000 - 10000 * s * s)) / std::sin(45 * Deg);
  }
};
Bend_Hand Hand45() {
  Bend_Hand h;
  h.a_in = 200 * std::tan(h.beta * Deg);
  h.a_out = 400 * std::tan(h.beta * Deg);
  h.T = 300 * std::tan(22.5 * Deg);
  h.L_out = 400 - h.T;
  // The branch axis from the main axis to the bend vertex, less the part inside the main pipe and the
  // bend's tangent; its rise less the branch radius's share, back along the branch.
  const double leg = 600 / std::cos(45 * Deg) - 200 / std::sin(45 * Deg) - h.T;
  h.H_b = (leg * std::sin(45 * Deg) - 100 * std::sin(45 * Deg)) / std::sin(45 * Deg);
  return h;
}

TEST_F(Maru_TY_Test, TheBendValuesAtFortyFiveDegrees) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  TY(45, 300);
  Seams(0, 0, 0);
  Joints(0, 0);
  Develop("丸TY管", Tenkai_MaruTYKan);
  const Maru_TY_Values& y = Maru_M.TY;
  EXPECT_DOUBLE_EQ(y.TY_Beta, 11.25);
  EXPECT_NEAR(Maru_M.Kousa.TY_Shift0, 39.782, 5e-4);
  EXPECT_NEAR(y.TY_ShiftMax, 79.565, 5e-4);
  EXPECT_NEAR(y.TY_Tangent, 124.264, 5e-4);
  EXPECT_NEAR(y.TY_BranchH, Hand45().H_b, 1e-9);
  // The gore without allowances: 2·a_in at its seam (the inner side), 2·a_out half-way round, and the
  // sheet of a ring segment π·D2·(a_in + a_out) by Pappus.
  const std::vector<Figure> f = Outline();
  ASSERT_EQ(f.size(), 4u);
  Expect_Closed(f);
  const Contour& gore = f[2][0];
  EXPECT_NEAR(gore.moves[0][2], 79.565, 5e-4);
  // Half-way round: the top curve's rise over the first half of the girth, the bottom's fall after the
  // right edge.
  double top = gore.moves[0][2], bottom = 0;
  for (std::size_t i = 1; i <= 4; ++i) top += gore.moves[i][2], bottom += gore.moves[9 + i][2];
  EXPECT_NEAR(top - bottom, 159.130, 5e-4);
  EXPECT_NEAR(Kind_Now[11], PI * 200 * 600 * std::tan(11.25 * Deg) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.074988, 5e-7);
  // Each branch piece is as wide as the branch's girth.
  for (std::size_t k = 1; k <= 3; ++k) {
    double w = 0;
    for (const auto& m : f[k][0].moves) w += m[1] > 0 ? m[1] : 0;
    EXPECT_NEAR(w, PI * 200, 1e-9) << k;
  }
  // A division finer than the shop's old fixed tables (60 rows a quarter): the tables follow the count.
  EnkoBun_Tbl[4].丸ダクト分割数 = 248;
  Develop("丸TY管", Tenkai_MaruTYKan);
  EXPECT_EQ(Maru_M.Kousa.TY_Eda_Tbl[1].size(), 63u);
  Expect_Closed(Outline());
  EXPECT_NEAR(Kind_Now[11], PI * 200 * 600 * std::tan(11.25 * Deg) / 1e6, 1e-12);
}

// The three bend pieces on N 8 stream by stream: plain strips 10/10, joint allowances 6 below and 7
// above the mitres, the take-off allowance 8 above the saddle; with and without the centre notch 5 × 4.
TEST_F(Maru_TY_Test, TheBendPiecesOnEightArcsStreamByStream) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  const Bend_Hand h = Hand45();
  const double p = PI * 200 / 8, G = PI * 200, CW = 5, CH = 4;
  const double codes[] = {257, 1, 1, 513, 257, 1, 1, 513};
  struct Step {
    double code, dx, dy;
  };
  // A curve of eight steps through the angles phi[0..8] with the rise rise(a, b) from a to b, in the
  // direction d; with the notch after the fourth step, its slope taken from that step.
  auto curve = [&](const double* phi, auto rise, const double* flags, double d, double v, bool cut) {
    std::vector<Step> s;
    for (int k = 1; k <= 8; ++k) s.push_back({flags[k - 1], d * p, rise(phi[k - 1], phi[k])});
    if (cut) {
      const double g = CW * std::fabs(s[3].dy) / p;
      auto shorten = [&](Step st) { return Step{st.code, d * (p - CW), st.dy - std::copysign(g, st.dy)}; };
      std::vector<Step> c(s.begin(), s.begin() + 3);
      c.push_back(shorten(s[3]));
      c.push_back({1, d * CW, -v * CH});
      c.push_back({1, d * CW, v * CH});
      c.push_back(shorten(s[4]));
      c.insert(c.end(), s.begin() + 5, s.end());
      s = c;
    }
    Entries e;
    for (const Step& st : s) e.insert(e.end(), {st.code, st.dx, st.dy});
    return e;
  };
  // A mitre edge that follows the half-gore length, or its mirror image below the gore.
  auto follows = [&](double a, double b) { return h.Shift(b) - h.Shift(a); };
  auto mirrors = [&](double a, double b) { return h.Shift(a) - h.Shift(b); };
  auto len_up = [&](double a, double b) { return h.Len(b) - h.Len(a); };
  const double outer[] = {0, 45, 90, 135, 180, 225, 270, 315, 360};
  const double inner[] = {180, 135, 90, 45, 0, 45, 90, 135, 180};
  const double back[] = {360, 315, 270, 225, 180, 135, 90, 45, 0};
  const double saddle_codes[] = {257, 513, 257, 1, 1, 513, 257, 513};
  const double H2 = 7 + h.L_out + h.a_out, H3 = 6 + 2 * h.a_in + 7, T0 = h.Len(0) + h.a_out, H4 = 8 + T0 + 6;
  auto left = [](double H) { return Entries{4, 0, 0, 3073, 0, H, 1, 10, 0}; };
  auto right = [](double H) { return Entries{1, 10, 0, 3073, 0, -H, 1, -10, 0}; };
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut);
    Centre_Cut(cut ? 1 : 0);
    TY(45, 300);
    Develop("丸TY管", Tenkai_MaruTYKan);
    const Entries all = Stream(Outline_List, Outline_Cnt);
    // The bend pieces follow the main pipe's figure.
    std::size_t from = 0;
    for (std::size_t i = 0, fig = 0; i < all.size(); ++i)
      if (all[i] == 253 && ++fig == 1) {
        from = i + 1;
        break;
      }
    Entries want;
    auto put = [&](const Entries& e) { want.insert(want.end(), e.begin(), e.end()); };
    // The outlet: its end straight along the bottom, the upper mitre with jB on top.
    put({99});
    put(left(H2));
    put(curve(outer, follows, codes, 1, 1, cut));
    put(right(H2));
    put({1, -(10 + G), 0, 253});
    // The gore: seam on the inner side, both mitres rising to the outer side in the middle.
    put({99});
    put(left(H3));
    put(curve(inner, follows, codes, 1, 1, cut));
    put(right(H3));
    put(curve(inner, mirrors, codes, -1, -1, cut));
    put({1, -10, 0, 253});
    // The foot: the saddle with t on top, the lower mitre below, no notch on the saddle.
    put({99});
    put(left(H4));
    put(curve(outer, len_up, saddle_codes, 1, 1, false));
    put(right(H4));
    put(curve(back, mirrors, codes, -1, -1, cut));
    put({1, -10, 0, 253});
    Expect_Entries(Stream(Outline_List, Outline_Cnt, static_cast<double>(from)), want, 1e-9);
  }
  // The inner shapes of the outlet and the foot: the net pieces between their curves.
  Entries kei{99, 4, 10, 0, 1, 0, h.L_out + h.a_out};
  for (std::size_t k = 1; k <= 8; ++k) kei.insert(kei.end(), {1, p, h.Shift(outer[k]) - h.Shift(outer[k - 1])});
  kei.insert(kei.end(), {1, 0, -(h.L_out + h.a_out), 1, -G, 0, 254});
  const Entries got = Stream(Kei_List, Kei_Cnt);
  const std::size_t outlet_at = 17;  // after the main pipe's body: 99, 4 x y, four moves, 254
  Expect_Entries(Entries(got.begin() + outlet_at, got.begin() + outlet_at + static_cast<long>(kei.size())), kei, 1e-9);
}

// Mating edges: the outlet's top and the gore's top are one mitre, the gore's bottom and the foot's
// bottom the other; each pair is the same length. The areas of the bend pieces are their sheets with
// both strips.
TEST_F(Maru_TY_Test, NeighbouringBendPiecesMeetOnCurvesOfOneLength) {
  TY(30, 300);
  Entered_Sizes[Sym::F2] = 1000;
  Develop("丸TY管", Tenkai_MaruTYKan);
  const std::vector<Figure> f = Outline();
  ASSERT_EQ(f.size(), 4u);
  Expect_Closed(f);
  const std::size_t N = 60;  // D2 200 in the band of 60 arcs
  // Plain strips: 2 moves before the top edge, 3 between it and the bottom edge.
  const double outlet_top = Run_Length(f[1][0], 2, N), gore_top = Run_Length(f[2][0], 2, N);
  const double gore_bottom = Run_Length(f[2][0], 5 + N, N), foot_bottom = Run_Length(f[3][0], 5 + N, N);
  EXPECT_NEAR(outlet_top, gore_top, 0.01);
  EXPECT_NEAR(gore_bottom, foot_bottom, 0.01);
  EXPECT_GT(outlet_top, PI * 200);
  // The main pipe's sheet with both strips; the hole at half the girth round from the seam.
  EXPECT_NEAR(Kind_Now[9], (20 + PI * 400) * 1000 / 1e6, 1e-12);
  EXPECT_EQ(f[0][0].x, 300);
  EXPECT_NEAR(f[0][0].y, 10 + PI * 200, 1e-9);
  EXPECT_EQ(Tenkai_DrawMode, "描画_任意上左");
  EXPECT_EQ(Draw_Count, 2);
  for (std::size_t k = 10; k <= 12; ++k) EXPECT_GT(Kind_Now[k], 0) << k;
  // The marks: the main pipe, then the outlet, the gore and the foot half a branch girth along.
  const double K = Maru_M.TY.TY_ShiftMax - Maru_M.Kousa.TY_Shift0;
  const Tenkai_Marking_Rec made = Marking_Now;
  Marking_Clear();
  Making_MaruTYKan(Part_View, 0, PI * 200, PI * 100, K);
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(made.Marking[k].X1, Marking_Now.Marking[k].X1) << k;
    EXPECT_EQ(made.Marking[k].Y1, Marking_Now.Marking[k].Y1) << k;
  }
}

// Every strip corner and notch pattern closes every piece, and the marking lines follow the setting.
TEST_F(Maru_TY_Test, EveryCornerPatternClosesAndTheMarkingLinesFollowTheSetting) {
  for (int16_t cp : {0, 1, 2}) {
    SCOPED_TRACE(cp);
    Strip_Cuts(cp);
    Centre_Cut(1);
    TY(60, 300);
    Develop("丸TY管", Tenkai_MaruTYKan);
    const std::vector<Figure> f = Outline();
    ASSERT_EQ(f.size(), 4u);
    Expect_Closed(f);
  }
  // The outlet's lines, strips 10/10: the seam lines H2 long, the centre line from the top of the mitre at
  // the inner side down to the outlet end.
  Strip_Cuts(0);
  Centre_Cut(0);
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  const Bend_Hand h = Hand45();
  const double G = PI * 200, H2 = 7 + h.L_out + h.a_out, top = H2 - (h.a_out - h.a_in);
  struct Case {
    int16_t mode;
    Entries lines;
  } cases[] = {
      {0, {}},
      {1, {4, G / 2, top, 10, 0, -top}},
      {2, {10, 0, H2, 4, G / 2, top - H2, 10, 0, -top, 4, G / 2, 0, 10, 0, H2}},
      {3, {10, 0, H2, 4, G, 0, 10, 0, -H2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Maru_Marking_Mode = c.mode;
    TY(45, 300);
    Develop("丸TY管", Tenkai_MaruTYKan);
    const Entries rib = Stream(Rib_List, Rib_Cnt);
    // After the main pipe's markers: 99, 99, 4, s1, 0, the lines, 253.
    std::size_t at = 0;
    for (std::size_t i = 0, ends = 0; i < rib.size(); ++i)
      if (rib[i] == 253 && ++ends == 1) {
        at = i + 1;
        break;
      }
    Entries want{99, 99, 4, 10, 0};
    want.insert(want.end(), c.lines.begin(), c.lines.end());
    want.push_back(253);
    Expect_Entries(Entries(rib.begin() + static_cast<long>(at), rib.begin() + static_cast<long>(at + want.size())), want,
                   1e-9);
  }
}

// ---- The RTY pipe.

TEST_F(Maru_TY_Test, AnRTYPipeHasSixPiecesWithItsOutletAndFiveWithout) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 16;
  EnkoBun_Tbl[5].丸ダクト分割数 = 24;
  for (const double L3 : {250.0, 0.0}) {
    SCOPED_TRACE(L3);
    RTY(300, 200, L3);
    Develop("丸RTY管", Tenkai_MaruRTYKan);
    const std::vector<Figure> f = Outline();
    ASSERT_EQ(f.size(), L3 > 0 ? 6u : 5u);
    Expect_Closed(f);
    // One division for the branch and the reducer, from the smaller end (D3 200: 16 arcs).
    EXPECT_EQ(Maru_M.RJ.N1, 16);
    EXPECT_EQ(Maru_M.RJ.NH, 8);
    EXPECT_NEAR(Maru_M.RJ.P1, PI * 400 / 16, 1e-12);
    // The main pipe L1 with the joint allowance A at the reducer end.
    EXPECT_EQ(f[0][1].moves[1][1], 1006);
    EXPECT_NEAR(Kind_Now[9], (20 + PI * 400) * 1006 / 1e6, 1e-12);
    EXPECT_NEAR(Kind_Now[14], L3 > 0 ? (20 + PI * 300) * (L3 + 7) / 1e6 : 0, 1e-12);
    for (std::size_t k = 10; k <= 13; ++k) EXPECT_GT(Kind_Now[k], 0) << k;
    // The branch pieces are D3's girth wide.
    double w = 0;
    for (const auto& m : f[1][0].moves) w += m[1] > 0 ? m[1] : 0;
    EXPECT_NEAR(w, 10 + PI * 200 + 10, 1e-9);
    const Round_Marks marks = MaruRTYKan_Marks(Part_View, PI * 150, PI * 100, Maru_M.TY.TY_ShiftMax - Maru_M.Kousa.TY_Shift0,
                                               Rejyu_Mark_X(Maru_M.RJ));
    ASSERT_EQ(marks.size(), L3 > 0 ? 6u : 5u);
    const Tenkai_Marking_Rec made = Marking_Now;
    Marking_Clear();
    Making_MaruRTYKan(Part_View, 0, PI * 200, PI * 150, PI * 100, Maru_M.TY.TY_ShiftMax - Maru_M.Kousa.TY_Shift0,
                      std::fabs(Maru_M.RJ.Rejyu_Siro[2][8].x));
    for (std::size_t k = 1; k <= 6; ++k) {
      EXPECT_EQ(made.Marking[k].X1, Marking_Now.Marking[k].X1) << k;
      EXPECT_EQ(made.Marking[k].Text2, Marking_Now.Marking[k].Text2) << k;
    }
    EXPECT_EQ(made.Marking[6].Text2 == std::string(40, '\0'), L3 == 0);
  }
  // D2 the smaller end: its division serves the branch as well.
  RTY(200, 300, 0);
  Develop("丸RTY管", Tenkai_MaruRTYKan);
  EXPECT_EQ(Maru_M.RJ.N1, 16);
  EXPECT_EQ(Maru_M.BR.Maru_Bunkatu3, 16);
  Expect_Closed(Outline());
}

// R・RTﾊｾﾞ形式 1 exchanges the joint allowances of the main pipe and the reducer's large end; any other
// value is the rule of 0, not what the item before left.
TEST_F(Maru_TY_Test, AnRTYSeamFormOtherThanZeroOrOneIsTheRuleOfZero) {
  struct Case {
    int16_t form;
    double Jm, Jr;
  } cases[] = {{1, 7, 6}, {2, 6, 7}, {0, 6, 7}, {1, 7, 6}, {-1, 6, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    Maru_Duct.R_RTﾊｾﾞ形式 = c.form;
    RTY(300, 200, 250);
    Develop("丸RTY管", Tenkai_MaruRTYKan);
    EXPECT_EQ(Outline()[0][1].moves[1][1], 1000 + c.Jm);
    EXPECT_EQ(Maru_M.RJ.Jr, c.Jr);
    EXPECT_EQ(Maru_M.RJ.Js, 6);
  }
}

// ---- The take-off collar.

TEST_F(Maru_TY_Test, ACollarWithItsHolePlate) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  Seams(0, 0, 0);
  Collar(90, 50, 50, 50, 300);
  Develop("丸ﾋﾟﾝｷｰ", Tenkai_MaruPinky);
  const auto& e = Maru_M.Kousa.Eda_Tbl;
  EXPECT_NEAR(e[1][0].Len, 110, 1e-9);
  EXPECT_NEAR(e[1][2].Len, 136.795, 5e-4);
  const std::vector<Figure> f = Outline();
  ASSERT_EQ(f.size(), 2u);
  Expect_Closed(f);
  // The hole from (50, y_h), y_h its half width round the main (R·30° in radians) with the margin.
  const double y_h = 200 * PI / 6 + 50;
  EXPECT_NEAR(y_h, 154.720, 5e-4);
  EXPECT_EQ(f[0][0].code, Op::Opening_Start);
  EXPECT_EQ(f[0][0].x, 50);
  EXPECT_NEAR(f[0][0].y, y_h, 1e-9);
  // The plate: the hole (200 long, 209.440 wide) with a margin of 50 all round.
  Expect_Entries({f[0][1].x, f[0][1].y, f[0][1].moves[0][2], f[0][1].moves[1][1], f[0][1].moves[1][0]},
                 {0, 0, 100 + 2 * 200 * PI / 6, 300, 3073}, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 2 * y_h * 300 / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[9], 0.092832, 5e-7);
  // Without strips the collar's free end is the girth itself.
  const Entries kei = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(kei[kei.size() - 4], 20);
  EXPECT_NEAR(kei[kei.size() - 3], -PI * 200, 1e-9);
  EXPECT_GT(Kind_Now[10], 0);
  // Marks: 1 on the plate, 2 on the collar.
  EXPECT_NE(Marking_Now.Marking[2].Text2, std::string(40, '\0'));
  const double collar = Kind_Now[10];

  // One margin 0: the collar alone, in part value [9], marked with the bare label.
  Collar(90, 50, 0, 50, 300);
  Develop("丸ﾋﾟﾝｷｰ", Tenkai_MaruPinky);
  ASSERT_EQ(Outline().size(), 1u);
  EXPECT_NEAR(Kind_Now[9], collar, 1e-15);
  EXPECT_EQ(Kind_Now[10], 0);
  const Tenkai_Marking_Rec made = Marking_Now;
  Marking_Clear();
  Making_MaruPinky(Part_View, 0, 309, PI * 200);
  for (std::size_t k = 1; k <= 2; ++k) {
    EXPECT_EQ(made.Marking[k].X1, Marking_Now.Marking[k].X1) << k;
    EXPECT_EQ(made.Marking[k].Text2, Marking_Now.Marking[k].Text2) << k;
  }
  EXPECT_EQ(made.Marking[2].Text2, std::string(40, '\0'));
}

TEST_F(Maru_TY_Test, ASquareCollarTakesTheTeeOpeningAndAnInclinedOneTheWye) {
  Maru_Duct.T管開口補正ｻｲｽﾞ = 10;
  Maru_Duct.Y管開口補正ｻｲｽﾞ = 20;
  for (const auto& [theta, e] : {std::pair{90.0, 5.0}, std::pair{60.0, 10.0}}) {
    SCOPED_TRACE(theta);
    Collar(theta, 50, 50, 50, 300);
    Develop("丸ﾋﾟﾝｷｰ", Tenkai_MaruPinky);
    EXPECT_EQ(Maru_M.BR.Maru_KaikouHosei1, e);
    Expect_Closed(Outline());
  }
}

// ---- As the program develops them.

class Maru_TY_Run_Test : public Maru_TY_Test {
 protected:
  void SetUp() override {
    Maru_TY_Test::SetUp();
    Install_Catalogue();
  }
  static void Run(const std::string& shape) {
    Shape(shape);
    Tenkai_Call_Item();
  }
};

// A negative strip width folds no strip and opens the outline at its corner: refused by name, nothing
// stored.
TEST_F(Maru_TY_Run_Test, ANegativeSeamStripIsRefusedNamingIt) {
  TY(45, 300);
  Run("丸TY管");
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  EXPECT_GT(Item_Kind[1][12], 0);
  struct Case {
    std::string shape;
    double s1, s2;
    std::string reason;
  } cases[] = {
      {"丸TY管", -2, 10, "丸TY管の内ﾊｾﾞｼﾛ_Sが -2 とマイナスのため"},
      {"丸RTY管", 10, -3, "丸RTY管の内ﾊｾﾞｼﾛ_Wが -3 とマイナスのため"},
      {"丸ﾋﾟﾝｷｰ", -1, 0, "丸ﾋﾟﾝｷｰの内ﾊｾﾞｼﾛ_Sが -1 とマイナスのため"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Seams(c.s1, c.s2, 8);
    if (c.shape == "丸RTY管") {
      RTY(300, 200, 250);
    } else if (c.shape == "丸ﾋﾟﾝｷｰ") {
      Collar(90, 50, 50, 50, 300);
    } else {
      TY(45, 300);
    }
    Run(c.shape);
    EXPECT_EQ(Tenkai_Error_Text.find(c.reason), 0u) << Tenkai_Error_Text;
    EXPECT_EQ(Part_Count[0], 0);
  }
}

// Pictures for a person: the TY, the RTY and the collar with its plate, V-cut strips, the centre notch and
// the seam and centre lines.
TEST_F(Maru_TY_Run_Test, PicturesOfTheTYTheRTYAndTheCollar) {
  Strip_Cuts(1);
  Centre_Cut(1);
  Maru_Marking_Mode = 2;
  const auto picture = [&](const std::string& shape, const char* file) {
    Run(shape);
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(1, file);
  };
  TY(45, 300);
  picture("丸TY管", "maru_ty_kan");
  RTY(300, 200, 250);
  picture("丸RTY管", "maru_rty_kan");
  Collar(60, 50, 50, 50, 380);
  picture("丸ﾋﾟﾝｷｰ", "maru_pinky");
}

}  // namespace
}  // namespace maru_ty_test
}  // namespace mrx6
