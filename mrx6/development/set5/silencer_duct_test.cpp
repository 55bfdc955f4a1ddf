#include "mrx6/development/set5/silencer_duct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

using Moves = std::vector<std::array<double, 3>>;

// A duct 600 × 400, 1000 long, its end sections 100 each and its middle widened by 50 on every side.
class Silencer_Duct_Test : public Set5_Test {
 protected:
  static void Duct(double l1 = 1000, double l2 = 100, double l3 = 100) {
    Item("消音短管", {{Sym::W1, 600}, {Sym::H1, 400}, {Sym::L1, l1}, {Sym::L2, l2}, {Sym::L3, l3}, {Sym::S1, 50}});
  }
  // The plain moves of a plate, the seam strips left out.
  static Moves Plain(const Plate_Read& p) {
    Moves m;
    for (const auto& e : p.moves)
      if (e[0] != Op::Line_Seam) m.push_back(e);
    return m;
  }
  static std::pair<double, double> Y_Range(const Plate_Read& p) {
    double lo = 1e9, hi = -1e9;
    for (const auto& [x, y] : p.points) lo = std::min(lo, y), hi = std::max(hi, y);
    return {lo, hi};
  }
};

// Lm = 1000 − 100 − 100 = 800. A W plate: 600 wide over both end sections, 700 over the middle, a 45°
// transition of 50 at each end of it: 600·200 + 700·800 + 2·650·50 = 745,000 mm². An H plate: 400·200 +
// 500·800, transitions running 43 across and slanting 7 over 50 (2·(486 + 500) / 2·50), and four tabs of
// 15 × 95 with a slant rising 5: 80,000 + 400,000 + 49,300 + 4·1462.5 = 535,150 mm².
TEST_F(Silencer_Duct_Test, FourPlatesWithTheirAreas) {
  Duct();
  Develop(Tenkai_SirentTankan);
  EXPECT_EQ(Dev5.Len[4], 800);
  EXPECT_NEAR(Kind_Now[9], 0.745, 1e-12);
  EXPECT_NEAR(Kind_Now[10], 0.745, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.53515, 1e-12);
  EXPECT_NEAR(Kind_Now[12], 0.53515, 1e-12);
  EXPECT_EQ(Dev5.Loop, 3);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 4u);
  for (const Plate_Read& p : plates) {
    EXPECT_TRUE(Closes(p));
    EXPECT_EQ(std::make_pair(p.x0, p.y0), std::make_pair(50.0, 0.0));
  }
  EXPECT_EQ(plates[0].moves, plates[1].moves);
  EXPECT_EQ(plates[2].moves, plates[3].moves);
  // The W plate's edges round the plate, its two seams standing for their plain vectors here.
  const Moves w = Plain(plates[0]);
  EXPECT_EQ(Moves(w.begin(), w.begin() + 2), (Moves{{1, 0, 100}, {1, -50, 50}}));
  EXPECT_EQ(Moves(w.end() - 3, w.end()), (Moves{{1, -50, -50}, {1, 0, -100}, {3073, -600, 0}}));
  // The H plate's end-1 tab and its transition into the seam.
  const Moves h = Plain(plates[2]);
  EXPECT_EQ(Moves(h.begin(), h.begin() + 6),
            (Moves{{1, 0, 0}, {1, -15, 0}, {1, 0, 95}, {1, 15, 5}, {1, -43, 0}, {1, -7, 50}}));
}

// The plate runs from the flange return beyond end 1 to the one beyond end 2: both developed end
// sections, the middle and the two chamber end walls folded from the transitions, L1 − the straight
// lengths + 2·S1 + both flange allowances.
TEST_F(Silencer_Duct_Test, PlateLengthFollowsTheDuct) {
  TyokuSun_W1 = 20;
  TyokuSun_W2 = 30;
  FG_Siro[1] = {"FG", 15, 5};
  FG_Siro[2] = {"FG", 12, 4};
  Duct();
  Develop(Tenkai_SirentTankan);
  // L2′ 80, L3′ 70, Lm 1000 − 50 − 150 = 800, G1 20, G2 16.
  EXPECT_EQ(Dev5.Len[4], 800);
  for (const Plate_Read& p : Plates()) {
    EXPECT_TRUE(Closes(p));
    const auto [lo, hi] = Y_Range(p);
    EXPECT_EQ(hi - lo, 1000 - 50 + 2 * 50 + 20 + 16);
  }
  // Bend lines across at the return (5), the flange (+15) and the end section (+80); the W plate passes
  // over its transitions with the pen up, the H plate draws them.
  const std::vector<Kei_Read> kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 4u);
  EXPECT_EQ(Moves(kei[0].steps.begin(), kei[0].steps.begin() + 10),
            (Moves{{1, 0, 5}, {1, 600, 0}, {20, -600, 0}, {1, 0, 15}, {1, 600, 0}, {20, -600, 0}, {1, 0, 80},
                   {1, 600, 0}, {20, -600, 0}, {20, -50, 50}}));
  EXPECT_EQ(kei[2].steps[9], (std::array<double, 3>{1, -50, 50}));
  EXPECT_EQ(kei[0].steps.back(), (std::array<double, 3>{20, -600, 0}));
  EXPECT_EQ(kei[2].steps.size(), kei[0].steps.size());
}

// An end section of 10 takes the tab on both sides of the H plates (15 × 5 and half of 15 × 5 each), one
// of 9.99 none; the W plates never.
TEST_F(Silencer_Duct_Test, TabsFromEndSectionsOfTen) {
  struct Case {
    double l1, end;
    double w_area, h_area;
  };
  const Case cases[] = {
      {1000, 10, 600 * 20 + 700 * 980 + 2 * 650 * 50, 400 * 20 + 500 * 980 + 49300 + 4 * (15 * 5 + 15 * 5 / 2.0)},
      {999.98, 9.99, 600 * 19.98 + 700 * 980 + 2 * 650 * 50, 400 * 19.98 + 500 * 980 + 49300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    Duct(c.l1, c.end, c.end);
    Develop(Tenkai_SirentTankan);
    EXPECT_NEAR(Kind_Now[9], c.w_area / 1e6, 1e-9);
    EXPECT_NEAR(Kind_Now[11], c.h_area / 1e6, 1e-9);
    const Moves h = Plain(Plates()[2]);
    const auto tabs = std::count_if(h.begin(), h.end(), [](const auto& m) { return std::abs(m[1]) == 15; });
    EXPECT_EQ(tabs, c.end >= 10 ? 8 : 0);
    for (const Plate_Read& p : Plates()) EXPECT_TRUE(Closes(p));
  }
}

TEST_F(Silencer_Duct_Test, RunDevelopsTheSameTwice) {
  Duct();
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  const std::vector<double> first = Stored_Part();
  Png(1, "silencer_duct");
  Run();
  EXPECT_EQ(Stored_Part(), first);
}

// A stored item whose end sections are longer together than the duct: no plate to cut.
TEST_F(Silencer_Duct_Test, EndSectionsLongerThanTheDuctAreADevelopmentError) {
  Duct(150, 100, 100);
  Run();
  EXPECT_EQ(Tenkai_Error_Text, "消音短管のL1 − L2 − L3が -50 で0より小さいため展開できません。L1 − L2 − L3を0以上にしてください。");
  EXPECT_EQ(Part_Count[0], 0);
  EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
  // Sections that just fill the duct still develop: the widened middle shrinks to nothing.
  Duct(200, 100, 100);
  Run();
  EXPECT_EQ(Tenkai_Error_Text, "");
}

}  // namespace
}  // namespace mrx6::set5_test
