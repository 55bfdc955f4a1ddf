// The sloped hopper developed: the worked item's true lengths, corners, areas and cut kinds; then every
// slope direction checked against a 3D model of the hopper built from its sizes (each developed edge and
// diagonal as long as in the duct, each plate's area the sum of its two triangles by Heron's formula and
// its straights and joint strips, every contour closed); directions the shape does not offer and plates
// whose triangles do not close are errors that store nothing.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/drain_slope/sloped_hopper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/set4_fixture.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace sloped_hopper_test {
namespace {

struct Hopper_Item {
  double W1 = 600, H1 = 400, W2 = 400, H2 = 300, F1 = 100, F2 = 100, L1 = 500, S1 = 0, S2 = 0, UP = 50;
  double top = 0, bottom = 100;
  int16_t code = 1;
};

class Sloped_Hopper_Test : public testing::Set4_Test {
 protected:
  void SetUp() override {
    Set4_SetUp(0);
    // The slope cut sizes of both seams, as the seam cut settings store them (1 or more).
    HazeCut_Table[1].勾配カット_ha1 = HazeCut_Table[2].勾配カット_ha1 = 10;
  }

  static void Item(const Hopper_Item& d) {
    Shape("勾配_ﾎｯﾊﾟｰ");
    Entered_Sizes = {};
    const std::pair<int, double> slots[] = {{Sym::W1, d.W1}, {Sym::H1, d.H1}, {Sym::W2, d.W2}, {Sym::H2, d.H2},
                                            {Sym::F1, d.F1}, {Sym::F2, d.F2}, {Sym::L1, d.L1}, {Sym::S1, d.S1},
                                            {Sym::S2, d.S2}, {Sym::UP, d.UP}};
    for (const auto& [slot, value] : slots) Entered_Sizes[static_cast<std::size_t>(slot)] = value;
    Tenchi_Top[0] = d.top;
    Tenchi_Bottom[0] = d.bottom;
    Entered_Slope(d.code);
  }
  // The entry's plates on a fresh part; the values it worked with.
  Koubai_Hopper Develop(const Hopper_Item& d) {
    Item(d);
    Lists_Empty();
    Kind_Now = {};
    Dev4_Start(Part_View);
    return KoubaiHopper_Plates(Part_View);
  }
};

struct P3 {
  double x = 0, y = 0, z = 0;
};
double Dist(P3 a, P3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }
double Heron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(s * (s - a) * (s - b) * (s - c));
}
double Heron(P3 a, P3 b, P3 c) { return Heron(Dist(a, b), Dist(b, c), Dist(c, a)); }
double Len(std::pair<double, double> a, std::pair<double, double> b) {
  return std::hypot(a.first - b.first, a.second - b.second);
}

// The hopper's sloped middle in space from its sizes and the words of its slope direction: x across from
// side 1, y along from the end of the straight at end 1, z up from the bottom of end 1. The top corners
// of side s at end e are raised by UP where the direction names them (右 side 2, 左 side 1; 上 end 2 only,
// 下 end 1 only, neither both ends).
struct Hopper_Model {
  P3 b11, b21, b12, b22, t11, t21, t12, t22;  // bottom/top, side, end
  double Lt = 0;
  explicit Hopper_Model(const Hopper_Item& d, double joints) {
    const bool side2 = d.code <= 3, at1 = d.code != 1 && d.code != 7, at2 = d.code != 3 && d.code != 5;
    const double E1 = std::max(d.S1 - joints, 0.0), E2 = std::max(d.S2 - joints, 0.0);
    Lt = d.L1 - E1 - E2 - 2 * joints;
    const double g1 = d.W1 >= d.W2 ? d.F1 : -d.F1;
    const double up11 = !side2 && at1 ? d.UP : 0, up12 = !side2 && at2 ? d.UP : 0;
    const double up21 = side2 && at1 ? d.UP : 0, up22 = side2 && at2 ? d.UP : 0;
    b11 = {0, 0, 0}, b21 = {d.W1, 0, 0}, b12 = {g1, Lt, d.bottom}, b22 = {g1 + d.W2, Lt, d.bottom};
    t11 = {0, 0, d.H1 + up11}, t21 = {d.W1, 0, d.H1 + up21};
    t12 = {g1, Lt, d.bottom + d.H2 + up12}, t22 = {g1 + d.W2, Lt, d.bottom + d.H2 + up22};
  }
};

TEST_F(Sloped_Hopper_Test, WorkedItem) {
  Mimi_Set = {0, 1, 1};
  const Koubai_Hopper h = Develop({});
  EXPECT_NEAR(h.A1, 600, 1e-9);
  EXPECT_NEAR(h.A2, 403.1129, 1e-4);
  EXPECT_NEAR(h.Lbot, 509.9020, 1e-4);
  EXPECT_NEAR(h.B1, 509.9020, 1e-4);
  EXPECT_NEAR(h.B2, 512.3475, 1e-4);
  EXPECT_NEAR(h.d, 708.8723, 1e-4);
  EXPECT_NEAR(h.Px[6], 500, 1e-4);
  EXPECT_NEAR(h.Py[6], 502.4938, 1e-4);
  EXPECT_NEAR(h.Px[3], 96.8915, 1e-4);
  EXPECT_NEAR(h.Py[3], 500.6117, 1e-4);
  EXPECT_NEAR(h.theta, 0.26751, 1e-5);
  const double areas[] = {0.251557, 0.254951, 0.178466, 0.191213};
  for (int n = 1; n <= 4; ++n) EXPECT_NEAR(Plate_Area(n), areas[n - 1], 1e-6) << "plate " << n;
  // Side 2's top rises by Top + UP towards end 2: its outline and shape lines start that far in.
  const auto contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
  ASSERT_EQ(contours.size(), 4u);
  EXPECT_EQ(contours[3][1], 50);
  EXPECT_EQ(h.Plates[4].kei_start_x, 50);
  // The side plates left their top offsets negated, for the marking.
  EXPECT_EQ(h.o1, -0.0);
  EXPECT_EQ(h.o2, -50);
}

TEST_F(Sloped_Hopper_Test, CutKindsOfTheTopPlate) {
  Mimi_Set = {0, 1, 1};
  Item({});
  Lists_Empty();
  Dev4_Start(Part_View);
  Koubai_Hopper h = Koubai_Hopper_Values(Part_View);
  double g1 = 0;
  KoubaiHopper_TenIta(h, g1);
  EXPECT_EQ(g1, 100);
  const auto& c = Dev4.Edge_Cut4;
  // Both sides turn in towards end 2 (u > 0) and have no straights: the slant cut at their end-1 corner,
  // the square end cut of a seam without ears at end 2, the straights' slots empty.
  EXPECT_EQ(c[2], "ハゼ勾配斜めカット");
  EXPECT_EQ(c[9], "ハゼ勾配斜めカット");
  EXPECT_EQ(c[3], "ハゼ直角カット");
  EXPECT_EQ(c[8], "ハゼ直角カット");
  for (std::size_t i : {0, 1, 4, 5, 6, 7, 10, 11}) EXPECT_EQ(c[i], "") << i;
  // The slope turns in at its end-2 corner; the end-2 edge's side angles are the slopes' angles.
  const Slope_Plate& p = h.Plates[1];
  const double tau = std::atan2(std::fabs(p.left[0].dx), std::fabs(p.left[0].dy)) * 180 / PI;
  EXPECT_NEAR(p.left[0].angle2, 180 - tau, 1e-9);
  EXPECT_EQ(p.left[0].angle1, 180);
  EXPECT_NEAR(p.end2_angle1, tau, 1e-9);
  EXPECT_EQ(p.end1_angle1, 0);
}

// Straights, and an ear dropped at an end whose straight is under 10: the straight is drawn plain there
// and both corners of that end's edge are cut square.
TEST_F(Sloped_Hopper_Test, StraightsAndDroppedEars) {
  Mimi_Set = {0, 1, 1};
  Hopper_Item d;
  d.S1 = 5, d.S2 = 60, d.L1 = 565;
  const Koubai_Hopper h = Develop(d);
  EXPECT_EQ(h.E1, 5);
  EXPECT_EQ(h.E2, 60);
  EXPECT_EQ(Dev4.Mimi_Off_S[1], -1);
  EXPECT_EQ(Dev4.Mimi_Off_S[2], 0);
  const Slope_Plate& top = h.Plates[1];
  ASSERT_EQ(top.left.size(), 3u);
  EXPECT_TRUE(top.left[0].plain);
  EXPECT_FALSE(top.left[2].plain);
  EXPECT_EQ(top.q1, "ハゼ直角カット");
  EXPECT_EQ(top.q2, "ハゼ直角カット");
  // Side plate 2 turns in from x 50; its end-1 corner is cut square, so the outline and the shape points
  // start on the plate's corner.
  EXPECT_EQ(h.Plates[4].start_x, 50);
  EXPECT_EQ(h.Plates[4].kei_start_x, 50);
  // The junctions of a bending side are slope cuts; the end-2 straight meets its corner uncut.
  EXPECT_EQ(top.left[2].cut_s, "ハゼ勾配カット");
  EXPECT_EQ(top.left[2].cut_e, "カットなし");
  EXPECT_EQ(top.q3, "カットなし");
  // The end edges meet the straights square: no side angles.
  EXPECT_EQ(top.end2_angle1, 0);
  EXPECT_EQ(top.end2_angle2, 0);
  // The end-2 straights stand square to the end-2 edge, E2 long.
  const double dot = top.left[2].dx * top.end2_x + top.left[2].dy * top.end2_y;
  EXPECT_NEAR(dot, 0, 1e-9);
  EXPECT_NEAR(std::hypot(top.left[2].dx, top.left[2].dy), 60, 1e-9);
}

// A slope running in line with a straight drawn plain (its ear dropped, the straight under 10) starts
// square on the plate's edge, where the straight lies, so the outline closes: the bottom plate's side 1
// and both side plates' tops with F1, the bottom and the top offsets 0 (H1 = H2), a straight of 5 at end 1
// and of 60 at end 2, which keeps its ear.
TEST_F(Sloped_Hopper_Test, SlopeInLineWithAPlainStraightStepsOutSquare) {
  Mimi_Set = {0, 1, 1};
  TyokuSun_W1 = TyokuSun_W2 = 20;
  Hopper_Item d;
  d.F1 = 0, d.F2 = 200, d.bottom = 0, d.H1 = 300, d.S1 = 25, d.S2 = 80, d.L1 = 550;
  const Koubai_Hopper h = Develop(d);
  const Slope_Plate& bottom = h.Plates[2];
  ASSERT_EQ(bottom.left.size(), 3u);
  EXPECT_TRUE(bottom.left[0].plain);
  EXPECT_FALSE(bottom.left[2].plain);
  EXPECT_EQ(bottom.left[1].cut_s, "ハゼ直角カット");
  EXPECT_EQ(bottom.left[1].cut_e, "カットなし");
  // The side turning in keeps its slope cuts.
  EXPECT_EQ(bottom.right[1].cut_s, "ハゼ勾配カット");
  // Each developed edge of the bottom plate as long as the duct's: the straights 5 and 60, the in-line
  // side 550 − 25 − 80 = 445, the side turning in over 200 √(200² + 445²).
  const auto bp = Slope_Plate_Points(bottom);
  EXPECT_NEAR(Len(bp[0], bp[1]), 5, 1e-9);
  EXPECT_NEAR(Len(bp[1], bp[2]), 445, 1e-9);
  EXPECT_NEAR(Len(bp[2], bp[3]), 60, 1e-9);
  EXPECT_NEAR(Len(bp[5], bp[6]), std::hypot(200, 445), 1e-9);
  Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
}

// Every slope direction, with straights, a taper either way and the top and bottom falling: each plate's
// developed edges and the top plate's diagonal are the 3D lengths, its area the 3D triangles' areas plus
// the straights and joint strips, each contour closed.
TEST_F(Sloped_Hopper_Test, EveryDirectionAgainstTheHopperInSpace) {
  const double joints = 20;
  TyokuSun_W1 = TyokuSun_W2 = joints;
  for (const bool widening : {false, true}) {
    for (const int16_t code : {1, 2, 3, 5, 6, 7}) {
      Hopper_Item d;
      d.code = code, d.S1 = 50, d.S2 = 80, d.L1 = 650, d.top = -40, d.bottom = 60, d.H2 = 300;
      d.H1 = d.bottom + d.H2 - d.top;  // the top falls by 40 where the bottom rises by 60
      if (widening) std::swap(d.W1, d.W2);
      SCOPED_TRACE(std::to_string(code) + (widening ? " widening" : " narrowing"));
      const Koubai_Hopper h = Develop(d);
      const Hopper_Model m(d, joints);
      const double E1 = 30, E2 = 60;
      ASSERT_NEAR(h.Lt, m.Lt, 1e-9);

      // The top plate: P2 … P7 are the corners of its sloped middle and its straights.
      const auto pt = Slope_Plate_Points(h.Plates[1]);
      ASSERT_EQ(pt.size(), 9u);  // start, 3 left edges, end 2, 3 right edges, end 1
      const auto P = [&](int i) { return pt[static_cast<std::size_t>(i - 1)]; };
      EXPECT_NEAR(Len(P(2), P(3)), Dist(m.t11, m.t12), 1e-6);
      EXPECT_NEAR(Len(P(4), P(5)), Dist(m.t12, m.t22), 1e-6);
      EXPECT_NEAR(Len(P(6), P(7)), Dist(m.t22, m.t21), 1e-6);
      EXPECT_NEAR(Len(P(7), P(2)), Dist(m.t21, m.t11), 1e-6);
      EXPECT_NEAR(Len(P(3), P(4)), E2, 1e-9);
      EXPECT_NEAR(Len(P(1), P(2)), E1, 1e-9);
      EXPECT_NEAR(Len(P(9), P(1)), 0, 1e-6);  // closed
      const bool diag_11_22 = code != 3 && code != 7;
      if (diag_11_22) {
        EXPECT_NEAR(Len(P(2), P(6)), Dist(m.t11, m.t22), 1e-6);
      } else {
        EXPECT_NEAR(Len(P(3), P(7)), Dist(m.t12, m.t21), 1e-6);
      }
      const double A1 = Dist(m.t11, m.t21), A2 = Dist(m.t12, m.t22);
      const double top_tri = diag_11_22 ? Heron(m.t11, m.t12, m.t22) + Heron(m.t11, m.t22, m.t21)
                                        : Heron(m.t11, m.t12, m.t21) + Heron(m.t12, m.t22, m.t21);
      EXPECT_NEAR(Plate_Area(1), (top_tri + (E1 + joints) * A1 + (E2 + joints) * A2) / 1e6, 1e-9);

      // The bottom plate and the side plates are plane: trapezoids of their 3D sides.
      const double Lb = Dist(m.b11, {m.b11.x, m.Lt, m.b12.z});
      EXPECT_NEAR(Plate_Area(2), ((d.W1 + d.W2) / 2 * Lb + (E1 + joints) * d.W1 + (E2 + joints) * d.W2) / 1e6, 1e-9);
      const auto bp = Slope_Plate_Points(h.Plates[2]);
      EXPECT_NEAR(Len(bp[2], bp[1]), Dist(m.b11, m.b12), 1e-6);
      EXPECT_NEAR(Len(bp[6], bp[5]), Dist(m.b22, m.b21), 1e-6);
      for (int side = 1; side <= 2; ++side) {
        const P3 t1 = side == 1 ? m.t11 : m.t21, t2 = side == 1 ? m.t12 : m.t22;
        const P3 b1 = side == 1 ? m.b11 : m.b21, b2 = side == 1 ? m.b12 : m.b22;
        const double plan = std::hypot(t2.x - t1.x, t2.y - t1.y);
        const double h1 = t1.z - b1.z, h2 = t2.z - b2.z;
        EXPECT_NEAR(Plate_Area(side + 2), ((h1 + h2) / 2 * plan + (E1 + joints) * h1 + (E2 + joints) * h2) / 1e6, 1e-9);
        const auto sp = Slope_Plate_Points(h.Plates[static_cast<std::size_t>(side + 2)]);
        // The side plate's top edge is the top plate's hip: as long on both.
        EXPECT_NEAR(Len(sp[2], sp[1]), Dist(t1, t2), 1e-6);
        EXPECT_NEAR(Len(sp[6], sp[5]), Dist(b2, b1), 1e-6);
        EXPECT_NEAR(Len(sp[4], sp[3]), h2, 1e-9);
        EXPECT_NEAR(Len(sp[8], sp[0]), 0, 1e-6);
      }
      Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
      if (code == 1 && !widening) {
        // Side plate 2's top falls 40 and rises UP 50 towards end 2: it turns in from x 10. Its end-1
        // straight's corner is not cut, so the outline starts on the seam line there and the shape points a
        // seam allowance further in.
        EXPECT_NEAR(h.Plates[4].start_x, 10, 1e-9);
        EXPECT_EQ(h.Plates[4].q2, "カットなし");
        EXPECT_NEAR(h.Plates[4].kei_start_x, 10 + Shapes_D, 1e-9);
      }
    }
  }
}

TEST_F(Sloped_Hopper_Test, RefusedItemsStoreNothing) {
  struct Case {
    const char* what;
    Hopper_Item item;
    std::string error;
  };
  Hopper_Item down, level;
  down.code = 0, level.code = 4;
  const Case cases[] = {
      {"direction 0", down, "勾配_ﾎｯﾊﾟｰの勾配方向 0 では展開できません。勾配方向を右上・右・右下・左下・左・左上から選んでください。"},
      {"direction 4", level, "勾配_ﾎｯﾊﾟｰの勾配方向 4 では展開できません。勾配方向を右上・右・右下・左下・左・左上から選んでください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Item(c.item);
    Expect_Refused(c.error);
  }
}

TEST_F(Sloped_Hopper_Test, PictureThroughTheDevelopmentView) {
  Hopper_Item d;
  d.S1 = 50, d.S2 = 50;
  d.L1 = 600;
  Item(d);
  Picture("sloped_hopper", false);
}

}  // namespace
}  // namespace sloped_hopper_test
}  // namespace mrx6
