#include "mrx6/development/set5/wide_elbow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/strip_read.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::set5_test {
namespace {

// An elbow 300 wide at both ends, 200 high, straights of 100 beyond both arcs, inner tangents 200.
class Wide_Elbow_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    Tuma_Set = {};
    Tuma_Set.ﾂﾏ板長さ_1枚取 = 5000;
    Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W = 10;
    Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 8;
    TumaIta_Bunkatu = 0;
  }
  static void Elbow(const std::string& shape, double sita, double c34, double r2 = 0) {
    Item(shape, {{Sym::W1, 300}, {Sym::W2, 300}, {Sym::H1, 200}, {Sym::H2, 200}, {Sym::F1, 100}, {Sym::F2, 100},
                 {Sym::F3, 100}, {Sym::C1, 200}, {Sym::C2, 200}, {Sym::C3, c34}, {Sym::C4, c34}, {Sym::Sita1, sita},
                 {Sym::R2, r2}});
  }
  // Closed to a thousandth of a millimetre: the arc edges keep their radii to four decimals.
  static bool Closes_To(const Plate_Read& p) {
    return std::fabs(p.points.back().first - p.x0) < 1e-3 && std::fabs(p.points.back().second - p.y0) < 1e-3;
  }
  static double Sum(const std::vector<double>& v, std::size_t from, std::size_t to) {
    double s = 0;
    for (std::size_t i = from; i < to; ++i) s += v[i];
    return s;
  }
};

// Both radii share the centre: R_in from the inner tangents 200, R_out = R_in + 300. The cheek is the
// annulus sector of the turn and two 100 × 300 straights; the outer wrap is R_out·θ + 200 long, the
// inner R_in·θ + 200.
TEST_F(Wide_Elbow_Test, CheeksAndWrapsFollowTheTurn) {
  struct Case {
    double sita, r_in, area;
  };
  const double pi = M_PI;
  for (const Case c : {Case{90, 200, 0.224934}, Case{60, 346.410162, 0.215952}, Case{120, 115.470054, 0.226800}}) {
    SCOPED_TRACE(c.sita);
    // The outer tangents that put the outer arc 300 outside the inner: (R_in + 300)·tan(θ/2).
    Elbow("広角ｴﾙﾎﾞ", c.sita, 200 + 300 * std::tan(c.sita / 2 * pi / 180));
    Develop(Tenkai_KoukakuErubo);
    const double r_out = c.r_in + 300, th = c.sita * pi / 180;
    EXPECT_NEAR(Dev5.Rad[1], c.r_in, 1e-4);
    EXPECT_NEAR(Dev5.Rad[2], r_out, 1e-4);
    const double textbook = (2 * 30000 + c.sita / 360 * pi * (r_out * r_out - c.r_in * c.r_in)) / 1e6;
    EXPECT_NEAR(textbook, c.area, 1e-6);
    EXPECT_NEAR(Kind_Now[9], textbook, 1e-5);
    EXPECT_NEAR(Kind_Now[10], textbook, 1e-5);
    EXPECT_NEAR(Dev5.TumaLen1, r_out * th + 200, 1e-3);
    EXPECT_NEAR(Dev5.TumaLen2, c.r_in * th + 200, 1e-3);
    EXPECT_EQ(TumaIta_Bunkatu, 1);
    // Outer wrap in [11], inner in [12], each its length × 200.
    EXPECT_NEAR(Kind_Now[11], Dev5.TumaLen1 * 200 / 1e6, 1e-9);
    EXPECT_NEAR(Kind_Now[12], Dev5.TumaLen2 * 200 / 1e6, 1e-9);
    const std::vector<Plate_Read> plates = Plates();
    ASSERT_EQ(plates.size(), 4u);
    for (const Plate_Read& p : plates) EXPECT_TRUE(Closes_To(p));
    // Each wrap's long side is as long as the cheek's line it wraps, measured on the drawn cheek:
    // the outer line is the straight, the arc and the straight before the end-2 edge.
    const std::vector<Path_Read> paths = Paths();
    ASSERT_EQ(paths.size(), 4u);
    const std::size_t arcs = c.sita > 90 ? 2 : 1;
    const double outer = Sum(paths[0].drawn, 0, 2 + arcs);
    EXPECT_NEAR(outer, r_out * th + 200, 1e-3);
    EXPECT_NEAR(paths[2].drawn[0], outer, 1e-3);
    EXPECT_NEAR(paths[3].drawn[0], c.r_in * th + 200, 1e-3);
    for (const Path_Read& p : paths) {
      EXPECT_NEAR(p.jumps_x, 0, 1e-3);
      EXPECT_NEAR(p.jumps_y, 0, 1e-3);
    }
    Picture("wide_elbow_" + std::to_string(static_cast<int>(c.sita)));
  }
}

// At 90 degrees the cheek runs (0,0) (0,100), the outer arc about (500,100) to (500,600), (600,600),
// the end-2 edge to (600,300), (500,300), the inner arc to (300,100), (300,0) and back along end 1.
TEST_F(Wide_Elbow_Test, RightAngleCheekCorners) {
  Elbow("広角ｴﾙﾎﾞ", 90, 500);
  Develop(Tenkai_KoukakuErubo);
  const Path_Read cheek = Paths()[0];
  const std::vector<std::pair<double, double>> want = {{0, 100},   {500, 600}, {600, 600},
                                                       {600, 300}, {500, 300}, {300, 100}, {300, 0}};
  // The corners in this order along the drawn path (the joint boxes add their own points between).
  std::size_t at = 0;
  for (const auto& [x, y] : want) {
    while (at < cheek.points.size() &&
           !(std::fabs(cheek.points[at].first - x) < 1e-6 && std::fabs(cheek.points[at].second - y) < 1e-6))
      ++at;
    EXPECT_LT(at, cheek.points.size()) << x << ", " << y;
  }
  EXPECT_EQ(cheek.x0, HazeSiro_S);
}

// Taken as one piece only up to 900: the outer wrap of 985.398 comes in two halves joined by a centre
// seam (allowances 10 on the near half, 8 on the far), and the count stays 2 for the next development.
TEST_F(Wide_Elbow_Test, OuterWrapInTwoHalves) {
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 900;
  Elbow("広角ｴﾙﾎﾞ", 90, 500);
  Develop(Tenkai_KoukakuErubo);
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  const double half = (125 * M_PI + 100) * 200;  // (785.398 + 200) / 2 × 200
  EXPECT_NEAR(Kind_Now[11], (half + 10 * 200) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[12], (half + 8 * 200) / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[13], (100 * M_PI + 200) * 200 / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[11], 0.100540, 1e-6);
  EXPECT_NEAR(Kind_Now[12], 0.100140, 1e-6);
  EXPECT_NEAR(Kind_Now[13], 0.102832, 1e-6);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 5u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  // The near half ends in the centre seam: no joint box drawn beyond it.
  const std::vector<Path_Read> paths = Paths();
  EXPECT_NEAR(paths[2].drawn[0] + paths[3].drawn[0], 250 * M_PI + 200, 1e-6);
  Picture("wide_elbow_two_halves");
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 5000;
  Develop(Tenkai_KoukakuErubo);
  EXPECT_EQ(Plates().size(), 5u);
}

// A count the split rule does not know ends the development with an error that names it.
TEST_F(Wide_Elbow_Test, UnknownDivisionIsAnError) {
  TumaIta_Bunkatu = 3;
  Elbow("広角ｴﾙﾎﾞ", 90, 500);
  try {
    Develop(Tenkai_KoukakuErubo);
    FAIL() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Tuma_Pieces);
    EXPECT_EQ(e.values().at(1), "3");
  }
}

// The sharp inner corner: outer radius 500 from the outer tangents (below R2), no outer rests. The cheek
// is the L of 600·600 − 300·300 (the outer corner 600 from either end, the inner 300) less the outer
// fillet 500²(1 − π/4); the inner wrap runs 300 up to the corner, folds, and 300 on.
TEST_F(Wide_Elbow_Test, InnerCornerElbow) {
  Elbow("広角内角ｴﾙﾎﾞ", 90, 500, 800);
  Develop(Tenkai_KoukakuUchikakuErubo);
  EXPECT_NEAR(Dev5.Rad[2], 500, 1e-9);
  const double cheek = 600 * 600 - 300 * 300 - 500 * 500 * (1 - M_PI / 4);
  EXPECT_NEAR(Kind_Now[9], cheek / 1e6, 1e-5);
  EXPECT_NEAR(Dev5.TumaLen2, 600, 1e-9);
  EXPECT_NEAR(Kind_Now[12], 600 * 200 / 1e6, 1e-9);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 4u);
  for (const Plate_Read& p : plates) EXPECT_TRUE(Closes(p));
  const Path_Read inner = Paths()[3];
  EXPECT_NEAR(inner.drawn[0], 300, 1e-9);  // up to the corner
  EXPECT_NEAR(inner.drawn[1], 200, 1e-9);  // the fold across
  EXPECT_NEAR(inner.drawn[2], 300, 1e-9);
  // A radius capped by R2 leaves outer rests beyond the arc.
  Elbow("広角内角ｴﾙﾎﾞ", 90, 500, 400);
  Develop(Tenkai_KoukakuUchikakuErubo);
  EXPECT_NEAR(Dev5.Rad[2], 400, 1e-9);
  EXPECT_NEAR(Dev5.TumaLen1, 200 * M_PI + 2 * 100 + 2 * 100, 1e-6);
  for (const Plate_Read& p : Plates()) EXPECT_TRUE(Closes(p));
  Picture("wide_inner_corner_elbow");
}

// Joint straights of 150 longer than the straights of 100 beyond the arcs: the joint takes the whole
// straight and 50 of each tangent, so the arcs start at the joint (radii 150 and 450 about one centre)
// and the duct keeps its length from each end to the tangent point, 150 + 450 = 100 + 500.
TEST_F(Wide_Elbow_Test, JointStraightLongerThanTheExtension) {
  TyokuSun_W1 = TyokuSun_W2 = 150;
  Elbow("広角ｴﾙﾎﾞ", 90, 500);
  Develop(Tenkai_KoukakuErubo);
  EXPECT_EQ(Dev5.Ext[1], 0);
  EXPECT_EQ(Dev5.Ext[2], 0);
  EXPECT_EQ(Dev5.Ext[3], 0);
  EXPECT_NEAR(Dev5.Rad[1], 150, 1e-9);
  EXPECT_NEAR(Dev5.Rad[2], 450, 1e-9);
  EXPECT_NEAR(Kind_Now[9], (M_PI * (450 * 450 - 150 * 150) / 4 + 2 * 150 * 300) / 1e6, 1e-9);
  EXPECT_NEAR(Dev5.TumaLen1, 225 * M_PI, 1e-9);
  EXPECT_NEAR(Kind_Now[11], (225 * M_PI * 200 + 2 * 150 * 200) / 1e6, 1e-9);
  for (const Plate_Read& p : Plates()) EXPECT_TRUE(Closes(p));
}

// End straights no longer than the joint's 18 (F2 12, F3 5) are taken whole by it: the outer arc of
// 500 − 6 = 494 ends at (494, 582), the inner arc of 200 − 13 = 187 starts at (487, 282), and the end-2
// edge between them leans by F2 − F3 = 7 over the width, √(300² + 7²) long. The cheek is the polygon
// (0,0) (0,88) (494,582) (487,282) (300,95) (300,0), 127,216.5 mm², plus the outer quarter's segment,
// less the inner one's, plus the joint strips 18 × 300 and 18 × 300.082; its contour closes.
TEST_F(Wide_Elbow_Test, EndStraightsTheJointTakesWholeLeaveALeaningEndEdge) {
  TyokuSun_W1 = TyokuSun_W2 = 18;
  Item("広角ｴﾙﾎﾞ", {{Sym::W1, 300}, {Sym::W2, 300}, {Sym::H1, 200}, {Sym::H2, 200}, {Sym::F1, 100}, {Sym::F2, 12},
                  {Sym::F3, 5}, {Sym::C1, 200}, {Sym::C2, 200}, {Sym::C3, 500}, {Sym::C4, 500}, {Sym::Sita1, 90}});
  Develop(Tenkai_KoukakuErubo);
  EXPECT_EQ(Dev5.Ext[2], 0);
  EXPECT_EQ(Dev5.Ext[3], 0);
  EXPECT_NEAR(Dev5.Rad[2], 494, 1e-9);
  EXPECT_NEAR(Dev5.Rad[1], 187, 1e-9);
  const auto segment = [](double r) { return r * r * (M_PI / 4 - 0.5); };
  const double cheek = 127216.5 + segment(494) - segment(187) + 18 * 300 + 18 * 300.082;
  EXPECT_NEAR(Kind_Now[9], cheek / 1e6, 1e-6);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 4u);
  // Closed within a hundredth: the edge's lean and length are kept to three decimals.
  for (const Plate_Read& p : plates)
    EXPECT_LT(std::hypot(p.points.back().first - p.x0, p.points.back().second - p.y0), 0.01);
}

// Developing the item again writes the same streams.
TEST_F(Wide_Elbow_Test, SecondDevelopmentIsTheSame) {
  Elbow("広角ｴﾙﾎﾞ", 120, 200 + 300 * std::tan(60 * M_PI / 180));
  Run();
  const std::vector<double> first = Stored_Part();
  Run();
  EXPECT_EQ(Stored_Part(), first);
}

}  // namespace
}  // namespace mrx6::set5_test
