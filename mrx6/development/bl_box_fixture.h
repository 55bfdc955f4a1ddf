// The BL boxes of the tests, set up by hand as the classification would leave them: every box seam and
// joining seam allowance 0 and every seam-cut size 0, so each seam edge is one straight move of its own
// length and a plate's outline is the polygon of its edges, which a hand model can give move for move.
// Tests that look at the seams themselves set the allowances they need.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

// The first index after a stored part's header (98, n): the running part number n may be any value.
inline std::size_t Past_Header(const std::vector<double>& s) { return !s.empty() && s[0] == Op::Part_Head ? 2 : 0; }

class BL_Box_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    BoxHazeSiro_S = BoxHazeSiro_W = TunagiHazeSiro_S = TunagiHazeSiro_W = 0;
    HazeCut_Table = {};
    Entered_Sizes = {};
    Part_Block = {};
    Rib_Ari = 0;
    Kaikou_List_Erase();
  }
  // The groups (99 marks) of a list, past the part header (98, running part number) where it has one.
  static int Groups(const std::vector<double>& s) {
    int n = 0;
    for (std::size_t i = Past_Header(s); i < s.size(); ++i) {
      if (s[i] == Op::Piece_Start) ++n;
    }
    return n;
  }
};

// The index of each plate's start point (4, x, y) in an outline stream: after the plate's 99 come its
// openings (marks 5 and 8 with their x and y, circles 6 r, and the edges of a rectangle), then the start.
inline std::vector<std::size_t> Plate_Starts(const std::vector<double>& s) {
  std::vector<std::size_t> at;
  std::size_t i = Past_Header(s);
  while (i < s.size()) {
    if (s[i] != Op::Piece_Start) {
      ++i;
      continue;
    }
    ++i;
    while (i < s.size() && s[i] != Op::Start_Point) i += s[i] == Op::Circle ? 2 : 3;
    at.push_back(i);
    while (i < s.size() && s[i] != Op::Piece_End) i += (s[i] == Op::Arc_CCW || s[i] == Op::Arc_CW) ? 5 : 3;
  }
  return at;
}

// The shoelace area (mm²) of a walked contour.
inline double Contour_Area(const Contour_Walk& w) {
  double a = 0;
  const auto& p = w.points;
  for (std::size_t k = 0; k + 1 < p.size(); ++k) a += p[k].first * p[k + 1].second - p[k + 1].first * p[k].second;
  return std::fabs(a) / 2;
}

// The box of a collar-separated kind as a shop would lay it out in 3D: the box's corners, the hole the
// collar stands in on the top face and the collar's rim, and from them the length of every edge.
struct BL6_Box_3D {
  struct P {
    double x, y, z;  // x along the box from its start, y across from the F1 side, z up from face 2
  };
  std::vector<double> top, bottom, section, hole, rim, verticals, collarVerticals;
  double holeAlong[2], holeAcross[2];  // the hole's distances to the box ends and to the box sides
  static double Len(const P& a, const P& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
  static std::vector<double> Ring(const std::vector<P>& c) {
    std::vector<double> l;
    for (std::size_t k = 0; k < c.size(); ++k) l.push_back(Len(c[k], c[(k + 1) % c.size()]));
    return l;
  }
  BL6_Box_3D(double W1, double H1, double W2, double H2, double F1, double F2, double L1, double L2) {
    const std::vector<P> t{{0, 0, H1}, {L1, 0, H1}, {L1, W1, H1}, {0, W1, H1}};
    const std::vector<P> b{{0, 0, 0}, {L1, 0, 0}, {L1, W1, 0}, {0, W1, 0}};
    const std::vector<P> h{{F2, F1, H1}, {F2 + L2, F1, H1}, {F2 + L2, F1 + W2, H1}, {F2, F1 + W2, H1}};
    std::vector<P> r = h;
    for (P& q : r) q.z += H2;
    top = Ring(t), bottom = Ring(b), hole = Ring(h), rim = Ring(r);
    section = Ring({b[0], b[3], t[3], t[0]});  // the box's start wall
    for (std::size_t k = 0; k < 4; ++k) verticals.push_back(Len(t[k], b[k])), collarVerticals.push_back(Len(h[k], r[k]));
    holeAlong[0] = Len({0, 0, 0}, {F2, 0, 0}), holeAlong[1] = Len({F2 + L2, 0, 0}, {L1, 0, 0});
    holeAcross[0] = Len({0, 0, 0}, {0, F1, 0}), holeAcross[1] = Len({0, F1 + W2, 0}, {0, W1, 0});
  }
};

// One plate's net outline and fold lines read back from its inner-shape group: the outline's corners
// from the start point until the first pen-up step, then each drawn fold as a segment.
struct Kei_Plate {
  std::vector<std::pair<double, double>> net;
  std::vector<std::array<double, 4>> folds;  // x0, y0, x1, y1
};
inline std::vector<Kei_Plate> Kei_Plates(const std::vector<double>& s) {
  std::vector<Kei_Plate> plates;
  std::size_t i = Past_Header(s);
  while (i < s.size()) {
    if (s[i] != Op::Piece_Start) {
      ++i;
      continue;
    }
    Kei_Plate p;
    double x = s[i + 2], y = s[i + 3];
    p.net.push_back({x, y});
    bool outline = true;
    for (i += 4; i < s.size() && s[i] != Op::Kei_Piece_End; i += 3) {
      const double nx = x + s[i + 1], ny = y + s[i + 2];
      if (s[i] == Op::Kei_Pen_Move) {
        outline = false;
      } else if (outline) {
        p.net.push_back({nx, ny});
      } else {
        p.folds.push_back({x, y, nx, ny});
      }
      x = nx, y = ny;
    }
    plates.push_back(p);
  }
  return plates;
}

// The plate's edges as a shop measures them: straight runs of the net outline, each cut where a fold
// line meets it.
inline std::vector<double> Edge_Pieces(const Kei_Plate& p) {
  std::vector<double> pieces;
  for (std::size_t k = 0; k + 1 < p.net.size(); ++k) {
    const auto [ax, ay] = p.net[k];
    const auto [bx, by] = p.net[k + 1];
    const double len = std::hypot(bx - ax, by - ay);
    if (len < 1e-9) continue;
    std::vector<double> cuts{0, len};
    for (const auto& f : p.folds) {
      for (const auto& [fx, fy] : {std::pair{f[0], f[1]}, std::pair{f[2], f[3]}}) {
        const double along = ((fx - ax) * (bx - ax) + (fy - ay) * (by - ay)) / len;
        const double off = std::fabs((fx - ax) * (by - ay) - (fy - ay) * (bx - ax)) / len;
        if (off < 1e-9 && along > 1e-9 && along < len - 1e-9) cuts.push_back(along);
      }
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c)
      if (cuts[c + 1] - cuts[c] > 1e-9) pieces.push_back(cuts[c + 1] - cuts[c]);
  }
  return pieces;
}

// Merges the collinear runs of a net outline, so a side drawn in several steps is one edge.
inline std::vector<double> Sides(const Kei_Plate& p) {
  std::vector<double> sides;
  std::pair<double, double> dir{0, 0};
  for (std::size_t k = 0; k + 1 < p.net.size(); ++k) {
    const double dx = p.net[k + 1].first - p.net[k].first, dy = p.net[k + 1].second - p.net[k].second;
    const double len = std::hypot(dx, dy);
    if (len < 1e-9) continue;
    const std::pair<double, double> d{dx / len, dy / len};
    if (!sides.empty() && std::fabs(d.first - dir.first) < 1e-9 && std::fabs(d.second - dir.second) < 1e-9) {
      sides.back() += len;
    } else {
      sides.push_back(len);
    }
    dir = d;
  }
  return sides;
}

inline std::vector<double> Sorted(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v;
}
inline void Expect_Lengths(const std::vector<double>& got, const std::vector<double>& want) {
  const std::vector<double> g = Sorted(got), w = Sorted(want);
  ASSERT_EQ(g.size(), w.size());
  for (std::size_t k = 0; k < g.size(); ++k) EXPECT_NEAR(g[k], w[k], 1e-9) << k;
}

// A band of plates wrapped round a ring of 3D edges (the box walls round the top face, the collar round
// its hole), each plate running `along` its girth (0: x, 1: y) from 0: the plates' girths add up to the
// ring, every fold across the band lies on a corner of the ring, and every corner is a fold or the joint
// between two plates, whichever plate the band starts on. A band that stops short of closing by `gap`
// (a sleeve bridged by the collar's hole) leaves that much of the ring open after its last plate.
inline void Expect_Band_Wraps(const std::vector<Kei_Plate>& plates, int along, const std::vector<double>& ring,
                              double gap = 0) {
  double G = 0;
  for (double l : ring) G += l;
  std::vector<double> folds, cuts;
  double at = 0;
  for (const Kei_Plate& p : plates) {
    cuts.push_back(at);
    double girth = 0;
    for (const auto& q : p.net) girth = std::max(girth, along == 0 ? q.first : q.second);
    for (const auto& f : p.folds) {
      const double a0 = along == 0 ? f[0] : f[1], a1 = along == 0 ? f[2] : f[3];
      if (std::fabs(a0 - a1) < 1e-9 && a0 > 1e-9 && a0 < girth - 1e-9) folds.push_back(at + a0);
    }
    at += girth;
  }
  EXPECT_NEAR(at + gap, G, 1e-9) << "the band's girth is the ring's";
  cuts.insert(cuts.end(), folds.begin(), folds.end());
  const auto on = [&](const std::vector<double>& set, double v) {
    for (double c : set) {
      const double d = std::fmod(std::fabs(c - v), G);
      if (d < 1e-9 || G - d < 1e-9) return true;
    }
    return false;
  };
  bool wraps = false;
  for (double start : cuts) {
    for (std::size_t first = 0; first < ring.size() && !wraps; ++first) {
      std::vector<double> corners;
      double c = start;
      for (std::size_t k = 0; k < ring.size(); ++k) corners.push_back(c), c += ring[(first + k) % ring.size()];
      bool ok = true;
      for (double corner : corners) ok = ok && on(cuts, corner);
      for (double f : folds) ok = ok && on(corners, f);
      wraps = wraps || ok;
    }
  }
  EXPECT_TRUE(wraps) << "every fold on a corner of the ring and every corner a fold or a joint";
}

}  // namespace mrx6
