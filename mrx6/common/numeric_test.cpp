#include "mrx6/common/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace mrx6 {
namespace {

class Numeric : public ::testing::Test {};

TEST_F(Numeric, PiIsMachinsValueOneUlpAboveTheLibraryConstant) {
  static_assert(PI > 3.14159265358979 && PI < 3.1415926535898, "PI is known when the program is built");
  EXPECT_EQ(PI, std::nextafter(M_PI, 4.0));
  EXPECT_EQ(PI, 16 * std::atan(1.0 / 5) - 4 * std::atan(1.0 / 239));
}

TEST_F(Numeric, RoundingFormsAndTheirAddends) {
  struct Case {
    const char* name;
    double (*fn)(double, int16_t);
    double value;
    int16_t n;
    double expected;
  };
  const Case cases[] = {
      {"Off half up", Round_Off, 0.25, -1, 0.3},          // Int(2.5 + 0.5) / 10
      {"Off negative half up", Round_Off, -0.25, -1, -0.2},  // Int(-2.5 + 0.5) / 10
      {"Off whole 0.9 addend", Round_Off, 12.2, 0, 13},     // Int(13.1)
      {"Off whole drops < 0.1", Round_Off, 12.05, 0, 12},   // Int(12.95)
      {"Off tens down", Round_Off, 1234.5, 1, 1230},        // Int(123.45 + 0.5) * 10
      {"Off tens up", Round_Off, 1235, 1, 1240},            // Int(123.5 + 0.5) * 10
      {"Off binary 1.005", Round_Off, 1.005, -2, 1},        // 100.49999... + 0.5 floors to 100
      {"Up whole drops < 0.1", Round_Up, 12.05, 0, 12},
      {"Up whole", Round_Up, 12.2, 0, 13},
      {"Up decimals", Round_Up, 1.25, -1, 1.3},   // Int(12.5 + 0.9) / 10
      {"Up decimals drop", Round_Up, 1.205, -1, 1.2},  // Int(12.05 + 0.9) / 10
      {"Up hundreds", Round_Up, 1234, 2, 1300},   // Int(12.34 + 0.9) * 100
      {"Down negative whole", Round_Down, -2.5, 0, -3},
      {"Down decimals", Round_Down, 1.99, -1, 1.9},
      {"Down hundreds", Round_Down, 1299, 2, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.fn(c.value, c.n), c.expected);
  }
  EXPECT_EQ(Round_UpTo(10, 3), 12);  // Int(3.33 + 0.9) * 3
  EXPECT_EQ(Round_UpTo(9.2, 3), 9);  // Int(3.07 + 0.9) * 3
  EXPECT_THROW(Round_UpTo(5, 0), MathError);
}

TEST_F(Numeric, RoundSnapLiftsOnlyValuesJustBelowAWholeNumber) {
  EXPECT_EQ(Round_Snap(4.9999999999999), 5);
  EXPECT_EQ(Round_Snap(5.0000000000001), 5.0000000000001);
  EXPECT_EQ(Round_Snap(4.9999), 4.9999);
  EXPECT_EQ(Round_Snap(-0.00000000000001), 0);  // Int = -1, d = -0.99999999999999
  EXPECT_EQ(Round_Snap(7), 7);
}

TEST_F(Numeric, MinimumAndMaximum) {
  double m = 0;
  Max_Set(2, 3, m);
  EXPECT_EQ(m, 3);
  Min_Set(2, 3, m);
  EXPECT_EQ(m, 2);
  EXPECT_EQ(Max_Of(5, -1), 5);
  EXPECT_EQ(Min_Of(5, -1), -1);
}

TEST_F(Numeric, DegreeTrigonometryIsExactAtTheQuarterAngles) {
  struct Case {
    double angle, sin, cos;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{90, 1, 0}, Case{180, 0, -1}, Case{270, -1, 0}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(Sin_Deg(c.angle), c.sin);
    EXPECT_EQ(Cos_Deg(c.angle), c.cos);
  }
  EXPECT_EQ(Mul_Cos(123.4, 90), 0);
  EXPECT_EQ(Mul_Cos(123.4, 270), 0);
  EXPECT_EQ(Mul_Sin(123.4, 0), 0);
  EXPECT_EQ(Mul_Sin(123.4, 180), 0);
  EXPECT_EQ(Deg_Rad(0), 0);
  EXPECT_EQ(Deg_Rad(90), PI / 2);
  EXPECT_EQ(Deg_Rad(180), PI);
  EXPECT_EQ(Deg_Rad(360), PI + PI);
  // 360 is not special for the sine: sin(2 PI) with PI one ulp (4.44e-16) above pi is
  // 2 (4.44e-16 - 1.22e-16) = 6.43e-16, positive where the library's pi would give -2.45e-16.
  EXPECT_NEAR(Sin_Deg(360), 6.4325e-16, 0.001e-16);
  EXPECT_NE(Sin_Deg(-180), 0);
  // Only exact angles are special.
  EXPECT_NE(Cos_Deg(90.0000001), 0);
  EXPECT_NEAR(Deg_Rad(-90), -M_PI / 2, 1e-15);
  EXPECT_NEAR(Sin_Deg(30), 0.5, 1e-15);
  EXPECT_NEAR(Mul_Cos(10, 60), 5, 1e-14);
}

TEST_F(Numeric, GuardsForZeroArguments) {
  EXPECT_EQ(Atn_Deg(5, 0), 0);  // not 90
  EXPECT_EQ(Atn_Deg(0, 5), 0);
  EXPECT_NEAR(Atn_Deg(-1, 1), -45, 1e-12);
  EXPECT_EQ(Div_Sin(7, 0), 7);
  EXPECT_EQ(Div_Cos(7, 0), 7);
  EXPECT_EQ(Div_Sin(0, 30), 0);
  EXPECT_EQ(Div_Tan(7, 0), 0);
  EXPECT_EQ(Div_Tan(0, 30), 0);
  EXPECT_EQ(Mul_Tan(7, 0), 0);
  EXPECT_NEAR(Div_Sin(7, 30), 14, 1e-12);
  EXPECT_NEAR(Mul_Tan(7, 45), 7, 1e-12);
  EXPECT_NEAR(Div_Tan(7, 45), 7, 1e-12);
  // No guard at 90: the cosine of PI / 2 is about -1.6e-16, so the quotient is huge but finite.
  EXPECT_GT(std::abs(Div_Cos(1, 90)), 1e15);
  EXPECT_EQ(Arc_Deg(7, 0), 7);
  EXPECT_EQ(Arc_Deg(0, 5), 0);
  EXPECT_NEAR(Arc_Deg(M_PI * 50, 100), 90, 1e-12);
  EXPECT_EQ(Arc_Len(0, 90), 0);
  EXPECT_EQ(Arc_Len(100, 0), 0);
  EXPECT_NEAR(Arc_Len(100, 90), 157.0796326795, 1e-9);
}

TEST_F(Numeric, ArcsineAndArccosineWithTheirMarkersAndFaults) {
  EXPECT_EQ(Asin_Deg(1, 1), 90);
  EXPECT_NEAR(Asin_Deg(1, 2), 30, 1e-12);
  EXPECT_NEAR(Asin_Deg(-1, 2), -30, 1e-12);
  EXPECT_EQ(Asin_DegR(1, 1, 3), 90);            // 3 / (1 + 2)
  EXPECT_NEAR(Asin_DegR(1, 0.5, 1), 30, 1e-12);  // 1 / (1 + 1)
  EXPECT_THROW(Asin_Deg(-1, 1), MathError);      // 1 - r r = 0 divides
  EXPECT_THROW(Asin_Deg(3, 2), MathError);
  EXPECT_THROW(Asin_Deg(1, 0), MathError);
  EXPECT_THROW(Asin_DegR(1, -0.5, 1), MathError);

  EXPECT_EQ(Acos_Deg(1, 1), 0);
  EXPECT_EQ(Acos_Deg(-1, 1), 180);  // a straight angle, not 0
  EXPECT_EQ(Acos_Deg(3, 2), -1);    // marker: no such angle
  EXPECT_NEAR(Acos_Deg(1, 2), 60, 1e-12);
  EXPECT_NEAR(Acos_Deg(-1, 2), 120, 1e-12);
  EXPECT_THROW(Acos_Deg(-3, 2), MathError);
  EXPECT_THROW(Acos_Deg(1, 0), MathError);
  EXPECT_THROW(Acos_Deg(0, 0), MathError);
}

TEST_F(Numeric, LawOfCosines) {
  EXPECT_EQ(Cos_Law_Deg(0, 4, 5), 0);
  EXPECT_NEAR(Cos_Law_Deg(3, 4, 5), 90, 1e-12);
  EXPECT_EQ(Cos_Law_Deg(3, 4, 7), 180);  // flat triangle: (9 + 16 - 49) / 24 = -1
  EXPECT_EQ(Cos_Law_Deg(3, 4, 1), 0);    // (9 + 16 - 1) / 24 = 1
  EXPECT_EQ(Cos_Law_Deg(3, 4, 0.5), -1); // third side shorter than the difference
  EXPECT_THROW(Cos_Law_Deg(3, 4, 8), MathError);  // longer than the other two together
  EXPECT_EQ(Cos_Law_Side(3, 4, 90), 5);
  EXPECT_EQ(Cos_Law_Side(0, 0, 30), 0);
  EXPECT_EQ(Cos_Law_Side(3, 4, 0), 1);  // sqrt(25 - 24)
  EXPECT_EQ(Cos_Law_Side(3, 3, 0), 0);  // s = q: no positive side
  EXPECT_NEAR(Cos_Law_Side(3, 4, 180), 7, 1e-12);
}

TEST_F(Numeric, PerpendicularsUseTheTrueDirection) {
  struct Case {
    const char* name;
    bool clockwise;
    double L, dx, dy, X, Y;
  };
  const Case cases[] = {
      {"cw", true, 5, 3, 4, 4, -3},
      {"ccw", false, 5, 3, 4, -4, 3},
      {"cw third quadrant", true, 5, -3, -4, -4, 3},
      {"cw up", true, 5, 0, 4, 5, 0},  // up turned clockwise points right
      {"ccw up", false, 5, 0, 4, -5, 0},
      {"cw down", true, 5, 0, -4, -5, 0},
      {"cw right", true, 5, 3, 0, 0, -5},
      {"cw left", true, 5, -3, 0, 0, 5},
      {"cw zero direction counts as +x", true, 5, 0, 0, 0, -5},
      {"cw zero length", true, 0, 3, 4, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double X = 99, Y = 99;
    (c.clockwise ? Perp_CW : Perp_CCW)(c.L, c.dx, c.dy, X, Y);
    EXPECT_NEAR(X, c.X, 1e-12);
    EXPECT_NEAR(Y, c.Y, 1e-12);
  }
  double X = 99, Y = 98;
  Perp_CW(-1, 3, 4, X, Y);
  Perp_CCW(-1, 3, 4, X, Y);
  EXPECT_EQ(X, 99);
  EXPECT_EQ(Y, 98);
}

TEST_F(Numeric, PointRotateIsExactAtQuarterTurns) {
  double X = 0, Y = 0;
  Point_Rotate(1, 0, 90, X, Y);
  EXPECT_EQ(X, 0);
  EXPECT_EQ(Y, 1);
  Point_Rotate(1, 0, 180, X, Y);
  EXPECT_EQ(X, -1);
  EXPECT_EQ(Y, 0);
  Point_Rotate(2, 1, 30, X, Y);  // (2 cos 30 - sin 30, 2 sin 30 + cos 30)
  EXPECT_NEAR(X, std::sqrt(3.0) - 0.5, 1e-12);
  EXPECT_NEAR(Y, 1 + std::sqrt(3.0) / 2, 1e-12);
}

TEST_F(Numeric, LineIntersectMeetsVerticalLinesAndReportsParallelOnes) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool meets;
    double X, Y;
  };
  const Case cases[] = {
      {"diagonals", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
      // y on the second line at x = 3: 1 + 3 * (3 / 6) = 2.5
      {"vertical first", 3, -1, 3, 5, 0, 1, 6, 4, true, 3, 2.5},
      {"vertical second", 0, 1, 6, 4, 3, -1, 3, 5, true, 3, 2.5},
      {"horizontal and vertical", 0, 7, 10, 7, 4, 0, 4, 1, true, 4, 7},
      {"meet outside the segments", 0, 0, 1, 0, 5, 1, 5, 2, true, 5, 0},
      {"parallel", 0, 0, 1, 1, 0, 1, 1, 2, false, 0, 0},
      {"both vertical", 1, 0, 1, 5, 2, 0, 2, 5, false, 0, 0},
      {"same line", 0, 0, 1, 1, 2, 2, 3, 3, false, 0, 0},
      {"a point is no line", 1, 1, 1, 1, 0, 0, 5, 3, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double X = -77, Y = -78;
    const bool met = Line_Intersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, 0, X, Y);
    EXPECT_EQ(met, c.meets);
    if (c.meets) {
      EXPECT_NEAR(X, c.X, 1e-12);
      EXPECT_NEAR(Y, c.Y, 1e-12);
    } else {
      EXPECT_EQ(X, -77);
      EXPECT_EQ(Y, -78);
    }
  }
}

TEST_F(Numeric, Areas) {
  // The unit square as increments (dx, dy): (1, 0), (0, 1), (-1, 0), (0, -1); index 0 unused.
  const std::vector<double> dx = {0, 1, 0, -1, 0};
  const std::vector<double> dy = {0, 0, 1, 0, -1};
  EXPECT_EQ(Polygon_Area(dy, dx, 4), 1);
  EXPECT_EQ(Polygon_Area(dx, dy, 4), 1);
  EXPECT_EQ(Polygon_Area(dy, dx, 0), 0);
  const std::vector<double> tx = {0, 4, 0, -4};
  const std::vector<double> ty = {0, 0, 3, -3};
  EXPECT_EQ(Polygon_Area(ty, tx, 3), 6);  // right triangle 4 x 3
  EXPECT_THROW(Polygon_Area(dy, dx, 5), vb::RuntimeError);

  EXPECT_EQ(Heron_Area(3, 4, 5), 6);
  EXPECT_THROW(Heron_Area(1, 1, 3), MathError);
  // Quarter circle of radius 10 less the right triangle 10 x 10 / 2: 25 pi - 50.
  EXPECT_NEAR(Segment_Area(10, 90, 10, 10), 25 * M_PI - 50, 1e-9);
  EXPECT_THROW(Segment_Area(10, 0, 10, 10), MathError);
  EXPECT_THROW(Segment_Area(10, 90, 30, 0), MathError);  // chord longer than the diameter

  EXPECT_EQ(Size_Ratio(4, 2), 0.5);
  EXPECT_EQ(Size_Ratio(2, 4), -2);
  EXPECT_EQ(Size_Ratio(0, 4), 1);
  EXPECT_EQ(Size_Ratio(4, 0), 1);
  EXPECT_EQ(Size_Ratio(3, 3), 1);
}

TEST(NumericText, FixWidthCountsCp932Bytes) {
  struct Case {
    const char* text;
    int32_t width;
    const char* expected;
  };
  const Case cases[] = {
      {"abc", 5, "abc  "},
      {"abc", 3, "abc"},
      {"abcdef", 4, "abcd"},
      {"日本", 3, "日 "},   // the cut falls inside 本: it becomes one blank
      {"日本", 4, "日本"},
      {"ab日", 3, "ab "},
      {"ｱｲｳｴ", 3, "ｱｲｳ"},  // half-width katakana are one byte each
      {"寸法ｱ", 4, "寸法"},
      {"", 2, "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Fix_Width(c.text, c.width), c.expected);
  }
}

TEST(NumericText, FixWidth2GivesNothingForAWidthBelowOne) {
  struct Case {
    const char* text;
    int16_t width;
    const char* expected;
  };
  const Case cases[] = {
      {"ABC", 5, "ABC  "},
      {"ABC", 2, "AB"},
      {"日本語", 5, "日本 "},  // 6 bytes to 5: the third character would end one byte past
      {"日本語", 0, ""},
      {"ABC", -3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width));
    EXPECT_EQ(Fix_Width2(c.text, c.width), c.expected);
  }
  EXPECT_THROW(Fix_Width("ABC", -3), vb::RuntimeError);  // the other one keeps refusing
}

TEST(NumericText, KeyFilterPassesControlCodesAndAllowedCharacters) {
  // 全角０ is 82 4F in CP932; the run time passes it as the 16-bit number 0x824F, which is negative.
  const auto zenkaku_zero = static_cast<int16_t>(0x824F - 0x10000);
  // ｱ is the single byte B1.
  const int16_t hankaku_a = 0xB1;
  struct Case {
    int16_t key;
    const char* allowed;
    int16_t expected;
  };
  const Case cases[] = {
      {8, "0123456789", 8},     // backspace
      {13, "0123456789", 13},   // Enter
      {26, "0123456789", 26},   // Ctrl+Z, the last control code that passes
      {0, "0123456789", 0},
      {27, "0123456789", 0},    // Escape is not among them
      {'5', "0123456789", '5'},
      {'.', "0123456789", 0},
      {'.', "0123456789.", '.'},
      {'-', "-0123456789", '-'},
      {'3', "124", 0},
      {'a', "ABC", 0},          // case-sensitive
      {'B', "ABC", 'B'},
      {zenkaku_zero, "０１２", zenkaku_zero},
      {zenkaku_zero, "0123456789", 0},
      {hankaku_a, "ｱｲ", hankaku_a},
      {static_cast<int16_t>(0x80), "0123456789", 0},  // not a character of the code page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.key << " in " << c.allowed);
    const int16_t key = c.key;
    EXPECT_EQ(Key_Filter(key, c.allowed), c.expected);
  }
}

TEST(NumericChecked, DivisionAndRootRaiseInsteadOfInfOrNan) {
  EXPECT_EQ(Div_Checked(6, 3), 2);
  EXPECT_THROW(Div_Checked(1, 0), MathError);
  EXPECT_THROW(Div_Checked(0, 0), MathError);
  EXPECT_THROW(Div_Checked(std::numeric_limits<double>::max(), 0.5), MathError);
  EXPECT_EQ(Sqrt_Checked(9), 3);
  EXPECT_EQ(Sqrt_Checked(0), 0);
  EXPECT_THROW(Sqrt_Checked(-1e-300), MathError);
  EXPECT_THROW(Sqrt_Checked(std::nan("")), MathError);
  // A toolbox fault is one of the run time's errors, so a handler of those catches it too.
  EXPECT_THROW(Acos_Deg(1, 0), vb::RuntimeError);
}

}  // namespace
}  // namespace mrx6
