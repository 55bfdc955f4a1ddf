/*
 * Measures the chords of a strip panel by panel, then lays it flat by chained circle
 * intersections, each panel starting from the two points the last one fixed.
 */
#include "mrx6/development/drain_slope/zigzag.h"

#include <algorithm>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {

Zigzag_Lengths Zigzag_Lengths_Of(const std::vector<Zigzag_Point3>& P, const std::vector<Zigzag_Point3>& Q) {
  Zigzag_Lengths l;
  // Surplus points of the longer chain are ignored; an empty chain gives no rung, which
  // Zigzag_Unfold rejects (0 rungs against m + 1 = 1).
  const std::size_t n = std::min(P.size(), Q.size());
  for (std::size_t k = 0; k < n; ++k) {
    l.Rung.push_back(vb::Distance(P[k], Q[k]));
    if (k + 1 < n) {
      l.P_Seg.push_back(vb::Distance(P[k], P[k + 1]));
      l.Q_Seg.push_back(vb::Distance(Q[k], Q[k + 1]));
      l.Diag.push_back(vb::Distance(P[k], Q[k + 1]));
    }
  }
  return l;
}

std::pair<std::vector<Zigzag_Point>, std::vector<Zigzag_Point>> Zigzag_Unfold(const Zigzag_Lengths& l) {
  const std::size_t m = l.P_Seg.size();
  if (l.Rung.size() != m + 1 || l.Q_Seg.size() != m || l.Diag.size() != m)
    throw MathError("zigzag strip: the lengths of its panels do not match");
  std::vector<Zigzag_Point> P(m + 1), Q(m + 1);
  Q[0] = {l.Rung[0], 0};
  for (std::size_t k = 0; k < m; ++k) {
    double x2 = 0, y2 = 0;
    // Q[k + 1] must come first, being a centre of the next call: Rung 3, Q_Seg 4, Diag 5 put Q[1]
    // at (3, 4), then P_Seg 4, Rung 3 put P[1] at (0, 4).
    Circle_Cross(l.Diag[k], P[k].x, P[k].y, l.Q_Seg[k], Q[k].x, Q[k].y, Q[k + 1].x, Q[k + 1].y, x2, y2);
    Circle_Cross(l.P_Seg[k], P[k].x, P[k].y, l.Rung[k + 1], Q[k + 1].x, Q[k + 1].y, P[k + 1].x, P[k + 1].y, x2, y2);
  }
  return {P, Q};
}

}  // namespace mrx6
