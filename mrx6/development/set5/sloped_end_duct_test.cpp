#include "mrx6/development/set5/sloped_end_duct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/strip_read.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

const double kS = std::sqrt(500.0 * 500 + 500 * 500);  // across W1 500, dropping 900 − 400

class Sloped_End_Duct_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    Tuma_Set = {};
    Tuma_Set.ﾂﾏ板長さ_1枚取 = 2200;
    TumaIta_Bunkatu = 0;
    TumaHazeSiro_S = TumaHazeSiro_W = 0;
    Entered_Joint(2, "FG");
  }
  // W1 500, H1 300, 900 long on one side and 400 on the other.
  static void Duct() {
    Item("短管_管末勾配", {{Sym::W1, 500}, {Sym::H1, 300}, {Sym::L1, 900}, {Sym::L2, 400}});
  }
  static double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }
  static void Closed() { Entered_Joint(2, Word_Close); }
};

// End 2 a connection: the side plates are trapezoids 880 and 380 high under the 707.107 slope (the flange
// margin 20 taken off both), each with its end-1 strip and the joint straight 30 along the slope; the H1
// faces are as long as the trapezoid's sides, each with both strips. The division is decided all the same.
TEST_F(Sloped_End_Duct_Test, FourPlatesWithAConnectedSlope) {
  struct Case {
    double x, y;
  };
  for (const Case c : {Case{0, 0}, Case{20, 30}}) {
    SCOPED_TRACE(c.x);
    FG_Siro[1].FG_W = c.x;
    TyokuSun_W2 = c.y;
    TumaIta_Bunkatu = 0;
    Duct();
    Develop(Tenkai_Tankan_KanmatuKoubai);
    const double a = 900 - c.x, b = 400 - c.x;
    EXPECT_NEAR(Dev5.Dims.W2, kS, 1e-9);
    EXPECT_NEAR(kS, 707.107, 1e-3);
    const std::vector<Plate_Read> plates = Plates();
    ASSERT_EQ(plates.size(), 4u);
    for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
    const double side = 500 * (a + b) / 2 + c.x * 500 + kS * c.y;
    EXPECT_NEAR(Kind_Now[9], side / 1e6, 1e-9);
    EXPECT_NEAR(Kind_Now[10], side / 1e6, 1e-9);
    EXPECT_NEAR(Kind_Now[11], 300 * (a + c.y + c.x) / 1e6, 1e-9);
    EXPECT_NEAR(Kind_Now[12], 300 * (b + c.y + c.x) / 1e6, 1e-9);
    // The side plate's net outline: up A, the slope, down B, across W1, back to its start.
    const Path_Read p = Paths()[0];
    EXPECT_NEAR(p.drawn[0], a, 1e-9);
    EXPECT_NEAR(p.drawn[1], kS, 1e-9);
    EXPECT_NEAR(p.points[1].first, 500, 1e-9);
    EXPECT_NEAR(p.points[1].second, a - 500, 1e-9);
    EXPECT_EQ(TumaIta_Bunkatu, 2);
  }
  // Without margins: 0.325 each side, 0.27 and 0.12, 1.04 in all, as the duct's faces.
  FG_Siro[1].FG_W = 0;
  TyokuSun_W2 = 0;
  Duct();
  Develop(Tenkai_Tankan_KanmatuKoubai);
  EXPECT_NEAR(Kind_Now[9], 0.325, 1e-12);
  EXPECT_NEAR(Kind_Now[11], 0.27, 1e-12);
  EXPECT_NEAR(Kind_Now[12], 0.12, 1e-12);
  EXPECT_NEAR(Kind_Now[9] + Kind_Now[10] + Kind_Now[11] + Kind_Now[12], 2 * 0.325 + 0.3 * 1.3, 1e-12);
  Picture("sloped_end_duct_connected");
}

// End 2 closed: the wrap runs the long face, the closing face and the short face. S + 2A = 2507.107 exceeds
// the one-piece length 2200, though A + S + B (2007.107) would not: two pieces; at 2507.107 itself, one.
// The pieces add up to the whole wrap and their two joint allowances; every piece counts its end-1 strip.
TEST_F(Sloped_End_Duct_Test, ClosedSlopeWrappedInOneOrTwo) {
  Closed();
  FG_Siro[1].FG_W = 20;
  TumaHazeSiro_S = 10, TumaHazeSiro_W = 15;
  Duct();
  Develop(Tenkai_Tankan_KanmatuKoubai);
  const double a = 880, b = 380;
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 4u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  EXPECT_NEAR(Kind_Now[9], (500 * (a + b) / 2 + 20 * 500) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 300 * (a + 20 + 15) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[12], 300 * (kS + b + 20 + 10) / 1e6, 1e-9);
  std::vector<Path_Read> paths = Paths();
  EXPECT_NEAR(paths[2].drawn[0], a, 1e-9);
  EXPECT_NEAR(paths[3].drawn[0], kS, 1e-9);
  EXPECT_NEAR(paths[3].drawn[2], b, 1e-9);
  const double two = Kind_Now[11] + Kind_Now[12];
  Picture("sloped_end_duct_closed_two");

  Tuma_Set.ﾂﾏ板長さ_1枚取 = kS + 2 * 900;
  TumaIta_Bunkatu = 0;
  FG_Siro[1].FG_W = 0;
  Develop(Tenkai_Tankan_KanmatuKoubai);
  EXPECT_EQ(TumaIta_Bunkatu, 1);
  plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  EXPECT_NEAR(Kind_Now[11], 300 * (900 + kS + 400) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 0.602132, 1e-6);
  // The folds of the one piece at the ends of the long face and of the slope.
  paths = Paths();
  EXPECT_NEAR(paths[2].drawn[0], 900, 1e-9);
  EXPECT_NEAR(paths[2].drawn[2], kS, 1e-9);
  EXPECT_NEAR(paths[2].drawn[4], 400, 1e-9);

  FG_Siro[1].FG_W = 20;
  TumaIta_Bunkatu = 1;
  Develop(Tenkai_Tankan_KanmatuKoubai);
  EXPECT_NEAR(Kind_Now[11], 300 * (a + kS + b + 2 * 20) / 1e6, 1e-9);
  EXPECT_NEAR(two, Kind_Now[11] + 300 * (10 + 15) / 1e6, 1e-9);
}

// A division count other than 1 that comes from the item's settings builds the two pieces.
TEST_F(Sloped_End_Duct_Test, AnyOtherCountWrapsInTwo) {
  Closed();
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 5000;
  TumaIta_Bunkatu = 3;
  Duct();
  Develop(Tenkai_Tankan_KanmatuKoubai);
  EXPECT_EQ(TumaIta_Bunkatu, 3);
  EXPECT_EQ(Plates().size(), 4u);
}

}  // namespace
}  // namespace mrx6::set5_test
