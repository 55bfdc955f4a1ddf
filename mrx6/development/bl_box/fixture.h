// The BL boxes of the tests, set up by hand as the classification would leave them: every box seam and
// joining seam allowance 0 and every seam-cut size 0, so each seam edge is one straight move of its own
// length and a plate's outline is the polygon of its edges, which a hand model can give move for move.
// Tests that look at the seams themselves set the allowances they need.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/shapes_fixture.h"

namespace mrx6 {

// The first index after a stored part's header (98, n): the running part number n may be any value.
inline std::size_t Past_Header(const std::vector<double>& s) { return !s.empty() && s[0] == Op::Part_Head ? 2 : 0; }

class BL_Box_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    BoxHazeSiro_S = BoxHazeSiro_W = TunagiHazeSiro_S = TunagiHazeSiro_W = 0;
    HazeCut_Table = {};
    Input_Size = {};
    Tenkai_Size = {};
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

}  // namespace mrx6
