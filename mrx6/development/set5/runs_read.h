// Reading a plate's inner-shape path back as the runs a wall wrapping it takes: the drawn steps and arcs
// in order, cut into pieces at the pen's jumps, and each piece into runs between sharp corners (a turn
// of the tangent), an arc rolling on from the straight before it and into the one after.
#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

#include "mrx6/development/core/streams.h"

namespace mrx6::set5_test {

struct Drawn_Item {
  double length = 0;
  double tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;  // unit tangents at the start and the end
  double dx = 0, dy = 0;                      // the chord
};

// The drawn items of plate `plate` (0 first) of Kei_List, split at every pen jump.
inline std::vector<std::vector<Drawn_Item>> Drawn_Pieces(std::size_t plate) {
  const auto end = static_cast<std::size_t>(Kei_Cnt);
  std::size_t i = 0, seen = 0;
  while (i + 3 < end) {
    if (Kei_List[i] == Op::Piece_Start && Kei_List[i + 1] == Op::Start_Point) {
      if (seen++ == plate) break;
      i += 4;
    } else {
      ++i;
    }
  }
  std::vector<std::vector<Drawn_Item>> out(1);
  i += 4;
  while (i < end && Kei_List[i] != Op::Kei_Piece_End) {
    const double code = Kei_List[i];
    Drawn_Item d;
    if (code == 2 || code == 3) {
      const double ex = Kei_List[i + 1], ey = Kei_List[i + 2], cx = Kei_List[i + 3], cy = Kei_List[i + 4];
      const double r = std::hypot(cx, cy);
      const double s = code == 2 ? 1 : -1;  // 2 turns counter-clockwise
      const double rx0 = -cx / r, ry0 = -cy / r, rx1 = (ex - cx) / r, ry1 = (ey - cy) / r;
      d.tx0 = -s * ry0, d.ty0 = s * rx0, d.tx1 = -s * ry1, d.ty1 = s * rx1;
      double sweep = s * (std::atan2(ry1, rx1) - std::atan2(ry0, rx0));
      while (sweep <= 1e-9) sweep += 2 * M_PI;
      d.length = r * sweep, d.dx = ex, d.dy = ey;
      out.back().push_back(d);
      i += 5;
      continue;
    }
    d.dx = Kei_List[i + 1], d.dy = Kei_List[i + 2];
    if (code == 20) {
      out.emplace_back();
    } else {
      d.length = std::hypot(d.dx, d.dy);
      if (d.length > 0) d.tx0 = d.tx1 = d.dx / d.length, d.ty0 = d.ty1 = d.dy / d.length;
      out.back().push_back(d);
    }
    i += 3;
  }
  return out;
}

// The lengths of the runs of items [from, to): a new run starts wherever the tangent turns.
inline std::vector<double> Runs(const std::vector<Drawn_Item>& items, std::size_t from, std::size_t to) {
  std::vector<double> runs;
  const Drawn_Item* prev = nullptr;
  for (std::size_t k = from; k < to; ++k) {
    const Drawn_Item& d = items[k];
    if (d.length == 0) continue;
    if (prev == nullptr || std::fabs(prev->tx1 * d.tx0 + prev->ty1 * d.ty0 - 1) > 1e-9) {
      runs.push_back(d.length);
    } else {
      runs.back() += d.length;
    }
    prev = &d;
  }
  return runs;
}

// The segments of a strip drawn with a fold line after every segment: the first step of each piece but
// the last two (the joint box at the top and the way back down).
inline std::vector<double> Strip_Segments(std::size_t plate) {
  const std::vector<std::vector<Drawn_Item>> pieces = Drawn_Pieces(plate);
  std::vector<double> out;
  for (std::size_t k = 0; k + 2 < pieces.size(); ++k) out.push_back(pieces[k].front().length);
  return out;
}

}  // namespace mrx6::set5_test
