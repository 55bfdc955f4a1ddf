// Checks a shop would make of a T or cross pipe's plan outline, for the tests: every arc starts and
// ends on a straight of the outline and leaves it along its tangent, and where the branch sides meet a
// branch's end line. Header only, for the test executable.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/figures/tee_cross/branch_outline.h"

namespace mrx6::testing {

// Each end of every arc (radius above 0) is an end of a straight that runs along the arc's tangent
// there. Returns the number of such arcs.
inline int Expect_Tangent_Arcs(const Branch_Outline& out) {
  int arcs = 0;
  for (const Branch_Piece& arc : out) {
    if (!arc.arc || !(arc.r > 0)) continue;
    ++arcs;
    for (double deg : {arc.start, arc.end}) {
      const double a = deg * PI / 180;
      const Figure_Point p{arc.c.x + arc.r * std::cos(a), arc.c.y + arc.r * std::sin(a)};
      bool joined = false;
      for (const Branch_Piece& line : out) {
        if (line.arc) continue;
        for (const Figure_Point& q : {line.a, line.b}) {
          if (std::hypot(q.x - p.x, q.y - p.y) > 1e-9) continue;
          // The straight is perpendicular to the radius at the join.
          const double dx = line.b.x - line.a.x, dy = line.b.y - line.a.y;
          EXPECT_NEAR((dx * std::cos(a) + dy * std::sin(a)) / std::hypot(dx, dy), 0, 1e-9);
          joined = true;
        }
      }
      EXPECT_TRUE(joined) << "arc about (" << arc.c.x << ", " << arc.c.y << ") at " << deg << "°";
    }
  }
  return arcs;
}

// The x of every straight's end that lies on the line y.
inline std::vector<double> Outline_Points_At(const Branch_Outline& out, double y) {
  std::vector<double> xs;
  for (const Branch_Piece& p : out)
    if (!p.arc)
      for (const Figure_Point& q : {p.a, p.b})
        if (std::fabs(q.y - y) < 1e-9) xs.push_back(q.x);
  return xs;
}

}  // namespace mrx6::testing
