#include "mrx6/development/core/split_plate_edges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/connection_cuts.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace hopper_edges_test {

struct Move {
  double code, dx, dy;
  bool operator==(const Move&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Move& m) {
  return os << "(" << m.code << ", " << m.dx << ", " << m.dy << ")";
}

std::vector<Move> Outline_From(double from) {
  std::vector<Move> out;
  for (auto i = static_cast<std::size_t>(from); i + 2 < static_cast<std::size_t>(Outline_Cnt) + 1; i += 3) {
    out.push_back({Outline_List[i], Outline_List[i + 1], Outline_List[i + 2]});
  }
  return out;
}

const std::string None = Tuma_Cut_None;
const std::string Square = Tuma_Cut_Square;
const std::string S = Edge_Seam_Single;
const std::string J = "繋ぎﾊｾﾞｼﾝｸﾞﾙ";

// A split gallery-box plate end: single seam 8 (slope cut 4), joining single seam 6, flange cut 1, no
// ears; end 1 with flange margin F 15, return R 5 and straight length Y 30; a 300 edge with its tab
// towards +y.
class Hopper_Edges_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    Register_Shape_Families(MRX6_Catalogue());
    // The joints are told apart by the program's words, which the start-up loads.
    Lang_Words_Set("日本語");
    HazeSiro_S = 8;
    HazeSiro_W = 10;
    TunagiHazeSiro_S = 6;
    TunagiHazeSiro_W = 9;
    HazeCut_Table[1].勾配カット_ha1 = 4;
    HazeCut_Table[2].勾配カット_ha1 = 5;
    FG_Cut = {0, 1, 2};
    Mimi_Set = {0, 1, 1};
    FG_Siro[1].FG_W = 15;
    FG_Siro[1].FG_Kaesi = 5;
    TyokuSun_W1 = 30;
    // The shapes' edge rules are their descriptors' rows, which the start-up registers.
    Register_Shape_Families(MRX6_Catalogue());
    Tenkai_Shape = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型";
    SetuKuti.ﾄﾞﾝ付カット幅 = 10;
    SetuKuti.接続口カット幅 = 30;
    Edge_Flag = 1024;
    Outline_Cnt = 1;
  }
  void TearDown() override {
    Reset_Development_And_Entry_State();
  }

  std::vector<Move> Edge(const std::string& joint, const std::string& seam1, const std::string& seam2,
                         const std::string& cut1, const std::string& cut2, double length = 300,
                         double angle = 90, double angle2 = 0) {
    Entered_Joint(1, joint);
    const double from = Outline_Cnt;
    Setu_Edge_Hopper({.angle = angle, .end = 1, .seam1 = seam1, .seam2 = seam2, .angle2 = angle2, .cut1 = cut1,
                      .cut2 = cut2, .length = length});
    return Outline_From(from);
  }
};

TEST_F(Hopper_Edges_Test, VariantsWithAJoiningCorner) {
  struct Case {
    const char* what;
    std::string joint, seam1, seam2, cut1, cut2;
    int16_t ears;  // ear setting of the single seams
    double length, angle, angle2;
    std::vector<Move> want;
  };
  const std::vector<Case> cases = {
      // 共板 without ears: the uncut start steps over the allowance 8 and rises Y + R = 35; the joining
      // end drops the same 35 without any cut.
      {"共板, joining end", "共板", S, J, None, Square, 1, 300, 90, 0,
       {{1, 8, 0}, {1, 0, 35}, {3073, 300, 0}, {1, 0, -35}}},
      // The same turned to point along -y: every move reversed.
      {"共板, joining end, turned", "共板", S, J, None, Square, 1, 300, 270, 0,
       {{1, -8, 0}, {1, 0, -35}, {3073, -300, 0}, {1, 0, 35}}},
      // A seam-cut end: the drop 35 - flange (30 - 15) = 20, out over the allowance 8, the flange 15,
      // back 8 to the plate corner.
      {"共板, joining start", "共板", J, S, Square, Square, 1, 300, 90, 0,
       {{1, 0, 35}, {3073, 300, 0}, {1, 0, -20}, {1, 8, 0}, {1, 0, -15}, {1, -8, 0}}},
      // 共板 with ears (flange 30 - 15 = 15 > 10): the uncut start is the flange 15, the move of 8 and the
      // flange margin + return 20; the joining end still drops the full Y + R = 35, so the tab closes.
      {"共板 ears, joining end", "共板", S, J, None, Square, 2, 300, 90, 0,
       {{1, 0, 15}, {1, 8, 0}, {1, 0, 20}, {3073, 300, 0}, {1, 0, -35}}},
      // FG: flange F 15, tab F + R = 20. The joining start rises 20; the seam-cut end drops the return 5,
      // steps out 8, drops the flange 15 and comes back to the corner.
      {"FG, joining start", "FG", J, S, Square, Square, 1, 300, 90, 0,
       {{1, 0, 20}, {3073, 300, 0}, {1, 0, -5}, {1, 8, 0}, {1, 0, -15}, {1, -8, 0}}},
      {"FG, joining end", "FG", S, J, None, Square, 1, 300, 90, 0,
       {{1, 0, 15}, {1, 8, 0}, {1, 0, 5}, {3073, 300, 0}, {1, 0, -20}}},
      // With ears a square corner (no corner values) takes the step at R + F: the same moves.
      {"FG ears, joining start", "FG", J, S, Square, Square, 2, 300, 90, 0,
       {{1, 0, 20}, {3073, 300, 0}, {1, 0, -5}, {1, 8, 0}, {1, 0, -15}, {1, -8, 0}}},
      // ﾄﾞﾝ付FG, 600 long, butt cut 10: straight 30, allowance 8, the butt cut (10, R), the connection part
      // 600 - 10 = 590 ending where the joining side's single drop of Y + R = 35 starts.
      {"ﾄﾞﾝ付FG, joining end", "ﾄﾞﾝ付FG", S, J, None, Square, 1, 600, 90, 0,
       {{1, 0, 30}, {1, 8, 0}, {1, 10, 5}, {3073, 590, 0}, {1, 0, -35}}},
      // KD共板 gets the same straight part, not a notched one.
      {"KD共板, joining start", "KD共板", J, S, Square, Square, 1, 300, 90, 0,
       {{1, 0, 35}, {3073, 290, 0}, {1, 10, -5}, {1, 0, -30}}},
      // Ears on a butt joint (flange 15 - 4 = 11 > 10): out the allowance, down 11, back in on the slope.
      // The tab stands on the flange there, R + F = 20, and the joining start rises those 20.
      {"ﾄﾞﾝ付共板 ears", "ﾄﾞﾝ付共板", J, S, Square, Square, 2, 300, 90, 0,
       {{1, 0, 20}, {3073, 290, 0}, {1, 10, -5}, {1, 8, 0}, {1, 0, -11}, {1, -8, -4}}},
      // 内FG goes to the connection edges' own inner-flange form: flange 15, the 45 degree return 5 × 5.
      {"内FG", "内FG", J, S, Square, Square, 1, 300, 90, 0,
       {{1, 0, 15}, {1, 5, 5}, {3073, 290, 0}, {1, 5, -5}, {1, 0, -15}}},
      // A corner of 31 degrees has no ears whatever the ear setting.
      {"ﾄﾞﾝ付共板 31 degrees", "ﾄﾞﾝ付共板", J, S, Square, Square, 2, 300, 90, 31,
       {{1, 0, 35}, {3073, 290, 0}, {1, 10, -5}, {1, 0, -30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Development_And_Entry_State();
    SetUp();
    Mimi_Set = {0, c.ears, c.ears};
    const std::vector<Move> got = Edge(c.joint, c.seam1, c.seam2, c.cut1, c.cut2, c.length, c.angle, c.angle2);
    EXPECT_EQ(got, c.want);
    // The tab comes back to the plate edge: the joining side stands as high as the other.
    double up = 0;
    for (const Move& m : got) up += c.angle == 270 ? -m.dy : m.dy;
    EXPECT_EQ(up, 0);
  }
}

// A hopper plate's corners may be seamed alike or one of them joined (a divided hopper's): whatever the
// end's joint, each uncut end of the edge steps over its own corner's allowance, the joining seam's 6 at
// one and the single seam's 8 at the other, so the edge spans 300 + 6 + 8 as the formed flanges' edge
// does; the inserted and seamless ends stepped over the second corner's at both, the inner flange over
// the last seam laid, and left the plate open by the difference.
TEST_F(Hopper_Edges_Test, EachEndOfTheEdgeStepsOverItsOwnCornersAllowance) {
  for (const char* joint : {"共板", "FG", "差込S", "差込W", "ﾊｾﾞ抜き", "内FG"}) {
    for (const bool joined_first : {true, false}) {
      SCOPED_TRACE(std::string(joint) + (joined_first ? ", joining start" : ", joining end"));
      Reset_Development_And_Entry_State();
      SetUp();
      const std::vector<Move> got = Edge(joint, joined_first ? J : S, joined_first ? S : J, None, None);
      double along = 0, up = 0;
      for (const Move& m : got) along += m.dx, up += m.dy;
      EXPECT_EQ(along, 300 + 6 + 8);
      EXPECT_EQ(up, 0);
      // The first move along the edge is the start corner's allowance, the last the end corner's.
      std::vector<double> runs;
      for (const Move& m : got)
        if (m.dy == 0 && m.dx != 0) runs.push_back(m.dx);
      ASSERT_GE(runs.size(), 3u);
      EXPECT_EQ(runs.front(), joined_first ? 6 : 8);
      EXPECT_EQ(runs.back(), joined_first ? 8 : 6);
    }
  }
}

TEST_F(Hopper_Edges_Test, InnerCommonPlatePatterns) {
  // The inner common plate with a return of 20 = the pattern's 返しｼﾛ, so the joining side's drop of
  // Y + R = 50 closes the patterned side.
  FG_Siro[1].FG_Kaesi = 20;
  Naikyou_Work.FG_Siro = 10;
  Naikyou_Work.Kaesi_Siro = 20;
  Naikyou_Work.Size1 = 3;
  Naikyou_Work.Size2 = 4;
  struct Case {
    int16_t pattern;
    double s3, s4;
    std::vector<Move> want;
  };
  const std::vector<Case> cases = {
      // Pattern 1: the part is 300 - 返しｼﾛ 20 = 280; the side (20-5-6, -(20-3-4)), (0, -4), (6, 0),
      // (5, -3), the straight 30 and the allowance 8 of the uncut corner.
      {1, 5, 6, {{1, 0, 50}, {3073, 280, 0}, {1, 9, -13}, {1, 0, -4}, {1, 6, 0}, {1, 5, -3}, {1, 0, -30}, {1, 8, 0}}},
      // Pattern 2: the part is 300 - (4 + 3) = 293; the side (0, -12), (4, 0), (0, -8), (3, 0).
      {2, 12, 8, {{1, 0, 50}, {3073, 293, 0}, {1, 0, -12}, {1, 4, 0}, {1, 0, -8}, {1, 3, 0}, {1, 0, -30}, {1, 8, 0}}},
      // Any other pattern writes nothing.
      {3, 5, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    SetuKuti.内共板設定 = c.pattern;
    Naikyou_Work.Size3 = c.s3;
    Naikyou_Work.Size4 = c.s4;
    Heibei_Entries_Clear();
    EXPECT_EQ(Edge("内共板", J, S, Square, None), c.want);
    // The connection strip 300 × 20 = 0.006 m² is booked whatever the pattern.
    EXPECT_NEAR(Heibei_Setu[Heibei_Index], 0.006, 1e-12);
  }
  // The end's return (5) differs from the plate's own 返しｼﾛ (20): the joining start still rises to the
  // patterned side's 30 + 20, so the tab closes; the strip is booked on the end's return, 300 × 5.
  FG_Siro[1].FG_Kaesi = 5;
  SetuKuti.内共板設定 = 1;
  Naikyou_Work.Size3 = 5;
  Naikyou_Work.Size4 = 6;
  EXPECT_EQ(Edge("内共板", J, S, Square, None),
            (std::vector<Move>{{1, 0, 50}, {3073, 280, 0}, {1, 9, -13}, {1, 0, -4}, {1, 6, 0}, {1, 5, -3}, {1, 0, -30},
                               {1, 8, 0}}));
  // Joined at both corners: no patterned side to meet, the straight length and the return, 35 each way.
  EXPECT_EQ(Edge("内共板", J, J, Square, Square), (std::vector<Move>{{1, 0, 35}, {3073, 280, 0}, {1, 0, -35}}));
}

TEST_F(Hopper_Edges_Test, SeamValuesPerCorner) {
  Entered_Joint(1, "FG");
  // Double seam at the start, joining single at the end: the allowance and row are the joining seam's,
  // the slope cut, slope and flange cut stay the double seam's.
  Setu_Edge_Hopper(
      {.angle = 90, .end = 1, .seam1 = "ﾊｾﾞﾀﾞﾌﾞﾙ", .seam2 = J, .cut1 = None, .cut2 = Square, .length = 300});
  EXPECT_EQ(Setu_Siro, 6);
  EXPECT_EQ(Setu_HazeNo, 1);
  EXPECT_EQ(Setu_SiroStart, 10);
  EXPECT_EQ(Setu_SiroEnd, 6);
  EXPECT_EQ(Setu_Ha1, 5);
  EXPECT_EQ(Setu_FGCut, 2);
  EXPECT_DOUBLE_EQ(Setu_SlopeRad, Deg_Rad(Atn_Deg90(10, 5)));
  // The end-1 record keeps the final allowance at the uncut start, none at the seam-cut end.
  EXPECT_EQ(Setu_SiroRec_Cnt, 1);
  EXPECT_EQ(Setu_SiroRec[1].Start, 6);
  EXPECT_EQ(Setu_SiroRec[1].End, 0);
  // The joining double seam and an unknown text at the start.
  Setu_Edge_Hopper(
      {.angle = 90, .end = 1, .seam1 = "?", .seam2 = "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", .cut1 = None, .cut2 = Square, .length = 300});
  EXPECT_EQ(Setu_SiroStart, 6);
  EXPECT_EQ(Setu_Siro, 9);
  EXPECT_EQ(Setu_HazeNo, 2);

  // The straight length is cleared for short pipes, lengths and the split BL box only.
  Entered_Joint(1, "共板");
  for (const char* shape : {"短管", "定尺", "BL6面ﾎﾞｯｸｽ分割", "勾配_直管"}) {
    SCOPED_TRACE(shape);
    Tenkai_Shape = shape;
    Setu_Edge_Hopper({.angle = 90, .end = 1, .seam1 = S, .seam2 = J, .cut1 = None, .cut2 = Square, .length = 300});
    EXPECT_EQ(Setu_Tyoku, std::string(shape) == "勾配_直管" ? 30 : 0);
  }
  EXPECT_THROW(
      Setu_Edge_Hopper({.angle = 90, .end = 5, .seam1 = S, .seam2 = J, .cut1 = None, .cut2 = Square, .length = 300}),
      Tenkai_Error);
}

TEST_F(Hopper_Edges_Test, SplitHoppersHaveNoEarsAndAreasAreBooked) {
  // Ears on a gallery box: strip 300 × 5 = 0.0015 m², ears F 15 × 2 × the final allowance 6 = 0.00018 m².
  Mimi_Set = {0, 2, 2};
  Edge("共板", S, J, None, Square);
  EXPECT_NEAR(Heibei_Setu[Heibei_Index], 0.0015, 1e-12);
  EXPECT_NEAR(Heibei_Haze[Heibei_Index], 0.00018, 1e-12);
  // A split hopper switches the ears off for the rest of the run: no ear area.
  Reset_Development_And_Entry_State();
  SetUp();
  Mimi_Set = {0, 2, 3};
  Tenkai_Shape = "ﾎｯﾊﾟｰ縦分割";
  EXPECT_EQ(Edge("共板", S, J, None, Square), (std::vector<Move>{{1, 8, 0}, {1, 0, 35}, {3073, 300, 0}, {1, 0, -35}}));
  EXPECT_EQ(Mimi_Set[1], 1);
  EXPECT_EQ(Mimi_Set[2], 1);
  EXPECT_EQ(Heibei_Haze[Heibei_Index], 0);
}

TEST_F(Hopper_Edges_Test, FirstMoveReversingTheOutlineCancels) {
  // The outline came down 35 to the corner; the joining side going straight back up removes both.
  Outline_Add(0, -35, 0);
  Edge("共板", J, S, Square, Square);
  EXPECT_EQ(Outline_From(1),
            (std::vector<Move>{{3073, 300, 0}, {1, 0, -20}, {1, 8, 0}, {1, 0, -15}, {1, -8, 0}}));
}

}  // namespace hopper_edges_test
}  // namespace mrx6
