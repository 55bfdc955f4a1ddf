#include "mrx6/development/set5/paddle.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/strip_read.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

class Paddle_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    Tuma_Set = {};
    Tuma_Set.ﾂﾏ板長さ_1枚取 = 1000;
    TumaIta_Bunkatu = 0;
    TumaHazeSiro_W = TumaHazeSiro_S = 0;
  }
  static void KataR(double r1) {
    Item("片Rﾊｺﾞｲﾀ", {{Sym::W1, 400}, {Sym::H1, 200}, {Sym::L1, 600}, {Sym::R1, r1}});
  }
  static bool Has_Arc(const Plate_Read& p) {
    for (const auto& m : p.moves)
      if (m[0] == 2 || m[0] == 3) return true;
    return false;
  }
};

// W1 400, L1 600, R1 150: the plate is the rectangle less the corner 150²(1 − π/4); the strip runs 600
// up the left side, then 250 + 150·π/2 + 450 round the far side and down the right. That second section
// (935.619) decides the split, not the whole strip (1535.619): one piece.
TEST_F(Paddle_Test, OneCornerPaddleInOnePiece) {
  KataR(150);
  Develop(Tenkai_KataRHagoita);
  EXPECT_NEAR(Kind_Now[9], (400 * 600 - 150 * 150 * (1 - M_PI / 4)) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 0.235171, 1e-6);
  const double second = 250 + 75 * M_PI + 450;
  EXPECT_NEAR(Dev5.TumaLen1, second, 1e-9);
  EXPECT_EQ(TumaIta_Bunkatu, 1);
  EXPECT_NEAR(Kind_Now[11], (600 + second) * 200 / 1e6, 1e-9);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  // The strip's sections are the plate's edges as drawn: 600, then the far side, the arc and the right.
  const std::vector<Path_Read> paths = Paths();
  EXPECT_NEAR(paths[0].drawn[0], 600, 1e-9);
  EXPECT_NEAR(paths[0].drawn[1] + paths[0].drawn[2] + paths[0].drawn[3], second, 1e-6);
  EXPECT_NEAR(paths[2].drawn[0], 600, 1e-9);
  EXPECT_NEAR(paths[2].drawn[1], 200, 1e-9);  // the fold at the square corner
  EXPECT_NEAR(paths[2].drawn[2], second, 1e-9);
  Picture("paddle_one_corner");
}

// Taken in one piece only up to 900 the strip comes in two at the square corner; with end-plate
// allowances W 12 and S 7 each piece adds its joint seam across 200.
TEST_F(Paddle_Test, OneCornerPaddleInTwoPieces) {
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 900;
  TumaHazeSiro_W = 12, TumaHazeSiro_S = 7;
  Tuma_Set.ハゼ抜きパターン = 2;
  Tuma_Set.ハゼ抜き長さ_W = 5, Tuma_Set.ハゼ抜き長さ = 4;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 3, Tuma_Set.ハゼ抜き長さ_重ね回避 = 2;
  KataR(150);
  Develop(Tenkai_KataRHagoita);
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  EXPECT_NEAR(Kind_Now[11], 0.1224, 1e-9);
  EXPECT_NEAR(Kind_Now[12], ((250 + 75 * M_PI + 450) * 200 + 7 * 200) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[12], 0.188524, 1e-6);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 4u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  // Each joint edge runs as both connection marks.
  for (std::size_t k : {2u, 3u}) {
    bool marked = false;
    for (const auto& m : plates[k].moves) marked |= m[0] == 3073 && std::fabs(m[2]) < 1e-9 && m[1] != 0;
    EXPECT_TRUE(marked) << k;
  }
  Picture("paddle_one_corner_two_pieces");
}

// A radius of 0 (stored sizes the check never saw) develops a square corner instead of dividing by it.
TEST_F(Paddle_Test, NoRadiusIsASquareCorner) {
  KataR(0);
  Develop(Tenkai_KataRHagoita);
  EXPECT_NEAR(Kind_Now[9], 400 * 600 / 1e6, 1e-9);
  EXPECT_NEAR(Dev5.TumaLen, 600 + 400 + 600, 1e-9);
  for (const Plate_Read& p : Plates()) {
    EXPECT_TRUE(Closes(p));
    EXPECT_FALSE(Has_Arc(p));
  }
}

// W1 400, L1 300, L2 500, R1 200 with a joint straight of 50: long sides of 550, one half circle at the
// far end; the plate is 400·550 + π·200²/2 plus the joint strip 50·400, the strip 2·550 + 200π long with
// connection end 1 at both its ends.
TEST_F(Paddle_Test, HalfRoundPaddle) {
  TyokuSun_W1 = 50;
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 2000;
  Item("半円ﾊｺﾞｲﾀ", {{Sym::W1, 400}, {Sym::H1, 200}, {Sym::L1, 300}, {Sym::L2, 500}, {Sym::R1, 200}});
  Develop(Tenkai_HanenHagoita);
  EXPECT_NEAR(Kind_Now[9], (400 * 550 + M_PI * 200 * 200 / 2 + 50 * 400) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 0.302832, 1e-6);
  const double strip = 1100 + 200 * M_PI;
  EXPECT_NEAR(Dev5.TumaLen, strip, 1e-9);
  EXPECT_NEAR(Dev5.TumaLen, 1728.319, 1e-3);
  EXPECT_NEAR(Kind_Now[11], (strip * 200 + 2 * 50 * 200) / 1e6, 1e-9);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  const std::vector<Path_Read> paths = Paths();
  EXPECT_NEAR(paths[0].drawn[0] + paths[0].drawn[1] + paths[0].drawn[2], strip, 1e-6);
  EXPECT_NEAR(paths[2].drawn[0], strip, 1e-9);
  Picture("paddle_half_round");
  // In two halves: each half strip 864.159 long, the far one ending at end 1 again.
  TumaIta_Bunkatu = 2;
  Develop(Tenkai_HanenHagoita);
  ASSERT_EQ(Plates().size(), 4u);
  for (const Plate_Read& p : Plates()) EXPECT_TRUE(Closes(p));
  EXPECT_NEAR(Paths()[3].drawn[0], strip / 2, 1e-9);
  Picture("paddle_half_round_two");
}

// The unseamed lengths of the two-piece strip by ハゼ抜きパターン: 1 leaves the joint's ends unseamed, 2 also
// the long sides beside the joint; the stored values 3 and 4 mean none, as does an end-plate allowance of 0.
TEST_F(Paddle_Test, UnseamedLengthsByPattern) {
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 900;
  Tuma_Set.ハゼ抜き長さ_W = 5, Tuma_Set.ハゼ抜き長さ = 4;
  Tuma_Set.ハゼ抜き長さ_重ね回避_W = 3, Tuma_Set.ハゼ抜き長さ_重ね回避 = 2;
  KataR(150);
  auto strips = [&](int16_t pattern, double tuma_s) {
    Tuma_Set.ハゼ抜きパターン = pattern;
    TumaHazeSiro_W = 12, TumaHazeSiro_S = tuma_s;
    TumaIta_Bunkatu = 2;
    Develop(Tenkai_KataRHagoita);
    const std::vector<Plate_Read> plates = Plates();
    EXPECT_EQ(plates.size(), 4u);
    for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
    return std::vector<std::vector<std::array<double, 3>>>{plates[2].moves, plates[3].moves};
  };
  const auto none = strips(0, 7);
  EXPECT_EQ(strips(3, 7), none);
  EXPECT_EQ(strips(4, 7), none);
  const auto joint_only = strips(1, 7);
  const auto with_sides = strips(2, 7);
  EXPECT_NE(joint_only, none);
  EXPECT_NE(with_sides, joint_only);
  // Where piece 1 first differs: pattern 1 from none only at the joint (its run marked 3073), pattern 2
  // from pattern 1 already on the long side before it.
  auto first_change = [](const std::vector<std::array<double, 3>>& a, const std::vector<std::array<double, 3>>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
  };
  std::size_t joint = 0;
  while (joint < none[0].size() && none[0][joint][0] != 3073) ++joint;
  ASSERT_LT(joint, none[0].size());
  EXPECT_GE(first_change(joint_only[0], none[0]) + 3, joint);
  EXPECT_LT(first_change(with_sides[0], joint_only[0]), joint - 1);
  // Without a single end-plate allowance nothing is left unseamed.
  EXPECT_EQ(strips(2, 0), strips(0, 0));
}

// Every strip shape develops through the program's run, and a second run writes the same streams.
TEST_F(Paddle_Test, EveryStripShapeDevelopsTheSameTwice) {
  struct Case {
    const char* shape;
    std::vector<std::pair<int, double>> sizes;
  };
  const std::vector<Case> cases = {
      {"片Rﾊｺﾞｲﾀ", {{Sym::W1, 400}, {Sym::H1, 200}, {Sym::L1, 600}, {Sym::R1, 150}}},
      {"半円ﾊｺﾞｲﾀ", {{Sym::W1, 400}, {Sym::H1, 200}, {Sym::L1, 300}, {Sym::L2, 500}, {Sym::R1, 200}}},
      {"ﾌｰﾄﾞR", {{Sym::W1, 500}, {Sym::H1, 400}, {Sym::L1, 300}, {Sym::R1, 200}, {Sym::C1, 100}, {Sym::C2, 300}}},
      {"ﾌｰﾄﾞ角", {{Sym::W1, 500}, {Sym::H1, 400}, {Sym::L1, 300}, {Sym::C1, 100}, {Sym::C2, 150}, {Sym::C3, 350},
                 {Sym::C4, 200}}},
      {"広角内角ｴﾙﾎﾞ", {{Sym::W1, 300}, {Sym::W2, 300}, {Sym::H1, 200}, {Sym::H2, 200}, {Sym::F1, 100},
                     {Sym::F2, 100}, {Sym::F3, 100}, {Sym::C1, 200}, {Sym::C2, 200}, {Sym::C3, 500},
                     {Sym::C4, 500}, {Sym::Sita1, 90}, {Sym::R2, 800}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape(c.shape);
    Entered_Sizes = {};
    for (const auto& [slot, value] : c.sizes) Entered_Sizes[static_cast<std::size_t>(slot)] = value;
    Run();
    const std::vector<double> first = Stored_Part();
    ASSERT_GT(first.size(), 40u);
    Run();
    EXPECT_EQ(Stored_Part(), first);
  }
}

}  // namespace
}  // namespace mrx6::set5_test
