#include "mrx6/development/core/arc_edges.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace {

using Moves = std::vector<double>;

class Tenkai_Arc_Edges_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // Which shapes' arcs take their given angles is the shapes' descriptor rows, which the start-up
    // registers.
    Register_Shape_Families(MRX6_Catalogue());
    HazeSiro_S = 10;
    UchiHazeSiro_S = 0;
    HazeCut_Rec& s = HazeCut_Table[1];
    s.円弧勾配カット_ha1 = 5;
    s.折線Ｖノッチ_ha1 = 6;
    s.折線Ｖノッチ_ha2 = 4;
    s.Vノッチハゼ0_ha1 = 4;
    s.Vノッチハゼ0_ha2 = 2;
    HazeCut_Rec& w = HazeCut_Table[2];
    w.落ち防止カット_ha1 = 3;
    w.落ち防止カット_ha2 = 10;
    w.落ち防止カット_ha3 = 20;
  }
  void TearDown() override {
    Reset_Development_And_Entry_State();
  }

  static Moves Appended(const std::function<void()>& edge) {
    Outline_Cnt = 0;
    edge();
    return Moves(Outline_List.begin(), Outline_List.begin() + static_cast<std::ptrdiff_t>(Outline_Cnt));
  }
  static void Expect_Moves(const Moves& got, const Moves& want, double tol = 1e-9) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
  }
  static double Cos(double deg) { return std::cos(deg * PI / 180); }
  static double Sin(double deg) { return std::sin(deg * PI / 180); }
};

// A clockwise quarter of radius 100 from below the centre (270°) round to its left (180°); the single
// seam 10 puts the seam line on radius 110.
TEST_F(Tenkai_Arc_Edges_Test, SeamArcCuts) {
  // No cuts: the arc alone, from (0, -110) to (-110, 0) about the centre.
  Expect_Moves(Appended([] { Haze_Arc(0, 100, -100, 100, "カットなし", "カットなし", "3", 0, 0); }),
               {3, -110, 110, 0, 110});
  EXPECT_EQ(Outline_List[5], 254);  // the end mark, not counted
  // Another cut text: square steps out to the seam line and back.
  Expect_Moves(Appended([] { Haze_Arc(0, 100, -100, 100, "何か", "何か", "3", 0, 0); }),
               {1, 0, -10, 3, -110, 110, 0, 110, 1, 10, 0});
  // A slope cut at the start: the seam arc starts 5 mm of arc on radius 100 earlier (clockwise: lower angle).
  const double s = 270 - 5 * 180 / (PI * 100);
  Expect_Moves(Appended([] { Haze_Arc(0, 100, -100, 100, "ハゼ勾配カット", "カットなし", "3", 0, 0); }),
               {1, 110 * Cos(s), 110 * Sin(s) + 100, 3, -110 - 110 * Cos(s), -110 * Sin(s), -110 * Cos(s),
                -110 * Sin(s)});
  // Counter-clockwise the seam line lies inside, on radius 90.
  Expect_Moves(Appended([] { Haze_Arc(0, 100, -100, 100, "カットなし", "カットなし", "2", 0, 0); }),
               {2, -90, 90, 0, 90});
  EXPECT_EQ(Haze_Row, 1);
}

TEST_F(Tenkai_Arc_Edges_Test, SeamArcFoldNotchWithoutSeam) {
  ArcHaze_Uchi = -1;  // the inner single seam, 0 here
  // Cut: the no-seam notch 4 × 2: from radius 98 up to the arc, 2 mm of arc on radius 100 later.
  const double s = 270 - 2 * 180 / (PI * 100);
  Expect_Moves(Appended([] { Haze_Arc(0, 100, -100, 100, "ハゼ折り線Vノッチカット", "カットなし", "3", 0, 0); }),
               {4097, 100 * Cos(s), 100 * Sin(s) + 98, 3, -100 - 100 * Cos(s), -100 * Sin(s), -100 * Cos(s),
                -100 * Sin(s)});
  // Not cut: no notch at all.
  HazeCut_ZeroCut = 1;
  Expect_Moves(Appended([] { Haze_Arc(0, 100, -100, 100, "ハゼ折り線Vノッチカット", "カットなし", "3", 0, 0); }),
               {3, -100, 100, 0, 100});
}

TEST_F(Tenkai_Arc_Edges_Test, SeamArcBooksItsRingSector) {
  // 270° to 180°: a quarter of the ring between 0.1 and 0.11 m.
  Haze_Arc(0, 100, -100, 100, "カットなし", "カットなし", "3", 0, 0);
  EXPECT_NEAR(Heibei_Haze[1], PI * (0.0121 - 0.01) / 4, 1e-15);
  // Counter-clockwise from 270° to the 0° line is a quarter too, not three.
  Kei_Move(0, 0);
  Haze_Arc(0, 100, 100, 100, "カットなし", "カットなし", "2", 0, 0);
  EXPECT_NEAR(Heibei_Haze[2], PI * (0.01 - 0.0081) / 4, 1e-15);
  // The wide elbows give their own angles: 90° down to 0° is a quarter as well.
  Entered_Shape("広角ｴﾙﾎﾞ");
  Kei_Move(0, 0);
  Haze_Arc(100, 0, 100, 100, "カットなし", "カットなし", "3", 90, 0);
  EXPECT_NEAR(Heibei_Haze[3], PI * (0.0121 - 0.01) / 4, 1e-15);
  // Given 180° down to 0°, the shapes whose arcs may pass a half turn book half the ring; any other shape
  // works the quarter out from the vectors.
  const std::pair<const char*, double> shapes[] = {{"広角ｴﾙﾎﾞ", 2}, {"広角内角ｴﾙﾎﾞ", 2}, {"半円ﾊｺﾞｲﾀ", 2}, {"ｴﾙﾎﾞ", 4}};
  for (const auto& [shape, parts] : shapes) {
    SCOPED_TRACE(shape);
    Entered_Shape(shape);
    Kei_Move(0, 0);
    Haze_Arc(100, 0, 100, 100, "カットなし", "カットなし", "3", 180, 0);
    EXPECT_NEAR(Heibei_Haze[Heibei_Index], PI * (0.0121 - 0.01) / parts, 1e-15);
  }
}

TEST_F(Tenkai_Arc_Edges_Test, InnerArcEndsTheOpenRuns) {
  Haze_Arc(0, 100, -100, 100, "カットなし", "カットなし", "3", 0, 0);
  Setu_SiroRec_Open = -1;
  Kei_Cnt = 1;
  Arc_Edge(0, 100, -100, 100, "3");
  EXPECT_EQ(Moves(Kei_List.begin() + 1, Kei_List.begin() + 6), (Moves{3, -100, 100, 0, 100}));
  EXPECT_EQ(Kei_Cnt, 6);
  EXPECT_EQ(Haze_Siro, 0);
  EXPECT_EQ(Heibei_Open, 0);
  EXPECT_EQ(Setu_SiroRec_Open, 0);
  // The next strip opens the next plate's entry.
  Haze_Arc(0, 100, -100, 100, "カットなし", "カットなし", "3", 0, 0);
  EXPECT_EQ(Heibei_Index, 2);
}

TEST_F(Tenkai_Arc_Edges_Test, SquareToRoundPortEdge) {
  TyokuSun_W1 = 20;
  FG_Siro[1].FG_Kaesi = 5;  // tab 25 high
  // Start sloped at 45° (run 25), end square (run 0); both marks give 2049.
  Expect_Moves(Appended([] { Setu_Edge_KakuMaru(1000, 0, 45, 90, 1000, 1024, 2048); }),
               {4097, 25, 25, 2049, 975, 0, 4097, 0, -25}, 1e-6);
  EXPECT_NEAR(Heibei_Setu[1], 0.025, 1e-15);
  // Along -x the tab stands on -y.
  Expect_Moves(Appended([] { Setu_Edge_KakuMaru(-1000, 0, 90, 90, 1000, 0, 0); }),
               {4097, 0, -25, 1, -1000, 0, 4097, 0, 25}, 1e-6);
}

TEST_F(Tenkai_Arc_Edges_Test, DropPreventionTab) {
  // A1 3, A2 10, A3 20.
  const struct {
    std::string side;
    Moves moves;
  } cases[] = {
      {"左", {1, -10, 17, 1, 0, 3, 1, 10, 0}},
      {"右", {1, 10, 0, 1, 0, -3, 1, -10, -17}},
      {"上", {1, 17, 10, 1, 3, 0, 1, 0, -10}},
      {"下", {1, -17, -10, 1, -3, 0, 1, 0, 10}},
      {"中", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    Expect_Moves(Appended([&] { Haze_Notch(c.side); }), c.moves);
    EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], 254);
  }
  // With A1 0 the middle move has no length: the sides drop it, top and bottom keep it.
  HazeCut_Table[2].落ち防止カット_ha1 = 0;
  Expect_Moves(Appended([] { Haze_Notch("左"); }), {1, -10, 20, 1, 10, 0});
  Expect_Moves(Appended([] { Haze_Notch("上"); }), {1, 20, 10, 1, 0, 0, 1, 0, -10});
}

// Pitch 100, notches 10 wide and 5 deep, end pieces at least 20, start mark 2048, end mark 1024.
TEST_F(Tenkai_Arc_Edges_Test, NotchedEdges) {
  const struct {
    double length;
    double start_flag, end_flag;
    int16_t sx, sy;
    Moves moves;
  } cases[] = {
      // 300: half-remainder 100 is no pitch left over, below 20, so one pitch goes to each end: two
      // notches with end pieces of 100.
      {300, 2048, 1024, 1, 1, {2049, 95, 0, 1, 5, -5, 1, 5, 5, 1, 90, 0, 1, 5, -5, 1, 5, 5, 1025, 95, 0}},
      {300, 0, 0, -1, -1, {1, -95, 0, 1, -5, 5, 1, -5, -5, 1, -90, 0, 1, -5, 5, 1, -5, -5, 1, -95, 0}},
      // 150: half-remainder 25 is enough for the end pieces: still two notches.
      {150, 2048, 1024, 1, 1, {2049, 20, 0, 1, 5, -5, 1, 5, 5, 1, 90, 0, 1, 5, -5, 1, 5, 5, 1025, 20, 0}},
      // 130: half-remainder 15 is too short: one straight run with both marks.
      {130, 2048, 1024, 1, 1, {3073, 130, 0}},
      {130, 2048, 0, 1, 1, {2049, 130, 0}},
      {130, 0, 1024, 1, 1, {1025, 130, 0}},
      // Shorter than one pitch: one straight run over the whole edge, never an open outline.
      {60, 2048, 1024, 1, 1, {3073, 60, 0}},
      {-60, 0, 0, -1, 1, {1, -60, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const Moves m = Appended([&] { Notch_Edge(c.length, 100, 10, 5, 20, c.start_flag, c.end_flag, c.sx, c.sy); });
    Expect_Moves(m, c.moves);
    // The moves add up to the edge.
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i + 2 < m.size(); i += 3) sx += m[i + 1], sy += m[i + 2];
    EXPECT_NEAR(sx, c.sx * std::abs(c.length), 1e-9);
    EXPECT_NEAR(sy, 0, 1e-9);
  }
  // A long edge: 1000 gives ten notches at the pitch with end pieces of 50.
  const Moves m = Appended([] { Notch_Edge(1000, 100, 10, 5, 20, 0, 0, 1, 1); });
  EXPECT_EQ(m.size(), 31u * 3);
  EXPECT_EQ(Moves(m.begin(), m.begin() + 3), (Moves{1, 45, 0}));
  EXPECT_EQ(Moves(m.end() - 3, m.end()), (Moves{1, 45, 0}));
  // A girth a hair short of a whole number of pitches (π·339 against a pitch of 71 is the same): the half
  // beside the middle notch, 499.99996, is five pitches to the thousandth, so eleven notches with end pieces
  // of 100, the run as long as its edge; it was laid two pitches short.
  {
    const Moves fine = Appended([] { Notch_Edge(1099.99992, 100, 10, 5, 20, 0, 0, 1, 1); });
    double run = 0;
    for (std::size_t i = 0; i + 2 < fine.size(); i += 3) run += fine[i + 1];
    EXPECT_NEAR(run, 1099.99992, 1e-3);
    EXPECT_EQ(fine.size(), 31u * 3);
    EXPECT_EQ(Moves(fine.begin(), fine.begin() + 3), (Moves{1, 95, 0}));
  }
  // No pitch: nothing can be laid out and nothing is written.
  Outline_Cnt = 0;
  EXPECT_ANY_THROW(Notch_Edge(1000, 0, 10, 5, 20, 0, 0, 1, 1));
  EXPECT_THROW(Notch_Edge(1000, 0.0001, 10, 5, 20, 0, 0, 1, 1), Tenkai_Error);
  EXPECT_EQ(Outline_Cnt, 0);
}

}  // namespace
}  // namespace mrx6
