// Reading the inner-shape path of a set-5 plate back as geometry: the points it draws through and the
// length it draws, straight steps and arcs (R·θ) alike.
#pragma once
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "mrx6/development/core/streams.h"

namespace mrx6::set5_test {

struct Path_Read {
  double x0 = 0, y0 = 0;
  std::vector<std::pair<double, double>> points;  // after each drawn step or arc, from the start
  std::vector<double> drawn;                      // the length of each drawn step or arc
  double jumps_x = 0, jumps_y = 0;                // where the pen ends, relative to the start
};

inline std::vector<Path_Read> Paths() {
  std::vector<Path_Read> out;
  const auto end = static_cast<std::size_t>(Kei_Cnt);
  std::size_t i = 0;
  while (i + 3 < end) {
    if (Kei_List[i] != Op::Piece_Start || Kei_List[i + 1] != Op::Start_Point) {
      ++i;
      continue;
    }
    Path_Read p;
    p.x0 = Kei_List[i + 2], p.y0 = Kei_List[i + 3];
    i += 4;
    double x = 0, y = 0;
    while (i < end && Kei_List[i] != Op::Kei_Piece_End) {
      const double code = Kei_List[i];
      if (code == 2 || code == 3) {
        const double ex = Kei_List[i + 1], ey = Kei_List[i + 2], cx = Kei_List[i + 3], cy = Kei_List[i + 4];
        const double r = std::hypot(cx, cy);
        const double a1 = std::atan2(-cy, -cx), a2 = std::atan2(ey - cy, ex - cx);
        double sweep = code == 2 ? a2 - a1 : a1 - a2;
        while (sweep <= 1e-9) sweep += 2 * M_PI;
        p.drawn.push_back(r * sweep);
        x += ex, y += ey;
        p.points.push_back({x, y});
        i += 5;
      } else {
        const double dx = Kei_List[i + 1], dy = Kei_List[i + 2];
        if (code == 1) {
          p.drawn.push_back(std::hypot(dx, dy));
          p.points.push_back({x + dx, y + dy});
        }
        x += dx, y += dy;
        i += 3;
      }
    }
    p.jumps_x = x, p.jumps_y = y;
    ++i;
    out.push_back(p);
  }
  return out;
}

// The sections of a band drawn with a fold after every section but the last: up each section and across,
// back (the last across is the far end), then down section by section and across the near end.
inline std::vector<double> Band_Sections(const Path_Read& p) {
  std::vector<double> s;
  const std::size_t m = (p.drawn.size() - 1) / 3;
  for (std::size_t i = 0; i < m; ++i) s.push_back(p.drawn[2 * i]);
  return s;
}

}  // namespace mrx6::set5_test
