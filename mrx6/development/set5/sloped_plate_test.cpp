#include "mrx6/development/set5/sloped_plate.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/opening_state.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/settings/plate_settings.h"

namespace mrx6::set5_test {
namespace {

using Points = std::vector<std::pair<double, double>>;

// A plate W1 400, H1 300, H2 200 (the top falls 100 over 400: α = atan(1/4) = 14.0362°); the 共板 flange
// rises 30 and returns 10, the FG margin is 10; bolt holes 20 in and 15 up, φ 8.
class Sloped_Plate_Test : public Set5_Test {
 protected:
  void SetUp() override {
    Set5_Test::SetUp();
    Heishiban_Set = {};
    Heishiban_Set.共板立上シロ = 30;
    Heishiban_Set.共板返しシロ = 10;
    Heishiban_Set.フランジふかしシロ = 10;
    Heishiban_Set.穴距離X = 20;
    Heishiban_Set.穴距離Y = 15;
    Heishiban_Set.穴φ = 8;
    Heishiban_Set.自動発生フラグ = -1;
  }
  static void Plate(const std::string& shape, double h1 = 300, double h2 = 200) {
    Item(shape, {{0, 400}, {1, h1}, {3, h2}});
  }
};

void Expect_Points(const Points& got, const Points& want, double tol) {
  ASSERT_GE(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("P" + std::to_string(i + 1));
    EXPECT_NEAR(got[i].first, want[i].first, tol);
    EXPECT_NEAR(got[i].second, want[i].second, tol);
  }
}

// Distance of (px, py) from the line through (x1, y1) and (x2, y2).
double Off_Line(double px, double py, double x1, double y1, double x2, double y2) {
  return std::fabs((x2 - x1) * (y1 - py) - (x1 - px) * (y2 - y1)) / std::hypot(x2 - x1, y2 - y1);
}

// The body's top edge on the plate, from origin (o, o): (o, o + H1) to (o + W1, o + H2).
struct Line {
  double x1, y1, x2, y2;
};

TEST_F(Sloped_Plate_Test, TomoPlateHasTwelvePointsItsHolesAndFlaggedFlangeEdges) {
  Plate("勾配閉止板_共板");
  Develop(Tenkai_KoubaiHeishiban);
  const std::vector<Plate_Read> plates = Plates();
  ASSERT_EQ(plates.size(), 1u);
  const Plate_Read& p = plates[0];
  // a = 30 tan α = 7.5, b = 30 / cos α = 30.9233; the return 10 square to the slope: (2.425, 9.7014).
  Expect_Points(p.points, {{0, 10}, {0, 378.423}, {10, 378.423}, {12.425, 388.125}, {472.425, 273.125},
                           {470, 263.423}, {480, 263.423}, {480, 10}, {470, 10}, {470, 0}, {10, 0}, {10, 10}, {0, 10}},
                5e-4);
  EXPECT_TRUE(Closes(p));
  ASSERT_EQ(p.moves.size(), 12u);
  // The outer edges of the left, right and bottom flanges carry both connection marks.
  for (std::size_t i = 0; i < p.moves.size(); ++i) {
    const bool marked = i == 0 || i == 6 || i == 9;  // D2, D8, D11
    EXPECT_EQ(p.moves[i][0], marked ? 3073 : 1) << "edge " << i + 2;
  }
  // Holes 20 in from the side rises' outer edges and 15 up from the bottom rise's outer edge, or from the
  // top corners of the body's sides.
  EXPECT_EQ(p.before, (std::vector<double>{5, 30, 25, 6, 4, 5, 30, 355, 6, 4, 5, 450, 25, 6, 4, 5, 450, 255, 6, 4}));
  EXPECT_NEAR(Kind_Now[9], 0.158585, 1e-6);
  // The body as the inner shape, from (t + k, t + k).
  const std::vector<Kei_Read> kei = Kei_Plates();
  ASSERT_EQ(kei.size(), 1u);
  EXPECT_EQ(std::make_pair(kei[0].x0, kei[0].y0), std::make_pair(40.0, 40.0));
  EXPECT_EQ(kei[0].steps, (std::vector<std::array<double, 3>>{{1, 0, 300}, {1, 400, -100}, {1, 0, -200}, {1, -400, 0}}));
  EXPECT_EQ(std::vector<double>(Rib_List.begin() + 2, Rib_List.begin() + static_cast<long>(Rib_Cnt)),
            (std::vector<double>{99, 253}));
  EXPECT_EQ(std::vector<double>(Ori_List.begin() + 2, Ori_List.begin() + static_cast<long>(Ori_Cnt)),
            (std::vector<double>{99, 253}));

  // Measured square to the slope, the fold line P3-P6 stands the rise 30 off the body's top edge and the
  // return edge P4-P5 the rise and the return 40.
  const Line body{40, 340, 440, 240};
  const auto& q = p.points;
  for (const auto& [x, y] : {std::make_pair(body.x1, body.y1), std::make_pair(body.x2, body.y2)}) {
    EXPECT_NEAR(Off_Line(x, y, q[2].first, q[2].second, q[5].first, q[5].second), 30.0, 5e-4);
    EXPECT_NEAR(Off_Line(x, y, q[3].first, q[3].second, q[4].first, q[4].second), 40.0, 5e-4);
  }
}

// The sketch of the plate cuts the outline Q5, Q6, Q2, Q7, Q8, Q3, Q9, Q10, Q4, Q11, Q12, Q1 about the
// nominal body at the origin (rise a, return k, slope θ); the development is that outline with the body
// moved to (a + k, a + k).
TEST_F(Sloped_Plate_Test, TomoPlateIsTheSketchsCutOutlineMoved) {
  const double W1 = 400, a = 30, k = 10;
  struct Case {
    double h1, h2;
  };
  for (const Case c : {Case{300, 200}, Case{200, 300}, Case{250, 250}}) {
    SCOPED_TRACE(std::to_string(c.h1) + " / " + std::to_string(c.h2));
    Plate("勾配閉止板_共板", c.h1, c.h2);
    Develop(Tenkai_KoubaiHeishiban);
    const double th = std::atan(std::fabs(c.h2 - c.h1) / W1);
    const double t = a * std::tan(th), h = a / std::cos(th);
    const bool falls = c.h1 > c.h2;
    const std::pair<double, double> q2{-a, c.h1 + (falls ? t : -t) + h}, q3{W1 + a, c.h2 + (falls ? -t : t) + h};
    const double ks = (falls ? 1 : -1) * k * std::sin(th), kc = k * std::cos(th);
    const Points sketch = {{-a - k, -a}, {-a - k, q2.second}, q2, {q2.first + ks, q2.second + kc},
                           {q3.first + ks, q3.second + kc}, q3, {W1 + a + k, q3.second}, {W1 + a + k, -a},
                           {W1 + a, -a}, {W1 + a, -a - k}, {-a, -a - k}, {-a, -a}};
    Points moved;
    for (const auto& [x, y] : sketch) moved.push_back({x + a + k, y + a + k});
    Expect_Points(Plates()[0].points, moved, 1e-9);
  }
  // Rising to the right mirrors the plate falling to the right: the same area.
  Plate("勾配閉止板_共板", 200, 300);
  Develop(Tenkai_KoubaiHeishiban);
  EXPECT_NEAR(Kind_Now[9], 0.158585, 1e-6);
  // A level top: the rise 30 stands straight up and the return goes straight up by 10; the outer box
  // 480 × 380 less its four 10 × 10 corners.
  Plate("勾配閉止板_共板", 300, 300);
  Develop(Tenkai_KoubaiHeishiban);
  EXPECT_NEAR(Plates()[0].points[3].second, 380, 1e-12);
  EXPECT_NEAR(Kind_Now[9], (480 * 380 - 4 * 100) / 1e6, 1e-12);
}

TEST_F(Sloped_Plate_Test, FlangedPlateIsTheBodyEnlargedByItsMargin) {
  // The FG plate takes no holes whatever the flag says.
  Plate("勾配閉止板_FG");
  Develop(Tenkai_KoubaiHeishiban);
  const Plate_Read p = Plates()[0];
  // a = 10 tan α = 2.5, b = 10 / cos α = 10.3078.
  Expect_Points(p.points, {{0, 0}, {0, 322.808}, {420, 217.808}, {420, 0}, {0, 0}}, 5e-4);
  EXPECT_TRUE(Closes(p));
  EXPECT_TRUE(p.before.empty());
  ASSERT_EQ(p.moves.size(), 4u);
  EXPECT_EQ((std::array<double, 4>{p.moves[0][0], p.moves[1][0], p.moves[2][0], p.moves[3][0]}),
            (std::array<double, 4>{3073, 1, 3073, 1}));
  EXPECT_NEAR(Kind_Now[9], 0.113529, 1e-6);
  EXPECT_EQ(std::make_pair(Kei_Plates()[0].x0, Kei_Plates()[0].y0), std::make_pair(10.0, 10.0));
  // The top edge runs parallel to the body's top edge (10, 310)-(410, 210), the margin 10 away.
  for (const auto& [x, y] : {std::make_pair(10.0, 310.0), std::make_pair(410.0, 210.0)})
    EXPECT_NEAR(Off_Line(x, y, p.points[1].first, p.points[1].second, p.points[2].first, p.points[2].second), 10.0,
                1e-9);
}

// The FG plate's streams whole: the four corners (0, 0), (0, 10 + 300 + a + b), (420, 10 + 200 − a + b),
// (420, 0) with a = 10·tan α and b = 10 / cos α; its left and right edges marked.
TEST_F(Sloped_Plate_Test, FlangedPlateStreamsWorkedByHand) {
  Plate("勾配閉止板_FG");
  Develop(Tenkai_KoubaiHeishiban);
  const double al = std::atan(0.25), a = 10 * std::tan(al), b = 10 / std::cos(al);
  const double left = 310 + a + b, right = 210 - a + b;
  const std::vector<double> want{98, 1, 99, 4, 0, 0, 3073, 0, left, 1, 420, right - left, 3073, 0, -right, 1, -420, 0, 253};
  const std::vector<double> got = Stream(Outline_List, Outline_Cnt);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), (std::vector<double>{99, 4, 10, 10, 1, 0, 300, 1, 400, -100, 1, 0, -200, 1, -400, 0, 254}));
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (std::vector<double>{98, 1, 99, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (std::vector<double>{98, 1, 99, 253}));
}

TEST_F(Sloped_Plate_Test, TomoPlateWithoutReturnTakesItsRiseAsMarginAndKeepsItsHoles) {
  Heishiban_Set.共板返しシロ = 0;
  Heishiban_Set.穴φ = 5;  // 5 or less: a point mark
  Plate("勾配閉止板_共板");
  Develop(Tenkai_KoubaiHeishiban);
  const Plate_Read p = Plates()[0];
  const double top_left = 30 + 300 + 7.5 + 30 / std::cos(std::atan(0.25));
  const double top_right = 30 + 200 - 7.5 + 30 / std::cos(std::atan(0.25));
  Expect_Points(p.points, {{0, 0}, {0, top_left}, {460, top_right}, {460, 0}, {0, 0}}, 1e-9);
  EXPECT_EQ(p.before, (std::vector<double>{8, 20, 15, 8, 20, 345, 8, 440, 15, 8, 440, 245}));
  EXPECT_NEAR(Kind_Now[9], 460 * (top_left + top_right) / 2 / 1e6, 1e-12);
}

TEST_F(Sloped_Plate_Test, OpeningsOfFaceOneStandOnTheBody) {
  Kaikou_Rec& o = Kaikou_List[1][0];
  o = {};
  o.Men = 1;
  o.Keijyou = "四角";
  o.X = 100;
  o.Y = 50;
  o.W = 40;
  o.H = 20;
  // A square 40 × 20 about (100, 50) from the body's corner, cut from the middle of its left side.
  for (const auto& [shape, origin] : {std::make_pair("勾配閉止板_共板", 40.0), std::make_pair("勾配閉止板_FG", 10.0)}) {
    SCOPED_TRACE(shape);
    Heishiban_Set.自動発生フラグ = 0;
    Plate(shape);
    Develop(Tenkai_KoubaiHeishiban);
    EXPECT_EQ(Plates()[0].before, (std::vector<double>{5, origin + 80, origin + 50, 2049, 0, 10, 1, 40, 0, 1, 0, -20,
                                                       1, -40, 0, 1025, 0, 10}));
  }
}

TEST_F(Sloped_Plate_Test, RunForcesTheEarsAndDevelopsTheSameTwice) {
  for (const char* shape : {"勾配閉止板_共板", "勾配閉止板_FG"}) {
    SCOPED_TRACE(shape);
    Plate(shape);
    Mimi_Set = {0, 2, 2};
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Mimi_Set[1], 1);
    EXPECT_EQ(Mimi_Set[2], 1);
    EXPECT_EQ(Part_Count[0], 1);
    const std::vector<double> first = Stored_Part();
    Png(1, std::string("sloped_plate_") + (shape == std::string("勾配閉止板_FG") ? "fg" : "tomo"));
    Mimi_Set = {0, 3, 3};
    Run();
    EXPECT_EQ(Stored_Part(), first);
  }
}

TEST_F(Sloped_Plate_Test, NegativeReturnIsADevelopmentErrorNamingIt) {
  Heishiban_Set.共板返しシロ = -5;
  Plate("勾配閉止板_共板");
  Run();
  EXPECT_EQ(Tenkai_Error_Text, "勾配閉止板_共板の共板返しシロが -5 で0より小さいため展開できません。共板返しシロを0以上にしてください。");
  EXPECT_EQ(Part_Count[0], 0);
  EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
}

}  // namespace
}  // namespace mrx6::set5_test
