#include "mrx6/development/core/special_seams.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/connection_cuts.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace special_seams_tests {

using Entries = std::vector<double>;

// Plain seams: single 8, double 5; the round-duct allowances kept apart: inner double 7 against a working 3.
// Seam-cut rows: slope run 1, corner cut 5 × 2, ear heights 4 (single-seam row) and 6 (double-seam row).
class Special_Seams_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // The shapes' seam rows are their descriptors', as the program's start-up registers them.
    Register_Shape_Families(MRX6_Catalogue());
    HazeSiro_S = 8;
    HazeSiro_W = 5;
    UchiHazeSiro_W = 3;
    UchiHazeSiro_W_Org = 7;
    for (std::size_t row : {1, 2}) {
      HazeCut_Table[row].勾配カット_ha1 = 1;
      HazeCut_Table[row].コーナーカット_ha1 = 5;
      HazeCut_Table[row].コーナーカット_ha2 = 2;
    }
    Tuma_Set.ﾊｾﾞ抜きミミ高さ_W = 4;
    Tuma_Set.ﾊｾﾞ抜きミミ高さHB_W = 6;
    Edge_Angle1 = Edge_Angle2 = 90;
    Outline_Cnt = 0;
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }

  static Entries Appended(const std::function<void()>& edge) {
    Outline_Cnt = 0;
    Heibei_Entries_Clear();
    edge();
    return {Outline_List.begin(), Outline_List.begin() + static_cast<std::ptrdiff_t>(Outline_Cnt)};
  }
  static void Expect_Entries(const Entries& got, const Entries& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << "entry " << i;
  }
  static double Seam_Area() {
    double a = 0;
    for (double v : Heibei_Haze) a += v;
    return a;
  }
};

// ---- The curved seam strip.

TEST_F(Special_Seams_Test, Curved_Strip_Follows_The_Chain_At_The_Allowance) {
  struct Case {
    const char* name;
    std::vector<double> x, y;  // segments 1..N (index 0 unused)
    int16_t dir;
    Entries want;
    double area_mm2;
  };
  const Case cases[] = {
      // Two collinear segments: no crossing, the corner is where the first offset line ends.
      {"straight, dir -1", {0, 10, 10}, {0, 0, 0}, -1,
       {4097, 0, 5, 257, 10, 0, 513, 10, 0, 4097, 0, -5}, 2 * 10 * 5},
      // dir 1 walks backwards with the strip on the other side.
      {"straight, dir 1", {0, 10, 10}, {0, 0, 0}, 1,
       {4097, 0, -5, 257, -10, 0, 513, -10, 0, 4097, 0, 5}, 2 * 10 * 5},
      // A square corner, walked from segment 2 as given: up the left at x = -5, across at y = 15; the
      // mitre at (-5, 15); the drop lands on the chain's end (10, 10).
      {"corner, dir -1", {0, 10, 0}, {0, 0, 10}, -1,
       {4097, -5, 0, 257, 0, 15, 513, 15, 0, 4097, 0, -5}, 15 * 5 + 15 * 5},
      // The same chain from segment 1 reversed: along y = -5, down x = -5, the mitre at (-5, -5).
      {"corner, dir 1", {0, 10, 0}, {0, 0, 10}, 1,
       {4097, 0, -5, 257, -5, 0, 513, 0, -5, 4097, -5, 0}, 5 * 5 + 5 * 5},
      // One segment: one strip move, first of its run and no last mark.
      {"one segment", {0, 10}, {0, 0}, -1, {4097, 0, 5, 257, 10, 0, 4097, 0, -5}, 10 * 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double n = static_cast<double>(c.x.size() - 1);
    const Entries got = Appended([&] { Haze_Edge_Maru(c.x, c.y, n, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ハゼ直角カット", "ハゼ直角カット", c.dir); });
    Expect_Entries(got, c.want);
    EXPECT_NEAR(Seam_Area(), c.area_mm2 / 1e6, 1e-12);
    EXPECT_EQ(Haze_Siro, 5);
    EXPECT_EQ(Haze_Row, 2);
  }
}

TEST_F(Special_Seams_Test, Curved_Strip_Ends_Without_Cut) {
  const std::vector<double> x{0, 10, 10}, y{0, 0, 0};
  // No cut at the start: the strip starts on the plate edge; none at the end: no drop.
  Expect_Entries(Appended([&] { Haze_Edge_Maru(x, y, 2, "ﾊｾﾞﾀﾞﾌﾞﾙ", "カットなし", "ハゼ直角カット", -1); }),
                 {257, 10, 0, 513, 10, 0, 4097, 0, -5});
  Expect_Entries(Appended([&] { Haze_Edge_Maru(x, y, 2, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ハゼ直角カット", "カットなし", -1); }),
                 {4097, 0, 5, 257, 10, 0, 513, 10, 0});
}

TEST_F(Special_Seams_Test, Curved_Strip_Takes_Its_Allowance_From_The_Seam_Kind) {
  const std::vector<double> x{0, 10}, y{0, 0};
  // An allowance of 0: no rise, the strip runs on the chain itself.
  Expect_Entries(Appended([&] { Haze_Edge_Maru(x, y, 1, "ﾊｾﾞ抜き", "ハゼ直角カット", "ハゼ直角カット", -1); }),
                 {257, 10, 0});
  // The round joining seam takes the round-duct inner double allowance, not the working one.
  Expect_Entries(Appended([&] { Haze_Edge_Maru(x, y, 1, "丸繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", "ハゼ直角カット", "ハゼ直角カット", -1); }),
                 {4097, 0, 7, 257, 10, 0, 4097, 0, -7});
  // A kind it does not know keeps the allowance of the edge before.
  Expect_Entries(Appended([&] { Haze_Edge_Maru(x, y, 1, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ繋ぎ", "ハゼ直角カット", "ハゼ直角カット", -1); }),
                 {4097, 0, 7, 257, 10, 0, 4097, 0, -7});
}

TEST_F(Special_Seams_Test, Curved_Strip_Refuses_What_It_Cannot_Close) {
  const std::vector<double> x{0, 10, 10}, y{0, 0, 0};
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"slope cut at the start", [&] { Haze_Edge_Maru(x, y, 2, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ハゼ勾配カット", "ハゼ直角カット", -1); }},
      {"V notch at the end", [&] { Haze_Edge_Maru(x, y, 2, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ハゼ直角カット", "ハゼVノッチカット", -1); }},
      {"walk 0", [&] { Haze_Edge_Maru(x, y, 2, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ハゼ直角カット", "ハゼ直角カット", 0); }},
      {"more segments than the chain", [&] { Haze_Edge_Maru(x, y, 3, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ハゼ直角カット", "ハゼ直角カット", 1); }},
      {"no segment", [&] { Haze_Edge_Maru(x, y, 0, "ﾊｾﾞﾀﾞﾌﾞﾙ", "ハゼ直角カット", "ハゼ直角カット", 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outline_Cnt = 0;
    EXPECT_THROW(c.call(), Tenkai_Error);
    EXPECT_EQ(Outline_Cnt, 0);
  }
}

// ---- The split BL box strip: each end's ear may be switched off.

TEST_F(Special_Seams_Test, Split_Box_Strip_Takes_The_Ear_Off_Where_Switched) {
  Tenkai_Shape = "BL6面ﾎﾞｯｸｽ分割";
  Tuma_Set.Boxﾊｾﾞ抜きミミ = 1;
  TunagiHazeSiro_W = 12;
  struct Case {
    int16_t no_start, no_end;
    bool ear_start, ear_end;
  };
  const Case cases[] = {{0, 0, true, true}, {-1, 0, false, true}, {0, -1, true, false}, {-1, -1, false, false}};
  // An ear of the double-seam row: up 6, along the free piece less the slope run 1, down the slope.
  const Entries ear_start{1, 0, 6, 4097, 29, 0, 1, 1, -6};
  const Entries ear_end{1, 1, 6, 4097, 29, 0, 1, 0, -6};
  const Entries plain{1, 30, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.no_start) + ", " + std::to_string(c.no_end));
    const Entries e = Appended([&] {
      Haze_EdgeR_BL(1000, 0, "ハゼコーナーカット", "ハゼコーナーカット", "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", 1000, 30, 30, c.no_start,
                    c.no_end);
    });
    const Entries& head = c.ear_start ? ear_start : plain;
    const Entries& tail = c.ear_end ? ear_end : plain;
    ASSERT_GE(e.size(), head.size() + tail.size());
    Expect_Entries(Entries(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    Expect_Entries(Entries(e.end() - static_cast<std::ptrdiff_t>(tail.size()), e.end()), tail);
    double x = 0, y = 0;
    for (std::size_t i = 0; i < e.size(); i += 3) x += e[i + 1], y += e[i + 2];
    EXPECT_NEAR(x, 1000, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_EQ(Haze_Siro, 12);
  }
}

// ---- The louvre chamber box strip: ears and unseamed pieces by the plain allowances.

TEST_F(Special_Seams_Test, Louvre_Box_Strip_Follows_The_Plain_Allowances) {
  Tenkai_Shape = "6面ﾎﾞｯｸｽ";  // the box's own rules would drop the unseamed pieces without joining seams
  Tuma_Set.ﾊｾﾞ抜きミミ = 1;
  struct Case {
    const char* name;
    double s, w;
    Entries want;
  };
  const Case cases[] = {
      // A single allowance of 0: no unseamed pieces, the run is the whole length.
      {"single 0", 0, 5, {4097, 0, 5, 1, 1000, 0, 4097, 0, -5}},
      // A single allowance below 0: the pieces stay, plain, without ears.
      {"single below 0", -1, 5, {1, 30, 0, 4097, 0, 5, 1, 940, 0, 4097, 0, -5, 1, 30, 0}},
      // Both above 0: an ear of the double-seam row (6 high) on each piece.
      {"both above 0", 8, 5,
       {1, 0, 6, 4097, 29, 0, 1, 1, -6, 4097, 0, 5, 1, 940, 0, 4097, 0, -5, 1, 1, 6, 4097, 29, 0, 1, 0, -6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HazeSiro_S = c.s;
    HazeSiro_W = c.w;
    Expect_Entries(Appended([] {
                     Haze_EdgeR_Garari(1000, 0, "ハゼ直角カット", "ハゼ直角カット", "ﾊｾﾞﾀﾞﾌﾞﾙ", 1000, 30, 30);
                   }),
                   c.want);
  }
  // Only the plain and end-plate seams are known: a box seam keeps the allowance of the edge before.
  HazeSiro_S = 0;
  BoxHazeSiro_W = 20;
  Expect_Entries(Appended([] {
                   Haze_EdgeR_Garari(1000, 0, "ハゼ直角カット", "ハゼ直角カット", "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ", 1000, 30, 30);
                 }),
                 {4097, 0, 5, 1, 1000, 0, 4097, 0, -5});
}

// ---- The inner common-plate connection edge.

// End 1: flange 15, return 5, straight length 25 (10 beyond the flange). The item's pattern: return 5,
// sizes 1, 1, 1, 2. The outward-bent row: sizes 3, 4, 2; the inward-bent row: 6, 7.
class Naikyou_Edge_Test : public Special_Seams_Test {
 protected:
  void SetUp() override {
    Special_Seams_Test::SetUp();
    FG_Siro[1] = {"内共板", 15, 5};
    FG_Siro[2] = {"内共板", 15, 5};
    TyokuSun_W1 = 25;
    TyokuSun_W2 = 10;
    Naikyou_Work = {0, 5, 1, 1, 1, 2};
    Naikyou_Men_Work = {3, 4, 2, 0, 6, 7, 0, 0, 0};
  }
};

TEST_F(Naikyou_Edge_Test, Corner_Classes_Give_Their_Flange_Profiles) {
  struct Case {
    const char* name;
    double end, start_class, end_class;
    const char* seam;
    int16_t pattern;
    Entries want;
  };
  const Case cases[] = {
      // Plain corners rise by return + flange; no straight-length step even though it exceeds the flange.
      {"plain", 1, 1, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 1, {1, 8, 0, 1, 0, 20, 3073, 500, 0, 1, 0, -20, 1, 8, 0}},
      // Class 4 on a single seam: the step of the inward-bent row's F (7) below the return C (2); the plain
      // corner at the other end climbs down the straight length's step too, so the edge ends on its line.
      {"class 4, single", 1, 4, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 1,
       {1, 0, 10, 1, 8, 0, 1, 0, 18, 1, 7, 0, 1, 0, 2, 3073, 493, 0, 1, 0, -20, 1, 8, 0, 1, 0, -10}},
      // Class 4 on a double seam has no step: a plain rise that takes nothing off the length.
      {"class 4, double", 1, 4, 4, "ﾊｾﾞﾀﾞﾌﾞﾙ", 1,
       {1, 0, 10, 1, 5, 0, 1, 0, 20, 3073, 500, 0, 1, 0, -20, 1, 5, 0, 1, 0, -10}},
      // Class 3: up 15 - 6, across 3, up 6 + (5 - 2), across 4, up 2; class 2 of pattern A: up 15, the
      // slant (1, 1), across 2, up 1, the slant to the top (2, 3); the run 500 - 7 - 5.
      {"class 3 to class 2 A", 1, 3, 2, "ﾊｾﾞｼﾝｸﾞﾙ", 1,
       {1, 0, 10, 1, 8, 0, 1, 0, 9, 1, 3, 0, 1, 0, 9, 1, 4, 0, 1, 0, 2, 3073, 488, 0,
        1, 2, -3, 1, 0, -1, 1, 2, 0, 1, 1, -1, 1, 0, -15, 1, 8, 0, 1, 0, -10}},
      // Class 2 of pattern B: up 15, across 1, up 2, across 1, up 1 at each corner; the run 500 - 2 - 2.
      {"class 2 B", 1, 2, 2, "ﾊｾﾞﾀﾞﾌﾞﾙ", 2,
       {1, 0, 10, 1, 5, 0, 1, 0, 15, 1, 1, 0, 1, 0, 2, 1, 1, 0, 1, 0, 1, 3073, 496, 0,
        1, 0, -1, 1, 1, 0, 1, 0, -2, 1, 1, 0, 1, 0, -15, 1, 5, 0, 1, 0, -10}},
      // A straight length below the flange gives no step.
      {"short straight", 2, 4, 4, "ﾊｾﾞﾀﾞﾌﾞﾙ", 1, {1, 5, 0, 1, 0, 20, 3073, 500, 0, 1, 0, -20, 1, 5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetuKuti.内共板設定 = c.pattern;
    Expect_Entries(Appended([&] { Haze_Edge_Naikyou(c.end, c.start_class, c.end_class, 500, 90, c.seam); }), c.want);
    // The flange over the whole edge is connection area: 500 × 5.
    double setu = 0;
    for (double v : Heibei_Setu) setu += v;
    EXPECT_NEAR(setu, 500 * 5 / 1e6, 1e-12);
    EXPECT_EQ(Setu_Tyoku, 15);
  }
}

TEST_F(Naikyou_Edge_Test, Edge_Turns_With_Its_Angle) {
  SetuKuti.内共板設定 = 1;
  Expect_Entries(Appended([] { Haze_Edge_Naikyou(1, 1, 1, 500, 270, "ﾊｾﾞｼﾝｸﾞﾙ"); }),
                 {1, -8, 0, 1, 0, -20, 3073, -500, 0, 1, 0, 20, 1, -8, 0});
}

}  // namespace special_seams_tests
}  // namespace mrx6
