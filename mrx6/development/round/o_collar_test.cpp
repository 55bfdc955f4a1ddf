// 丸Oｶﾗｰ against values worked out by hand from its sizes and against what a shop trusts: the collar's
// developed round edge as long as the round duct's girth, its oval edge as long as the oval's, every
// generator of the oblique half the same vector, the halves' areas adding up to the one plate and the
// split strips, the flange opening inside its plate, every contour closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/reducing_fixture.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/round/wot.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_ocollar_test {
namespace {

using namespace reducing_test;

constexpr double W1 = 250, F1 = 150, C1 = 100;
const double G = PI * W1, h = PI * W1 / 2;

// The contours of a stream, each from its 4 or 5 and its start point to the next start or the end. In the
// rib list a move is a 4 as well: there only the 4 after a plate's 99 starts a block.
struct Contour {
  double code = 0;
  Pt2 start{};
  std::vector<Pt2> moves;
  std::vector<double> flags;
  Pt2 End() const {
    Pt2 p = start;
    for (const Pt2& m : moves) p.x += m.x, p.y += m.y;
    return p;
  }
  double Length(std::size_t from, std::size_t to) const {
    double l = 0;
    for (std::size_t i = from; i < to; ++i) l += std::hypot(moves[i].x, moves[i].y);
    return l;
  }
};
std::vector<Contour> Contours(const Entries& s, bool rib = false) {
  std::vector<Contour> out;
  for (std::size_t i = 0; i < s.size();) {
    const bool starts = s[i] == Op::Opening_Start || (s[i] == Op::Start_Point && (!rib || (i > 0 && s[i - 1] == Op::Piece_Start)));
    if (s[i] == Op::Piece_Start || s[i] == Op::Piece_End || s[i] == Op::Kei_Piece_End) {
      ++i;
      continue;
    }
    if (starts) {
      out.push_back({s[i], {s[i + 1], s[i + 2]}, {}, {}});
    } else {
      out.back().moves.push_back({s[i + 1], s[i + 2]});
      out.back().flags.push_back(s[i]);
    }
    i += 3;
  }
  return out;
}
void Expect_Pt(Pt2 got, Pt2 want, double tol = 1.5e-3) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}
class OCollar_Test : public Reducing_Test {
 protected:
  void SetUp() override {
    Reducing_Test::SetUp();
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 16;
    Shape("丸Oｶﾗｰ");
    Maru_Duct = {};
    Install_Catalogue();
    // The shop's collar: J 7, T 19, U_S 13, U_W 17, J_W 11; V 37 × 41 at every corner.
    Allowances(7, 11, 13, 17);
    Maru_Haze_TY = 19;
    Corners(1, {0, 43, 53, 61, 71});
    Maru_Cut.オーバル板取りパターン = 1;
  }
  static void Corners(int16_t p, std::array<int16_t, 5> widths) {
    for (std::size_t s = 1; s <= 4; ++s) {
      Maru_RCut[s].カットパターン = p;
      Maru_RCut[s].Vカット_W = 37, Maru_RCut[s].Vカット_H = 41;
      Maru_RCut[s].コーナーカットW = {0, widths[s], 0};
      Maru_RCut[s].上限サイズ = {0, 350, 99999};
    }
  }
  // W1 250 to an oval 100 longer over 150, on a flange plate 350 × 450 with 50 all round.
  void Item(double S1 = 0, double C2 = 50) {
    Part_Block = {};
    Part_Block[Sym::W1] = W1, Part_Block[Sym::F1] = F1, Part_Block[Sym::C1] = C1, Part_Block[Sym::S1] = S1;
    Part_Block[Sym::C2] = C2, Part_Block[Sym::C3] = 50, Part_Block[Sym::C4] = 50, Part_Block[Sym::C5] = 50;
    Part_Block[Sym::L1] = C1 + W1 + C2 + 50, Part_Block[Sym::L2] = W1 + 100;
  }
  void Develop() {
    Lists_Clear();
    Entered_Sizes = Part_Block;
    Tenkai_MaruOCollar(Part_View);
  }
  void Run() {
    Entered_Sizes = Part_Block;
    Shape("丸Oｶﾗｰ");
    Tenkai_Call_Item();
  }
  static std::vector<Contour> Outline() { return Contours(Stream(Outline_List, Outline_Cnt)); }
  static std::vector<Contour> Kei() { return Contours(Stream(Kei_List, Kei_Cnt)); }
  static std::vector<Contour> Rib() { return Contours(Stream(Rib_List, Rib_Cnt), true); }
};

TEST_F(OCollar_Test, TheFlangePlateAndItsOpening) {
  Maru_Duct.T管開口補正ｻｲｽﾞ = 23;
  Item();
  Develop();
  const std::vector<Contour> o = Outline();
  ASSERT_GE(o.size(), 3u);
  const Contour& hole = o[0];
  ASSERT_EQ(hole.code, Op::Opening_Start);
  Expect_Pt(hole.start, {50, 175}, 1e-9);
  ASSERT_EQ(hole.moves.size(), 2 + 16u);
  Expect_Pt(hole.moves[0], {0, 100}, 1e-9);
  Expect_Pt(hole.moves[1], {136.5 - 136.5 * std::cos(22.5 * Deg), 136.5 * std::sin(22.5 * Deg)});
  Expect_Pt(hole.moves[1], {10.390, 52.236});
  EXPECT_EQ(hole.flags[1], 257); EXPECT_EQ(hole.flags[8], 513); EXPECT_EQ(hole.flags[10], 257); EXPECT_EQ(hole.flags[17], 513);
  // Its extremes: 273 wide (W1 + K), 373 long (W1 + K + C1), inside the 373 × 473 plate.
  double x = 50, y = 175, lo = y, hi = y, left = x, right = x;
  for (const Pt2& m : hole.moves) {
    x += m.x, y += m.y;
    lo = std::min(lo, y), hi = std::max(hi, y), left = std::min(left, x), right = std::max(right, x);
  }
  EXPECT_NEAR(x, 50, 1e-9); EXPECT_NEAR(y, 175, 1e-9);
  EXPECT_NEAR(lo, 38.5, 1e-9); EXPECT_NEAR(hi, 411.5, 1e-9); EXPECT_NEAR(left, 50, 1e-9); EXPECT_NEAR(right, 323, 1e-9);
  const Contour& plate = o[1];
  Expect_Pt(plate.start, {0, 0}, 0);
  ASSERT_EQ(plate.moves.size(), 4u);
  Expect_Pt(plate.moves[0], {0, 473}, 0), Expect_Pt(plate.moves[1], {373, 0}, 0);
  EXPECT_EQ(plate.flags[0], 3073); EXPECT_EQ(plate.flags[1], 1); EXPECT_EQ(plate.flags[2], 3073);
  EXPECT_GT(lo, 0); EXPECT_LT(hi, 473); EXPECT_GT(left, 0); EXPECT_LT(right, 373);
  EXPECT_NEAR(Kind_Now[9], 0.1575, 1e-12);

  // Without the correction the opening keeps 50 clear of both ends.
  Maru_Duct.T管開口補正ｻｲｽﾞ = 0;
  Develop();
  EXPECT_NEAR(Outline()[0].moves[1].y, 125 * std::sin(22.5 * Deg), 1e-9);
  EXPECT_NEAR(Outline()[1].moves[0].y, 450, 1e-9);
}

TEST_F(OCollar_Test, TheOnePlateCollarByTheShopsChecks) {
  Item();
  Develop();
  const std::vector<Contour> k = Kei();
  ASSERT_EQ(k.size(), 2u);  // the flange's empty block, the collar
  const Contour& f = k[1];
  const std::size_t n = 4;
  ASSERT_EQ(f.moves.size(), 4 * n + 4);
  Expect_Pt(f.start, {0, 42.049});
  Expect_Pt(f.moves[0], {100, 150});
  EXPECT_NEAR(f.End().x, f.start.x, 1e-9); EXPECT_NEAR(f.End().y, f.start.y, 1e-9);
  // The round edge is the duct's girth, the oval edge the oval's.
  EXPECT_NEAR(f.Length(1, 2 * n + 2), G, 1e-9);
  EXPECT_NEAR(f.Length(2 * n + 3, 4 * n + 4), G + 2 * C1, 1e-9);
  // The corner points: the W side's round points B_i and oval points C_i; each generator B_i - C_i is
  // the oblique half cylinder's (-C1, F1), the seam generator exactly.
  std::vector<Pt2> pts{f.start};
  for (const Pt2& m : f.moves) pts.push_back({pts.back().x + m.x, pts.back().y + m.y});
  for (std::size_t i = 0; i <= n; ++i) {
    const Pt2 B = pts[n + 2 + i], C = pts[3 * n + 3 - i];
    EXPECT_NEAR(B.x - C.x, -C1, 0.05) << i;
    EXPECT_NEAR(B.y - C.y, F1, 0.05) << i;
    EXPECT_NEAR(Dist(B, C), std::hypot(C1, F1), 0.02) << i;
  }
  EXPECT_NEAR(std::hypot(C1, F1), 180.278, 1e-3);

  const std::vector<Contour> o = Outline();
  ASSERT_EQ(o.size(), 3u);
  const Contour& c = o[2];
  Expect_Pt(c.start, {-22.275, 32.073});
  Expect_Pt(c.moves[0], {114.593, 171.889});
  EXPECT_EQ(c.flags[0], 3073);
  EXPECT_NEAR(c.End().x, c.start.x, 1e-9); EXPECT_NEAR(c.End().y, c.start.y, 1e-9);
  // The straight side's top between its two V notches.
  const std::size_t top = 1 + 3 + n + 2;
  Expect_Pt(c.moves[top], {h - 74, 0}, 1e-9);
  EXPECT_NEAR(h - 74, 318.699, 1e-3);
  // The W edge: after the W round chain and its three V-cut moves.
  const std::size_t w = top + 3 + n + 3;
  Expect_Pt(c.moves[w], {114.616, -171.924});
  EXPECT_EQ(c.flags[w], 3073);
  EXPECT_NEAR(Kind_Now[10], 0.169471, 1e-6);
}

TEST_F(OCollar_Test, CornerCutsPlainCornersAndNoSingleAllowance) {
  Item();
  Corners(2, {0, 43, 53, 61, 71});
  Develop();
  Contour c = Outline()[2];
  Expect_Pt(c.start, {7.125, 76.171});
  Expect_Pt(c.moves[0], {61.341, 92.012});
  Expect_Pt(c.moves[1], {35.439, 29.723});
  EXPECT_NEAR(c.End().x, c.start.x, 1e-9); EXPECT_NEAR(c.End().y, c.start.y, 1e-9);
  const double cut_area = Kind_Now[10];
  for (int16_t p : {0, 3}) {
    Corners(p, {0, 43, 53, 61, 71});
    Develop();
    c = Outline()[2];
    Expect_Pt(c.moves[1], {11.587, -6.055});
    EXPECT_NEAR(c.End().x, c.start.x, 1e-9); EXPECT_NEAR(c.End().y, c.start.y, 1e-9);
    // The area is counted with plain corners whatever the treatment.
    EXPECT_NEAR(Kind_Now[10], cut_area, 1e-12);
  }
  Corners(2, {0, 43, 53, 61, 71});
  Allowances(7, 11, 0, 17);
  Develop();
  c = Outline()[2];
  Expect_Pt(c.start, {-10.611, 26.132});
  EXPECT_NEAR(c.End().x, c.start.x, 1e-9); EXPECT_NEAR(c.End().y, c.start.y, 1e-9);
  // The S edge runs straight to the round end's allowance: along the seam generator (-C1, F1).
  EXPECT_NEAR(c.moves[0].x * F1 - c.moves[0].y * C1, 0, 0.05);
}

TEST_F(OCollar_Test, TwoHalvesAddUpToTheOnePlateAndTheSplitStrips) {
  Item();
  Develop();
  const double one = Kind_Now[10];
  Maru_Cut.オーバル板取りパターン = 2;
  Develop();
  const std::vector<Contour> o = Outline();
  ASSERT_EQ(o.size(), 4u);
  const Contour &A = o[2], &B = o[3];
  // Half A's split edge at C_n.x + U_S.
  Pt2 p = A.start;
  bool found = false;
  for (std::size_t i = 0; i < A.moves.size(); ++i) {
    if (A.flags[i] == 3073 && A.moves[i].x == 0) {
      Expect_Pt(A.moves[i], {0, -176}, 1e-9);
      EXPECT_NEAR(p.x, 498.039, 1e-3);
      found = true;
    }
    p.x += A.moves[i].x, p.y += A.moves[i].y;
  }
  EXPECT_TRUE(found);
  Expect_Pt(B.start, {0, 0}, 0);
  Expect_Pt(B.moves[0], {0, 176}, 1e-9);
  for (const Contour* c : {&A, &B}) {
    EXPECT_NEAR(c->End().x, c->start.x, 1e-9);
    EXPECT_NEAR(c->End().y, c->start.y, 1e-9);
  }
  EXPECT_NEAR(Kind_Now[10], 0.086610, 1e-6);
  EXPECT_NEAR(Kind_Now[11], 0.088141, 1e-6);
  EXPECT_NEAR(Kind_Now[10] + Kind_Now[11], one + (13 + 17) * (7 + F1 + 19) / 1e6, 1e-9);
  EXPECT_NEAR((13 + 17) * (7 + F1 + 19) / 1e6, 0.005280, 1e-12);
  EXPECT_EQ(Maru_M.OV.Plate_Area_Idx, 3);

  // Any other plate taking: the flange plate alone.
  Maru_Cut.オーバル板取りパターン = 3;
  Develop();
  EXPECT_EQ(Outline().size(), 2u);
  EXPECT_EQ(Kind_Now[10], 0);
}

TEST_F(OCollar_Test, MarkingLinesBySetting) {
  Item();
  Maru_Marking_Mode = 3;
  Develop();
  // One plate: the S seam drawn upward and the W seam downward, nothing else.
  std::vector<Contour> r = Rib();
  ASSERT_EQ(r.size(), 2u);
  ASSERT_EQ(r[1].moves.size(), 3u);
  Expect_Pt(r[1].moves[0], {100, 150}, 0.01), Expect_Pt(r[1].moves[2], {100, -150}, 0.01);
  EXPECT_EQ(r[1].flags[0], 10); EXPECT_EQ(r[1].flags[1], 4); EXPECT_EQ(r[1].flags[2], 10);

  // Half B without its double allowance has no seam to mark: no line on it.
  Maru_Cut.オーバル板取りパターン = 2;
  Allowances(7, 11, 13, 0);
  Develop();
  r = Rib();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_TRUE(r[2].moves.empty());
  Expect_Pt(r[2].start, {0, 19}, 0);

  // Marking 1: the triangles' slanted edges and the straight side's ends, from the S junction.
  Maru_Cut.オーバル板取りパターン = 1;
  Maru_Marking_Mode = 1;
  Develop();
  r = Rib();
  ASSERT_EQ(r[1].moves.size(), 8u);
  EXPECT_NEAR(r[1].start.y + r[1].moves[0].y, F1, 1e-9);
  Expect_Pt(r[1].moves[1], {-C1, -F1}, 0), Expect_Pt(r[1].moves[5], {0, -F1}, 0), Expect_Pt(r[1].moves[7], {-C1, F1}, 0);
}

TEST_F(OCollar_Test, ThePipeItsAreaAndItsSeamLines) {
  Item(110);
  Maru_Cut.重ねシロハゼカットパターン = 1;
  Maru_Cut.重ねシロVカット_W = 3, Maru_Cut.重ねシロVカット_H = 5;
  Maru_Marking_Mode = 0;
  Develop();
  const std::vector<Contour> o = Outline();
  ASSERT_EQ(o.size(), 4u);
  const Contour& p = o[3];
  Expect_Pt(p.start, {0, 0}, 0);
  const std::vector<Pt2> want{{0, 121}, {10, 0}, {3, -5}, {0, 5}, {G, 0}, {0, -5}, {3, 5}, {14, 0},
                              {0, -121}, {-14, 0}, {-3, 5}, {0, -5}, {-G, 0}, {0, 5}, {-3, -5}, {-10, 0}};
  ASSERT_EQ(p.moves.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) Expect_Pt(p.moves[i], want[i], 1e-9);
  EXPECT_EQ(p.flags[0], 3073); EXPECT_EQ(p.flags[8], 3073);
  // The plate's own height: the pipe and its joint allowance.
  EXPECT_NEAR(Kind_Now[11], (G + 30) * 121 / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.098663, 1e-6);
  EXPECT_EQ(Maru_M.OV.Plate_Area_Idx, 3);
  // No seam lines unless the marking setting asks for them.
  std::vector<Contour> r = Rib();
  EXPECT_TRUE(r.back().moves.empty());
  Maru_Marking_Mode = 2;
  Develop();
  r = Rib();
  ASSERT_EQ(r.back().moves.size(), 3u);
  Expect_Pt(r.back().moves[0], {0, 121}, 1e-9), Expect_Pt(r.back().moves[2], {0, -121}, 1e-9);
}

TEST_F(OCollar_Test, RefusedSizesSayWhy) {
  struct Case {
    double C1, C2, K;
    int divisions;
    Tenkai_Msg id;
  } cases[] = {
      {100, 10, 23, 16, Tenkai_Msg::Maru_Flange_Margin},  // the opening reaches the lower edge
      {100, 11.5, 23, 16, Tenkai_Msg::Maru_Flange_Margin},
      {0, 50, 0, 16, Tenkai_Msg::Maru_No_Layout},  // no straight sides
      {100, 50, 0, 4, Tenkai_Msg::Maru_No_Layout},  // one division per quarter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.C2);
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = c.divisions;
    Maru_Duct.T管開口補正ｻｲｽﾞ = c.K;
    Item(0, c.C2);
    Part_Block[Sym::C1] = c.C1;
    try {
      Develop();
      ADD_FAILURE() << "developed";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), c.id);
    }
    EXPECT_EQ(Outline_Cnt, 0);
  }
  // Just clear of the edge it develops.
  for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 16;
  Maru_Duct.T管開口補正ｻｲｽﾞ = 23;
  Item(0, 12);
  EXPECT_NO_THROW(Develop());
}

TEST_F(OCollar_Test, ThroughTheRunWithItsMarks) {
  Maru_Duct.T管開口補正ｻｲｽﾞ = 23;
  struct Case {
    int16_t pattern;
    double S1;
    int plates;
    const char* png;
  } cases[] = {{1, 110, 3, "maru_ocollar_1"}, {2, 110, 4, "maru_ocollar_2"}, {3, 0, 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Maru_Cut.オーバル板取りパターン = c.pattern;
    Item(c.S1);
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(Item_Kind[1][static_cast<std::size_t>(8 + k)] > 0, k <= c.plates) << k;
    if (c.png != nullptr) Png(1, c.png);
  }
}

}  // namespace
}  // namespace maru_ocollar_test
}  // namespace mrx6
