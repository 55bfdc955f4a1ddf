// What the tests of the TY, RTY, collar and H pipes read back from an outline: its figures, each a list
// of contours (the start entry and its moves), whether every contour closes, and the length of a run of
// moves. Header only, for the round unit's tests.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "mrx6/development/core/streams.h"

namespace mrx6::maru_branch_test {

struct Contour {
  double code = 0, x = 0, y = 0;
  std::vector<std::array<double, 3>> moves;  // (code, dx, dy)
  std::array<double, 2> Sum() const {
    double ex = 0, ey = 0;
    for (const auto& m : moves) ex += m[1], ey += m[2];
    return {ex, ey};
  }
  // Where the moves end, from the start point.
  std::pair<double, double> End() const {
    const std::array<double, 2> d = Sum();
    return {x + d[0], y + d[1]};
  }
  double Length() const {
    double l = 0;
    for (const auto& m : moves) l += std::hypot(m[1], m[2]);
    return l;
  }
};
using Figure = std::vector<Contour>;

// 99 opens a figure, 4 and 5 start a contour, 253 closes the figure.
inline std::vector<Figure> Figures(const std::vector<double>& s) {
  std::vector<Figure> out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == Op::Piece_Start) {
      out.emplace_back();
      ++i;
    } else if (s[i] == Op::Piece_End) {
      ++i;
    } else if (s[i] == Op::Start_Point || s[i] == Op::Opening_Start) {
      out.back().push_back({s[i], s[i + 1], s[i + 2], {}});
      i += 3;
    } else {
      out.back().back().moves.push_back({s[i], s[i + 1], s[i + 2]});
      i += 3;
    }
  }
  return out;
}

inline void Expect_Closed(const std::vector<Figure>& f) {
  for (std::size_t k = 0; k < f.size(); ++k) {
    for (const Contour& c : f[k]) {
      const auto [dx, dy] = c.Sum();
      EXPECT_NEAR(dx, 0, 1e-9) << "figure " << k + 1;
      EXPECT_NEAR(dy, 0, 1e-9) << "figure " << k + 1;
    }
  }
}

inline void Expect_Entries(const std::vector<double>& got, const std::vector<double>& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

// The length of `count` moves of a contour from move `from`.
inline double Run_Length(const Contour& c, std::size_t from, std::size_t count) {
  double l = 0;
  for (std::size_t i = from; i < from + count; ++i) l += std::hypot(c.moves[i][1], c.moves[i][2]);
  return l;
}

}  // namespace mrx6::maru_branch_test
