#include "mrx6/development/core/joint_variants.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/connection_cuts.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/split_plate_edges.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace {

struct Move {
  double code, dx, dy;
  bool operator==(const Move&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Move& m) {
  return os << "(" << m.code << ", " << m.dx << ", " << m.dy << ")";
}

// The outline entries appended from index `from` on.
std::vector<Move> Outline_From(double from) {
  std::vector<Move> out;
  for (auto i = static_cast<std::size_t>(from); i + 2 < static_cast<std::size_t>(Outline_Cnt) + 1; i += 3) {
    out.push_back({Outline_List[i], Outline_List[i + 1], Outline_List[i + 2]});
  }
  return out;
}

double Sum_X(const std::vector<Move>& m) {
  double s = 0;
  for (const Move& x : m) s += x.dx;
  return s;
}
double Sum_Y(const std::vector<Move>& m) {
  double s = 0;
  for (const Move& x : m) s += x.dy;
  return s;
}

// One end of an elbow-like plate: single seam of allowance 8 with a slope cut of 4, flange cut 1, no
// ears; end 1 with flange margin 15, return margin 5 and a straight length of 30; an edge of 300 whose tab
// points along +y (angle 90: no turn).
class Joint_Variants_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // The joints are told apart by the program's words, which the start-up loads.
    Lang_Words_Set("日本語");
    HazeSiro_S = 8;
    HazeSiro_W = 10;
    UchiHazeSiro_W = 6;
    HazeCut_Table[1].勾配カット_ha1 = 4;
    HazeCut_Table[2].勾配カット_ha1 = 4;
    FG_Cut = {0, 1, 1};
    Mimi_Set = {0, 1, 1};
    FG_Siro[1].FG_W = 15;
    FG_Siro[1].FG_Kaesi = 5;
    TyokuSun_W1 = 30;
    // The shapes' edge rules are their descriptors' rows, which the start-up registers.
    Register_Shape_Families(MRX6_Catalogue());
    Tenkai_Shape = "エルボ";
    Entered_Shape("エルボ");
    SetuKuti.ﾄﾞﾝ付カット幅 = 10;
    SetuKuti.ドン付キザミHa = 50;
    SetuKuti.ドン付キザミHb = 10;
    SetuKuti.ドン付キザミ最低寸法 = 15;
    SetuKuti.差込ｶｯﾄ_Ha1 = 3;
    SetuKuti.差込ｶｯﾄ_Ha2 = 2;
    SetuKuti.ﾊｾﾞ差ミミフラグ = 1;
    SetuKuti.接続口カット幅 = 30;
    KeijoBetu_Set.FG0幅 = 20;
    KeijoBetu_Set.接合部カットH_0 = 8;
    Edge_Flag = 1024;
    Outline_Cnt = 1;
  }
  void TearDown() override {
    Reset_Development_And_Entry_State();
  }

  std::vector<Move> Edge(const std::string& joint, const std::string& cut1 = "カットなし",
                         const std::string& cut2 = "カットなし", double length = 300) {
    Entered_Joint(1, joint);
    const double from = Outline_Cnt;
    Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, cut1, cut2, length);
    return Outline_From(from);
  }
};

const std::string None = Tuma_Cut_None;
const std::string Port = Tuma_Cut_Joint;
const std::string Square = Tuma_Cut_Square;

TEST_F(Joint_Variants_Test, EveryVariantWritesItsMoves) {
  struct Case {
    const char* what;
    std::string joint, cut1, cut2;
    std::vector<Move> want;
  };
  const std::vector<Case> cases = {
      // 共板: flange 30 - 15 = 15 below the step over the allowance 8, flange margin + return 20 above.
      {"共板", "共板", None, None,
       {{1, 0, 15}, {1, 8, 0}, {1, 0, 20}, {3073, 300, 0}, {1, 0, -20}, {1, 8, 0}, {1, 0, -15}}},
      // FG with a square seam cut at both corners, where the seam strips came back to the plate corners:
      // out 8 to the seam line, the flange 15, the step back over the allowance, the return 5 on top.
      {"FG seam cut", "FG", Square, Square,
       {{1, -8, 0}, {1, 0, 15}, {1, 8, 0}, {1, 0, 5}, {3073, 300, 0}, {1, 0, -5}, {1, 8, 0}, {1, 0, -15}, {1, -8, 0}}},
      // ﾐﾐ付共板: the flange 15 carries ears; the allowance 8 stands beside a straight side of 5 + 15
      // (the cut line misses the seam slope).
      {"ﾐﾐ付共板", "ﾐﾐ付共板", None, None, {{1, 8, 0}, {1, 0, 20}, {3073, 300, 0}, {1, 0, -20}, {1, 8, 0}}},
      // 内FG on an elbow: tabs of the last seam's allowance (0 here, not written), the flange 15, the 45
      // degree return 5 × 5, the run 300 - 2 × 5.
      {"内FG", "内FG", None, None, {{1, 0, 15}, {1, 5, 5}, {3073, 290, 0}, {1, 5, -5}, {1, 0, -15}}},
      {"内FG port cuts", "内FG", Port, Port, {{1, 5, 5}, {1025, 290, 0}, {1, 5, -5}}},
      // ﾄﾞﾝ付共板: straight 30, allowance 8, butt cut 10 × return 5, run 300 - 2 × 10.
      {"ﾄﾞﾝ付共板", "ﾄﾞﾝ付共板", None, None,
       {{1, 0, 30}, {1, 8, 0}, {1, 10, 5}, {3073, 280, 0}, {1, 10, -5}, {1, 8, 0}, {1, 0, -30}}},
      // ﾊｾﾞ抜き: notched by the socket cut sizes 2 and 3, run 300 - 2 × (2 + 3).
      {"ﾊｾﾞ抜き", "ﾊｾﾞ抜き", None, None,
       {{1, 8, 0}, {1, 0, 15}, {1, 2, 0}, {1, 3, 5}, {3073, 290, 0}, {1, 3, -5}, {1, 2, 0}, {1, 0, -15}, {1, 8, 0}}},
      // ﾊｾﾞ抜き with a port cut at the start: its first move becomes (FG0幅 / 2, 接合部カットH_0), the run
      // gives up FG0幅 / 2 and loses its start mark.
      {"ﾊｾﾞ抜き port start", "ﾊｾﾞ抜き", Port, None,
       {{4097, 10, 8}, {1, 2, 0}, {1, 3, 5}, {1025, 280, 0}, {1, 3, -5}, {1, 2, 0}, {1, 0, -15}, {1, 8, 0}}},
      // 差込S: as ﾊｾﾞ抜き without ears and port cuts.
      {"差込S", "差込S", None, None,
       {{1, 8, 0}, {1, 0, 15}, {1, 2, 0}, {1, 3, 5}, {3073, 290, 0}, {1, 3, -5}, {1, 2, 0}, {1, 0, -15}, {1, 8, 0}}},
      // 差込W: not notched, straight sides of flange + return 20.
      {"差込W", "差込W", None, None, {{1, 8, 0}, {1, 0, 20}, {3073, 300, 0}, {1, 0, -20}, {1, 8, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outline_Cnt = 1;
    const std::vector<Move> got = Edge(c.joint, c.cut1, c.cut2);
    EXPECT_EQ(got, c.want);
    // Every tab comes back to the plate, except the seamless port cut: its diagonal (10, 8) is half of the
    // V notch at a bend, whose other half the neighbouring face's tab cuts (see the next test).
    if (c.cut1 != Port || c.joint != "ﾊｾﾞ抜き") {
      EXPECT_EQ(Sum_Y(got), 0);
    }
    // Along the edge a tab spans the plate edge and, at each uncut corner, the seam allowance beside it
    // (the outline meets an uncut corner on the seam line, a cut one at the plate corner), so the plate's
    // contour closes whichever way its corners are cut. 内FG takes the last seam's allowance, 0 here.
    const double uncut = (c.cut1 == None ? 8.0 : 0.0) + (c.cut2 == None ? 8.0 : 0.0);
    EXPECT_EQ(Sum_X(got), 300 + (c.joint == "内FG" ? 0 : uncut));
  }
}

// A seamless end runs over several faces of one plate (a straight duct's plate taking two faces), and the
// port cut stands only at the bend between two of them: the face before it ends on the notch's falling
// diagonal, the face after it starts on the rising one. The two faces' tabs close together, and the V
// notch of FG0幅 stands on the bend at x = 8 + 300, as deep as 接合部カットH_0 (the flange at most).
TEST_F(Joint_Variants_Test, SeamlessPortCutIsAVNotchAtTheBendThatCloses) {
  struct Case {
    const char* what;
    double ha1, ha2, cut_h, apex_y;
  };
  const Case cases[] = {
      // Notched by 3 and 2: the notch falls 8 from the flange 15 (the return 5 is off before it).
      {"notched", 3, 2, 8, 15 - 8},
      // Not notched: the tab stands at flange + return 20 and the notch falls 8 from there.
      {"not notched", 0, 0, 8, 20 - 8},
      // A cut depth beyond the flange is the flange: the notch reaches the joint line.
      {"deep cut", 3, 2, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SetuKuti.差込ｶｯﾄ_Ha1 = c.ha1;
    SetuKuti.差込ｶｯﾄ_Ha2 = c.ha2;
    KeijoBetu_Set.接合部カットH_0 = c.cut_h;
    Outline_Cnt = 1;
    const std::vector<Move> before = Edge("ﾊｾﾞ抜き", None, Port);
    const std::vector<Move> after = Edge("ﾊｾﾞ抜き", Port, None);
    // The apex: where the first face's tab ends, on the bend.
    EXPECT_EQ(Sum_X(before), 8 + 300);
    EXPECT_EQ(Sum_Y(before), c.apex_y);
    // Both faces together: back on the joint line, the two faces and the two uncut corners' allowances.
    EXPECT_EQ(Sum_Y(before) + Sum_Y(after), 0);
    EXPECT_EQ(Sum_X(before) + Sum_X(after), 600 + 16);
    // The notch's two diagonals: half of FG0幅 20 across, as deep as the cut.
    const double depth = std::min(c.cut_h, 15.0);
    EXPECT_EQ(before.back(), (Move{4097, 10, -depth}));
    EXPECT_EQ(after.front(), (Move{4097, 10, depth}));
  }
}

// Ears on the seam side (full and half): at a square corner (corner value 0) a seam-cut side cannot take
// the sloped pattern and stands on its step; both steps of an edge rise as high as they come down, so the
// tab returns to the plate edge whatever the straight length of the end. The slope cut run 10 over the
// allowance 8 meets the cut line inside the allowance, and the straight 30 differs from the flange 15:
// a start step of straight + return would stand 15 above the end step.
TEST_F(Joint_Variants_Test, EaredSquareCornersComeBackToThePlate) {
  HazeCut_Table[1].勾配カット_ha1 = 10;
  SetuKuti.Wハゼミミ長さ_半分 = 6;
  const std::string Slope = Tuma_Cut_Slope;
  struct Case {
    int16_t mimi;
    const char* joint;
    std::string cut1, cut2;
  };
  const Case cases[] = {
      {2, "FG", Slope, Slope},     {2, "FG", Slope, None},       {2, "FG", None, Slope},
      {2, "FG", Square, Square},   {3, "FG", Square, Square},    {3, "FG", Slope, None},
      {2, "ﾐﾐ付共板", Slope, Slope}, {2, "ﾐﾐ付共板", None, Slope},  {2, "共板", Slope, Slope},
      {3, "共板", Square, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.joint) + " " + c.cut1 + " " + c.cut2 + " ears " + std::to_string(c.mimi));
    Mimi_Set[1] = c.mimi;
    Outline_Cnt = 1;
    const std::vector<Move> got = Edge(c.joint, c.cut1, c.cut2);
    EXPECT_EQ(Setu_Mimi, -1);
    EXPECT_EQ(Sum_Y(got), 0);
    const double uncut = (c.cut1 == None ? 8.0 : 0.0) + (c.cut2 == None ? 8.0 : 0.0);
    EXPECT_EQ(Sum_X(got), 300 + uncut);
  }
  // The FG step by hand: out to the seam line 8, the flange 15, back over the allowance, the return 5.
  Mimi_Set[1] = 2;
  Outline_Cnt = 1;
  EXPECT_EQ(Edge("FG", Slope, Slope),
            (std::vector<Move>{{1, -8, 0}, {1, 0, 15}, {1, 8, 0}, {1, 0, 5}, {3073, 300, 0}, {1, 0, -5}, {1, 8, 0},
                               {1, 0, -15}, {1, -8, 0}}));
}

TEST_F(Joint_Variants_Test, InnerCommonPlatePatterns) {
  Naikyou_Work.FG_Siro = 10;
  Naikyou_Work.Kaesi_Siro = 20;
  Naikyou_Work.Size1 = 3;
  Naikyou_Work.Size2 = 4;
  Naikyou_Work.Size3 = 5;
  Naikyou_Work.Size4 = 6;
  // Pattern 1: the return 20 folded through (5, 3), (6, 0), (0, 4) and the rest (9, 13); run 300 - 40.
  SetuKuti.内共板設定 = 1;
  std::vector<Move> got = Edge("内共板");
  EXPECT_EQ(got, (std::vector<Move>{{1, 8, 0}, {1, 0, 30}, {1, 5, 3}, {1, 6, 0}, {1, 0, 4}, {1, 9, 13}, {3073, 260, 0},
                                    {1, 9, -13}, {1, 0, -4}, {1, 6, 0}, {1, 5, -3}, {1, 0, -30}, {1, 8, 0}}));
  EXPECT_EQ(Sum_X(got), 316);  // the edge and its two allowances
  // Pattern 2: steps (3, 0), (0, 6), (4, 0), (0, 5); run 300 - 2 × (4 + 3).
  SetuKuti.内共板設定 = 2;
  Outline_Cnt = 1;
  got = Edge("内共板", None, Port);
  EXPECT_EQ(got, (std::vector<Move>{{1, 8, 0}, {1, 0, 30}, {1, 3, 0}, {1, 0, 6}, {1, 4, 0}, {1, 0, 5}, {2049, 286, 0},
                                    {1, 0, -5}, {1, 4, 0}, {1, 0, -6}, {1, 3, 0}, {1, 0, -30}}));
  // Ears: the slope run 30 - 10 - 4 = 16 over half ears of 7.
  SetuKuti.内共板設定 = 1;
  Mimi_Set[1] = 3;
  SetuKuti.Wハゼミミ長さ_半分 = 7;
  Outline_Cnt = 1;
  got = Edge("内共板", Square, Square);
  EXPECT_EQ((std::vector<Move>(got.begin(), got.begin() + 3)), (std::vector<Move>{{1, -7, 4}, {1, 0, 16}, {1, 7, 0}}));
  // Any other pattern: no moves, but the strip is still booked.
  SetuKuti.内共板設定 = 3;
  Outline_Cnt = 1;
  Heibei_Open = 0;
  EXPECT_TRUE(Edge("内共板").empty());
  EXPECT_GT(Heibei_Setu[Heibei_Index], 0);
}

TEST_F(Joint_Variants_Test, UncutFlangeSidesAndInnerCommonRisesFollowTheShapesFamilyRows) {
  Register_Shape_Families(MRX6_Catalogue());
  struct Case {
    const char* shape;
    std::vector<Move> want;
  };
  auto check = [](const Case& c, const std::string& joint) {
    SCOPED_TRACE(std::string(c.shape) + " " + joint);
    Tenkai_Shape = c.shape;
    Entered_Shape(Tenkai_Shape);
    Entered_Joint(1, joint);
    Outline_Cnt = 1;
    Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, None, 300);
    const std::vector<Move> got = Outline_From(1);
    EXPECT_EQ(got, c.want);
    // The tab comes back to the plate and spans the edge and both uncut corners' allowances.
    EXPECT_EQ(Sum_Y(got), 0);
    EXPECT_EQ(Sum_X(got), 316);
  };
  // 共板: a bent piece's flange stands 30 - 15 = 15 below the step over the allowance 8, margin and return
  // 20 above; a straight piece's runs the 20 straight up from the step. The straight ducts and pieces
  // develop without a straight length; the stub and the two-plate hopper keep theirs below the step.
  const std::vector<Move> stepped = {{1, 0, 15}, {1, 8, 0}, {1, 0, 20}, {3073, 300, 0}, {1, 0, -20}, {1, 8, 0}, {1, 0, -15}};
  const std::vector<Move> straight = {{1, 8, 0}, {1, 0, 20}, {3073, 300, 0}, {1, 0, -20}, {1, 8, 0}};
  for (const Case& c : {Case{"ｴﾙﾎﾞ", stepped}, Case{"T管両R", stepped}, Case{"定尺", straight},
                        Case{"勾配_直管", straight}, Case{"ﾎｯﾊﾟｰ2枚取り", straight}, Case{"器具短管内ﾋｮｯﾄｺ", straight}})
    check(c, "共板");
  // 内FG: the corner's own allowance 8 stands beside the flange 15 where the inner flange steps over it;
  // elsewhere the last seam's allowance, 0 here, which is not written and leaves the edge 16 short.
  const std::vector<Move> own = {{1, 8, 0}, {1, 0, 15}, {1, 5, 5}, {3073, 290, 0}, {1, 5, -5}, {1, 0, -15}, {1, 8, 0}};
  for (const Case& c : {Case{"可変ｴﾙﾎﾞ_半径", own}, Case{"勾配角度ｴﾙﾎﾞ_R", own}, Case{"T管Rﾃｰﾊﾟｰ", own}, Case{"短管", own}})
    check(c, "内FG");
  for (const char* shape : {"ｴﾙﾎﾞ", "T管", "ｸﾛｽ管両R"}) {
    SCOPED_TRACE(shape);
    Tenkai_Shape = shape;
    Entered_Shape(Tenkai_Shape);
    Outline_Cnt = 1;
    EXPECT_EQ(Edge("内FG"), (std::vector<Move>{{1, 0, 15}, {1, 5, 5}, {3073, 290, 0}, {1, 5, -5}, {1, 0, -15}}));
  }
  // 内共板 pattern 1: a straight duct's end rises by the pattern's flange margin 10 before the pattern's
  // folds (no straight length below it); a stub's end does not, and keeps its straight length 30.
  Naikyou_Work = {10, 20, 3, 4, 5, 6};
  SetuKuti.内共板設定 = 1;
  check({"勾配_短管", {{1, 8, 0}, {1, 0, 10}, {1, 5, 3}, {1, 6, 0}, {1, 0, 4}, {1, 9, 13}, {3073, 260, 0}, {1, 9, -13},
                      {1, 0, -4}, {1, 6, 0}, {1, 5, -3}, {1, 0, -10}, {1, 8, 0}}},
        "内共板");
  check({"器具短管内ﾋｮｯﾄｺ", {{1, 8, 0}, {1, 0, 30}, {1, 5, 3}, {1, 6, 0}, {1, 0, 4}, {1, 9, 13}, {3073, 260, 0},
                             {1, 9, -13}, {1, 0, -4}, {1, 6, 0}, {1, 5, -3}, {1, 0, -30}, {1, 8, 0}}},
        "内共板");
}

TEST_F(Joint_Variants_Test, KdNotchRows) {
  // L 300: half-run h = 150 - 10 - 25 = 115, 2 whole pitches of 50 and 15 over (not below the least 15):
  // 7 notch positions, end pieces of 15, 6 V notches 10 wide and 5 deep at the pitch 50.
  int32_t n = 0;
  double e = 0;
  Kizami_Layout(300, n, e);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(e, 15);
  std::vector<Move> got = Edge("KD共板");
  std::vector<Move> want = {{1, 0, 30}, {1, 8, 0}, {1, 10, 5}, {2049, 10, 0}, {1, 5, -5}};
  for (int j = 2; j <= 6; ++j) {
    want.push_back({1, 5, 5});
    want.push_back({1, 40, 0});
    want.push_back({1, 5, -5});
  }
  want.insert(want.end(), {{1, 5, 5}, {1025, 10, 0}, {1, 10, -5}, {1, 8, 0}, {1, 0, -30}});
  EXPECT_EQ(got, want);
  EXPECT_EQ(Sum_X(got), 316);
  // L 80: h = 5, remainder 5 below 15, so no notch: one run of 80 - 2 × 10.
  Kizami_Layout(80, n, e);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(e, 80);
  // L 40: the half-run is negative; one straight run of what is left, with both marks.
  Outline_Cnt = 1;
  got = Edge("KDFG", None, None, 40);
  EXPECT_EQ(got, (std::vector<Move>{{1, 0, 30}, {1, 8, 0}, {1, 10, 5}, {3073, 20, 0}, {1, 10, -5}, {1, 8, 0}, {1, 0, -30}}));
  EXPECT_EQ(Sum_X(got), 56);
  Outline_Cnt = 1;
  got = Edge("KDFG", None, Port, 40);
  EXPECT_EQ(got[3], (Move{2049, 20, 0}));
}

// An inner-seam edge whose corner at one end is the inner seam (allowance 5) and at the other the seam
// (8): an inner flange steps over the allowance of each corner's own seam, as the other joints of the edge
// do, so the plate closes whatever the two seams' allowances; it stepped over the last seam laid at both.
TEST_F(Joint_Variants_Test, InnerFlangeOnAnInnerSeamEdgeStepsOverEachCornersOwnAllowance) {
  UchiHazeSiro_S = 5;
  for (const bool inner_first : {true, false}) {
    SCOPED_TRACE(inner_first ? "inner seam at the start" : "inner seam at the end");
    Outline_Cnt = 1;
    Entered_Joint(1, "内FG");
    const double from = Outline_Cnt;
    Setu_Edge_Uchi(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, None, 300, inner_first ? -1 : 0, inner_first ? 0 : -1);
    const std::vector<Move> got = Outline_From(from);
    EXPECT_NEAR(Sum_X(got), 300 + 5 + 8, 1e-9);
    EXPECT_NEAR(Sum_Y(got), 0, 1e-9);
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got.front(), (Move{1, inner_first ? 5.0 : 8.0, 0}));
    EXPECT_EQ(got.back(), (Move{1, inner_first ? 8.0 : 5.0, 0}));
  }
}

TEST_F(Joint_Variants_Test, KdNotchedRunIsAsLongAsItsEdgeAtAnyLength) {
  // The flange runs the edge between its two seam allowances of 8 whatever the length: an edge whose
  // half-run ends in a half (301: h 115.5; 401: h 165.5) or lies just above or below a whole pitch
  // (h 99.6 rounds to two pitches and nothing over; h 50.25 leaves less than the least 15) is laid as
  // long as the edge, with a V notch 10 wide and 5 deep between each two notch positions.
  struct Case {
    double length;
    int32_t notches;
    double end_piece;
  };
  // A long edge's notches fill more of the edge's move list than the short joints do: 6,363 and 20,001.
  const Case cases[] = {{300, 7, 15}, {301, 7, 15.5}, {401, 9, 15.5}, {403, 9, 16.5}, {405, 9, 17.5},
                        {400, 9, 15},  {269.2, 5, 49.6}, {170.5, 3, 50.25}, {81, 1, 81}, {6363, 127, 46.5},
                        {20001, 401, 15.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    int32_t n = 0;
    double e = 0;
    Kizami_Layout(c.length, n, e);
    EXPECT_EQ(n, c.notches);
    EXPECT_NEAR(e, c.end_piece, 1e-9);
    Outline_Cnt = 1;
    const std::vector<Move> got = Edge("KD共板", None, None, c.length);
    EXPECT_NEAR(Sum_X(got), c.length + 2 * 8, 1e-9);
    EXPECT_NEAR(Sum_Y(got), 0, 1e-9);
    int downs = 0;
    for (const Move& m : got)
      if (std::abs(m.dy + 5) < 1e-9 && std::abs(m.dx - 5) < 1e-9) ++downs;
    EXPECT_EQ(downs, std::max(n - 1, 0));
  }
}

TEST_F(Joint_Variants_Test, ButtJointsOnStraightDucts) {
  // On a straight duct the butt cut is a whole millimetre: 10.5 rounds to even 10.
  Tenkai_Shape = "定尺";
  SetuKuti.ﾄﾞﾝ付カット幅 = 10.5;
  std::vector<Move> got = Edge("ﾄﾞﾝ付FG");
  EXPECT_EQ(got, (std::vector<Move>{{1, 0, 15}, {1, 8, 0}, {1, 10, 5}, {3073, 280, 0}, {1, 10, -5}, {1, 8, 0}, {1, 0, -15}}));
  // Port cuts without a return take the depth of the zero-return V notch.
  FG_Siro[1].FG_Kaesi = 0;
  HazeCut_Table[1].Vノッチハゼ0_ha2 = 3;
  SetuKuti.ﾄﾞﾝ付カット幅 = 10;
  Outline_Cnt = 1;
  got = Edge("ﾄﾞﾝ付共板", Port, Port);
  EXPECT_EQ(got, (std::vector<Move>{{1, 10, 3}, {1025, 280, 0}, {1, 10, -3}}));
  // A fractional butt cut width (10.4, a whole 10): the faces on either side of a bend (port cut between
  // them) cut their V notch with the same width as their runs give up, so the notch's apex stands on the
  // bend at 8 + 300 and the two faces span 2 × 300 and the two corner allowances.
  FG_Siro[1].FG_Kaesi = 5;
  SetuKuti.ﾄﾞﾝ付カット幅 = 10.4;
  Outline_Cnt = 1;
  const std::vector<Move> before = Edge("ﾄﾞﾝ付FG", None, Port);
  const std::vector<Move> after = Edge("ﾄﾞﾝ付FG", Port, None);
  EXPECT_EQ(Sum_X(before), 8 + 300);
  EXPECT_EQ(Sum_Y(before), 15);
  EXPECT_EQ(Sum_X(before) + Sum_X(after), 600 + 16);
  EXPECT_EQ(Sum_Y(before) + Sum_Y(after), 0);
  EXPECT_EQ(before.back(), (Move{1, 10, -5}));
}

TEST_F(Joint_Variants_Test, ButtJointEarsAndHalfEars) {
  // Ears on a butt joint: flange 15 - 4 = 11 above 10; the ear slopes over the allowance by the slope cut.
  Mimi_Set[1] = 2;
  std::vector<Move> got = Edge("ﾄﾞﾝ付共板", Square, Square);
  EXPECT_EQ(got, (std::vector<Move>{{1, -8, 4}, {1, 0, 11}, {1, 8, 0}, {1, 10, 5}, {3073, 280, 0}, {1, 10, -5},
                                    {1, 8, 0}, {1, 0, -11}, {1, -8, -4}}));
  EXPECT_EQ(Sum_X(got), 300);
  Mimi_Set[1] = 3;
  SetuKuti.Wハゼミミ長さ_半分 = 6;
  Outline_Cnt = 1;
  got = Edge("ﾄﾞﾝ付共板", Square, Square);
  EXPECT_EQ(got.front(), (Move{1, -6, 4}));
  EXPECT_EQ(got.back(), (Move{1, -6, -4}));
  // A corner steeper than 30 degrees takes no ears.
  Entered_Joint(1, "ﾄﾞﾝ付共板");
  Outline_Cnt = 1;
  Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 31, 0, Square, Square, 300);
  EXPECT_EQ(Setu_Mimi, 0);
}

TEST_F(Joint_Variants_Test, MetzReturnMovesToItsSetBackForTheRun) {
  FG_Siro[1].FG_Kaesi = -6;
  std::vector<Move> got = Edge("ﾒｯﾂ");
  // The set-back -6 leaves a flange of 15 - 6 = 9 and no return above the step.
  EXPECT_EQ(got, (std::vector<Move>{{1, 0, 9}, {1, 8, 0}, {3073, 300, 0}, {1, 8, 0}, {1, 0, -9}}));
  EXPECT_EQ(Metz_Siro[1], -6);
  EXPECT_EQ(FG_Siro[1].FG_Kaesi, 0);
}

TEST_F(Joint_Variants_Test, TurningCancellingAndRecords) {
  // An edge pointing along -x (180): each local move (dx, dy) becomes (-dy, dx).
  Entered_Joint(1, "FG");
  Setu_Edge(180, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, Square, Square, 300);
  EXPECT_EQ(Outline_From(1), (std::vector<Move>{{1, 0, -8}, {1, -15, 0}, {1, 0, 8}, {1, -5, 0}, {3073, 0, 300},
                                                {1, 5, 0}, {1, 0, 8}, {1, 15, 0}, {1, 0, -8}}));
  // A tab that starts straight back up the last outline move (a seam strip's square drop of 8 to the
  // plate corner, then the tab standing out 8 to the seam line) removes both in Setu_Edge...
  Outline_Cnt = 1;
  Outline_Add(0, 8, 0);
  Setu_Edge(180, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, Square, Square, 300);
  EXPECT_EQ(Outline_From(1).front(), (Move{1, -15, 0}));
  // ...and keeps both in Setu_Edge_Uchi.
  Outline_Cnt = 1;
  Outline_Add(0, 8, 0);
  Setu_Edge_Uchi(180, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, Square, Square, 300, 0, 0);
  EXPECT_EQ(Outline_From(1)[1], (Move{1, 0, -8}));

  // End-1 records: one per run of moves; the allowance stays where a corner is not seam-cut.
  Reset_Development_And_Entry_State();
  SetUp();
  Entered_Joint(1, "FG");
  Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, Square, 300);
  EXPECT_EQ(Setu_SiroRec_Cnt, 1);
  Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, Square, Port, 300);
  EXPECT_EQ(Setu_SiroRec_Cnt, 1);
  EXPECT_EQ(Setu_SiroRec[1].Start, 0);
  EXPECT_EQ(Setu_SiroRec[1].End, 8);
  for (int run = 2; run <= 8; ++run) {
    Kei_Line(0, 0);
    Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, None, 300);
    EXPECT_EQ(Setu_SiroRec_Cnt, run);
  }
  Kei_Line(0, 0);
  EXPECT_THROW(Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, None, 300), Tenkai_Error);
  EXPECT_THROW(Setu_Edge(90, 5, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, None, 300), Tenkai_Error);
}

TEST_F(Joint_Variants_Test, EdgeSetUpAndFaults) {
  // Inner seams: the inner allowance at the inner corner, the outer one for the seam itself.
  Entered_Joint(1, "FG");
  Setu_Edge_Uchi(90, 1, "ﾊｾﾞﾀﾞﾌﾞﾙ", 0, 0, None, None, 300, -1, 0);
  EXPECT_EQ(Setu_SiroStart, 6);
  EXPECT_EQ(Setu_SiroEnd, 10);
  EXPECT_EQ(Setu_Siro, 10);
  // An unknown seam text keeps the previous edge's seam values.
  Setu_Edge(90, 1, "?", 0, 0, None, None, 300);
  EXPECT_EQ(Setu_Siro, 10);
  EXPECT_EQ(Setu_HazeNo, 2);
  // The split hoppers switch the ears off for the rest of the run.
  Mimi_Set = {0, 2, 3};
  Tenkai_Shape = "ﾎｯﾊﾟｰﾂﾏ分割";
  Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, None, 300);
  EXPECT_EQ(Mimi_Set[1], 1);
  EXPECT_EQ(Mimi_Set[2], 1);
  // A seam-cut corner of 90 degrees cannot be cut.
  Tenkai_Shape = "エルボ";
  Entered_Joint(1, "共板");
  EXPECT_THROW(Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 90, 0, Square, Square, 300), Tenkai_Error);
}

// The seam cut's slope is each edge's own: atan(allowance / ha1) of its seam's row, after a seam of the
// other kind and after the settings changed; a cut of no run (ha1 0) stands upright.
TEST_F(Joint_Variants_Test, EachEdgeTakesTheSlopeOfItsSeamAndTheSettingsNow) {
  Entered_Joint(1, "共板");
  struct Case {
    const char* seam;
    double ha1_single, ha1_double;
    double slope;  // radians
  };
  const Case cases[] = {
      {"ﾊｾﾞｼﾝｸﾞﾙ", 4, 4, std::atan(8.0 / 4)},   {"ﾊｾﾞﾀﾞﾌﾞﾙ", 4, 4, std::atan(10.0 / 4)},
      {"ﾊｾﾞｼﾝｸﾞﾙ", 4, 4, std::atan(8.0 / 4)},   {"ﾊｾﾞｼﾝｸﾞﾙ", 8, 4, std::atan(8.0 / 8)},
      {"ﾊｾﾞﾀﾞﾌﾞﾙ", 8, 20, std::atan(10.0 / 20)}, {"ﾊｾﾞｼﾝｸﾞﾙ", 0, 20, std::acos(0.0)},
      {"ﾊｾﾞｼﾝｸﾞﾙ", 4, 20, std::atan(8.0 / 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seam) + " " + std::to_string(c.ha1_single) + " " + std::to_string(c.ha1_double));
    HazeCut_Table[1].勾配カット_ha1 = c.ha1_single;
    HazeCut_Table[2].勾配カット_ha1 = c.ha1_double;
    Setu_Edge(90, 1, c.seam, 0, 0, None, None, 300);
    EXPECT_NEAR(Setu_SlopeRad, c.slope, 1e-12);
  }
}

TEST_F(Joint_Variants_Test, EachEdgeKindTakesTheShapesStraightLengthAndButtForm) {
  // A ﾄﾞﾝ付FG end with uncut corners on each kind of connection edge. The tab rises by the straight length
  // 30 (none where the shape's edges lay none) and the return 5 of the butt cut; the straight ducts' own
  // form rises by the flange 15 and the return instead. So the tab stands 35, 5 or 20 high.
  enum Kind { Plain, Inner, Hopper };
  auto edge = [](Kind kind) {
    Outline_Cnt = 1;
    Entered_Joint(1, "ﾄﾞﾝ付FG");
    switch (kind) {
      case Plain: Setu_Edge(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, None, 300); break;
      case Inner: Setu_Edge_Uchi(90, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, None, None, 300, 0, 0); break;
      case Hopper:
        Setu_Edge_Hopper({.angle = 90, .end = 1, .seam1 = "ﾊｾﾞｼﾝｸﾞﾙ", .seam2 = "ﾊｾﾞｼﾝｸﾞﾙ", .cut1 = None,
                          .cut2 = None, .length = 300});
        break;
    }
    return Outline_From(1);
  };
  auto height = [](const std::vector<Move>& moves) {
    double y = 0, top = 0;
    for (const Move& m : moves) top = std::max(top, y += m.dy);
    return top;
  };
  struct Case {
    const char* shape;
    double plain, inner, hopper;
  };
  const Case cases[] = {
      {"ｴﾙﾎﾞ", 35, 35, 35},
      {"定尺", 20, 20, 5},  // the hoppers' edges have no straight-duct butt form
      {"短管", 20, 20, 5},
      {"勾配_短管", 20, 35, 35},
      {"勾配_直管", 5, 35, 35},
      {"BL6面ﾎﾞｯｸｽ分割", 5, 35, 5},
  };
  for (const Case& c : cases) {
    Tenkai_Shape = c.shape;
    Entered_Shape(Tenkai_Shape);
    for (const auto& [kind, want] : {std::pair{Plain, c.plain}, std::pair{Inner, c.inner}, std::pair{Hopper, c.hopper}}) {
      SCOPED_TRACE(std::string(c.shape) + " edge kind " + std::to_string(kind));
      TyokuSun_W1 = 30;
      const std::vector<Move> got = edge(kind);
      EXPECT_EQ(height(got), want);
      // The tab comes back down to the plate; the plain and inner-seam edges span the edge and the two
      // corner allowances 8.
      EXPECT_EQ(Sum_Y(got), 0);
      if (kind != Hopper) EXPECT_EQ(Sum_X(got), 316);
    }
  }

  // The split hoppers' plain and hopper edges switch the item's ears off for the rest of the run; an
  // inner-seam edge leaves them, as it does on any other shape.
  for (const char* shape : {"ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割", "ﾎｯﾊﾟｰ"}) {
    Tenkai_Shape = shape;
    Entered_Shape(Tenkai_Shape);
    const bool split = std::string(shape) != "ﾎｯﾊﾟｰ";
    for (Kind kind : {Plain, Inner, Hopper}) {
      SCOPED_TRACE(std::string(shape) + " edge kind " + std::to_string(kind));
      Mimi_Set = {0, 2, 3};
      edge(kind);
      const bool off = split && kind != Inner;
      EXPECT_EQ(Mimi_Set[1], off ? 1 : 2);
      EXPECT_EQ(Mimi_Set[2], off ? 1 : 3);
    }
  }
}

TEST_F(Joint_Variants_Test, StripAreasAreBooked) {
  // The strip 300 × return 5 = 0.0015 m²; the ears 15 × 2 × 8 = 0.00024 m² on a 共板 end with ears.
  Mimi_Set[1] = 2;
  TyokuSun_W1 = 40;  // flange 40 - 15 = 25 carries ears
  Edge("共板");
  EXPECT_NEAR(Heibei_Setu[Heibei_Index], 0.0015, 1e-12);
  EXPECT_NEAR(Heibei_Haze[Heibei_Index], 0.00024, 1e-12);
}

}  // namespace
}  // namespace mrx6
