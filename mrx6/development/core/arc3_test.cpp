#include "mrx6/development/core/arc3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/common/numeric.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/bend_state.h"

namespace mrx6 {
namespace arc3_test {
namespace {

struct Arc3_Case {
  const char* name;
  double x0, y0, x1, y1, x2, y2;
  double cx, cy, r, chx, chy, angle, len, start;
};

// Circles worked out by hand: centre, radius and the central angle over the chord by the law of cosines.
TEST(Arc_3Point, EightValuesOfTheCircleThroughThreePoints) {
  Reset_Development_And_Entry_State();
  const double s45 = 10 * std::sqrt(0.5), c30 = 10 * std::sqrt(3.0) / 2;
  const Arc3_Case cases[] = {
      // Centre (0, 0), radius 10, a quarter from (10, 0) to (0, 10).
      {"quarter", 10, 0, s45, s45, 0, 10, -10, 0, 10, -10, 10, 90, 5 * PI, 0},
      // The same points moved by (123.5, -40): nothing changes.
      {"moved", 133.5, -40, 123.5 + s45, -40 + s45, 123.5, -30, -10, 0, 10, -10, 10, 90, 5 * PI, 0},
      // Centre (0, 0), radius 10, from 30° to 120°: the radius to P0 makes 30° with the x axis.
      {"30 to 120", c30, 5, 0, 10, -5, c30, -c30, 5, 10, -5 - c30, c30 - 5, 90, 5 * PI, 30},
      // The same arc run the other way: offset, chord and start angle change, radius, angle, length not.
      {"120 to 30", -5, c30, 0, 10, c30, 5, 5, c30, 10, c30 + 5, 5 - c30, 90, 5 * PI, 60},
      // Centre (3, 4) above the first point (0, 0): Arc3_Cy = 0 - 4 is negative. Chord 6 on radius 5:
      // cos = (25 + 25 - 36) / 50 = 0.28.
      {"centre above", 0, 0, 8, 4, 6, 0, 3, -4, 5, 6, 0, std::acos(0.28) * 180 / PI,
       5 * std::acos(0.28), std::atan(4.0 / 3.0) * 180 / PI},
  };
  for (const Arc3_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arc_3Point(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(Arc3_Cx, c.cx, 1e-9);
    EXPECT_NEAR(Arc3_Cy, c.cy, 1e-9);
    EXPECT_NEAR(Arc3_R, c.r, 1e-9);
    EXPECT_NEAR(Arc3_ChordX, c.chx, 1e-9);
    EXPECT_NEAR(Arc3_ChordY, c.chy, 1e-9);
    EXPECT_NEAR(Arc3_Angle, c.angle, 1e-6);
    EXPECT_NEAR(Arc3_Len, c.len, 1e-6);
    EXPECT_NEAR(Arc3_StartAngle, c.start, 1e-6);
  }
}

// The sense an arc through three points is drawn in follows the points: the same three points of a
// circle run one way and back turn opposite ways, whichever side of its first point the centre lies.
TEST(Arc_3Point, TheArcTurnsAsItsPointsDo) {
  Reset_Development_And_Entry_State();
  struct Case {
    const char* name;
    double x0, y0, x1, y1, x2, y2;
    const char* turn;
  };
  const double s45 = 10 * std::sqrt(0.5);
  const Case cases[] = {
      {"quarter up from (10, 0)", 10, 0, s45, s45, 0, 10, "2"},
      {"quarter down from (0, 10)", 0, 10, s45, s45, 10, 0, "3"},
      {"under the centre, to the right", -s45, -s45, 0, -10, s45, -s45, "2"},
      {"under the centre, to the left", s45, -s45, 0, -10, -s45, -s45, "3"},
      // Three points bending all but straight on a radius of about 10,000: the sense still comes out.
      {"nearly straight, bending right", 0, 0, 500, -12.5, 1000, -50, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arc_3Point(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2);
    EXPECT_STREQ(Arc3_Turn(Arc3_Cx, -Arc3_Cy, Arc3_ChordX, Arc3_ChordY), c.turn);
  }
}

// Points on one line have no circle, and a first point straight above the centre has no start angle:
// either ends the development instead of leaving infinities in the arc table.
TEST(Arc_3Point, NoArcIsAMathError) {
  Reset_Development_And_Entry_State();
  EXPECT_THROW(Arc_3Point(0, 0, 1, 1, 2, 2), MathError);
  EXPECT_THROW(Arc_3Point(0, 10, 10, 0, 0, -10), MathError);  // centre (0, 0) right below P0
}

}  // namespace
}  // namespace arc3_test
}  // namespace mrx6
