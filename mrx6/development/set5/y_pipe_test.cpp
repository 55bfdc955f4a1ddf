#include "mrx6/development/set5/y_pipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/runs_read.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

struct Y_Sizes {
  double W1 = 500, H1 = 300, W2 = 250, W3 = 250, F1 = 100, F2 = 100, L1 = 200;
  double R1 = 100, R2 = 50, R3 = 100, R4 = 50, C1 = 300, C2 = 200, C3 = 400, C4 = 400;
};

class Y_Pipe_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = 50;
  }
  static void Y(const Y_Sizes& s) {
    Item("Y管", {{Sym::W1, s.W1}, {Sym::H1, s.H1}, {Sym::W2, s.W2}, {Sym::H2, s.H1}, {Sym::W3, s.W3},
                {Sym::H3, s.H1}, {Sym::F1, s.F1}, {Sym::F2, s.F2}, {Sym::L1, s.L1}, {Sym::R1, s.R1},
                {Sym::R2, s.R2}, {Sym::R3, s.R3}, {Sym::R4, s.R4}, {Sym::C1, s.C1}, {Sym::C2, s.C2},
                {Sym::C3, s.C3}, {Sym::C4, s.C4}});
  }
  // The top plate's area from the plan: the body (end-1 run, the full-width body, the two legs), each
  // rounded step corner short of its square by r²(1 − π/4), each rounded crotch corner beyond it, and
  // the three joint straights.
  static double Textbook_Top(const Y_Sizes& s, double r1, double r2, double r3, double r4) {
    const double e1 = std::max(s.C1 - 50, 0.0), e2 = std::max(s.C3 - 50, 0.0), e3 = std::max(s.C4 - 50, 0.0);
    const double k = 1 - M_PI / 4;
    const double body = s.W1 * e1 + (s.W1 + s.F1 + s.F2) * s.C2 + s.W2 * e2 + s.W3 * e3;
    return (body - k * (r2 * r2 + r4 * r4) + k * (r1 * r1 + r3 * r3) + 50 * (s.W1 + s.W2 + s.W3)) / 1e6;
  }
  // The crotch seam, between the crotch corners, stands its allowance out beyond the crotch line into the
  // gap between the legs along the whole straight, whatever the corners at its ends.
  static void Crotch_Seam_Stands_Out(const Y_Sizes& s, double r1, double r3) {
    const double crotch = s.L1 - r1 - r3;
    if (crotch <= 0) return;
    const double y = std::max(s.C1 - 50, 0.0) + s.C2 + Shapes_S, mid = s.W2 + r1 + crotch / 2;
    const Plate_Read top = Plates()[0];
    bool found = false;
    for (std::size_t k = 1; k < top.points.size(); ++k) {
      const auto [xa, ya] = top.points[k - 1];
      const auto [xb, yb] = top.points[k];
      if (std::fabs(ya - y) < 1e-9 && std::fabs(yb - y) < 1e-9 && std::min(xa, xb) < mid && std::max(xa, xb) > mid)
        found = true;
    }
    EXPECT_TRUE(found) << "no seam run at y " << y << " across x " << mid;
  }
  // Every plate closes, and each wall's segments are the runs of the top plate's outline it wraps, from
  // its lower end, bend for bend: the side of leg 2 from end 1, the crotch from end 2, the side of leg 3
  // from end 1.
  static void Walls_Wrap_The_Plate() {
    const std::vector<Plate_Read> plates = Plates();
    ASSERT_EQ(plates.size(), 5u);
    for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
    const auto top = Drawn_Pieces(0);
    ASSERT_EQ(top.size(), 4u);
    std::vector<double> side3 = Runs(top[2], 3, top[2].size() - 1);
    std::reverse(side3.begin(), side3.end());
    const std::vector<double> wraps[3] = {Runs(top[0], 0, top[0].size() - 1), Runs(top[1], 3, top[1].size() - 1),
                                          side3};
    for (std::size_t w = 0; w < 3; ++w) {
      SCOPED_TRACE("wall " + std::to_string(w + 3));
      const std::vector<double> segs = Strip_Segments(2 + w);
      ASSERT_EQ(segs.size(), wraps[w].size());
      for (std::size_t k = 0; k < segs.size(); ++k) EXPECT_NEAR(segs[k], wraps[w][k], 1e-6);
    }
  }
};

// The worked item: remainders 250 and 350, radii 100/50/100/50, steps 50, legs 500 out and 250 in, no
// crotch straight. The walls: 250 | 50 + 25π + 500 with the bend at the step, 50π + 250 + 50π + 250 in one
// roll round the crotch.
TEST_F(Y_Pipe_Test, WorkedItem) {
  const Y_Sizes s;
  Y(s);
  Develop(Tenkai_YKan);
  const YKan_Pieces p = YKan_Prepare();
  EXPECT_EQ(p.e1, 250);
  EXPECT_EQ(p.e2, 350);
  EXPECT_EQ(p.e3, 350);
  EXPECT_EQ(Dev5.Len[2], 800);
  EXPECT_EQ(Dev5.Len[3], 800);
  EXPECT_EQ(std::vector<double>({p.r1, p.r2, p.r3, p.r4}), std::vector<double>({100, 50, 100, 50}));
  EXPECT_EQ(std::vector<double>({p.stepL, p.out2, p.in2, p.crotch, p.in3, p.out3, p.stepR}),
            std::vector<double>({50, 500, 250, 0, 250, 500, 50}));
  // No crotch straight: its cuts and those of the arcs beside it stay empty.
  for (const std::string* c : {&Dev5.EdgeCutE[6], &Dev5.EdgeCutS[7], &Dev5.EdgeCutE[7], &Dev5.EdgeCutS[8]})
    EXPECT_EQ(*c, "");

  const double top = Textbook_Top(s, 100, 50, 100, 50);
  EXPECT_NEAR(top, 0.493219, 1e-6);
  EXPECT_NEAR(Kind_Now[9], 0.49322, 1e-12);
  EXPECT_NEAR(Kind_Now[9], top, 1e-5);
  EXPECT_EQ(Kind_Now[10], Kind_Now[9]);
  const double leg = 250 + 50 + 25 * M_PI + 500, crotch = 100 * M_PI + 500;
  EXPECT_NEAR(leg, 878.540, 1e-3);
  EXPECT_NEAR(Kind_Now[11], (300 * leg + 2 * 50 * 300) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.293562, 1e-6);
  EXPECT_NEAR(Kind_Now[12], (300 * crotch + 2 * 50 * 300) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[12], 0.274248, 1e-6);
  EXPECT_NEAR(Kind_Now[13], Kind_Now[11], 1e-12);
  EXPECT_EQ(Strip_Segments(2).size(), 2u);
  EXPECT_NEAR(Strip_Segments(2)[1], 628.540, 1e-3);
  EXPECT_NEAR(Strip_Segments(3)[0], 814.159, 1e-3);
  Walls_Wrap_The_Plate();
  Picture("y_pipe_worked");
}

// The radius cases: crotch radii limited by each other's entered radius, sharp corners everywhere (the
// crotch wall bent twice, each side wall at the step and at the outer corner), and a leg flush with end 1
// (its side one straight strip).
TEST_F(Y_Pipe_Test, RadiusCases) {
  struct Case {
    const char* name;
    Y_Sizes s;
    double r1, r2, r3, r4;
    std::vector<double> wall3, wall4;
  } cases[] = {
      {"crotch radii 80 in 100", {.W1 = 400, .L1 = 100, .R1 = 80, .R3 = 80}, 20, 50, 20, 50,
       {250, 50 + 25 * M_PI + 500}, {10 * M_PI + 330 + 60 + 10 * M_PI + 330}},
      {"all sharp", {.R1 = 0, .R2 = 0, .R3 = 0, .R4 = 0}, 0, 0, 0, 0, {250, 100, 550}, {350, 200, 350}},
      {"leg 2 flush", {.W1 = 600, .F1 = 0}, 100, 0, 100, 50, {800}, {100 * M_PI + 500}},
      // C3 = C4 = 50, all taken by the ends' straights: no leg side beside the crotch, whose sharp corners
      // stand at ends 2 and 3; the crotch wall is the crotch alone, bent at the ends themselves.
      {"crotch sides all straight", {.R1 = 0, .R3 = 0, .C3 = 50, .C4 = 50}, 0, 50, 0, 50,
       {250, 50 + 25 * M_PI + 150}, {200}},
      // The same with crotch radii entered: no leg side leaves them no room, and the corners are sharp.
      {"crotch radii without room", {.C3 = 50, .C4 = 50}, 0, 50, 0, 50, {250, 50 + 25 * M_PI + 150}, {200}},
      // Only leg 3 all straight: its crotch corner is sharp though R3 is entered, and the crotch runs
      // straight into end 3 in line; the wall rolls round R1 and ends at end 3.
      {"one crotch radius without room", {.C4 = 50}, 100, 50, 0, 50, {250, 50 + 25 * M_PI + 500},
       {50 * M_PI + 250 + 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Y(c.s);
    Develop(Tenkai_YKan);
    const YKan_Pieces p = YKan_Prepare();
    EXPECT_NEAR(p.r1, c.r1, 1e-9);
    EXPECT_NEAR(p.r2, c.r2, 1e-9);
    EXPECT_NEAR(p.r3, c.r3, 1e-9);
    EXPECT_NEAR(p.r4, c.r4, 1e-9);
    const std::vector<double> w3 = Strip_Segments(2), w4 = Strip_Segments(3);
    ASSERT_EQ(w3.size(), c.wall3.size());
    for (std::size_t k = 0; k < w3.size(); ++k) EXPECT_NEAR(w3[k], c.wall3[k], 1e-6);
    ASSERT_EQ(w4.size(), c.wall4.size());
    for (std::size_t k = 0; k < w4.size(); ++k) EXPECT_NEAR(w4[k], c.wall4[k], 1e-6);
    EXPECT_NEAR(Kind_Now[9], Textbook_Top(c.s, c.r1, c.r2, c.r3, c.r4), 1e-5);
    Walls_Wrap_The_Plate();
    Crotch_Seam_Stands_Out(c.s, c.r1, c.r3);
  }
  Y(cases[0].s);
  Picture("y_pipe_crotch_radii_limited");
  Y(cases[1].s);
  Picture("y_pipe_sharp");
  Y(cases[2].s);
  Picture("y_pipe_leg_flush");
}

// The short pieces beside end 1 and the sharp corners choose the cuts: a run under 12 is a plain edge with
// square-cut corners at end 1, one of 12 is seamed; a sharp step corner is corner-cut on both edges, a
// sharp crotch corner slope-cut.
TEST_F(Y_Pipe_Test, CutsBesideEndOneAndAtSharpCorners) {
  Y({.R1 = 0, .R2 = 0, .C1 = 55});
  Develop(Tenkai_YKan);
  EXPECT_EQ(Dev5.EdgeCutS[1], "ハゼ直角カット");
  EXPECT_EQ(Dev5.EdgeCutE[13], "ハゼ直角カット");
  EXPECT_EQ(Dev5.EdgeCutE[2], "ハゼコーナーカット");
  EXPECT_EQ(Dev5.EdgeCutS[4], "ハゼコーナーカット");
  EXPECT_EQ(Dev5.EdgeCutE[5], "ハゼ勾配カット");
  EXPECT_EQ(Dev5.EdgeCutS[7], "ハゼ勾配カット");
  EXPECT_EQ(Dev5.EdgeCutE[10], "カットなし");  // R4 50: a rounded corner on the leg-3 side
  const Plate_Read top = Plates()[0];
  const auto has = [&](double dy) {
    return std::any_of(top.moves.begin(), top.moves.end(), [&](const auto& m) { return m[0] == 1 && m[1] == 0 && m[2] == dy; });
  };
  EXPECT_TRUE(has(5));
  EXPECT_TRUE(has(-5));
  Walls_Wrap_The_Plate();
  Picture("y_pipe_short_end1_sharp_corners");

  Y({.C1 = 62});
  Develop(Tenkai_YKan);
  EXPECT_EQ(Dev5.EdgeCutS[1], "カットなし");
  EXPECT_EQ(Dev5.EdgeCutE[1], "ハゼ勾配カット");
  EXPECT_EQ(Dev5.EdgeCutS[13], "ハゼ勾配カット");
  EXPECT_EQ(Dev5.EdgeCutE[13], "カットなし");
}

// Sizes that leave a radius or a size below 0 stop the development with the value named, and nothing of
// the item is stored.
TEST_F(Y_Pipe_Test, NegativePiecesAreAnError) {
  struct Case {
    Y_Sizes s;
    const char* name;
    const char* value;
  } cases[] = {
      {{.R3 = 250}, "L1 − R3", "-50"},
      {{.R1 = 230}, "L1 − R1", "-30"},
      {{.C2 = -10}, "C2", "-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Y(c.s);
    Run();
    EXPECT_EQ(Tenkai_Error_Text, Tenkai_Msg_Text(Tenkai_Msg::Size_Below_Zero, {"Y管", c.name, c.value}));
    EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
  }
}

}  // namespace
}  // namespace mrx6::set5_test
