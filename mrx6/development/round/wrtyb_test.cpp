// The two-branch reducer's state and cone: the sizes and settings as the development reads them, and
// the cone's net checked against the frustum in space.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/round/wrtyb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/round/branch_3d_fixture.h"
#include "mrx6/development/round/reducing_fixture.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_wrtyb_test {
namespace {

using namespace reducing_test;

class Wrtyb_Test : public Reducing_Test {
 protected:
  void SetUp() override {
    Reducing_Test::SetUp();
    Shape("丸WRTYB管");
    Maru_Duct.R_RTﾊｾﾞ形式 = 0;
    Maru_Duct.T管開口補正ｻｲｽﾞ = 0, Maru_Duct.Y管開口補正ｻｲｽﾞ = 0;
    Maru_Haze_TY = 0;
  }
  // The sizes as the input check stores them: the taper from W1, W2 and L, the openings' slant lengths.
  void Item(double W1, double W2, double L, double W3 = 0, double a3 = 0, double W4 = 0, double a4 = 0,
                   double sheets = 1) {
    Part_Block = {};
    Part_Block[Sym::W1] = W1, Part_Block[Sym::W2] = W2, Part_Block[Sym::W3] = W3, Part_Block[Sym::W4] = W4;
    Part_Block[Sym::Sita1] = a3, Part_Block[Sym::Sita2] = a4;
    Part_Block[Sym::L1] = L;
    const double taper = std::atan2((W1 - W2) / 2, L) / Deg;
    Part_Block[Size_Slot::SitaR1] = taper;
    Part_Block[Sym::L2] = L / std::cos(taper * Deg);
    Part_Block[Sym::R1] = sheets;
    Part_Block[Sym::C1] = 100, Part_Block[Sym::C2] = 100;
    Part_Block[Sym::C3] = W3, Part_Block[Sym::C5] = W4;
    Part_Block[Sym::F1] = 100, Part_Block[Sym::F2] = 100;
  }
  static const Maru_Wrtyb& S() { return Maru_M.WRTYB; }
};

TEST_F(Wrtyb_Test, DivisionFromW2AloneAndThePitchesOfEveryCircle) {
  EnkoBun_Tbl[5].丸ダクト分割数 = 40;  // band 5 holds W1 500; W2 300 lies in band 4
  Item(500, 300, 400, 150, 90, 200, 60);
  MaruWrtyb_State(Part_View);
  EXPECT_EQ(S().Maru_DivHalf, 30);
  EXPECT_EQ(S().Maru_DivQuarter, 15);
  EXPECT_DOUBLE_EQ(S().Maru_StepAng, 6);
  EXPECT_NEAR(S().Maru_Pitch1, PI * 500 / 60, 1e-12);
  EXPECT_NEAR(S().Maru_Pitch3, PI * 150 / 60, 1e-12);
  EXPECT_NEAR(S().Maru_Pitch4, PI * 200 / 60, 1e-12);
  EXPECT_NEAR(S().Maru_Rad2, 150, 1e-12);
  EXPECT_EQ(S().Maru_OffsX, 0);
  Item(500, 400, 400);  // W2 400 in band 5
  MaruWrtyb_State(Part_View);
  EXPECT_EQ(S().Maru_DivHalf, 20);
}

TEST_F(Wrtyb_Test, SeamDistributionByTheJointForm) {
  HazeSiro_S_Org = 7, HazeSiro_W_Org = 9;
  struct Case {
    int16_t form;
    double E1, C1;
  };
  // The W2 edge takes S and the W2 collar W whatever the form; a form other than 0 and 1 is read as 0.
  for (const Case c : {Case{0, 9, 7}, Case{1, 7, 9}, Case{2, 9, 7}, Case{-1, 9, 7}}) {
    SCOPED_TRACE(c.form);
    Maru_Duct.R_RTﾊｾﾞ形式 = c.form;
    Item(500, 300, 400);
    MaruWrtyb_State(Part_View);
    EXPECT_EQ(S().Maru_SeamE1, c.E1);
    EXPECT_EQ(S().Maru_SeamC1, c.C1);
    EXPECT_EQ(S().Maru_SeamE2, 7);
    EXPECT_EQ(S().Maru_SeamC2, 9);
  }
}

TEST_F(Wrtyb_Test, SizeClassStrictlyAboveTheLimit) {
  Cuts(1, 0, 2, 2, 2, 2);
  for (const auto& [W1, cls] : {std::pair<double, int>{350, 1}, {351, 2}}) {
    Item(W1, 200, 400);
    MaruWrtyb_State(Part_View);
    EXPECT_EQ(S().Maru_SizeClass, cls) << W1;
    EXPECT_EQ(S().Maru_RCornerWL, cls == 1 ? 6 : 9) << W1;
  }
}

TEST_F(Wrtyb_Test, OpeningClearanceByTheBranchAngleAndDroppedPastTheCone) {
  Maru_Duct.T管開口補正ｻｲｽﾞ = 4, Maru_Duct.Y管開口補正ｻｲｽﾞ = 6;
  Item(500, 300, 400, 150, 90, 150, 60);
  MaruWrtyb_State(Part_View);
  EXPECT_EQ(S().Maru_Clear3, 2);
  EXPECT_EQ(S().Maru_Clear4, 3);
  // The cone's radius at the far side of the opening: 250 − (100 + open)·sin T (sin T = 0.24254): an
  // opening 620 long ends at 75.37, past the widened half width 75 + 2; one 600 long at 80.22.
  for (const auto& [open, kept] : {std::pair<double, bool>{620, false}, {600, true}}) {
    Item(500, 300, 400, 150, 90);
    Part_Block[Sym::C3] = open;
    MaruWrtyb_State(Part_View);
    EXPECT_EQ(S().Maru_Clear3, kept ? 2 : 0) << open;
  }
}

TEST_F(Wrtyb_Test, ASheetCountOtherThanOneOrTwoIsADevelopmentError) {
  for (double sheets : {0.0, 3.0}) {
    Item(500, 300, 400, 0, 0, 0, 0, sheets);
    EXPECT_THROW(MaruWrtyb_State(Part_View), Tenkai_Error) << sheets;
  }
}

// The frustum W1 500, W2 300, L 200: slant √(100² + 200²) = 223.607, the W1 circle 559.017 from the
// apex, and the fan 360·250/559.017 = 160.997°.
TEST_F(Wrtyb_Test, TheConeNetIsTheFrustumsFan) {
  Item(500, 300, 200);
  MaruWrtyb_State(Part_View);
  const Maru_Cone_Tables& t = S().Cone;
  const auto H = static_cast<std::size_t>(S().Maru_DivHalf);
  const double slant = std::sqrt(100.0 * 100 + 200 * 200), rho1 = 250 * slant / 100;
  const Pt2 apex{0, rho1};
  double edge1 = 0, edge2 = 0;
  for (std::size_t i = 0; i <= H; ++i) {
    for (const auto* side : {&t.Dev1L, &t.Dev1R}) {
      const Cone_Dev_Row& p1 = (*side)[i];
      const Cone_Dev_Row& p2 = (side == &t.Dev1L ? t.Dev2L : t.Dev2R)[i];
      EXPECT_NEAR(std::hypot(p2.x - p1.x, p2.y - p1.y), slant, 1e-3) << i;
      EXPECT_NEAR(Dist(apex, {p1.x, p1.y}), rho1, 0.02) << i;
      if (i >= 1) edge1 += p1.len, edge2 += p2.len;
    }
  }
  // Each step is laid one pitch long, so the edges are the circles' girths.
  EXPECT_NEAR(edge1, PI * 500, 1e-6);
  EXPECT_NEAR(edge2, PI * 300, 1e-6);
  const double fan = std::atan2(t.Dev1L[H].x - apex.x, apex.y - t.Dev1L[H].y) / Deg;
  const double fanR = std::atan2(t.Dev1R[H].x - apex.x, apex.y - t.Dev1R[H].y) / Deg;
  EXPECT_NEAR(fanR - fan, 161.012, 0.02);
}

// ---- The branches against the fitting in space.

struct Branch_Case {
  double W1, W2, L, W3, angle;
};
const Branch_Case Branch_Cases[] = {
    {500, 300, 400, 150, 90}, {500, 300, 400, 150, 60}, {500, 300, 400, 200, 45}, {800, 300, 300, 250, 30}};

branch_3d::Cone_Branch Model(const Branch_Case& c, double clear = 0) {
  const double T = std::atan2((c.W1 - c.W2) / 2, c.L) / Deg;
  return {c.W1 / 2, T, 100, c.W3 / 2 + clear, c.angle};
}
double Along(const branch_3d::Cone_Branch& m, const branch_3d::P3& p) {
  const branch_3d::P3 d = m.Axis();
  return p[0] * d[0] + p[1] * d[1] + p[2] * d[2];
}

// Every generator of the pipe reaches from its square end to the cone: its length is the distance along
// the axis from the point where it meets the cone to the end, F beyond the W2-side generator's point.
TEST_F(Wrtyb_Test, PipeGeneratorsReachTheConeInSpace) {
  for (const Branch_Case& c : Branch_Cases) {
    SCOPED_TRACE(c.angle);
    Item(c.W1, c.W2, c.L, c.W3, c.angle);
    MaruWrtyb_State(Part_View);
    const branch_3d::Cone_Branch m = Model(c);
    const int H = S().Maru_DivHalf;
    const double end = Along(m, m.Meet(PI)) + 100;
    for (int i = 0; i <= H; ++i) {
      const double want = end - Along(m, m.Meet(PI * i / H));
      EXPECT_NEAR(S().Maru_Pipe3[static_cast<std::size_t>(i)][1], want, 1e-6) << i;
      EXPECT_NEAR(S().Maru_Pipe3[static_cast<std::size_t>(i)][0], PI * c.W3 / 2 / H * i, 1e-9) << i;
    }
  }
}

// At 90° the W1-side generator is 150·tan T = 37.5 shorter than the W2-side one (tan T = 1/4); the
// developed saddle, 2H straight steps one pitch wide, is as long as the curve in space less the chords'
// shortfall.
TEST_F(Wrtyb_Test, PipeSaddleAsLongAsTheJointInSpace) {
  struct Want {
    Branch_Case c;
    double developed;
  };
  for (const Want& w : {Want{Branch_Cases[0], 482.701}, Want{Branch_Cases[2], 690.846}}) {
    SCOPED_TRACE(w.c.angle);
    Item(w.c.W1, w.c.W2, w.c.L, w.c.W3, w.c.angle);
    MaruWrtyb_State(Part_View);
    const auto& p = S().Maru_Pipe3;
    if (w.c.angle == 90) {
      EXPECT_NEAR(p.front()[1], 62.5, 1e-6);
      EXPECT_NEAR(p.back()[1], 100, 1e-6);
    }
    double dev = 0;
    for (std::size_t i = 1; i < p.size(); ++i) dev += 2 * std::hypot(p[i][4], p[i][5]);
    const double curve = branch_3d::Length(Model(w.c).Curve(20000));
    EXPECT_NEAR(dev, w.developed, 2e-3);
    EXPECT_LT(dev, curve);
    EXPECT_NEAR(dev, curve, 0.1);
  }
}

// The opening walked as the sheet cuts it (down one side with the steps, back up the other mirrored),
// each point rolled back onto the cone, lies on the widened branch; its perimeter is the curve's.
TEST_F(Wrtyb_Test, OpeningPointsLieOnTheWidenedBranch) {
  for (const double clearance : {0.0, 6.0}) {
    Maru_Duct.T管開口補正ｻｲｽﾞ = Maru_Duct.Y管開口補正ｻｲｽﾞ = clearance;
    for (const Branch_Case& c : Branch_Cases) {
      SCOPED_TRACE(::testing::Message() << c.angle << " " << clearance);
      Item(c.W1, c.W2, c.L, c.W3, c.angle);
      MaruWrtyb_State(Part_View);
      ASSERT_EQ(S().Maru_Clear3, clearance / 2);
      const branch_3d::Cone_Branch m = Model(c, clearance / 2);
      const auto& h = S().Maru_Hole3;
      const std::size_t H = h.size() - 1;
      double x = 0, y = 100, perimeter = 0, worst = 0;
      auto visit = [&](double dx, double dy) {
        x += dx, y += dy, perimeter += std::hypot(dx, dy);
        worst = std::max(worst, std::fabs(m.Off_Cylinder(m.Roll_Back(x, y))));
      };
      for (std::size_t i = 1; i <= H; ++i) visit(h[i][3], h[i][4]);
      for (std::size_t i = H; i >= 1; --i) visit(h[i][3], -h[i][4]);
      EXPECT_NEAR(x, 0, 1e-9);
      EXPECT_NEAR(y, 100, 1e-9);
      EXPECT_LT(worst, 0.05);
      const double curve = branch_3d::Length(m.Curve(20000));
      EXPECT_NEAR(perimeter / curve, 1, 1e-3);
    }
  }
}

// The W4 opening halves start and end on their end generators, Pos4 up from the W1 point, and bulge into
// the sheet (to the side of the next generator in), so that together they cut the opening once.
TEST_F(Wrtyb_Test, W4HalvesLieOnTheirEndGeneratorsAndInsideTheSheet) {
  for (const double angle : {90.0, 60.0}) {
    SCOPED_TRACE(angle);
    Item(500, 300, 400, 0, 0, 200, angle);
    MaruWrtyb_State(Part_View);
    const Maru_Cone_Tables& t = S().Cone;
    const auto H = static_cast<std::size_t>(S().Maru_DivHalf);
    struct Half {
      const std::vector<Wrtyb_Place_Row>& o;
      const std::vector<Cone_Dev_Row>&d1, &d2;
    };
    for (const Half& h : {Half{S().Maru_Hole4L, t.Dev1L, t.Dev2L}, Half{S().Maru_Hole4R, t.Dev1R, t.Dev2R}}) {
      const Pt2 a{h.d1[H].x, h.d1[H].y}, b{h.d2[H].x, h.d2[H].y}, in{h.d1[H - 1].x, h.d1[H - 1].y};
      const double inside = Side(a, b, in) > 0 ? 1 : -1;
      const Pt2 first{h.o[0][5], h.o[0][6]}, last{h.o[H][5], h.o[H][6]};
      EXPECT_NEAR(Dist(a, first), 100, 1e-9);
      EXPECT_NEAR(Side(a, b, first), 0, 1e-9);
      EXPECT_NEAR(Side(a, b, last), 0, 0.05);
      for (std::size_t i = 1; i < H; ++i) EXPECT_GT(inside * Side(a, b, {h.o[i][5], h.o[i][6]}), 0) << i;
    }
  }
}

// ---- The cone in one sheet.

// Every corner treatment at each of the four corners, one strip left off on either side, with both
// branches and with neither: every contour closes and every value is a number.
TEST_F(Wrtyb_Test, OneSheetClosesForEveryCorner) {
  for (const bool branches : {true, false}) {
    SCOPED_TRACE(branches);
    Expect_Closed_For_Every_Corner([&] {
      Item(500, 300, 400, branches ? 150 : 0, branches ? 90 : 0, branches ? 200 : 0, branches ? 60 : 0);
      MaruWrtyb_State(Part_View);
      Lists_Clear();
      Tenkai_MaruWRTYB_1Mai();
    });
  }
}

// The sheet's area is the fan's, π·(r1 + r2)·slant, less the segments its chords cut off the W1 arc
// (s³ / 12ρ each, s the pitch) and plus those of the W2 arc: W1 500, W2 300, L 200 without allowances,
// 60 steps. The triangulated W1 points lie up to 0.02 off their circle: 0.02·π·500 mm² = 3e-5 m².
TEST_F(Wrtyb_Test, OneSheetAreaIsTheFrustumsSurface) {
  Item(500, 300, 200);
  MaruWrtyb_State(Part_View);
  Lists_Clear();
  Tenkai_MaruWRTYB_1Mai();
  const double slant = std::sqrt(100.0 * 100 + 200 * 200), rho1 = 2.5 * slant, rho2 = 1.5 * slant;
  const double s1 = PI * 500 / 60, s2 = PI * 300 / 60;
  const double want = PI * 400 * slant - 60 * std::pow(s1, 3) / (12 * rho1) + 60 * std::pow(s2, 3) / (12 * rho2);
  EXPECT_NEAR(Kind_Now[9], want / 1e6, 4e-5);
  EXPECT_EQ(S().Maru_AreaCount, 1);
}

// ---- The cone in two sheets.

TEST_F(Wrtyb_Test, TwoSheetsCloseForEveryCorner) {
  for (const bool branches : {true, false}) {
    SCOPED_TRACE(branches);
    Expect_Closed_For_Every_Corner([&] {
      Item(500, 300, 400, branches ? 150 : 0, branches ? 90 : 0, branches ? 200 : 0, branches ? 60 : 0, 2);
      MaruWrtyb_State(Part_View);
      Lists_Clear();
      Tenkai_MaruWRTYB_2Mai();
      ASSERT_EQ(Outlines().size(), 2u);
      ASSERT_EQ(Blocks(Kei_List, Kei_Cnt, Op::Kei_Piece_End).size(), 2u);
    });
  }
}

// Cut along generator 0 the one sheet becomes two, each with its strip along the new end line: the
// halves' areas are the sheet's and the strips 13 and 17 along the W3 line, which runs the slant
// √(400² + 100²) and both joint allowances (W 8 on the W1 edge, S 7 on the W2 edge at R・RTﾊｾﾞ形式 0).
TEST_F(Wrtyb_Test, TwoSheetsAreTheOneSheetAndTheStripsAlongTheW3Line) {
  Allowances(7, 8, 13, 17);
  Cuts(0, 0, 1, 2, 2, 1);
  Item(500, 300, 400, 150, 90, 200, 60);
  MaruWrtyb_State(Part_View);
  Lists_Clear();
  Tenkai_MaruWRTYB_1Mai();
  const double one = Kind_Now[9];
  Item(500, 300, 400, 150, 90, 200, 60, 2);
  MaruWrtyb_State(Part_View);
  Lists_Clear();
  Tenkai_MaruWRTYB_2Mai();
  const double end_line = std::sqrt(400.0 * 400 + 100 * 100) + 8 + 7;
  EXPECT_NEAR(Kind_Now[9] + Kind_Now[10], one + (13 + 17) * end_line / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[10], S().Maru_Area, 0);
  EXPECT_EQ(S().Maru_AreaCount, 2);
}

// Each sheet carries half of either opening: the curve runs of both sheets together trace the W3 and
// the W4 opening once, as long as the widened branch's curve on the cone in space, and the W1 and W2
// edges (no allowances) their circles' girths. Left sheet: W4 half, W2 arc, W3 half, W1 arc; the right
// sheet: W3 half, W2 arc, W4 half, W1 arc.
TEST_F(Wrtyb_Test, TheSheetsHalvesTraceEachOpeningOnce) {
  Maru_Duct.T管開口補正ｻｲｽﾞ = Maru_Duct.Y管開口補正ｻｲｽﾞ = 6;
  for (const double s : {0.0, 13.0}) {
    SCOPED_TRACE(s);
    Allowances(0, 0, s, s);
    Item(500, 300, 400, 150, 90, 200, 60, 2);
    MaruWrtyb_State(Part_View);
    Lists_Clear();
    Tenkai_MaruWRTYB_2Mai();
    const std::vector<Entries> o = Outlines();
    ASSERT_EQ(o.size(), 2u);
    const std::vector<double> L = Runs(o[0]), R = Runs(o[1]);
    // With a strip the left W4 half ends its last run twice: on the opening's last row and on the move
    // off it along the end line.
    const std::size_t x = s > 0 ? 1 : 0;
    ASSERT_EQ(L.size(), 6u + x);
    ASSERT_EQ(R.size(), 6u);
    const double T = std::atan2(100.0, 400) / Deg;
    const double w3 = branch_3d::Length(branch_3d::Cone_Branch{250, T, 100, 75 + 3, 90}.Curve(20000));
    const double w4 = branch_3d::Length(branch_3d::Cone_Branch{250, T, 100, 100 + 3, 60}.Curve(20000));
    // With a strip the W4 runs take in the moves onto and off the opening along the end line.
    if (s == 0) { EXPECT_NEAR((L[0] + L[1] + R[3] + R[4]) / w4, 1, 1e-3); }
    EXPECT_NEAR((L[3 + x] + L[4 + x] + R[0] + R[1]) / w3, 1, 1e-3);
    if (s == 0) { EXPECT_NEAR(L[5] + R[5], PI * 500, 1e-6); }
    if (s == 0) { EXPECT_NEAR(L[2] + R[2], PI * 300, 1e-6); }
  }
}

// The joint lines of both halves follow 丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定: lines only with 2 or 3, on the right half as on
// the left one; without strips the rib blocks stay empty and the part has no rib lines.
TEST_F(Wrtyb_Test, BothHalvesDrawJointLinesOnlyWhenTheShopMarksThem) {
  struct Case {
    double s, w;
    int16_t marking;
    std::size_t lines_left, lines_right;
  } cases[] = {{13, 17, 0, 0, 0}, {13, 17, 1, 0, 0}, {13, 17, 2, 2, 2}, {13, 17, 3, 2, 2},
               {0, 17, 2, 0, 2},  {13, 0, 2, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.s << " " << c.w << " " << c.marking);
    Allowances(0, 0, c.s, c.w);
    Maru_Marking_Mode = c.marking;
    Item(500, 300, 400, 150, 90, 200, 60, 2);
    MaruWrtyb_State(Part_View);
    Lists_Clear();
    Rib_Ari = -1;
    Tenkai_MaruWRTYB_2Mai();
    const Entries rib = Stream(Rib_List, Rib_Cnt);
    // 99, then per half: 99, (99, 4 x y, its moves,) 253.
    std::vector<std::size_t> lines;
    std::size_t k = 0;
    for (int half = 0; half < 2; ++half) {
      ASSERT_EQ(rib.at(k), Op::Piece_Start);
      ++k;
      std::size_t n = 0;
      if (rib.at(k) == Op::Piece_Start) {
        k += 4;
        for (; rib.at(k) != Op::Piece_End; k += 3) n += rib[k] == Op::Rib_Line ? 1 : 0;
      }
      ASSERT_EQ(rib.at(k), Op::Piece_End);
      ++k;
      lines.push_back(n);
    }
    EXPECT_EQ(lines[0], c.lines_left);
    EXPECT_EQ(lines[1], c.lines_right);
    EXPECT_EQ(Rib_Ari, c.s > 0 ? -1 : 0);
  }
}

// ---- Golden streams: 8 arcs (H 4, Q 2), strips 13 and 17, allowances 7 and 8, the R-pipe V cut 6 × 2
// and the corner cuts of size row 2 (W1 500 is above 350): S側上 6, S側下 7, W側上 8, W側下 9.

class Wrtyb_Golden_Test : public Wrtyb_Test {
 protected:
  void SetUp() override {
    Wrtyb_Test::SetUp();
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 8;
    Allowances(7, 8, 13, 17);
  }
  static Entries Codes(const Entries& c) {
    Entries out;
    for (std::size_t i = 3; i + 2 < c.size(); i += 3) out.push_back(c[i]);
    return out;
  }
  // The move of the contour whose code is the n-th (0-based) after the start.
  static std::pair<double, double> Move(const Entries& c, std::size_t n) { return {c[4 + 3 * n], c[5 + 3 * n]}; }
  // The W3 end line between the allowance edges: the slant and both allowances (W1 edge W 8, W2 edge S 7).
  static double End_Line() { return std::sqrt(400.0 * 400 + 100 * 100) + 8 + 7; }
  // The cone of W1 500, W2 300, L 400 with the four R管等 corner patterns, both branches (W3 150 at 90°, W4
  // 200 at 60°) or none, in one sheet or two.
  void Cone(int16_t su, int16_t sl, int16_t wu, int16_t wl, bool branches, double sheets) {
    Cuts(0, 0, su, sl, wu, wl);
    Item(500, 300, 400, branches ? 150 : 0, branches ? 90 : 0, branches ? 200 : 0, branches ? 60 : 0, sheets);
    MaruWrtyb_State(Part_View);
    Lists_Clear();
    if (sheets == 2) {
      Tenkai_MaruWRTYB_2Mai();
    } else {
      Tenkai_MaruWRTYB_1Mai();
    }
  }
};

// The code of every move of both halves, worked from the layout rules: S側上 V cut, S側下 corner cut, W側上
// corner cut, W側下 V cut, both openings; then the other patterns on every corner, no openings.
TEST_F(Wrtyb_Golden_Test, TwoSheetsCodeByCode) {
  struct Case {
    int16_t su, sl, wu, wl;
    bool branches;
    Entries left, right;
  } cases[] = {
      {1, 2, 2, 1, true,
       {2049, 257, 1, 513, 257, 513, 513, 1025,   // W4 half: cut point, lead-in, rows 1..4, lead-out
        1, 1, 1, 257, 1, 1, 513,                  // V cut at the W2 corner, the W2 arc
        1, 1, 1, 2049, 1, 257, 1, 513, 513,       // the strip's V cut, down to the W3 half, rows 4..1
        1, 1025, 1, 1, 1,                         // on down the strip, its V cut at the W1 edge
        257, 1, 1, 513, 1},                       // the W1 arc, the corner cut
       {2049, 1, 257, 513, 257, 513,              // up the strip to the W3 half, rows 1..4
        1, 1025, 1,                               // on up, the corner cut at the W2 edge
        257, 1, 1, 513, 1,                        // the W2 arc, the corner cut
        2049, 257, 1, 1, 513, 257, 513, 1025,     // W4 half: cut point, lead-in, rows 4..1, lead-out
        1, 1, 1, 257, 1, 1, 513,                  // V cut at the W1 corner, the W1 arc
        1}},                                      // the strip closed by its corner cut
      {2, 1, 1, 2, false,
       {3073, 1, 257, 1, 1, 513, 1, 3073, 1, 257, 1, 1, 513, 1, 1, 1},
       {3073, 1, 1, 1, 257, 1, 1, 513, 1, 1, 1, 3073, 1, 257, 1, 1, 513, 1, 1, 1}},
      {0, 0, 0, 0, false,
       {3073, 257, 1, 1, 513, 1, 3073, 1, 257, 1, 1, 513},
       {3073, 1, 257, 1, 1, 513, 3073, 257, 1, 1, 513, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.su << c.sl << c.wu << c.wl << c.branches);
    Cone(c.su, c.sl, c.wu, c.wl, c.branches, 2);
    const std::vector<Entries> o = Outlines();
    ASSERT_EQ(o.size(), 2u);
    Expect_Entries(Codes(o[0]), c.left, 0);
    Expect_Entries(Codes(o[1]), c.right, 0);
    Expect_Closed(o);
  }
}

// The same corners on the cone in one sheet: the W3 opening first, round generator 0 (three curve runs
// as the rows fall, the last a single row at this division), then the outline from the left W1 corner.
TEST_F(Wrtyb_Golden_Test, OneSheetCodeByCode) {
  struct Case {
    int16_t su, sl, wu, wl;
    bool branches;
    Entries codes;
  } cases[] = {
      {1, 2, 2, 1, true,
       {257, 513, 257, 1, 1, 1, 513, 257,            // the W3 opening, rows 1..4 and back 4..1
        2049, 257, 1, 513, 257, 513, 513, 1025,      // the left W4 half
        1, 1, 1, 257, 1, 1, 1, 1, 1, 1, 513, 1,      // V cut, the W2 arc of both halves, corner cut
        2049, 257, 1, 1, 513, 257, 513, 1025,        // the right W4 half
        1, 1, 1, 257, 1, 1, 1, 1, 1, 1, 513, 1}},    // V cut, the W1 arc of both halves, corner cut
      {2, 1, 1, 2, false,
       {3073, 1, 257, 1, 1, 1, 1, 1, 1, 513, 1, 1, 1, 3073, 1, 257, 1, 1, 1, 1, 1, 1, 513, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.su << c.sl << c.wu << c.wl << c.branches);
    Cone(c.su, c.sl, c.wu, c.wl, c.branches, 1);
    const Entries s = Stream(Outline_List, Outline_Cnt);
    Entries codes;
    std::size_t i = 1;
    if (c.branches) {
      ASSERT_EQ(s[1], Op::Opening_Start);
      EXPECT_NEAR(s[3], 100, 1e-12);  // the opening starts Pos3 up generator 0
      for (i = 4; s[i] != Op::Start_Point; i += 3) codes.push_back(s[i]);
    }
    ASSERT_EQ(s[i], Op::Start_Point);
    for (i += 3; s[i] != Op::Piece_End; i += 3) codes.push_back(s[i]);
    Expect_Entries(codes, c.codes, 0);
  }
}

// The W3 end lines by hand. At 90° the opening runs 150 along the axis, 150 / cos T along the slant
// (cos T = 400 / √170000); it starts Pos3 100 up from the W1 edge, 108 above the W1 allowance edge.
TEST_F(Wrtyb_Golden_Test, TheW3EndLinesOfBothHalves) {
  const double all = End_Line(), open = 150 * std::sqrt(170000.0) / 400, below = 108, above = all - below - open;
  using P = std::pair<double, double>;
  auto near = [](P got, P want) {
    EXPECT_NEAR(got.first, want.first, 1e-9);
    EXPECT_NEAR(got.second, want.second, 1e-9);
  };
  // S側上 V cut 6 × 2 governs both ends of the left W3 line; W側上 corner cut (8; the W1 end 9) the right one.
  Cone(1, 2, 2, 1, true, 2);
  std::vector<Entries> o = Outlines();
  // Left: after the W4 half (8 moves) and the W2 corner and arc (7), the strip's V cut and the line.
  near(Move(o[0], 15), {0, -2}), near(Move(o[0], 16), {6, 2}), near(Move(o[0], 17), {13 - 6, 0});
  near(Move(o[0], 18), {0, -above}), near(Move(o[0], 19), {-13, 0});
  near(Move(o[0], 24), {13, 0}), near(Move(o[0], 25), {0, -below});
  near(Move(o[0], 26), {-(13 - 6), 0}), near(Move(o[0], 27), {-6, 2}), near(Move(o[0], 28), {0, -2});
  // Right: from the strip's foot, 9 above the W1 allowance edge.
  EXPECT_NEAR(o[1][1], -17, 1e-12);
  EXPECT_NEAR(o[1][2], -8 + 9, 1e-12);
  near(Move(o[1], 0), {0, below - 9}), near(Move(o[1], 1), {17, 0});
  near(Move(o[1], 6), {-17, 0}), near(Move(o[1], 7), {0, above - 8}), near(Move(o[1], 8), {17, 8});
  near(Move(o[1], 29), {-17, 9});
  // The opening halves meet the line where the straight parts end.
  double x = 0, y = 0;
  for (std::size_t n = 2; n <= 5; ++n) x += Move(o[1], n).first, y += Move(o[1], n).second;
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_NEAR(y, open, 1e-6);

  // No openings, S側上 corner cut 6 (S側下 7), W側上 V cut: the lines in one move each.
  Cone(2, 1, 1, 2, false, 2);
  o = Outlines();
  near(Move(o[0], 6), {13, -6}), near(Move(o[0], 7), {0, -(all - 6 - 7)}), near(Move(o[0], 8), {-13, -7});
  EXPECT_NEAR(o[1][2], -8, 1e-12);
  near(Move(o[1], 0), {0, all}), near(Move(o[1], 1), {17 - 6, 0}), near(Move(o[1], 2), {6, -2});
  near(Move(o[1], 3), {0, 2});
  near(Move(o[1], 17), {0, 2}), near(Move(o[1], 18), {-6, -2}), near(Move(o[1], 19), {-(17 - 6), 0});
}

// The W2 collar 50 long with its allowance W 8 (R・RTﾊｾﾞ形式 0) along the bottom: the band π·300 × 58, the
// strips' V cuts 4 × 2 (重ねシロハゼカットパターン 1), the net band and both joint lines.
TEST_F(Wrtyb_Golden_Test, TheW2CollarByHand) {
  Cuts(1, 0);
  Maru_Marking_Mode = 2;
  Item(500, 300, 400, 0, 0, 0, 0, 1);
  Part_Block[Sym::S2] = 50;
  MaruWrtyb_State(Part_View);
  Lists_Clear();
  MaruWrtyb_Collar2();
  const double P = PI * 300, h = 58;
  Expect_Entries(Outlines()[0], {4, 0, 0, 3073, 0, h, 1, 9, 0, 1, 4, -2, 1, 0, 2, 1, P, 0, 1, 0, -2, 1, 4, 2,
                                 1, 13, 0, 3073, 0, -h, 1, -13, 0, 1, -4, 2, 1, 0, -2, 1, -P, 0, 1, 0, 2, 1, -4,
                                 -2, 1, -9, 0, 253});
  Expect_Entries(Blocks(Kei_List, Kei_Cnt, Op::Kei_Piece_End)[0],
                 {4, P + 13, h, 1, 0, -50, 1, -P, 0, 1, 0, 50, 20, P, 0, 254});
  Expect_Entries(Blocks(Rib_List, Rib_Cnt, Op::Piece_End)[0], {4, 13, 0, 10, 0, h, 4, P, 0, 10, 0, -h, 253});
  EXPECT_NEAR(Kind_Now[9], (13 + P + 17) * h / 1e6, 1e-15);
  // The W1 collar 40 long with S 7 along its top, its strips corner-cut 3 and 5 (pattern 2); the start strip
  // left off.
  Cuts(2, 0);
  Allowances(7, 8, 0, 17);
  Part_Block[Sym::S1] = 40;
  MaruWrtyb_State(Part_View);
  Lists_Clear();
  MaruWrtyb_Collar1();
  const double P1 = PI * 500, h1 = 47;
  Expect_Entries(Outlines()[0], {4, 0, 0, 3073, 0, h1, 1, P1, 0, 1, 17, -5, 3073, 0, -(h1 - 10), 1, -17, -5, 1, -P1,
                                 0, 253});
  Expect_Entries(Blocks(Kei_List, Kei_Cnt, Op::Kei_Piece_End)[0],
                 {4, 0, 0, 20, 0, 40, 1, P1, 0, 1, 0, -40, 20, -P1, 0, 254});
  Expect_Entries(Blocks(Rib_List, Rib_Cnt, Op::Piece_End)[0], {4, 0, 0, 4, P1, 0, 10, 0, h1, 253});
}

// The W3 pipe at 90°: each generator is radial, at u = 75(1 − cos θ) along the axis from the opening's
// start, and meets the cone where the radius there, 250 − (z0 + u)/4, reaches across w = 75 sin θ:
// y = √(R² − w²); the pipe's end lies F 100 beyond the W2-side generator's point. The outlet allowance
// 6 above the saddle; corner cuts 3 and 5 on the strips (pattern 2).
TEST_F(Wrtyb_Golden_Test, TheW3PipeByHand) {
  Cuts(2, 0);
  Maru_Haze_TY = 6;
  Maru_Marking_Mode = 3;
  Item(500, 300, 400, 150, 90, 0, 0, 1);
  MaruWrtyb_State(Part_View);
  Lists_Clear();
  MaruWrtyb_Pipe(3);
  const double z0 = 100 * 400 / std::sqrt(170000.0);
  double y[5];
  for (int i = 0; i <= 4; ++i) {
    const double u = 75 * (1 - std::cos(45 * i * Deg)), w = 75 * std::sin(45 * i * Deg);
    const double R = 250 - (z0 + u) / 4;
    y[i] = std::sqrt(R * R - w * w);
  }
  double g[5];
  for (int i = 0; i <= 4; ++i) g[i] = 100 + y[4] - y[i];
  EXPECT_NEAR(g[0], 62.5, 1e-9);
  const double P = PI * 150, p = P / 8, LH = g[4] + 6;
  Entries want{4, 0, 3, 3073, 0, LH - 6, 1, 13, 3};
  const double down[] = {0, 257, 513, 1, 257}, up[] = {0, 1, 513, 257, 513};  // flags of rows 1..4
  for (int i = 4; i >= 1; --i) Put(want, {down[i], p, -(g[i] - g[i - 1])});
  for (int i = 1; i <= 4; ++i) Put(want, {up[i], p, g[i] - g[i - 1]});
  Put(want, {1, 17, -5, 3073, 0, -(LH - 10), 1, -17, -5, 1, -P, 0, 1, -13, 3, 253});
  Expect_Entries(Outlines()[0], want, 1e-9);
  // The net pipe, the joint lines its generator H long, the area: the strips and the band down to the
  // saddle, trapezoid by trapezoid.
  Entries kei{4, 13, 0, 1, 0, g[4]};
  for (int i = 4; i >= 1; --i) Put(kei, {1, p, -(g[i] - g[i - 1])});
  for (int i = 1; i <= 4; ++i) Put(kei, {1, p, g[i] - g[i - 1]});
  Put(kei, {1, 0, -g[4], 1, -P, 0, 254});
  Expect_Entries(Blocks(Kei_List, Kei_Cnt, Op::Kei_Piece_End)[0], kei, 1e-9);
  Expect_Entries(Blocks(Rib_List, Rib_Cnt, Op::Piece_End)[0], {4, 13, 0, 10, 0, g[4], 4, P, 0, 10, 0, -g[4], 253});
  double area = (13 + 17) * LH;
  for (int i = 1; i <= 4; ++i) area += 2 * p * (g[i] + g[i - 1] + 12) / 2;
  EXPECT_NEAR(Kind_Now[9], area / 1e6, 1e-12);
}

// ---- The whole fitting, as the program develops it.

class Wrtyb_Run_Test : public Wrtyb_Test {
 protected:
  void SetUp() override {
    Wrtyb_Test::SetUp();
    Install_Catalogue();
  }
  void Run() {
    Entered_Sizes = Part_Block;
    Shape("丸WRTYB管");
    Tenkai_Call_Item();
  }
  // The entry alone into empty lists, the part set-up taking the sizes from the item.
  void Entry() {
    Entered_Sizes = Part_Block;
    Lists_Clear();
    Tenkai_MaruWRTYB(Part_View);
  }
  // Each piece's outer contour, from its start entry to its end: a W3 opening cut first in the piece is
  // passed over.
  static std::vector<Entries> Pieces() {
    const Entries s = Stream(Outline_List, Outline_Cnt);
    std::vector<Entries> out;
    std::size_t i = 0;
    while (i < s.size()) {
      if (s[i] == Op::Piece_Start) {
        out.emplace_back();
        ++i;
      } else if (s[i] == Op::Start_Point) {
        out.back() = {s[i], s[i + 1], s[i + 2]};
        i += 3;
      } else if (s[i] == Op::Piece_End) {
        out.back().push_back(s[i]);
        ++i;
      } else {
        out.back().insert(out.back().end(), s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(i + 3));
        i += 3;
      }
    }
    return out;
  }
  static double Width(const Entries& c) {
    const Contour_Walk w = Walk_Contour(c, 0);
    double lo = w.points[0].first, hi = lo;
    for (const auto& p : w.points) lo = std::min(lo, p.first), hi = std::max(hi, p.first);
    return hi - lo;
  }
};

// The pieces in the order they are marked, the window's layout and an area for each: for each sheet
// count and collar combination with both branches. After the cone's sheets the pieces are told apart by
// their width, 13 + π·D + 17: the W2 collar, the W1 collar, the W3 pipe, the W4 pipe.
TEST_F(Wrtyb_Run_Test, PiecesLayoutAndAreaEntriesForEveryLayout) {
  Allowances(7, 8, 13, 17);
  Cuts(1, 0, 1, 2, 2, 1);
  struct Case {
    double sheets, collar1, collar2;
    std::vector<double> diameters;  // of the pieces after the cone
    const char* mode;
    int16_t row1, row2, count;
  } cases[] = {
      {1, 60, 50, {300, 500, 150, 200}, "描画_WRTYB", 2, 4, 0},
      {1, 60, 0, {500, 150, 200}, "描画_WRTYB", 2, 3, 0},
      {1, 0, 50, {300, 150, 200}, "描画_WRTYB", 2, 3, 0},
      {1, 0, 0, {150, 200}, "描画_任意右上", 0, 0, 2},
      {2, 60, 50, {300, 500, 150, 200}, "描画_WRTYB", 3, 5, 0},
      {2, 0, 50, {300, 150, 200}, "描画_WRTYB", 3, 4, 0},
      {2, 0, 0, {150, 200}, "描画_任意右上", 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sheets << " " << c.collar1 << " " << c.collar2);
    Item(500, 300, 400, 150, 90, 200, 60, c.sheets);
    Part_Block[Sym::S1] = c.collar1, Part_Block[Sym::S2] = c.collar2;
    Draw_Rows = {}, Draw_Count = 0;
    Entry();
    const std::vector<Entries> o = Pieces();
    const std::size_t cone = c.sheets == 2 ? 2 : 1, n = cone + c.diameters.size();
    ASSERT_EQ(o.size(), n);
    for (std::size_t k = 0; k < c.diameters.size(); ++k)
      EXPECT_NEAR(Width(o[cone + k]), 13 + PI * c.diameters[k] + 17, 1e-9) << k;
    Expect_Closed(o);
    for (std::size_t k = 1; k <= 8; ++k) EXPECT_EQ(Kind_Now[8 + k] > 0, k <= n) << k;
    EXPECT_EQ(S().Maru_AreaCount, static_cast<int16_t>(n));
    EXPECT_EQ(Tenkai_DrawMode, c.mode);
    if (c.count == 0) {
      EXPECT_EQ(Draw_Rows[1], c.row1);
      EXPECT_EQ(Draw_Rows[2], c.row2);
    } else {
      EXPECT_EQ(Draw_Count, c.count);
    }
  }
}

// The W4 pipe's strips are notched 2 × 2 whatever the cut settings say; the W3 pipe takes the settings'
// 4 × 2: the start strip 13 runs 13 − 4 or 13 − 2 before its notch.
TEST_F(Wrtyb_Run_Test, TheW4PipesNotchesAreTwoByTwo) {
  Allowances(7, 8, 13, 17);
  Cuts(1, 0);
  Item(500, 300, 400, 150, 90, 200, 60, 1);
  Entry();
  const std::vector<Entries> o = Pieces();
  ASSERT_EQ(o.size(), 3u);
  Expect_Entries({o[1].begin() + 6, o[1].begin() + 15}, {1, 13 - 4, 0, 1, 4, -2, 1, 0, 2});
  Expect_Entries({o[2].begin() + 6, o[2].begin() + 15}, {1, 13 - 2, 0, 1, 2, -2, 1, 0, 2});
}

// Through the program's run: one part, an area for each piece, a mark for each, and the pictures of both
// layouts for a person to look at.
TEST_F(Wrtyb_Run_Test, ThePartItsAreasAndMarksInBothLayouts) {
  Allowances(7, 8, 13, 17);
  Cuts(1, 0, 1, 2, 2, 1);
  Maru_Marking_Mode = 2;
  for (const double sheets : {1.0, 2.0}) {
    SCOPED_TRACE(sheets);
    Item(500, 300, 400, 150, 90, 200, 60, sheets);
    Part_Block[Sym::S1] = 60, Part_Block[Sym::S2] = 50;
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    const std::size_t n = sheets == 2 ? 6 : 5;
    for (std::size_t k = 1; k <= 8; ++k) EXPECT_EQ(Item_Kind[1][8 + k] > 0, k <= n) << k;
    const Tenkai_Marking_Rec& mk = Item_Marking[1];
    for (std::size_t k = 1; k <= 8; ++k) EXPECT_EQ(mk.Marking[k].X1 != 0 || mk.Marking[k].Y1 != 0, k <= n) << k;
    // The W2 collar's mark sits halfway along it, 30 below its top.
    EXPECT_NEAR(mk.Marking[n - 3].X1, PI * 300 / 2, 1e-9);
    EXPECT_NEAR(mk.Marking[n - 3].Y1, -30, 1e-9);
    Png(1, sheets == 2 ? "maru_wrtyb_2" : "maru_wrtyb_1");
  }
}

TEST_F(Wrtyb_Run_Test, ASheetCountTheShapeCannotLayIsRefused) {
  Item(500, 300, 400, 150, 90, 200, 60, 3);
  Run();
  EXPECT_NE(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 0);
}

}  // namespace
}  // namespace maru_wrtyb_test
}  // namespace mrx6
