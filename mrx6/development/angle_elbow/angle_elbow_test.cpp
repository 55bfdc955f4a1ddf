#include "mrx6/development/angle_elbow/angle_elbow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/angle_elbow/cuts.h"
#include "mrx6/development/angle_elbow/fixture.h"
#include "mrx6/development/angle_elbow/ribs.h"
#include "mrx6/development/angle_elbow/sides.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace kakudo_test {

using Moves = std::vector<std::vector<double>>;

// The entries of a stream from `from` to its first `end` value, one vector per entry (lines 3 values,
// arcs 5), the group head (99, 4, x, y) left off.
Moves Entries_Of(const std::vector<double>& s, std::size_t from, double end) {
  Moves out;
  std::size_t i = from;
  while (i < s.size() && s[i] != end) {
    const std::size_t n = (s[i] == Op::Arc_CCW || s[i] == Op::Arc_CW) ? 5 : 3;
    out.emplace_back(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(i + n));
    i += n;
  }
  return out;
}

void Expect_Moves(const Moves& got, const Moves& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    ASSERT_EQ(got[i].size(), want[i].size());
    EXPECT_EQ(got[i][0], want[i][0]);
    for (std::size_t k = 1; k < got[i].size(); ++k) EXPECT_NEAR(got[i][k], want[i][k], tol);
  }
}

// The rib stream in its groups (99 ... 253), each group's entries after its heads.
std::vector<Moves> Rib_Groups(const std::vector<double>& s) {
  std::vector<Moves> out;
  std::size_t i = 0;
  while (i < s.size() && s[i] != Op::Piece_Start) ++i;
  while (i < s.size() && s[i] == Op::Piece_Start) {
    ++i;
    Moves g;
    if (i < s.size() && s[i] == Op::Piece_Start) i += 4;  // the rib run's head and start point
    while (i < s.size() && s[i] != Op::Piece_End) {
      g.emplace_back(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(i + 3));
      i += 3;
    }
    out.push_back(g);
    ++i;
  }
  return out;
}

double Length_Of(const std::vector<double>& e) {
  if (e[0] == Op::Arc_CCW || e[0] == Op::Arc_CW) {
    const double r = std::hypot(e[3], e[4]);
    const double chord = std::hypot(e[1], e[2]);
    return 2 * r * std::asin(std::min(1.0, chord / (2 * r)));
  }
  return std::hypot(e[1], e[2]);
}

// The worked piece: 90°, W 300, R1 200, R2 500, inner legs 300 and outer legs 600 with the joint
// straights of 30 in them, nothing added. tan 45° with the program's π is a hair above 1, so the tangent
// is 200.00000000000009 and each straight (270 - 200.00000000000009) cut to hundredths is 69.99.
class Kakudo_Worked_Test : public Kakudo_Test {
 protected:
  void SetUp() override {
    Kakudo_Test::SetUp();
    Piece(90, 300, 300, 300, 200, 500);
  }
};

TEST_F(Kakudo_Worked_Test, ThePlanOfTheWorkedPiece) {
  Kakudo_Piece_Ends();
  Kakudo_Plan(Part_View);
  const SKan_Module& m = SKan_M;
  EXPECT_EQ(m.Piece_EndNo[1], 1);
  EXPECT_EQ(m.Piece_EndNo[2], 2);
  EXPECT_EQ(m.Kakudo_InTan, 200 * std::tan(45 * PI / 180));
  EXPECT_GT(m.Kakudo_InTan, 200);
  EXPECT_EQ(m.Kakudo_InLeg1, 270);
  EXPECT_NEAR(m.Kakudo_OutLeg2, 570, 1e-9);
  for (double s : {m.Kakudo_InStr1, m.Kakudo_InStr2, m.Kakudo_OutStr1, m.Kakudo_OutStr2}) EXPECT_DOUBLE_EQ(s, 69.99);
  EXPECT_NEAR(m.Kakudo_InR, 200, 1e-9);
  EXPECT_NEAR(m.Kakudo_OutR, 500, 1e-9);
  // 2 × 69.99 + π·200/2 and 2 × 69.99 + π·500/2.
  EXPECT_NEAR(m.Kakudo_InLen, 139.98 + 100 * PI, 1e-9);
  EXPECT_NEAR(m.Kakudo_InLen, 454.139, 5e-4);
  EXPECT_NEAR(m.Kakudo_OutLen, 925.378, 5e-4);
  EXPECT_EQ(m.Kakudo_End2X, 0);
  EXPECT_EQ(m.Kakudo_End2Y, 300);
  EXPECT_EQ(m.Kakudo_OutSlopeTop, 0);
}

TEST_F(Kakudo_Worked_Test, TheFlatPlateOfTheWorkedPiece) {
  Develop();
  const SKan_Module& m = SKan_M;
  for (std::size_t k = 1; k <= 12; ++k) EXPECT_EQ(m.Edge_CutKind[k], "カットなし") << k;
  for (const std::string* c : {&m.Setu_CutKind_1S, &m.Setu_CutKind_1E, &m.Setu_CutKind_2S, &m.Setu_CutKind_2E}) {
    EXPECT_EQ(*c, "カットなし");
  }
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  // The top plate's lines: from (x0 + inner seam, 0), x0 = 69.99 + 200 + 30 clearing the plate's leftmost
  // point; the net outline with the straight runs of both ends.
  ASSERT_EQ(kei[0], 99);
  EXPECT_NEAR(kei[2], 299.99 + Erubo_U, 1e-9);
  const double s = 69.99;
  Expect_Moves(Entries_Of(kei, 4, 254),
               {{1, 0, s},
                {2, -200, 200, -200, 0},
                {1, -s, 0},
                {1, 0, 300}, {20, 0, -300}, {1, -30, 0}, {1, 0, 300}, {1, 30, 0},
                {1, s, 0},
                {3, 500, -500, 0, -500},
                {1, 0, -s},
                {1, -300, 0}, {20, 300, 0}, {1, 0, -30}, {1, -300, 0}, {1, 0, 30}},
               1e-3);
  // Four plates, each outline back on its start.
  const std::vector<std::vector<double>> contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
  ASSERT_EQ(contours.size(), 4u);
  Expect_Contours_Closed(contours);
  EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], 254);
  // Quarter annulus π(500² − 200²)/4, two straights 300 × 69.99 and the joints 2 × 30 × 300: 0.224928 m²;
  // the segments rounded to 5 decimals give 0.224924.
  const double textbook = (PI * (500 * 500 - 200 * 200) / 4 + 2 * 300 * s + 2 * 30 * 300) / 1e6;
  EXPECT_NEAR(textbook, 0.224928, 5e-7);
  EXPECT_NEAR(Plate_Area(1), 0.224924, 5e-7);
  EXPECT_NEAR(Plate_Area(2), Plate_Area(1), 1e-12);
  EXPECT_NEAR(Plate_Area(1), textbook, 1e-5);
}

TEST_F(Kakudo_Worked_Test, TheRibsOfTheWorkedPiece) {
  Rib_Ari = -1;
  Develop();
  const SKan_Module& m = SKan_M;
  // Int(925.378 / 300 + 0.99999) − 1 = 3 ribs; margin (925.378 − 600) / 2.
  ASSERT_EQ(m.Kakudo_RibCount, 3);
  EXPECT_NEAR(m.Kakudo_RibMargin, 162.689, 5e-4);
  const std::vector<std::vector<double>> out = {{291.431, 162.159}, {153.553, 423.543}, {-107.831, 561.421}};
  const std::vector<std::vector<double>> in = {{-3.427, 106.858}, {-58.579, 211.411}, {-163.132, 266.563}};
  const std::vector<double> pos = {107.07, 227.07, 347.07};
  for (std::size_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE("rib " + std::to_string(k));
    const Kakudo_Rib_Rec &o = m.Kakudo_RibOut[k], &i = m.Kakudo_RibIn[k];
    EXPECT_NEAR(o.X, out[k - 1][0], 5e-4);
    EXPECT_NEAR(o.Y, out[k - 1][1], 5e-4);
    EXPECT_NEAR(i.X, in[k - 1][0], 5e-4);
    EXPECT_NEAR(i.Y, in[k - 1][1], 5e-4);
    EXPECT_NEAR(o.Pos, 162.689 + 300.0 * static_cast<double>(k - 1), 5e-4);
    EXPECT_NEAR(i.Pos, pos[k - 1], 5e-3);
    // Both arcs about (−200, 69.99): each rib is radial and R2 − R1 long.
    EXPECT_NEAR(std::hypot(o.X - i.X, o.Y - i.Y), 300, 1e-6);
    EXPECT_NEAR((o.X + 200) * (i.Y - 69.99) - (o.Y - 69.99) * (i.X + 200), 0, 1e-6);
  }
  // The plate draws them zigzag from the inner end of rib 1, after its own group head and the rib run's.
  const std::vector<double> ribs = Stream(Rib_List, Rib_Cnt);
  ASSERT_GE(ribs.size(), 5u);
  EXPECT_EQ(ribs[2], 99);
  EXPECT_EQ(ribs[3], 99);
  EXPECT_EQ(ribs[4], 4);
  const Moves r = Entries_Of(ribs, 7, 253);
  ASSERT_EQ(r.size(), 6u);
  EXPECT_NEAR(r[0][1], m.Kakudo_RibIn[1].X, 1e-9);
  EXPECT_NEAR(r[1][1], m.Kakudo_RibOut[1].X - m.Kakudo_RibIn[1].X, 1e-9);
  EXPECT_NEAR(r[2][1], m.Kakudo_RibOut[2].X - m.Kakudo_RibOut[1].X, 1e-9);
  EXPECT_NEAR(r[3][1], m.Kakudo_RibIn[2].X - m.Kakudo_RibOut[2].X, 1e-9);
  // The side plates place their ribs at the same distances: the outer one at the outer positions, the
  // inner one at the inner positions.
  const std::vector<Moves> groups = Rib_Groups(ribs);
  ASSERT_EQ(groups.size(), 4u);
  for (std::size_t side = 2; side <= 3; ++side) {
    const auto& list = side == 2 ? m.Kakudo_RibOut : m.Kakudo_RibIn;
    double y = 0;
    std::size_t k = 0;
    for (const std::vector<double>& e : groups[side]) {
      y += e[2];
      if (e[0] == Op::Rib_Line) {
        EXPECT_NEAR(y, list[++k].Pos, 1e-9) << "side " << side << " rib " << k;
      }
    }
    EXPECT_EQ(k, 3u);
  }
}

// 可変ｴﾙﾎﾞ_内 with a sharp outer corner beside an inner radius, widths unequal, no drop: the inner legs as the
// check leaves them (each outer leg above 20) and the rest of the bend's legs from where the four side
// lines meet: leg k of a line at offset d from the inner side is C_k + (d_other / cos θ − d_own) / tan θ.
// Every contour of the piece comes back to its start, within what the four straights cut down to
// hundredths leave (each up to 0.01, at 5° nearly in line).
TEST_F(Kakudo_Test, AnInnerEdgeElbowWithASharpOuterCornerCloses) {
  struct Case {
    double w1, h, w2, angle, c1, c2, r1, f1, f2, within;
  } cases[] = {
      {126, 426, 283, 37, 104, 187, 310.82, 156, 69, 0.01},
      {617, 499, 209, 5, 4675, 811, 8314.07, 111, 112, 0.02},
  };
  Shape("可変ｴﾙﾎﾞ_内");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const double co = std::cos(c.angle * PI / 180), t = std::tan(c.angle * PI / 180);
    const auto leg = [&](double own_leg, double own, double other) { return own_leg + (other / co - own) / t; };
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = c.w1, Entered_Sizes[Sym::W2] = c.w2;
    Entered_Sizes[Sym::H1] = Entered_Sizes[Sym::H2] = c.h;
    Entered_Sizes[Sym::Sita1] = c.angle;
    Entered_Sizes[Sym::R1] = c.r1, Entered_Sizes[Sym::R2] = 0;
    Entered_Sizes[Sym::F1] = c.f1, Entered_Sizes[Sym::F2] = c.f2;
    Entered_Sizes[Sym::C1] = c.c1, Entered_Sizes[Sym::C2] = c.c2;
    Entered_Sizes[Sym::C3] = leg(c.c1, c.w1 / 2, c.w2 / 2), Entered_Sizes[Sym::C4] = leg(c.c2, c.w2 / 2, c.w1 / 2);
    Entered_Sizes[Sym::C5] = leg(c.c1, c.w1, c.w2), Entered_Sizes[Sym::C6] = leg(c.c2, c.w2, c.w1);
    ASSERT_GT(Entered_Sizes[Sym::C5], 20);
    ASSERT_GT(Entered_Sizes[Sym::C6], 20);
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Develop();
    for (const Contour_Gap& g : Outline_Gaps(0, Outline_Cnt, c.within)) {
      ADD_FAILURE() << "contour at " << g.at << " misses by " << g.dx << ", " << g.dy;
    }
  }
}

}  // namespace kakudo_test
}  // namespace mrx6
