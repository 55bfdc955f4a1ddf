#include "mrx6/development/set5/hood.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/strip_read.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

class Hood_Test : public Set5_Test {
 protected:
  static void HoodR(double r1, double c1, double c2, double f1 = 0, double f2 = 0) {
    Item("ﾌｰﾄﾞR", {{Sym::W1, 500}, {Sym::H1, 400}, {Sym::L1, 300}, {Sym::R1, r1}, {Sym::C1, c1}, {Sym::C2, c2},
                   {Sym::F1, f1}, {Sym::F2, f2}});
  }
};

// W1 500, L1 300, R1 200, C2 300 (level underside): each side is 500·300 − 200²(1 − π/4); the wrap runs
// 100 + 100π + 300 = 714.159 over the top, the corner and the front, 400 wide.
TEST_F(Hood_Test, RadiusedHood) {
  HoodR(200, 100, 300);
  Develop(Tenkai_Hood_KakuR);
  const double side = (500 * 300 - 200 * 200 * (1 - M_PI / 4)) / 1e6;
  EXPECT_NEAR(Kind_Now[9], side, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 0.141416, 1e-6);
  EXPECT_NEAR(Dev5.TumaLen, 400 + 100 * M_PI, 1e-9);
  EXPECT_NEAR(Kind_Now[11], (400 + 100 * M_PI) * 400 / 1e6, 1e-9);
  EXPECT_NEAR(2 * Kind_Now[9] + Kind_Now[11], 0.568496, 1e-6);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  // The wrap is as long as the top, the arc and the front drawn on the side plate.
  const std::vector<Path_Read> paths = Paths();
  EXPECT_NEAR(paths[0].drawn[0] + paths[0].drawn[1] + paths[0].drawn[2], 400 + 100 * M_PI, 1e-6);
  EXPECT_NEAR(paths[2].drawn[0], 400 + 100 * M_PI, 1e-9);
  Picture("hood_radiused");
}

// A 20 hem with 45° ends along an underside falling 100 over 300: its moves are 20·(n + d), (t0 − 40)·d
// and 20·(d − n), adding up to the underside; the side grows by the hem's trapezoid 20·(t0 − 20).
TEST_F(Hood_Test, HemAlongASlopingUnderside) {
  HoodR(200, 100, 400, 20, 1);
  Develop(Tenkai_Hood_KakuR);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  const auto& m = plates[0].moves;
  std::size_t at = 0;
  while (at < m.size() && !(std::fabs(m[at][1] - 12.649111) < 1e-5 && m[at][0] == 1)) ++at;
  ASSERT_LT(at + 2, m.size());
  EXPECT_NEAR(m[at][2], -25.298221, 1e-5);
  EXPECT_NEAR(m[at + 1][1], -87.350889, 1e-5);
  EXPECT_NEAR(m[at + 1][2], -262.052668, 1e-5);
  EXPECT_NEAR(m[at + 2][1], -25.298221, 1e-5);
  EXPECT_NEAR(m[at + 2][2], -12.649111, 1e-5);
  const double t0 = std::sqrt(300.0 * 300 + 100 * 100);
  // The profile (0,0) (0,100) (200,300) (600,300) (500,0) by the shoelace rule, its corner segment, the hem.
  const double side = 145000 + 200 * 200 * (M_PI / 4 - 0.5) + 20 * (t0 - 20);
  EXPECT_NEAR(Kind_Now[9], side / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[9], 0.162340, 1e-6);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  // The wrap's hem: (20, 20), its outer edge H1 − 40 as both connection marks, (20, −20).
  bool hem = false;
  const auto& w = plates[2].moves;
  for (std::size_t i = 0; i + 2 < w.size(); ++i)
    hem |= w[i][1] == 20 && w[i][2] == 20 && w[i + 1][0] == 3073 && w[i + 1][1] == 360 && w[i + 2][2] == -20;
  EXPECT_TRUE(hem);
  EXPECT_NEAR(Kind_Now[11], (Dev5.TumaLen + 20) * 400 / 1e6, 1e-9);
  Picture("hood_hem");
}

// The square hood: top 100, a chamfer of 200 across and 150 down (250 long), the front 350. The side is
// 500·300 less the chamfer's triangle; the wrap has three segments with V notches between them.
TEST_F(Hood_Test, SquareHood) {
  Item("ﾌｰﾄﾞ角", {{Sym::W1, 500}, {Sym::H1, 400}, {Sym::L1, 300}, {Sym::C1, 100}, {Sym::C2, 150}, {Sym::C3, 350},
                 {Sym::C4, 200}});
  Develop(Tenkai_Hood_KakuR);
  EXPECT_NEAR(Kind_Now[9], (150000 - 150 * 200 / 2.0) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 0.28, 1e-9);
  const std::vector<Plate_Read> plates = Plates();
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  const Path_Read wrap = Paths()[2];
  // 100, fold, 250, fold, 350.
  EXPECT_NEAR(wrap.drawn[0], 100, 1e-9);
  EXPECT_NEAR(wrap.drawn[2], 250, 1e-9);
  EXPECT_NEAR(wrap.drawn[4], 350, 1e-9);
  Picture("hood_square");
}

// A square hood whose slope falls 650, past W1 500: no front edge, the underside rises 150 back to the
// foot of W1. The side is the profile (0,0) (0,500) (100,500) (300,−150) by the shoelace rule.
TEST_F(Hood_Test, ASlopePastTheWidthRisesBackAlongTheUnderside) {
  Item("ﾌｰﾄﾞ角", {{Sym::W1, 500}, {Sym::H1, 400}, {Sym::L1, 300}, {Sym::C1, 100}, {Sym::C2, 650}, {Sym::C3, 0},
                 {Sym::C4, 200}});
  Develop(Tenkai_Hood_KakuR);
  EXPECT_NEAR(Kind_Now[9], 107500 / 1e6, 1e-9);
  for (const Plate_Read& p : Plates()) EXPECT_TRUE(Closes(p));
  // The wrap: the top 100 and the slope √(200² + 650²).
  EXPECT_NEAR(Dev5.TumaLen, 100 + std::sqrt(200.0 * 200 + 650 * 650), 1e-9);
}

// ﾌｰﾄﾞR with R1 0: a square corner, developed as a square hood's (top and front meeting with corner cuts,
// no segment in the area).
TEST_F(Hood_Test, NoRadiusIsASquareCorner) {
  HoodR(0, 300, 500);
  Develop(Tenkai_Hood_KakuR);
  EXPECT_NEAR(Kind_Now[9], 500 * 300 / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 800 * 400 / 1e6, 1e-9);
  for (const Plate_Read& p : Plates()) {
    EXPECT_TRUE(Closes(p));
    for (const auto& m : p.moves) EXPECT_NE(m[0], 2);
  }
}

}  // namespace
}  // namespace mrx6::set5_test
