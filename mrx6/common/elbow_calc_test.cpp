#include "mrx6/common/elbow_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/common/geometry_test_values.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {
namespace {

using testing::kSentinel;
using testing::kSqrt3;

class ElbowCalc : public ::testing::Test {};

TEST_F(ElbowCalc, EruboOverrun) {
  EXPECT_EQ(Erubo_Overrun(300, 300, 150, 90), 300);  // equal widths give the width
  // f = 400, g = 200; W1 > W2 turns the angle into 90 - 60 = 30, W1 <= W2 keeps 30:
  // sqrt(400² - 100²) + 200 cos 30 - 100 = sqrt(150000) + 100 sqrt3 - 100 either way.
  const double expected = std::sqrt(150000.0) + 100 * kSqrt3 - 100;
  EXPECT_NEAR(Erubo_Overrun(500, 300, 100, 60), expected, 1e-9);
  EXPECT_NEAR(Erubo_Overrun(300, 500, 100, 30), expected, 1e-9);
  EXPECT_EQ(Erubo_Overrun(1000, 100, 50, 45), 0);  // f = 150 is not above g = 900
}

TEST_F(ElbowCalc, CadArcCalc) {
  // p = 300, 200, 150, 100, 30: c1 = 200/sqrt3, t1 = 100/sqrt3, v = c1 + 150, w = v sqrt3 = 200 + 150 sqrt3,
  // x = w - 150; S1 = 2v; y = x / sqrt3; S2 = 2y; z = S2 - (S1 - t1 - 100); c = 2z.
  double o1 = kSentinel, o2 = kSentinel;
  CAD_Arc_Calc(300, 200, 150, 100, 30, o1, o2);
  const double v = 200 / kSqrt3 + 150, x = 200 + 150 * kSqrt3 - 150, y = x / kSqrt3;
  const double z = 2 * y - (2 * v - 100 / kSqrt3 - 100), c = 2 * z;
  EXPECT_NEAR(o1, y - c, 1e-9);                      // 209.8076
  EXPECT_NEAR(o2, std::sqrt(c * c - z * z), 1e-9);  // 26.7949
}

TEST_F(ElbowCalc, VariableAndWideAngleElbowsShareTheirSequence) {
  // p1 + p3 = 450 at 60 degrees: v = 900, q = 450 sqrt3, z = 900 - 350 = 550, w = 1100 / sqrt3;
  // o3 = q - w = 144.3376, o4 = sqrt(w² - z²) = 550 / sqrt3 = 317.5426; o1 = o2 = 150 tan 30 = 86.6025.
  const double q = 450 * kSqrt3, w = 1100 / kSqrt3;
  double o1 = kSentinel, o2 = kSentinel, o3 = kSentinel, o4 = kSentinel;
  KahenErubo_Calc(300, 200, 150, 60, o1, o2, o3, o4);
  EXPECT_NEAR(o1, 150 / kSqrt3, 1e-9);
  EXPECT_EQ(o2, o1);
  EXPECT_NEAR(o3, q - w, 1e-9);
  EXPECT_NEAR(o4, 550 / kSqrt3, 1e-9);
  // z = 750, w = 1500 / sqrt3 > q: no straight remains; the tangent distance still comes out.
  KahenErubo_Calc(300, 0, 150, 60, o1, o2, o3, o4);
  EXPECT_EQ(o3, 0);
  EXPECT_EQ(o4, 0);
  EXPECT_NEAR(o1, 150 / kSqrt3, 1e-9);

  // The wide-angle elbow takes the radius already added: the same two lengths.
  KoukakuErubo_Calc(450, 350, 60, o1, o2);
  EXPECT_NEAR(o1, q - w, 1e-9);
  EXPECT_NEAR(o2, 550 / kSqrt3, 1e-9);
  KoukakuErubo_Calc(450, 1000, 60, o1, o2);  // z = -100, w < 0
  EXPECT_EQ(o1, 0);
  EXPECT_EQ(o2, 0);
  // The walls meet beyond the first leg (w = 1230.9 above q = 57.7): no side at all.
  KoukakuErubo_Calc(100, -500, 30, o1, o2);
  EXPECT_EQ(o1, 0);
  EXPECT_EQ(o2, 0);
}

TEST_F(ElbowCalc, WideAngleElbowSecondCalcDividesTheSmallerLength) {
  // l = 30, m = 200: o1 = 100, o2 = 100 sqrt3, o3 = 400 / cos 30 = 800 / sqrt3,
  // o4 = o3 / 2 + o2 = 400 / sqrt3 + 100 sqrt3 (404.1452 < o3 = 461.8802); o5 = o4 / tan 60.
  double o[5] = {kSentinel, kSentinel, kSentinel, kSentinel, kSentinel};
  KoukakuErubo_Calc2(100, 200, 150, 50, 120, o[0], o[1], o[2], o[3], o[4]);
  EXPECT_NEAR(o[0], 100, 1e-9);
  EXPECT_NEAR(o[1], 100 * kSqrt3, 1e-9);
  EXPECT_NEAR(o[2], 800 / kSqrt3, 1e-9);
  EXPECT_NEAR(o[3], 400 / kSqrt3 + 100 * kSqrt3, 1e-9);
  EXPECT_NEAR(o[4], (400 / kSqrt3 + 100 * kSqrt3) / kSqrt3, 1e-9);  // 233.3333
}

TEST_F(ElbowCalc, WideAngleInnerElbowCalcs) {
  struct Case {
    const char* name;
    int calc;
    double p[5];
    double o1, o2;
  };
  const Case cases[] = {
      // (200 / cos 30 + 100) / tan 30 = 400 + 100 sqrt3; o1 / cos 30 - 200 tan 30.
      {"1", 1, {100, 200, 30}, 400 + 100 * kSqrt3, (400 + 100 * kSqrt3) * 2 / kSqrt3 - 200 / kSqrt3},
      {"1 with p2 = 0", 1, {100, 0, 30}, 0, 0},
      {"1 with p3 = 0", 1, {100, 200, 0}, 0, 0},
      {"1 with p1 = 0", 1, {0, 200, 30}, 0, 0},
      {"1 with a negative angle", 1, {100, 200, -30}, 0, 0},
      // s = 400, t = 200 sqrt3, y = 500 / sqrt3; o1 = y + 50; o2 = sqrt(500² + y²) - t + 80.
      {"2", 2, {100, 200, 50, 80, 30}, 500 / kSqrt3 + 50, 1000 / kSqrt3 - 200 * kSqrt3 + 80},
      {"2 with p4 = 0", 2, {100, 200, 50, 0, 30}, 0, 0},
      {"2 with p5 = 0", 2, {100, 200, 50, 80, 0}, 0, 0},
      {"2 with p3 = 0", 2, {100, 200, 0, 80, 30}, 0, 0},
      // s = 400, z = 250: o1 = 200 sqrt3 - 500 / sqrt3, o2 = 250 / sqrt3.
      {"3", 3, {200, 150, 30}, 200 * kSqrt3 - 500 / kSqrt3, 250 / kSqrt3},
      {"3 with p1 = 0", 3, {0, 150, 30}, 0, 0},
      {"3 with p2 = 0", 3, {200, 0, 30}, 0, 0},
      {"3 with a negative angle", 3, {200, 150, -30}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double o1 = kSentinel, o2 = kSentinel;
    if (c.calc == 1) KoukakuNaikakuErubo_Calc1(c.p[0], c.p[1], c.p[2], o1, o2);
    if (c.calc == 2) KoukakuNaikakuErubo_Calc2(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], o1, o2);
    if (c.calc == 3) KoukakuNaikakuErubo_Calc3(c.p[0], c.p[1], c.p[2], o1, o2);
    EXPECT_NEAR(o1, c.o1, 1e-9);
    EXPECT_NEAR(o2, c.o2, 1e-9);
  }
}

}  // namespace
}  // namespace mrx6
