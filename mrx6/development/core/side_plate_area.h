// The net area of a side plate drawn from a seam-edge table of two long edges: the polygon up long edge 1
// piece by piece, across end 1, down long edge 2 (held in the table in the same order as long edge 1, so
// run from its last piece with the rise turned), and back across end 2. The straight runs beyond the
// ends are the caller's.
#pragma once
#include <cstdint>
#include <vector>

#include "mrx6/common/numeric.h"

namespace mrx6 {

// `edge(k, side)` is piece k (1 to n) of long edge `side` (1 or 2), with its step dx, dy; width1 the
// width of end 1, which long edge 1 leads to, width2 that of end 2, where it starts. In m².
template <typename Edge>
double Side_Plate_Net_Area(int16_t n, const Edge& edge, double width1, double width2) {
  std::vector<double> dx(1, 0), dy(1, 0);
  for (int16_t k = 1; k <= n; ++k) {
    dx.push_back(edge(k, 1).dx);
    dy.push_back(edge(k, 1).dy);
  }
  dx.push_back(width1);
  dy.push_back(0);
  for (int16_t k = n; k >= 1; --k) {
    dx.push_back(edge(k, 2).dx);
    dy.push_back(-edge(k, 2).dy);
  }
  dx.push_back(-width2);
  dy.push_back(0);
  return Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000;
}

}  // namespace mrx6
