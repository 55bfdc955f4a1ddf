#include "mrx6/development/set5/frame_collar.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

using Moves = std::vector<std::array<double, 3>>;

// An opening W1 600 × H1 400 framed by members of 100 all round: W2 800, H2 600.
class Frame_Collar_Test : public Set5_Test {
 protected:
  static void Collar(double s1, double s2, double c1 = 0, double c2 = 0, double w2 = 800, double h2 = 600) {
    Item("額縁", {{Sym::W1, 600}, {Sym::H1, 400}, {Sym::W2, w2}, {Sym::H2, h2}, {Sym::F1, 100}, {Sym::F2, 100},
                  {Sym::F3, 100}, {Sym::F4, 100}, {Sym::S1, s1}, {Sym::S2, s2}, {Sym::C1, c1}, {Sym::C2, c2}});
  }
  static std::vector<double> Areas(int plates) {
    std::vector<double> a;
    for (int n = 1; n <= plates; ++n) a.push_back(Kind_Now[8 + static_cast<std::size_t>(n)]);
    return a;
  }
  static double Sum(const std::vector<double>& a) {
    double s = 0;
    for (double v : a) s += v;
    return s;
  }
};

// Without returns each member is a trapezoid: the W members (600 + 800) / 2 × 100 = 0.07 m², the H
// members (400 + 600) / 2 × 100 = 0.05; the L pieces are a W and an H member each, the U the two H members
// and the top one; every taking adds up to the frame W2·H2 − W1·H1 = 0.24.
TEST_F(Frame_Collar_Test, PlateTakingsWithoutReturnsAddUpToTheFrame) {
  struct Case {
    int16_t taking;
    std::vector<double> areas;
  };
  for (const Case& c : {Case{0, {0.07, 0.07, 0.05, 0.05}}, Case{1, {0.12, 0.12}}, Case{2, {0.07, 0.17}}}) {
    SCOPED_TRACE(c.taking);
    Teisyaku_Itadori = c.taking;
    Collar(0, 0);
    Develop(Tenkai_Gakubuchi);
    const std::vector<double> got = Areas(static_cast<int>(c.areas.size()));
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.areas[i], 1e-12);
    EXPECT_NEAR(Sum(got), (800 * 600 - 600 * 400) / 1e6, 1e-12);
    const std::vector<Plate_Read> plates = Plates();
    ASSERT_EQ(plates.size(), c.areas.size());
    for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
    EXPECT_EQ(Kei_Plates().size(), c.areas.size());
  }
}

TEST_F(Frame_Collar_Test, EdgeMarksOfEachTaking) {
  Collar(0, 0);
  Teisyaku_Itadori = 0;
  Develop(Tenkai_Gakubuchi);
  // The bottom member: its inner and outer edges carry both marks, the mitres none.
  EXPECT_EQ(Plates()[0].moves, (Moves{{1, 100, 100}, {3073, 600, 0}, {1, 100, -100}, {3073, -800, 0}}));
  // The left member, laid along x with its mitres stepped (no step here: two zero moves).
  EXPECT_EQ(Plates()[2].moves,
            (Moves{{1, 100, 100}, {1, 0, 0}, {3073, 400, 0}, {1, 0, -0.0}, {1, 100, -100}, {3073, -600, 0}}));
  EXPECT_EQ(Kei_Plates()[0].steps, (Moves{{1, 800, 0}, {20, -100, 100}, {1, -600, 0}}));

  // Taken as two L pieces: the outer edges carry both marks except the bottom one; the second piece
  // starts at the top-left corner and closes with a mitre that starts a mark.
  Teisyaku_Itadori = 1;
  Develop(Tenkai_Gakubuchi);
  EXPECT_EQ(Plates()[0].moves, (Moves{{3073, 0, 600}, {1, 100, -100}, {1, 0, -0.0}, {1, 0, -400}, {1, 600, 0},
                                      {1, 100, -100}, {1, -800, 0}}));
  EXPECT_EQ(Plates()[1].y0, 600);
  EXPECT_EQ(Kei_Plates()[1].y0, 600);
  EXPECT_EQ(Plates()[1].moves.back(), (std::array<double, 3>{2049, -100, 100}));

  // Taken as the bottom member and a U: without an outer return the bottom member's outer edge is plain.
  Teisyaku_Itadori = 2;
  Develop(Tenkai_Gakubuchi);
  EXPECT_EQ(Plates()[0].moves.back(), (std::array<double, 3>{1, -800, 0}));
  Collar(0, 10);
  Develop(Tenkai_Gakubuchi);
  EXPECT_EQ(Plates()[0].moves[4], (std::array<double, 3>{3073, -780, 0}));
}

// Returns of 20 inside and 10 outside: each member gains its inner strip (L − S1)·S1 and its outer strip
// (L − S2)·S2, 0.24 + 2·(580 + 380)·20 / 10⁶ + 2·(790 + 590)·10 / 10⁶ = 0.306 m² in all. The L and U
// pieces cut the inner corners where two returns meet back by 2 for relief.
TEST_F(Frame_Collar_Test, ReturnsAndReliefs) {
  Collar(20, 10);
  Teisyaku_Itadori = 0;
  Develop(Tenkai_Gakubuchi);
  EXPECT_EQ(Plates()[0].moves, (Moves{{1, 100, 100}, {1, 20, 20}, {3073, 560, 0}, {1, 20, -20}, {1, 100, -100},
                                      {1, -10, -10}, {3073, -780, 0}, {1, -10, 10}}));
  EXPECT_NEAR(Sum(Areas(4)), 0.306, 1e-12);

  Teisyaku_Itadori = 1;
  Develop(Tenkai_Gakubuchi);
  std::vector<Plate_Read> plates = Plates();
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  // Left piece's inner corner: down the return to 2 short of the corner, the relief (−20, −22) and
  // (22, 20), then along the bottom return.
  const Moves corner(plates[0].moves.begin() + 5, plates[0].moves.begin() + 11);
  EXPECT_EQ(corner, (Moves{{1, 20, -20}, {1, 0, -358}, {1, -20, -22}, {1, 22, 20}, {1, 558, 0}, {1, 20, -20}}));
  EXPECT_EQ(plates[1].moves.back(), (std::array<double, 3>{1, -120, 120}));
  const double l_pieces = Sum(Areas(2));

  Teisyaku_Itadori = 2;
  Develop(Tenkai_Gakubuchi);
  plates = Plates();
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  // The U's top inner edge is 4 shorter: a relief at each end.
  const Moves top(plates[1].moves.begin() + 14, plates[1].moves.begin() + 19);
  EXPECT_EQ(top, (Moves{{1, -22, -20}, {1, -556, 0}, {1, -22, 20}, {1, 20, -22}, {1, 0, -358}}));
  // Both takings relieve two corners alike and meet at two mitres: the same sheet.
  EXPECT_NEAR(Sum(Areas(2)), l_pieces, 1e-12);
}

TEST_F(Frame_Collar_Test, SteppedMitresOfTheSideMembers) {
  Collar(0, 0, 10, 20);
  Teisyaku_Itadori = 0;
  Develop(Tenkai_Gakubuchi);
  const std::vector<Plate_Read> plates = Plates();
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  // The left member: up the mitre 80 along and 90 across, then 20 along and 10 across where it steps out.
  EXPECT_EQ(Moves(plates[2].moves.begin(), plates[2].moves.begin() + 2), (Moves{{1, 80, 90}, {1, 20, 10}}));
}

TEST_F(Frame_Collar_Test, RunLeavesTheViewAsEachTakingDrawsAndDevelopsTheSameTwice) {
  for (int16_t taking : {0, 1, 2}) {
    SCOPED_TRACE(taking);
    Teisyaku_Itadori = taking;
    Collar(20, 10, 10, 20);
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Tenkai_DrawMode, taking == 1 ? "描画_通常" : "描画_上");
    const std::vector<double> first = Stored_Part();
    Png(1, "frame_collar_taking" + std::to_string(taking));
    Run();
    EXPECT_EQ(Stored_Part(), first);
  }
}

// Neither a plate taking the collar does not have nor outer sizes that do not close its members give an
// item to cut: the run ends with a development error naming them and stores nothing.
TEST_F(Frame_Collar_Test, UnknownTakingAndOpenSizesAreDevelopmentErrors) {
  struct Case {
    int16_t taking;
    double w2, h2;
    std::string error;
  };
  const Case cases[] = {
      {3, 800, 600, "額縁に板取り3はありません。板取りを選び直してください。"},
      {-1, 800, 600, "額縁に板取り-1はありません。板取りを選び直してください。"},
      {0, 900, 600, "額縁のW2が 900 で、W1 + F1 + F2 の 800 と合わないため外形が閉じません。寸法を見直してください。"},
      {1, 800, 650, "額縁のH2が 650 で、H1 + F3 + F4 の 600 と合わないため外形が閉じません。寸法を見直してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Teisyaku_Itadori = c.taking;
    Collar(0, 0, 0, 0, c.w2, c.h2);
    Run();
    EXPECT_EQ(Tenkai_Error_Text, c.error);
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
    EXPECT_EQ(Item_Kind[1][9], 0);
  }
}

}  // namespace
}  // namespace mrx6::set5_test
