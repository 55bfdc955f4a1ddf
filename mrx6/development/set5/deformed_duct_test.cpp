#include "mrx6/development/set5/deformed_duct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/runs_read.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

struct H_Sizes {
  double W1 = 300, H1 = 200, W2 = 400, F1 = 100, R1 = 0, R2 = 0, C1 = 150, C2 = 100, C3 = 100, C4 = 150;
};

const double kSlant = 100 * std::sqrt(2.0);  // a 100 × 100 transition

class Deformed_Duct_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    TyokuSun_W1 = TyokuSun_W2 = 50;
    TumaIta_Bunkatu = 1;
    Kaikou_List_Erase();
  }
  static void Duct(const H_Sizes& s) {
    Item("変形短管", {{Sym::W1, s.W1}, {Sym::H1, s.H1}, {Sym::W2, s.W2}, {Sym::F1, s.F1}, {Sym::R1, s.R1},
                    {Sym::R2, s.R2}, {Sym::C1, s.C1}, {Sym::C2, s.C2}, {Sym::C3, s.C3}, {Sym::C4, s.C4},
                    {Sym::L1, s.C1 + s.C2 + s.W2 + s.C3 + s.C4}});
  }
  // The upward steps a plate's inner-shape lines draw along it (the flange margins are 0 here): the
  // segments of a wall piece, in order from end 1.
  static std::vector<double> Ups(std::size_t plate) {
    std::vector<double> out;
    for (const auto& piece : Drawn_Pieces(plate))
      for (const Drawn_Item& d : piece)
        if (d.dx == 0 && d.dy > 0) out.push_back(d.length);
    return out;
  }
  static void Expect_Lengths(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-6) << k;
  }
  // Every plate closes, both W1 plates are alike, and the stepped wall folds where the front plate's
  // stepped side turns a corner: its segments are that side's runs, from end 1.
  static void Wall_Wraps_The_Step(const std::vector<std::size_t>& wall_plates) {
    const std::vector<Plate_Read> plates = Plates();
    for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
    ASSERT_GE(plates.size(), 4u);
    EXPECT_EQ(plates[0].moves, plates[1].moves);
    const auto front = Drawn_Pieces(0);
    ASSERT_EQ(front.size(), 3u);
    std::vector<double> side = Runs(front[1], 3, front[1].size() - 1);
    std::reverse(side.begin(), side.end());
    std::vector<double> wall;
    for (std::size_t p : wall_plates)
      for (double s : Ups(p)) wall.push_back(s);
    Expect_Lengths(wall, side);
  }
};

// The worked item: a body of 800 between the joint straights, four developed pieces of 100 and 45°
// slants; the wall 100, 141.421, 400, 141.421, 100, folded with V notches between them.
TEST_F(Deformed_Duct_Test, WorkedItem) {
  Duct({});
  Develop(Tenkai_HenkeiTankan);
  const HenkeiTankan_Values v = HenkeiTankan_Prepare();
  EXPECT_EQ(Dev5.Len[1], 800);
  EXPECT_EQ(std::vector<double>(Dev5.Seg.begin() + 1, Dev5.Seg.end()), std::vector<double>({100, 100, 100, 100}));
  EXPECT_NEAR(v.slant1, 141.421356, 1e-6);
  EXPECT_NEAR(v.slant2, 141.421356, 1e-6);
  EXPECT_NEAR(v.ang1, 45, 1e-12);
  EXPECT_NEAR(v.ang2, 45, 1e-12);
  ASSERT_EQ(v.N, 5);
  EXPECT_EQ(v.J1, 2);
  EXPECT_EQ(v.J2, 3);
  const std::string n = Tuma_Cut_None, V = Tuma_Cut_V;
  const std::vector<std::string> lo = {n, V, V, V, V}, hi = {V, V, V, V, n};
  EXPECT_EQ(std::vector<std::string>(v.SegCutLo.begin() + 1, v.SegCutLo.end()), lo);
  EXPECT_EQ(std::vector<std::string>(v.SegCutHi.begin() + 1, v.SegCutHi.end()), hi);
  EXPECT_NEAR(v.Total, 882.842712, 1e-6);
  // Each W1 plate: 300 × 800 and the step's 100 × 400 with two 100 × 100 / 2 triangles, the joint strips.
  EXPECT_NEAR(Kind_Now[9], (300 * 800 + 100 * 400 + 2 * 5000 + 2 * 50 * 300) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[9], 0.32, 1e-12);
  EXPECT_NEAR(Kind_Now[10], 0.32, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.18, 1e-12);
  EXPECT_NEAR(Kind_Now[12], (200 * (200 + 2 * kSlant + 400) + 2 * 50 * 200) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[12], 0.196569, 1e-6);
  Expect_Lengths(Ups(3), {100, kSlant, 400, kSlant, 100});
  Wall_Wraps_The_Step({3});
  EXPECT_EQ(Plates().size(), 4u);
  Picture("deformed_duct_worked");
}

// The step kinds: square steps fold at both corners of each step, rounded steps roll through their
// fillets (one segment each), and a square step straight off the joint still folds round its F1.
TEST_F(Deformed_Duct_Test, StepKinds) {
  const double k = 1 - M_PI / 4, round = 100 + 25 * M_PI + 50;
  struct Case {
    const char* name;
    H_Sizes s;
    std::vector<double> wall;
    double front;  // textbook area of a W1 plate, m²
  } cases[] = {
      // 300 × 700 and the 100 × 400 step.
      {"square", {.C1 = 200, .C2 = 0, .C3 = 0, .C4 = 200}, {150, 100, 400, 100, 150}, 0.28},
      // Each fillet of 50 fills its inner corner by 50²(1 − π/4).
      {"rounded", {.R1 = 50, .R2 = 50, .C1 = 200, .C2 = 0, .C3 = 0, .C4 = 200}, {round, 400, round},
       0.28 + 2 * 2500 * k / 1e6},
      // No straight at end 1: the step F1, the offset part, the slant, the straight at end 2; the plate
      // 300 × 600 with the offset of 100 × 400 and one slant triangle.
      {"step off the joint", {.C1 = 50, .C2 = 0}, {100, 400, kSlant, 100}, 0.255},
      // Fillets as large as the step and the straight: only the arcs, 300 × 600 and the offset of 100 × 400.
      {"fillets fill the step", {.R1 = 100, .R2 = 100, .C2 = 0, .C3 = 0}, {50 * M_PI, 400, 50 * M_PI},
       (300 * 600 + 100 * 400 + 2 * 10000 * k + 2 * 50 * 300) / 1e6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duct(c.s);
    Develop(Tenkai_HenkeiTankan);
    Expect_Lengths(Ups(3), c.wall);
    EXPECT_NEAR(Kind_Now[9], c.front, 1e-5);
    Wall_Wraps_The_Step({3});
  }
  Duct(cases[0].s);
  Picture("deformed_duct_square");
  Duct(cases[1].s);
  Picture("deformed_duct_rounded");
  Duct(cases[2].s);
  Picture("deformed_duct_step_off_joint");
}

// The cut kinds of the stepped outline by the kind of each end, end 2 mirroring end 1: 1S 1E 2S 2E and
// 5E 5S 4E 4S.
TEST_F(Deformed_Duct_Test, CutKindsByEnd) {
  const std::string n = Tuma_Cut_None, s = Tuma_Cut_Slope, e;
  struct Case {
    const char* name;
    H_Sizes size;
    std::vector<std::string> cuts;
  } cases[] = {
      {"slant", {}, {n, s, s, s}},
      {"square step", {.C1 = 200, .C2 = 0, .C3 = 0, .C4 = 200}, {n, s, s, s}},
      {"fillet short of the step", {.R1 = 50, .R2 = 50, .C2 = 0, .C3 = 0}, {n, n, n, e}},
      {"fillet filling the step", {.R1 = 100, .R2 = 100, .C2 = 0, .C3 = 0}, {n, s, e, e}},
      {"no straight", {.C1 = 30, .C4 = 30}, {e, e, s, s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duct(c.size);
    Develop(Tenkai_HenkeiTankan);
    const auto& S = Dev5.EdgeCutS;
    const auto& E = Dev5.EdgeCutE;
    EXPECT_EQ(std::vector<std::string>({S[1], E[1], S[2], E[2]}), c.cuts);
    EXPECT_EQ(std::vector<std::string>({E[5], S[5], E[4], S[4]}), c.cuts);
    EXPECT_EQ(S[3], s);
    EXPECT_EQ(E[3], s);
    Wall_Wraps_The_Step({3});
  }
}

// The step straight off the joint: its segment is slope-cut at the connection end and notched at the
// offset part, and the front plates seam it over its full F1, exactly as the same step reached when a
// transition ends within the joint straight (C1 20 and C2 30 against a straight of 50).
TEST_F(Deformed_Duct_Test, StepOffTheJointIsSeamed) {
  Duct({.C1 = 20, .C2 = 30});
  Develop(Tenkai_HenkeiTankan);
  const std::vector<Plate_Read> through_transition = Plates();
  EXPECT_NEAR(HenkeiTankan_Prepare().slant1, 100, 1e-12);

  Duct({.C1 = 50, .C2 = 0});
  Develop(Tenkai_HenkeiTankan);
  const HenkeiTankan_Values v = HenkeiTankan_Prepare();
  EXPECT_EQ(v.SegCutLo[1], "ハゼ勾配カット");
  EXPECT_EQ(v.SegCutHi[1], "ハゼVノッチカット");
  EXPECT_NEAR(v.Total, 641.421356 + 100, 1e-6);
  const std::vector<Plate_Read> plates = Plates();
  EXPECT_EQ(plates[0].moves, through_transition[0].moves);
  EXPECT_EQ(plates[3].moves, through_transition[3].moves);
}

// Two pieces part after the offset part, three on both sides of it; the piece with the offset part
// carries face 4's openings; the joints add their seam allowances across the wall.
TEST_F(Deformed_Duct_Test, WallInPieces) {
  TumaHazeSiro_S = 10;
  TumaHazeSiro_W = 15;
  Tuma_Set.ハゼ抜きパターン = 1;
  Tuma_Set.ハゼ抜き長さ = 20;
  Tuma_Set.ハゼ抜き長さ_W = 25;
  Kaikou_Rec& o = Kaikou_List[4][0];
  o.Men = 4, o.Keijyou = "丸", o.X = 100, o.Y = 200, o.W = 60, o.Keijyou_ID = 2, o.Kijyun = 1;
  Duct({});
  Develop(Tenkai_HenkeiTankan);
  const double one = Kind_Now[12];
  const std::vector<Plate_Read> whole = Plates();
  ASSERT_EQ(whole[3].before.size(), 5u);
  EXPECT_NEAR(whole[3].before[1], HazeSiro_W + 100, 1e-9);
  EXPECT_NEAR(whole[3].before[2], 200 + 100 + kSlant, 1e-9);

  const double joint = (15 + 10) * 200 / 1e6;
  TumaIta_Bunkatu = 2;
  Develop(Tenkai_HenkeiTankan);
  Expect_Lengths(Ups(3), {100, kSlant, 400});
  Expect_Lengths(Ups(4), {kSlant, 100});
  EXPECT_NEAR(Kind_Now[12] + Kind_Now[13], one + joint, 1e-12);
  std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 5u);
  EXPECT_EQ(plates[3].before.size(), 5u);
  EXPECT_TRUE(plates[4].before.empty());
  Wall_Wraps_The_Step({3, 4});
  Picture("deformed_duct_two_pieces");

  TumaIta_Bunkatu = 3;
  Develop(Tenkai_HenkeiTankan);
  Expect_Lengths(Ups(3), {100, kSlant});
  Expect_Lengths(Ups(4), {400});
  Expect_Lengths(Ups(5), {kSlant, 100});
  EXPECT_NEAR(Kind_Now[12] + Kind_Now[13] + Kind_Now[14], one + 2 * joint, 1e-12);
  plates = Plates();
  ASSERT_EQ(plates.size(), 6u);
  EXPECT_TRUE(plates[3].before.empty());
  // The middle piece has the offset part alone: the opening stands at its own Y.
  ASSERT_EQ(plates[4].before.size(), 5u);
  EXPECT_NEAR(plates[4].before[1], 100, 1e-9);
  EXPECT_NEAR(plates[4].before[2], 200, 1e-9);
  // Each joint is a seam the cutting route takes as a connection edge.
  for (std::size_t p : {3, 4, 5}) {
    const auto& m = plates[p].moves;
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const auto& e) { return e[0] == 3073; })) << p;
  }
  Wall_Wraps_The_Step({3, 4, 5});
  Picture("deformed_duct_three_pieces");
}

// A developed straight under 10 is a plain move on the front plates and on both long edges of the wall,
// whose corners at that end are square-cut and whose inner lines then start at the plate's edge.
TEST_F(Deformed_Duct_Test, ShortStraightIsPlain) {
  Duct({.C1 = 55});
  Develop(Tenkai_HenkeiTankan);
  const std::vector<Plate_Read> plates = Plates();
  const auto count = [](const Plate_Read& p, double dy) {
    return std::count_if(p.moves.begin(), p.moves.end(), [&](const auto& m) { return m[0] == 1 && m[1] == 0 && m[2] == dy; });
  };
  EXPECT_EQ(count(plates[0], -5), 1);
  EXPECT_EQ(count(plates[3], 5), 1);
  EXPECT_EQ(count(plates[3], -5), 1);
  EXPECT_EQ(Kei_Plates()[3].x0, 0);
  EXPECT_EQ(Kei_Plates()[2].x0, HazeSiro_W);
  Wall_Wraps_The_Step({3});
}

// The openings of the front plates and the flat wall: across from X (face 1) or X2 (faces 2 and 3) past
// the seam allowance, along from Y less the joint straight of end 1; a face's walk stops at its first
// opening without a base point.
TEST_F(Deformed_Duct_Test, OpeningPlaces) {
  const auto hole = [](std::size_t face, std::size_t slot, int16_t base) {
    Kaikou_Rec& o = Kaikou_List[face][slot];
    o.Men = static_cast<int16_t>(face), o.Keijyou = "丸", o.W = 40, o.Keijyou_ID = 2, o.Kijyun = base;
    o.X = 60, o.X2 = 90, o.Y = 300;
  };
  hole(1, 0, 1);
  hole(2, 0, 1);
  hole(3, 0, 1);
  hole(3, 1, 0);
  hole(3, 2, 1);  // after the blank row: not cut
  Duct({});
  Develop(Tenkai_HenkeiTankan);
  const std::vector<Plate_Read> plates = Plates();
  struct Want {
    std::size_t plate;
    double x, y;
  } wants[] = {{0, HazeSiro_S + 60, 250}, {1, HazeSiro_S + 90, 250}, {2, HazeSiro_W + 90, 250}};
  for (const Want& w : wants) {
    SCOPED_TRACE(w.plate);
    ASSERT_EQ(plates[w.plate].before.size(), 5u);
    EXPECT_NEAR(plates[w.plate].before[1], w.x, 1e-9);
    EXPECT_NEAR(plates[w.plate].before[2], w.y, 1e-9);
  }
  EXPECT_TRUE(plates[3].before.empty());
}

// The piece count: 0 becomes 1 up to ﾂﾏ板長さ　1枚取 (a wall exactly that long is one piece) and 2 beyond,
// and is kept; a count the wall cannot take stops the development with the count named.
TEST_F(Deformed_Duct_Test, PieceCount) {
  Duct({});
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 200 + 2 * kSlant + 400;
  TumaIta_Bunkatu = 0;
  Develop(Tenkai_HenkeiTankan);
  EXPECT_EQ(TumaIta_Bunkatu, 1);
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 800;
  TumaIta_Bunkatu = 0;
  Develop(Tenkai_HenkeiTankan);
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  EXPECT_EQ(Plates().size(), 5u);

  TumaIta_Bunkatu = 4;
  Run();
  EXPECT_EQ(Tenkai_Error_Text, Tenkai_Msg_Text(Tenkai_Msg::Tuma_Pieces_Three, {"変形短管", "4"}));
  EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
}

// With no joint straights the plates add up to the duct's surface: two W1 plates of 300 × 900 and the
// offset of 100 × 400 with its two triangles, the flat wall 200 × 900, the stepped wall 200 × 982.843.
TEST_F(Deformed_Duct_Test, PlatesAddUpToTheSurface) {
  TyokuSun_W1 = TyokuSun_W2 = 0;
  Duct({});
  Develop(Tenkai_HenkeiTankan);
  double sum = 0;
  for (std::size_t f = 9; f <= 12; ++f) sum += Kind_Now[f];
  EXPECT_NEAR(sum, (2 * (300 * 900 + 50000) + 200 * 900 + 200 * (300 + 2 * kSlant + 400)) / 1e6, 1e-12);
  EXPECT_NEAR(sum, 1.016569, 1e-6);
}

}  // namespace
}  // namespace mrx6::set5_test
