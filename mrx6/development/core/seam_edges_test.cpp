#include "mrx6/development/core/seam_edges.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {
namespace {

using Moves = std::vector<double>;

// Allowances: single 8, double 12, end-plate single 7, box body double 15, box joining single 5 / double 6.
// Seam-cut rows, S / W: V notch 6 × 3 / 10 × 7; corner cut A 5, B 2 (both rows); slope run 1; set-back 30
// degrees; fold V notch 4 × 10; seam-free cut 8 × 5; V notch at allowance 0: 4 × 2 / 6 × 3; KN limit 20.
class Tenkai_Seam_Edges_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // The shapes' seam rows are their descriptors', as the program's start-up registers them.
    Register_Shape_Families(MRX6_Catalogue());
    HazeSiro_S = 8;
    HazeSiro_W = 12;
    TumaHazeSiro_S = 7;
    TumaHazeSiro_W = 9;
    BoxHazeSiro_W = 15;
    TunagiHazeSiro_S = 5;
    TunagiHazeSiro_W = 6;
    Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 11;
    for (int row : {1, 2}) {
      HazeCut_Rec& c = HazeCut_Table[static_cast<std::size_t>(row)];
      c.Vノッチ_ha1 = row == 1 ? 6 : 10;
      c.Vノッチ_ha2 = row == 1 ? 3 : 7;
      c.コーナーカット_ha1 = 5;
      c.コーナーカット_ha2 = 2;
      c.勾配カット_ha1 = 1;
      c.勾配斜めカット_控え角度 = 30;
      c.折線Ｖノッチ_ha1 = 4;
      c.折線Ｖノッチ_ha2 = 10;
      c.ﾊｾﾞ抜きｶｯﾄ_ha1 = 8;
      c.ﾊｾﾞ抜きｶｯﾄ_ha2 = 5;
      c.Vノッチハゼ0_ha1 = row == 1 ? 4 : 6;
      c.Vノッチハゼ0_ha2 = row == 1 ? 2 : 3;
      c.KNカット上限サイズ = 20;
    }
    Edge_Angle1 = Edge_Angle2 = 90;
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }

  // The outline entries one edge appends to an empty outline.
  static Moves Appended(const std::function<void()>& edge) {
    Outline_Cnt = 0;
    edge();
    return Moves(Outline_List.begin(), Outline_List.begin() + static_cast<std::ptrdiff_t>(Outline_Cnt));
  }
  static void Expect_Moves(const Moves& got, const Moves& want, double tol = 1e-6) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
  }
};

// A 1000 mm edge along +x (no turn) with the single seam (allowance 8) and the same cut at both ends.
TEST_F(Tenkai_Seam_Edges_Test, HazeEdgeCutKinds) {
  struct Case {
    std::string cut;
    Moves moves;
  };
  const Case cases[] = {
      {"カットなし", {1, 1000, 0}},
      // 8 / 2 = 4 is at least the notch depth 3: the notch leaves 8 - 3 standing, half the width 6 runs.
      {"ハゼVノッチカット", {4097, 3, 5, 1, 994, 0, 4097, 3, -5}},
      {"ハゼVノッチカット45度", {4097, 8, 8, 1, 984, 0, 4097, 8, -8}},
      {"ハゼ直角カット", {4097, 1, 8, 1, 998, 0, 4097, 1, -8}},
      // B along the edge, then A up to the allowance; the main run loses A + B at each end.
      {"ハゼコーナーカット", {1, 2, 0, 4097, 5, 8, 1, 986, 0, 4097, 5, -8, 1, 2, 0}},
      // The fold notch's depth 10 is more than the allowance: it rises the allowance only.
      {"ハゼ折り線Vノッチカット", {4097, 2, 8, 1, 996, 0, 4097, 2, -8}},
      {"ﾊｾﾞ抜き", {4097, 4, 5, 1, 992, 0, 4097, 4, -5}},
      {"何か", {4097, 0, 8, 1, 1000, 0, 4097, 0, -8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cut);
    Expect_Moves(Appended([&] { Haze_Edge(1000, 0, c.cut, c.cut, "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }), c.moves);
    EXPECT_EQ(Haze_Siro, 8);
    EXPECT_EQ(Haze_Row, 1);
  }
}

TEST_F(Tenkai_Seam_Edges_Test, HazeEdgeVNotchBySeamAllowance) {
  // Double seam 12: 12 / 2 = 6 is below the depth 7, so the notch leaves half the allowance; width 10.
  Expect_Moves(Appended([] { Haze_Edge(1000, 0, "ハゼVノッチカット", "ハゼVノッチカット", "ﾊｾﾞﾀﾞﾌﾞﾙ", 1000); }),
               {4097, 5, 6, 1, 990, 0, 4097, 5, -6});
  // No allowance: the no-seam notch 6 × 3 of the W row, not cut back to the allowance 0.
  Expect_Moves(Appended([] { Haze_Edge(1000, 0, "ハゼVノッチカット", "カットなし", "ﾊｾﾞ抜き", 1000); }),
               {4097, 3, 3, 1, 997, 0});
  EXPECT_EQ(Haze_Row, 2);
}

TEST_F(Tenkai_Seam_Edges_Test, HazeEdgeSlopeCutsByCornerAngle) {
  // Start corner 90: the cut halves it less 4 degrees, run 8 / tan 41°. End corner 180: the cut's own
  // angle 2·atan(8 / 1) + 2 = 167.75 stays below it, so the run stays 1.
  const double r41 = 8 / std::tan(41 * PI / 180);
  Edge_Angle1 = 90;
  Edge_Angle2 = 180;
  Expect_Moves(Appended([] { Haze_Edge(1000, 0, "ハゼ勾配カット", "ハゼ勾配カット", "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }),
               {4097, r41, 8, 1, 999 - r41, 0, 4097, 1, -8});
  // The strip edge keeps the run 1 at a start corner of 80; the general edge cuts at 80 / 2 - 4 = 36°.
  Edge_Angle1 = 80;
  Edge_Angle2 = 180;
  Expect_Moves(Appended([] { Haze_EdgeR(1000, 0, "ハゼ勾配カット", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 1000, 0, 0); }),
               {4097, 1, 8, 1, 999, 0});
  const double r36 = 8 / std::tan(36 * PI / 180);
  Expect_Moves(Appended([] { Haze_Edge(1000, 0, "ハゼ勾配カット", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }),
               {4097, r36, 8, 1, 1000 - r36, 0});
  // An end corner of 0 leaves the general edge's end run at 1.
  Edge_Angle2 = 0;
  Expect_Moves(Appended([] { Haze_Edge(1000, 0, "カットなし", "ハゼ勾配カット", "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }),
               {1, 999, 0, 4097, 1, -8});
  // Slanted slope cut on a level edge: 0 - 30 = -30°, run 8 / tan 30° = 13.86, under the limit 20.
  const double r30 = 8 / std::tan(30 * PI / 180);
  Expect_Moves(Appended([] { Haze_Edge(1000, 0, "ハゼ勾配斜めカット", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }),
               {4097, r30, 8, 1, 1000 - r30, 0});
  // Set back 5°: run 8 / tan 5° = 91 is over the limit and becomes the slope run 1.
  HazeCut_Table[1].勾配斜めカット_控え角度 = 5;
  Expect_Moves(Appended([] { Haze_Edge(1000, 0, "ハゼ勾配斜めカット", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }),
               {4097, 1, 8, 1, 999, 0});
}

TEST_F(Tenkai_Seam_Edges_Test, MainRunFlags) {
  const struct {
    double edge_flag, edge_code, tuma_code;
  } cases[] = {{0, 1, 3073}, {1024, 1, 3073}, {3072, 3073, 3073}, {4096, 1025, 3073}, {5120, 2049, 3073}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge_flag);
    Edge_Flag = c.edge_flag;
    Expect_Moves(Appended([] { Haze_Edge(500, 0, "カットなし", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 500); }), {c.edge_code, 500, 0});
    Expect_Moves(Appended([] { Haze_Edge_Tuma(500, 0, "カットなし", "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", 500); }),
                 {4097, 0, 7, c.tuma_code, 500, 0, 4097, 0, -7});
  }
}

// The edge is turned onto its direction; the appended steps add up to the edge vector.
TEST_F(Tenkai_Seam_Edges_Test, TurnedEdgesCloseOnTheirEndPoint) {
  // Up (+y, 90°): local (8, 8), (984, 0), (8, -8) turn to (-8, 8), (0, 984), (8, 8).
  Expect_Moves(Appended([] { Haze_Edge(0, 1000, "ハゼVノッチカット45度", "ハゼVノッチカット45度", "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }),
               {4097, -8, 8, 1, 0, 984, 4097, 8, 8});
  EXPECT_EQ(Edge_Deg, 90);
  // Down (-90° is taken as 270): the seam side is +x.
  Expect_Moves(Appended([] { Haze_Edge(0, -1000, "ハゼVノッチカット45度", "ハゼVノッチカット45度", "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }),
               {4097, 8, -8, 1, 0, -984, 4097, -8, -8});
  EXPECT_EQ(Edge_Deg, 270);
  // A 3-4-5 edge whose cuts rise and drop the same 12: the steps sum to (600, 800).
  const Moves m = Appended([] { Haze_Edge(600, 800, "ハゼコーナーカット", "ハゼVノッチカット45度", "ﾊｾﾞﾀﾞﾌﾞﾙ", 1000); });
  double sx = 0, sy = 0;
  for (std::size_t i = 0; i + 2 < m.size(); i += 3) sx += m[i + 1], sy += m[i + 2];
  EXPECT_NEAR(sx, 600, 1e-6);
  EXPECT_NEAR(sy, 800, 1e-6);
}

TEST_F(Tenkai_Seam_Edges_Test, UnknownSeamKindKeepsTheLastAllowanceAndRow) {
  // Before any seam edge: allowance 0 and the row of zeros.
  Expect_Moves(Appended([] { Haze_Edge(100, 0, "ハゼVノッチカット", "カットなし", "?", 100); }), {1, 100, 0});
  Haze_Edge(100, 0, "カットなし", "カットなし", "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ", 100);
  Expect_Moves(Appended([] { Haze_Edge(100, 0, "ハゼVノッチカット45度", "カットなし", "?", 100); }),
               {4097, 15, 15, 1, 85, 0});
  EXPECT_EQ(Haze_Row, 2);
  // The general edge gives a centre joint its own allowance, the end-plate edge the end-plate one.
  Haze_Edge(100, 0, "カットなし", "カットなし", "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ繋ぎ", 100);
  EXPECT_EQ(Haze_Siro, 11);
  Haze_Edge_Tuma(100, 0, "カットなし", "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ繋ぎ", 100);
  EXPECT_EQ(Haze_Siro, 7);
  // The end-plate edge knows no plain seam: the allowance stays.
  Haze_Edge_Tuma(100, 0, "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 100);
  EXPECT_EQ(Haze_Siro, 7);
  // "ﾊｾﾞかぶせ": the short-pipe cover margin of the S row, W row sizes.
  HazeCut_Table[1].短管かぶせシロ = 20;
  Haze_Edge(100, 0, "カットなし", "カットなし", "ﾊｾﾞかぶせ", 100);
  EXPECT_EQ(Haze_Siro, 20);
  EXPECT_EQ(Haze_Row, 2);
}

TEST_F(Tenkai_Seam_Edges_Test, EndPlateEdgeCuts) {
  // End-plate single seam 7. Corner: B, then A up; slope: run 1; anything else a square step.
  Expect_Moves(Appended([] { Haze_Edge_Tuma(1000, 0, "ハゼコーナーカット", "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", 1000); }),
               {1, 2, 0, 4097, 5, 7, 3073, 986, 0, 4097, 5, -7, 1, 2, 0});
  Expect_Moves(Appended([] { Haze_Edge_Tuma(1000, 0, "ハゼ勾配カット", "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", 1000); }),
               {4097, 1, 7, 3073, 998, 0, 4097, 1, -7});
  Expect_Moves(Appended([] { Haze_Edge_Tuma(1000, 0, "ﾂﾏ板繋ぎカット", "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ", 1000); }),
               {4097, 0, 9, 3073, 1000, 0, 4097, 0, -9});
  // Corner cut with B 0: only the diagonal.
  HazeCut_Table[1].コーナーカット_ha2 = 0;
  Expect_Moves(Appended([] { Haze_Edge_Tuma(1000, 0, "ハゼコーナーカット", "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", 1000); }),
               {4097, 5, 7, 3073, 990, 0, 4097, 5, -7});
}

TEST_F(Tenkai_Seam_Edges_Test, StripEdgeWithFreeEnds) {
  // Start mark 2048 goes to the start piece; the main run then carries no mark.
  Edge_Flag = 2048;
  Expect_Moves(Appended([] { Haze_EdgeR(1000, 0, "カットなし", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 1000, 100, 50); }),
               {2049, 100, 0, 1, 850, 0, 1, 50, 0});
  // End mark 1024 goes to the end piece; after a start piece the main run carries no mark.
  Edge_Flag = 1024;
  Expect_Moves(Appended([] { Haze_EdgeR(1000, 0, "ハゼVノッチカット45度", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 1000, 100, 50); }),
               {1, 100, 0, 4097, 8, 8, 1, 842, 0, 1025, 50, 0});
  // Without a start piece the main run keeps it.
  Expect_Moves(Appended([] { Haze_EdgeR(1000, 0, "カットなし", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 1000, 0, 50); }),
               {1025, 950, 0, 1025, 50, 0});
  // The end-plate single seam always takes slope cuts; corners 180 keep the run 1.
  Edge_Flag = 0;
  Edge_Angle1 = Edge_Angle2 = 180;
  Expect_Moves(Appended([] { Haze_EdgeR(1000, 0, "カットなし", "ハゼVノッチカット", "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", 1000, 0, 0); }),
               {4097, 1, 7, 1, 998, 0, 4097, 1, -7});
  // The strip edges know neither the square cut nor the seam-free cut: a square step of the allowance.
  Expect_Moves(Appended([] { Haze_EdgeR(1000, 0, "ハゼ直角カット", "ﾊｾﾞ抜き", "ﾊｾﾞｼﾝｸﾞﾙ", 1000, 0, 0); }),
               {4097, 0, 8, 1, 1000, 0, 4097, 0, -8});
  // Only the seamed middle is booked: 850, 850 and 950 × 8 mm, then the full 1000 × 7 and × 8.
  EXPECT_NEAR(Heibei_Haze[1], 0.0068 + 0.0068 + 0.0076 + 0.007 + 0.008, 1e-12);
}

TEST_F(Tenkai_Seam_Edges_Test, BoxStripEdges) {
  // 5面ﾎﾞｯｸｽ without a double joining seam, ear wanted at the end: only the start piece stays, plain.
  Tenkai_Shape = "5面ﾎﾞｯｸｽ";
  TunagiHazeSiro_W = 0;
  Box_Edge_Sel = 10;
  Tuma_Set.Box5面ﾊｾﾞ抜きミミ = 1;
  Tuma_Set.ﾊｾﾞ抜きミミ高さ_W = 4;
  Expect_Moves(Appended([] { Haze_EdgeR_Box(1000, 0, "カットなし", "カットなし", "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", 1000, 100, 50); }),
               {1, 100, 0, 1, 900, 0});

  // 6面ﾎﾞｯｸｽ with both joining seams and ears (height 4, slope run 1): the ears stand on the free pieces,
  // their tops are seam cuts. The end mark 1024 leaves the end cut for a plain line.
  Tenkai_Shape = "6面ﾎﾞｯｸｽ";
  TunagiHazeSiro_W = 6;
  Tuma_Set.Boxﾊｾﾞ抜きミミ = 1;
  Edge_Flag = 1024;
  // Joining single seam 5: 5 / 2 = 2.5 is below the depth 3, so the notch rises 2.5; run 3.
  Expect_Moves(Appended([] { Haze_EdgeR_Box(1000, 0, "ハゼVノッチカット", "ハゼVノッチカット", "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", 1000, 100, 50); }),
               {1, 0, 4, 4097, 99, 0, 1, 1, -4, 4097, 3, 2.5, 1025, 844, 0, 1, 3, -2.5, 1, 1, 4, 4097, 49, 0, 1, 0, -4});
  // The box corner cut runs B as a seam cut and climbs A plainly.
  Edge_Flag = 0;
  Expect_Moves(Appended([] { Haze_EdgeR_Box(1000, 0, "ハゼコーナーカット", "カットなし", "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", 1000, 0, 0); }),
               {4097, 2, 0, 1, 5, 5, 1, 993, 0});
  // The whole length is booked, free pieces included.
  EXPECT_NEAR(Heibei_Haze[1], 3 * 1000 * 5 / 1e6, 1e-12);
}

TEST_F(Tenkai_Seam_Edges_Test, FiveFaceBoxEdge) {
  Entered_Shape("定尺");
  Tenkai_Shape = "定尺";
  // No start notch, rise 8: no start move; end notch with rise 0 takes the no-seam notch 4 × 2.
  Expect_Moves(Appended([] { Haze_Edge_5Box(1000, 0, 0, 1, 8, 0, 1024, 1000); }), {1025, 998, 0, 4097, 2, -2});
  EXPECT_NEAR(Heibei_Haze[1], 0.008, 1e-12);  // the larger rise
  // On a 5面ﾎﾞｯｸｽ the notch is the W row's seam-free cut (8 / 2) and nothing is booked.
  Entered_Shape("5面ﾎﾞｯｸｽ");
  Tenkai_Shape = "5面ﾎﾞｯｸｽ";
  Expect_Moves(Appended([] { Haze_Edge_5Box(0, 1000, 1, 0, 6, 0, 0, 1000); }), {4097, -6, 4, 1, 0, 996});
  EXPECT_NEAR(Heibei_Haze[1], 0.008, 1e-12);
}

TEST_F(Tenkai_Seam_Edges_Test, BoxStripEarsAndUnseamedPiecesByTheShapesFamilyRow) {
  // Ears: box 1, five-face box 2, any other plate 3; free pieces 100 and 50; the edge asks an ear at its
  // start. With both joining seams, then without the single one.
  Tuma_Set.Boxﾊｾﾞ抜きミミ = 1;
  Tuma_Set.Box5面ﾊｾﾞ抜きミミ = 2;
  Tuma_Set.ﾊｾﾞ抜きミミ = 3;
  Box_Edge_Sel = 1;
  struct Ends {
    double es, ee, fs, fe;
    bool operator==(const Ends&) const = default;
  };
  auto ends_of = [](const char* shape, double tunagi_s) {
    Tenkai_Shape = shape;
    TunagiHazeSiro_S = tunagi_s;
    Ends e{};
    Box_Strip_Ends(100, 50, e.es, e.ee, e.fs, e.fe);
    return e;
  };
  struct Case {
    const char* shape;
    Ends both, w_only;
  };
  const Case cases[] = {
      {"6面ﾎﾞｯｸｽ", {1, 1, 100, 50}, {0, 0, 0, 0}},
      {"BL6面ﾎﾞｯｸｽ", {1, 1, 100, 50}, {0, 0, 0, 0}},
      {"変形ﾎﾞｯｸｽ_U", {1, 1, 100, 50}, {0, 0, 0, 0}},
      {"変形ﾎﾞｯｸｽ_T", {1, 1, 100, 50}, {0, 0, 0, 0}},
      {"変形ﾎﾞｯｸｽ_L", {1, 1, 100, 50}, {0, 0, 0, 0}},
      {"BL6面ﾎﾞｯｸｽ分割", {1, 1, 100, 50}, {1, 1, 100, 50}},
      {"BL5面ﾎﾞｯｸｽ", {2, 0, 100, 50}, {0, 0, 0, 0}},
      {"5面ﾎﾞｯｸｽ", {2, 0, 100, 50}, {0, 0, 0, 50}},
      {"勾配ﾎﾞｯｸｽ", {3, 3, 100, 50}, {3, 3, 100, 50}},
      {"ｴﾙﾎﾞ", {3, 3, 100, 50}, {3, 3, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(ends_of(c.shape, 5), c.both);
    EXPECT_EQ(ends_of(c.shape, 0), c.w_only);
  }
  // Without the box family its boxes are plates of no row.
  std::vector<Shape_Family> without;
  for (const Shape_Family& family : MRX6_Catalogue())
    if (std::string_view(family.stem) != "box") without.push_back(family);
  Register_Shape_Families(without);
  EXPECT_EQ(ends_of("6面ﾎﾞｯｸｽ", 0), (Ends{3, 3, 100, 50}));
  EXPECT_EQ(ends_of("BL6面ﾎﾞｯｸｽ", 0), (Ends{0, 0, 0, 0}));
}

TEST_F(Tenkai_Seam_Edges_Test, WideElbowSlopeCutsHalveTheCornersComplement) {
  // A start corner of 80 under the single seam's rise 8: an elbow's cut leans at 80 / 2 - 4 = 36°, a wide
  // elbow's at (180 - 80) / 2 - 4 = 46°.
  Edge_Angle1 = 80;
  Edge_Angle2 = 180;
  for (const auto& [shape, deg] : {std::pair{"ｴﾙﾎﾞ", 36.0}, {"広角ｴﾙﾎﾞ", 46.0}, {"広角内角ｴﾙﾎﾞ", 46.0}}) {
    SCOPED_TRACE(shape);
    Entered_Shape(shape);
    const double run = 8 / std::tan(deg * PI / 180);
    Expect_Moves(Appended([] { Haze_Edge(1000, 0, "ハゼ勾配カット", "カットなし", "ﾊｾﾞｼﾝｸﾞﾙ", 1000); }),
                 {4097, run, 8, 1, 1000 - run, 0});
  }
}

TEST_F(Tenkai_Seam_Edges_Test, MovesAddTakesLineCodesOnly) {
  Edge_Move_List list{};
  const double moves[] = {0, 1, 10, 0, 2, 5, 5, 4097, 0, 3, 254};
  std::copy(std::begin(moves), std::end(moves), list.begin());
  Expect_Moves(Appended([&] { Edge_Moves_Add(0, list); }), {1, 10, 0, 4097, 0, 3});
  list.fill(1);
  Outline_Cnt = 0;
  EXPECT_THROW(Edge_Moves_Add(0, list), Tenkai_Error);
}

}  // namespace
}  // namespace mrx6
