// The sloped angle elbow: its heights by slope direction, its side plates, its warped top plate with the
// straight inner side, and the sizes it refuses.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/angle_elbow/sloped.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/angle_elbow/drop_round.h"
#include "mrx6/development/angle_elbow/fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace koubai_test {

class Koubai_Test : public Kakudo_Test {
 protected:
  void SetUp() override {
    Kakudo_Test::SetUp();
    Shape("勾配角度ｴﾙﾎﾞ_内");
  }
  // The worked piece (90°, W 300, legs 300, outer radius 500) with the chamfer, sloped by h.
  void Sloped(const char* lr, int16_t code, double h) {
    Piece(90, 300, 300, 300, 1, 500);
    Entered_Sizes[Sym::UP] = h;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Muki_LR = lr;
    Entered_Slope(code);
  }
  void Develop_Sloped() {
    Lists_Empty();
    Part_Next();
    Tenkai_KoubaiErubo(Part_View);
  }
};

TEST_F(Koubai_Test, HeightsByTheSlopeDirection) {
  struct Case {
    const char* lr;
    int16_t code;
    double soto1, soto2, uchi1, uchi2, soto_drop, uchi_drop, end1, end2;
  };
  const double s = std::sqrt(300.0 * 300 + 100 * 100);  // 316.228
  const std::vector<Case> cases = {
      {"左", 2, 400, 400, 300, 300, 0, 0, s, s},
      {"右", 6, 400, 400, 300, 300, 0, 0, s, s},
      {"左", 1, 300, 400, 300, 300, -100, 0, 300, s},
      {"左", 3, 400, 300, 300, 300, 100, 0, s, 300},
      {"左", 6, 300, 300, 400, 400, 0, 0, s, s},
      {"右", 1, 300, 300, 300, 400, 0, -100, 300, s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lr) + std::to_string(c.code));
    Sloped(c.lr, c.code, 100);
    Koubai_Heights(Part_View);
    const Koubai_Values& k = Koubai_M;
    EXPECT_EQ(k.SotoH1, c.soto1);
    EXPECT_EQ(k.SotoH2, c.soto2);
    EXPECT_EQ(k.UchiH1, c.uchi1);
    EXPECT_EQ(k.UchiH2, c.uchi2);
    EXPECT_EQ(k.SotoDrop, c.soto_drop);
    EXPECT_EQ(k.UchiDrop, c.uchi_drop);
    EXPECT_NEAR(k.EndLen1, c.end1, 1e-9);
    EXPECT_NEAR(k.EndLen2, c.end2, 1e-9);
  }
  EXPECT_NEAR(s, 316.228, 5e-4);
  // A bottom drop below 0 raises the heights at end 2, above 0 those at end 1.
  Sloped("左", 2, 100);
  Tenchi_Bottom[0] = -50;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Koubai_Heights(Part_View);
  EXPECT_EQ(Koubai_M.HgtOut2, 450);
  EXPECT_EQ(Koubai_M.HgtIn2, 350);
  EXPECT_EQ(Koubai_M.HgtOut1, 400);
  Tenchi_Bottom[0] = 50;
  Tenkai_Size_Set(Development_Item(), Part_Block);
  Koubai_Heights(Part_View);
  EXPECT_EQ(Koubai_M.HgtOut1, 450);
  EXPECT_EQ(Koubai_M.HgtIn1, 350);
  EXPECT_EQ(Koubai_M.HgtOut2, 400);
}

// "左" code 2, h 100: four plates, the outer side plate 400 high along the outer side 925.378 with both
// joints' straights, the top plate laid out from its end-1 edge on the slope.
TEST_F(Koubai_Test, TheChamferedElbowSlopedLeft) {
  Sloped("左", 2, 100);
  Develop_Sloped();
  const SKan_Module& m = SKan_M;
  EXPECT_NEAR(Plate_Area(3), (400 * m.Kakudo_OutLen + 2 * 400 * 30) / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(3), 0.394151, 5e-7);
  EXPECT_NEAR(Plate_Area(4), (300 * m.Kakudo_InLen + 2 * 300 * 30) / 1e6, 1e-12);
  const Kakudo_Drop_Layout& L = Kakudo_DropW;
  EXPECT_NEAR(L.Run_A.P[0].FX, 316.228, 5e-4);
  EXPECT_EQ(L.Run_A.P[0].FY, 0);
  // Every triangle of the first fan has its sides in space: O at 300, P0 and the outer side at 400; on
  // the straight the step is the chord.
  for (std::size_t j = 1; j < L.Run_A.P.size(); ++j) {
    const Kakudo_Drop_Point &q = L.Run_A.P[j], &p = L.Run_A.P[j - 1];
    EXPECT_NEAR(std::hypot(q.FX, q.FY), std::sqrt(q.X * q.X + q.Y * q.Y + 100 * 100), 1e-6);
    const double px = j == 1 ? 300 : p.X, py = j == 1 ? 0 : p.Y;
    EXPECT_NEAR(std::hypot(q.FX - p.FX, q.FY - p.FY), q.Step, 1e-6);
    if (static_cast<int16_t>(j) <= L.Run_A.Tangent) {
      EXPECT_NEAR(q.Step, std::hypot(q.X - px, q.Y - py), 1e-6);
    }
  }
  const std::vector<std::vector<double>> contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
  ASSERT_EQ(contours.size(), 4u);
  for (const std::vector<double>& k : contours) {
    const Contour_Walk w = Walk_Contour(k, 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.1);
    EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.1);
  }
  EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], 254);
}

// Every slope direction closes the top plate's outline: its end-1 edge is the first fan's side.
TEST_F(Koubai_Test, TheTopPlateClosesForEveryDirection) {
  for (int16_t code : {1, 2, 3, 5, 6, 7}) {
    SCOPED_TRACE(code);
    Sloped("左", code, 100);
    Develop_Sloped();
    const std::vector<std::vector<double>> contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
    ASSERT_EQ(contours.size(), 4u);
    // The net plate exactly; the outline, its seam strips meeting at the small turns, within 0.2.
    const Contour_Walk w = Walk_Contour(contours[0], 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.2);
    EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.2);
    const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
    double x = kei[2], y = kei[3];
    for (std::size_t i = 4; i < kei.size() && kei[i] != 254; i += (kei[i] == 2 || kei[i] == 3) ? 5 : 3) {
      x += kei[i + 1], y += kei[i + 2];
    }
    EXPECT_NEAR(x, kei[2], 1e-6);
    EXPECT_NEAR(y, kei[3], 1e-6);
    EXPECT_NEAR(Kakudo_DropW.Run_A.P[0].FX, Koubai_M.EndLen1, 1e-9);
  }
}

// Codes without heights and inner radii without a top plate end the run.
TEST_F(Koubai_Test, SizesWithoutATopPlateAreDevelopmentErrors) {
  struct Case {
    const char* name;
    int16_t code;
    double r1;
    Tenkai_Msg msg;
  };
  const std::vector<Case> cases = {
      {"code 0", 0, 1, Tenkai_Msg::Koubai_Slope_Code},
      {"code 4", 4, 1, Tenkai_Msg::Koubai_Slope_Code},
      {"code 9", 9, 1, Tenkai_Msg::Koubai_Slope_Code},
      {"sharp inner corner", 2, 0, Tenkai_Msg::Koubai_Inner_Radius},
      {"inner radius below 1", 2, 0.5, Tenkai_Msg::Koubai_Inner_Radius},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sloped("左", c.code, 100);
    Entered_Sizes[Sym::R1] = c.r1;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    try {
      Develop_Sloped();
      ADD_FAILURE() << "developed";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), c.msg);
    }
  }
}

}  // namespace koubai_test
}  // namespace mrx6
