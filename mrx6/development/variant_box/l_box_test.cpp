// The L box: side plates that are the L profile, and a band as long as the profile's perimeter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/box_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace l_box_tests {

constexpr double Pi = std::numbers::pi;

// The L profile as entered: outer side W1 = F1 + F2, bottom L1 = C1 + C2, inner corner R1, outer R2.
struct L_Sizes {
  double W1, F1, F2, L1, C1, C2, R1, R2, H1;
  // The upright leg and the foot, less the outer corner the radius rounds off, plus the inner fillet.
  double Area() const { return W1 * C1 + F2 * C2 - (1 - Pi / 4) * R2 * R2 + (1 - Pi / 4) * R1 * R1; }
  double Perimeter() const { return C1 + F1 + C2 + F2 + L1 + W1 - (2 - Pi / 2) * (R1 + R2); }
};
constexpr L_Sizes Worked{800, 500, 300, 1000, 400, 600, 100, 200, 300};

class L_Box_Test : public Tenkai_Box_Test {
 protected:
  void SetUp() override {
    Tenkai_Box_Test::SetUp();
    Shape("変形ﾎﾞｯｸｽ_L");
    TunagiHazeSiro_S = TunagiHazeSiro_W = TumaHazeSiro_S = TumaHazeSiro_W = 0;
    TumaHago_Set.ﾂﾏ板長さ_1枚取 = 3000;
    TumaHago_Set.ﾂﾏ板長さ_2枚取 = 6000;
    Box_ItaTori = 0;
    Sizes(Worked);
  }
  void Sizes(const L_Sizes& s) {
    Entered_Sizes = {};
    Entered_Sizes[0] = s.W1, Entered_Sizes[1] = s.H1, Entered_Sizes[8] = s.F1, Entered_Sizes[9] = s.F2;
    Entered_Sizes[12] = s.L1, Entered_Sizes[16] = s.R1, Entered_Sizes[17] = s.R2, Entered_Sizes[31] = s.C1;
    Entered_Sizes[32] = s.C2;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  void Develop() {
    Lists_Empty();
    Kind_Now = {};
    Tenkai_HBox_L(Part_View);
  }
  // The y of each drawn line across a band plate (a fold between two segments) in its inner shape.
  static std::vector<double> Folds(const std::vector<double>& kei, double H) {
    std::vector<double> at;
    double y = 0;
    for (std::size_t i = 4; i + 2 < kei.size(); i += 3) {
      if (kei[i] == 1 && kei[i + 1] == H && kei[i + 3] == 20) at.push_back(y);
      y += kei[i + 2];
    }
    return at;
  }
};

TEST_F(L_Box_Test, TheWorkedBox) {
  Box_ItaTori = 3;
  Develop();
  const Box_Unit_Data& u = Box_Unit;
  EXPECT_EQ(u.Tuma_Cnt, 4);
  EXPECT_EQ(u.Tuma_F2Idx, 3);
  EXPECT_NEAR(u.Tuma_Len[1], 400, 1e-4);
  EXPECT_NEAR(u.Tuma_Len[2], 1057.0796, 1e-4);
  EXPECT_NEAR(u.Tuma_Len[3], 300, 1e-4);
  EXPECT_NEAR(u.Tuma_Len[4], 1714.1593, 1e-4);
  EXPECT_NEAR(u.Tuma_Total, 3471.2389, 1e-4);
  // Chord polygon 485,000 mm², less the inner segment 0.00285, plus the outer 0.01142.
  EXPECT_NEAR(u.Area_SegA, 0.00285, 1e-12);
  EXPECT_NEAR(u.Area_SegB, 0.01142, 1e-12);
  EXPECT_NEAR(Kind_Now[9], 0.49357, 1e-9);
  EXPECT_NEAR(Kind_Now[10], 0.49357, 1e-9);
  EXPECT_NEAR(Kind_Now[9], Worked.Area() / 1e6, 1e-5);
  // Kind 3 with a rounded outer corner: the upper plate, and the run round the corner in two halves.
  EXPECT_NEAR(Kind_Now[11], 1757.0796 * 300 / 1e6, 1e-7);
  EXPECT_NEAR(Kind_Now[12], 857.0796 * 300 / 1e6, 1e-7);
  EXPECT_NEAR(Kind_Now[13], 857.0796 * 300 / 1e6, 1e-7);
  EXPECT_EQ(Box_Unit.Kaikou_Faces[4].Face, 3);
  EXPECT_NEAR(Box_Unit.Kaikou_Faces[4].Offset, 257.0796, 1e-4);
}

TEST_F(L_Box_Test, SidePlatesAsHandDrawn) {
  // Square corners: plate 1 from the foot's end (0, F2) along C2, up F1, across C1, down W1, back L1, up
  // F2; plate 2 from the top-left corner along C1, down F1, along C2, down F2, back L1, up W1.
  BoxHazeSiro_S = BoxHazeSiro_W = HazeSiro_S = HazeSiro_W = 0;
  HazeCut_Table = {};
  L_Sizes s = Worked;
  s.R1 = s.R2 = 0;
  Sizes(s);
  Box_ItaTori = 1;
  Develop();
  const auto out = Blocks_Ended_By(Stream(Outline_List, Outline_Cnt), 253);
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0], (std::vector<double>{99, 4, 0, 300, 1, 600, 0, 1, 0, 500, 3073, 400, 0, 1, 0, -800, 1, -1000, 0, 3073,
                                         0, 300, 253}));
  EXPECT_EQ(out[1], (std::vector<double>{99, 4, 0, 800, 3073, 400, 0, 1, 0, -500, 1, 600, 0, 3073, 0, -300, 1, -1000, 0,
                                         1, 0, 800, 253}));
  EXPECT_NEAR(Kind_Now[9], 0.5, 1e-12);
  EXPECT_NEAR(Kind_Now[10], 0.5, 1e-12);

  // Both corners rounded: each arc between its straight parts, the inner one counter-clockwise.
  Sizes(Worked);
  Develop();
  const auto round = Blocks_Ended_By(Stream(Outline_List, Outline_Cnt), 253);
  EXPECT_EQ(round[0], (std::vector<double>{99, 4, 0, 300, 1, 500, 0, 2, 100, 100, 0, 100, 1, 0, 400, 3073, 400, 0, 1, 0,
                                           -600, 3, -200, -200, -200, 0, 1, -800, 0, 3073, 0, 300, 253}));
  EXPECT_EQ(round[1], (std::vector<double>{99, 4, 0, 800, 3073, 400, 0, 1, 0, -400, 2, 100, -100, 100, 0, 1, 500, 0, 3073,
                                           0, -300, 1, -800, 0, 3, -200, 200, 0, 200, 1, 0, 600, 253}));
}

// Two plates with a square outer corner: the lower plate is L1 then W1 with one fold between.
TEST_F(L_Box_Test, TwoPlateLowerBandAsHandDrawn) {
  BoxHazeSiro_S = BoxHazeSiro_W = HazeSiro_S = HazeSiro_W = 0;
  HazeCut_Table = {};
  L_Sizes s = Worked;
  s.R2 = 0;
  Sizes(s);
  Box_ItaTori = 2;
  Develop();
  const auto out = Blocks_Ended_By(Stream(Outline_List, Outline_Cnt), 253);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[3], (std::vector<double>{99, 4, 0, 0, 1, 0, 1000, 1, 0, 800, 3073, 300, 0, 1, 0, -800, 1, 0, -1000, 3073,
                                         -300, 0, 253}));
  const auto kei = Blocks_Ended_By(Stream(Kei_List, Kei_Cnt), 254);
  EXPECT_EQ(kei[3], (std::vector<double>{99, 4, 0, 0, 1, 0, 1000, 1, 300, 0, 20, -300, 0, 1, 0, 800, 1, 300, 0, 1, 0, -800,
                                         1, 0, -1000, 1, -300, 0, 254}));
  EXPECT_NEAR(Kind_Now[12], 300 * 1800 / 1e6, 1e-12);
}

TEST_F(L_Box_Test, ShopChecksOverRadiiAndPlateTakings) {
  for (const auto& [r1, r2] : std::vector<std::pair<double, double>>{{0, 0}, {100, 0}, {0, 200}, {100, 200}}) {
    for (int16_t kind = 1; kind <= 4; ++kind) {
      for (int16_t pattern : {0, 1, 2}) {
        SCOPED_TRACE(::testing::Message() << "R1 " << r1 << " R2 " << r2 << " kind " << kind << " pattern " << pattern);
        L_Sizes s = Worked;
        s.R1 = r1, s.R2 = r2;
        Sizes(s);
        Tuma_Set.Boxハゼ抜きパターン = pattern;
        Box_ItaTori = kind;
        Develop();
        Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
        EXPECT_NEAR(Kind_Now[9], Kind_Now[10], 1e-12);
        EXPECT_NEAR(Kind_Now[9], s.Area() / 1e6, 1e-5);
        // With no joining strips each band plate's area is H1 × its length; the lengths add up to the
        // perimeter.
        const int plates = kind == 4 ? 5 : kind;
        double run = 0;
        for (int p = 3; p < 3 + plates; ++p) run += Kind_Now[static_cast<std::size_t>(8 + p)] * 1e6 / s.H1;
        EXPECT_NEAR(Box_Unit.Tuma_Total, s.Perimeter(), 1e-6);
        EXPECT_NEAR(run, s.Perimeter(), 1e-6);
        EXPECT_EQ(Kind_Now[static_cast<std::size_t>(11 + plates)], 0);
        // Folds across the one-plate band at the running sums of its segments.
        if (kind == 1) {
          const auto kei = Blocks_Ended_By(Stream(Kei_List, Kei_Cnt), 254);
          std::vector<double> sums;
          double y = 0;
          for (int k = 1; k < Box_Unit.Tuma_Cnt; ++k) sums.push_back(y += Box_Unit.Tuma_Len[static_cast<std::size_t>(k)]);
          const std::vector<double> got = Folds(kei[2], s.H1);
          ASSERT_EQ(got.size(), sums.size());
          for (std::size_t i = 0; i < sums.size(); ++i) EXPECT_NEAR(got[i], sums[i], 1e-9);
        }
      }
    }
  }
}

TEST_F(L_Box_Test, PlateTakingChosenByTheBandAndErrors) {
  Box_ItaTori = 0;
  TumaHago_Set.ﾂﾏ板長さ_1枚取 = 3000;
  Develop();
  EXPECT_EQ(Box_ItaTori, 2);  // 3471 is longer than one plate takes
  Box_ItaTori = 5;
  EXPECT_THROW(Develop(), Tenkai_Error);
}

// Five plates: the two face plates (C1, F2) carry the inner-face plate's joining strips, two double
// joining seams, not a value left by an earlier plate.
TEST_F(L_Box_Test, FivePlatesStripsOnTheFacePlates) {
  TunagiHazeSiro_S = 7;
  TunagiHazeSiro_W = 12;
  Box_ItaTori = 4;
  for (double r2 : {0.0, 200.0}) {
    L_Sizes s = Worked;
    s.R2 = r2;
    Sizes(s);
    Develop();
    EXPECT_NEAR(Kind_Now[11], (400 * 300 + 2 * 12 * 300) / 1e6, 1e-12);
    EXPECT_NEAR(Kind_Now[13], (300 * 300 + 2 * 12 * 300) / 1e6, 1e-12);
  }
}

TEST_F(L_Box_Test, UnseamedLengthsOutsideThePatternsAreNone) {
  Tuma_Set.ハゼ抜き長さ_W = 25;
  TumaHazeSiro_S = TumaHazeSiro_W = 5;
  Tuma_Set.Boxハゼ抜きパターン = 1;
  Box_ItaTori = 4;
  Develop();
  EXPECT_EQ(Box_Unit.Nuki_W, 25);
  Tuma_Set.Boxハゼ抜きパターン = 4;
  Develop();
  EXPECT_EQ(Box_Unit.Nuki_W, 0);
}

// The band takes the box correction off again: the set-up has grown W1 by it, the outer radius by half
// of it and shrunk the inner radius by half, so the band follows the profile as entered. Only a radius
// above 0 moves, so a negative correction that takes the set-up's outer radius below 0 stays there, and
// the development names it.
TEST_F(L_Box_Test, AnOuterRadiusBelowHalfTheCorrectionIsADevelopmentError) {
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = -4;
  L_Sizes s = Worked;
  s.R2 = 1;
  Sizes(s);
  Box_ItaTori = 1;
  Expect_Radius_Refused([&] { Develop(); }, {"変形ﾎﾞｯｸｽ_L", "R2", "-4", "-1"});
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = 4;
  Sizes(s);
  Develop();
  EXPECT_EQ(Part_Block[17], 1 + 2);
  EXPECT_EQ(Box_Unit.Box_R2, 1);
  Sizes(Worked);
  Develop();
  EXPECT_EQ(Part_Block[16], 100 - 2);
  EXPECT_EQ(Part_Block[17], 200 + 2);
  EXPECT_EQ(Part_Block[0], 800 + 4);
  EXPECT_EQ(Box_Unit.Box_R1, 100);
  EXPECT_EQ(Box_Unit.Box_R2, 200);
  EXPECT_EQ(Box_Unit.Box_W1, 800);
}

TEST_F(L_Box_Test, BoxesForAPersonToLookAt) {
  Shape_Name = "変形ﾎﾞｯｸｽ_L";
  // One arc-division band for the corner arcs the part's close divides.
  EnkoBun_Tbl[1].最大サイズ = 100000;
  EnkoBun_Tbl[1].分割数 = 72;
  for (int16_t kind : {1, 3, 4}) {
    Box_ItaTori = kind;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(1, "l_box_kind" + std::to_string(kind));
  }
}

// ---- Golden streams by hand, with the fixture's seams (box body 8 and 10, joining 6 and 12; slope runs
// of 1, V notches 8 wide and 3 short, corner cuts 5 and 2) and unseamed lengths 20 single, 25 double,
// 30 and 35 overlap-avoiding. Both end-plate allowances are set, so the patterns take them.
class L_Box_Golden_Test : public L_Box_Test {
 protected:
  void SetUp() override {
    L_Box_Test::SetUp();
    TunagiHazeSiro_S = Join_S;
    TunagiHazeSiro_W = Join_D;
    TumaHazeSiro_S = 5;
    TumaHazeSiro_W = 7;
    Tuma_Set.ハゼ抜き長さ = 20;
    Tuma_Set.ハゼ抜き長さ_W = 25;
    Tuma_Set.ハゼ抜き長さ_重ね回避 = 30;
    Tuma_Set.ハゼ抜き長さ_重ね回避_W = 35;
    Tuma_Set.Boxﾊｾﾞ抜きミミ = 0;
  }
  // The outline keeps each turned running sum of an edge's moves to 6 decimals: a step of the band's arc
  // lengths lands within a micrometre of its exact value.
  static void Expect_Near(const std::vector<double>& got, const Entries& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << i;
  }
  // A plate's inner shape: up its segments with a line across at each fold, across, down, back.
  static Entries Band_Kei(const std::vector<double>& segments, double H) {
    Entries e{99, 4, 0, 0};
    for (std::size_t k = 0; k < segments.size(); ++k) {
      Put(e, {1, 0, segments[k]});
      if (k + 1 < segments.size()) Put(e, {1, H, 0, 20, -H, 0});
    }
    Put(e, {1, H, 0});
    for (std::size_t k = segments.size(); k-- > 0;) Put(e, {1, 0, -segments[k]});
    Put(e, {1, -H, 0, 254});
    return e;
  }
};

// Two plates, square outer corner, pattern A: the upper plate C1, F1 + R1 + C2 in one, F2; the lower L1
// and W1. The sides are plain double body seams, square-cut at the plate's ends (the slope run and the
// whole allowance), V-notched at the folds (4 along, 10 - 3 up); only the joining seams across the ends
// are unseamed at both ends, 20 on the single top seam and 25 on the double bottom one.
TEST_F(L_Box_Golden_Test, TwoPlateBandPatternA) {
  L_Sizes s = Worked;
  s.R2 = 0;
  Sizes(s);
  Box_ItaTori = 2;
  Tuma_Set.Boxハゼ抜きパターン = 1;
  Develop();
  const auto plates = Plates();
  const auto keis = Kei_Plates();
  ASSERT_EQ(plates.size(), 4u);
  const double inner = 400 + 50 * Pi + 500;
  const Cut sq = Slope_Cut(Box_D), v = V_Cut(Box_D);
  const auto top = [](Entries& e) {
    Turned(e, 0, {{1, 20, 0}, {4097, 1, Join_S}, {3073, 300 - 2 - 40, 0}, {4097, 1, -Join_S}, {1, 20, 0}});
  };
  const auto bottom = [](Entries& e) {
    Turned(e, 180, {{1, 25, 0}, {4097, 1, Join_D}, {3073, 300 - 2 - 50, 0}, {4097, 1, -Join_D}, {1, 25, 0}});
  };
  Entries upper{99, 4, 0, 0};
  Strip(upper, 90, 400, sq, v, 1);
  Strip(upper, 90, inner, v, v, 1);
  Strip(upper, 90, 300, v, sq, 1);
  top(upper);
  Strip(upper, 270, 300, sq, v, 1);
  Strip(upper, 270, inner, v, v, 1);
  Strip(upper, 270, 400, v, sq, 1);
  bottom(upper);
  Put(upper, {253});
  Expect_Near(plates[2], upper);
  Entries lower{99, 4, 0, 0};
  Strip(lower, 90, 1000, sq, v, 1);
  Strip(lower, 90, 800, v, sq, 1);
  top(lower);
  Strip(lower, 270, 800, sq, v, 1);
  Strip(lower, 270, 1000, v, sq, 1);
  bottom(lower);
  Put(lower, {253});
  Expect_Near(plates[3], lower);
  Expect_Near(keis[2], Band_Kei({400, inner, 300}, 300));
  Expect_Near(keis[3], Band_Kei({1000, 800}, 300));
  // Each plate its length by H1 and both joining strips (6 + 12) by H1.
  EXPECT_NEAR(Kind_Now[11], (300 * (700 + inner) + 18 * 300) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[12], (300 * 1800 + 18 * 300) / 1e6, 1e-12);
}

// Five plates, both corners rounded, pattern B: the C1 and F2 faces with corner cuts all round; the inner
// faces in one piece with 35 unseamed at both ends of each side; the run round R2 in two halves of
// (800 + 100π + 600) / 2, each side 35 unseamed at its plate corner and none at the joint, which is a
// plain single (plate 4) against double (plate 5) joining seam; the other ends 25 unseamed.
TEST_F(L_Box_Golden_Test, FivePlateBandRoundedPatternB) {
  Box_ItaTori = 4;
  Tuma_Set.Boxハゼ抜きパターン = 2;
  Develop();
  const auto plates = Plates();
  const auto keis = Kei_Plates();
  ASSERT_EQ(plates.size(), 7u);
  const double inner = 400 + 50 * Pi + 500, half = (800 + 100 * Pi + 600) / 2;
  const auto face = [](double len) {
    Entries e{99, 4, 0, 0};
    Corner_Edge(e, 90, len, Box_S, 1);
    Corner_Edge(e, 0, 300, Box_S, 3073);
    Corner_Edge(e, 270, len, Box_S, 1);
    Corner_Edge(e, 180, 300, Box_S, 3073);
    Put(e, {253});
    return e;
  };
  // A double body seam of `len`, slope-cut, with `a` unseamed at its start and `b` at its end.
  const auto body = [](Entries& e, int deg, double len, double a, double b, double code) {
    std::vector<Local_Move> m;
    if (a > 0) m.push_back({1, a, 0});
    m.push_back({4097, 1, Box_D});
    m.push_back({code, len - 2 - a - b, 0});
    m.push_back({4097, 1, -Box_D});
    if (b > 0) m.push_back({1, b, 0});
    Turned(e, deg, m);
  };
  Expect_Near(plates[2], face(400));
  Entries faces{99, 4, 0, 0};
  body(faces, 90, inner, 35, 35, 1);
  body(faces, 0, 300, 25, 25, 3073);
  body(faces, 270, inner, 35, 35, 1);
  body(faces, 180, 300, 25, 25, 3073);
  Put(faces, {253});
  Expect_Near(plates[3], faces);
  Expect_Near(plates[4], face(300));
  Entries first{99, 4, 0, 0};
  body(first, 90, half, 35, 0, 1);
  Strip(first, 0, 300, Slope_Cut(Join_S), Slope_Cut(Join_S), 3073);
  body(first, 270, half, 0, 35, 1);
  body(first, 180, 300, 25, 25, 3073);
  Put(first, {253});
  Expect_Near(plates[5], first);
  Entries second{99, 4, 0, 0};
  body(second, 90, half, 0, 35, 1);
  body(second, 0, 300, 25, 25, 3073);
  body(second, 270, half, 35, 0, 1);
  Strip(second, 180, 300, Slope_Cut(Join_D), Slope_Cut(Join_D), 3073);
  Put(second, {253});
  Expect_Near(plates[6], second);
  // The W1 side's openings on plate 5 count from where its straight part begins.
  EXPECT_EQ(Box_Unit.Kaikou_Faces[4].Face, 3);
  EXPECT_NEAR(Box_Unit.Kaikou_Faces[4].Offset, half - 600, 1e-9);
  const std::vector<double> lengths{400, inner, 300, half, half};
  for (std::size_t p = 0; p < lengths.size(); ++p) Expect_Near(keis[2 + p], Band_Kei({lengths[p]}, 300));
  // The three face plates carry the inner faces' two double strips, the halves one of each.
  const double faces_strips = 2 * 12 * 300 / 1e6, halves_strips = 18 * 300 / 1e6;
  EXPECT_NEAR(Kind_Now[11], 400 * 300 / 1e6 + faces_strips, 1e-12);
  EXPECT_NEAR(Kind_Now[12], inner * 300 / 1e6 + faces_strips, 1e-12);
  EXPECT_NEAR(Kind_Now[13], 300 * 300 / 1e6 + faces_strips, 1e-12);
  EXPECT_NEAR(Kind_Now[14], half * 300 / 1e6 + halves_strips, 1e-12);
  EXPECT_NEAR(Kind_Now[15], half * 300 / 1e6 + halves_strips, 1e-12);
}

}  // namespace l_box_tests
}  // namespace mrx6
