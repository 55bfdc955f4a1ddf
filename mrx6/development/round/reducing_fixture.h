// The reducing round developments' tests: the item as the round settings leave it (60 arcs in every
// band, no allowances, strips, cuts or marking lines), the shop's cut settings, and the streams read back
// as pieces, curve runs and plane points, with the hand formula of a mitre's rises.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "platform/geometry/point2.h"

namespace mrx6::reducing_test {

inline constexpr double Deg = PI / 180;
using Entries = std::vector<double>;

using Pt2 = vb::Point2;
inline double Dist(Pt2 a, Pt2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
// Signed distance of p from the line through a and b (positive on its left going from a to b).
inline double Side(Pt2 a, Pt2 b, Pt2 p) { return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / Dist(a, b); }

inline void Expect_Entries(const Entries& got, const Entries& want, double tol = 1e-9) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

// The rises of a cylinder D cut at angle a over n arcs of half its girth, worked by hand (index 1..n).
inline std::vector<double> Rises(double D, double a, int n) {
  std::vector<double> dz(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 1; k <= n; ++k)
    dz[static_cast<std::size_t>(k)] =
        D / 2 * (std::cos((k - 1) * 180.0 / n * Deg) - std::cos(k * 180.0 / n * Deg)) * std::tan(a * Deg);
  return dz;
}

// The lengths of the curve runs of a contour, each from its first (257) to its last (513) move.
inline std::vector<double> Runs(const Entries& c) {
  std::vector<double> runs;
  double len = 0;
  for (std::size_t i = 3; i + 2 < c.size(); i += 3) {
    if (c[i] == Op::Line_Curve_First) len = 0;
    len += std::hypot(c[i + 1], c[i + 2]);
    if (c[i] == Op::Line_Curve_Last) runs.push_back(len);
  }
  return runs;
}

// The area a contour encloses, by the shoelace formula over its corner points.
inline double Shoelace(const Entries& c) {
  const Contour_Walk w = Walk_Contour(c, 0);
  double a = 0;
  for (std::size_t i = 0; i + 1 < w.points.size(); ++i)
    a += w.points[i].first * w.points[i + 1].second - w.points[i + 1].first * w.points[i].second;
  return std::fabs(a) / 2;
}

// Every contour back at its start within 1e-9.
inline void Expect_Closed(const std::vector<Entries>& pieces) {
  for (const Entries& piece : pieces) {
    const Contour_Walk w = Walk_Contour(piece, 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, 1e-9);
    EXPECT_NEAR(w.points.back().second, w.points.front().second, 1e-9);
  }
}

class Reducing_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = 60;
    Maru_Cut = {};
    Maru_RCut = {};
    Maru_Marking_Mode = 0;
    Allowances(0, 0, 0, 0);
  }
  static void Allowances(double hs, double hw, double us, double uw) {
    HazeSiro_S_Org = hs, HazeSiro_W_Org = hw, UchiHazeSiro_S_Org = us, UchiHazeSiro_W_Org = uw;
  }
  // The shop's strip cuts (V 4 wide, 2 deep; corners 3 left, 5 right) and centre notch (10 each side,
  // 3 deep); the R-pipe strips' V cut 6 × 2 and, by side, their corner patterns and lengths: 3/4/5/6 in
  // size row 1 (up to a diameter of 350), 6/7/8/9 in row 2.
  static void Cuts(int16_t kp, int16_t cp, int16_t su = 0, int16_t sd = 0, int16_t wu = 0, int16_t wd = 0) {
    Maru_Cut = {};
    Maru_Cut.重ねシロハゼカットパターン = kp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
    Maru_Cut.センターカットパターン = cp;
    Maru_Cut.センターカットVカット_W = 10, Maru_Cut.センターカットVカット_H = 3;
    const int16_t pattern[] = {0, su, sd, wu, wd};
    for (std::size_t s = 1; s <= 4; ++s) {
      Maru_RCut[s].カットパターン = pattern[s];
      Maru_RCut[s].Vカット_W = 6, Maru_RCut[s].Vカット_H = 2;
      Maru_RCut[s].コーナーカットW = {0, static_cast<int16_t>(2 + s), static_cast<int16_t>(5 + s)};
      Maru_RCut[s].上限サイズ = {0, 350, 99999};
    }
  }
  static void Lists_Clear() {
    Lists_Empty();
    Maru_Piece_List = {};
    Kind_Now = {};
  }
  static std::vector<Entries> Outlines() { return Split_Contours(Stream(Outline_List, Outline_Cnt)); }
  // The pieces of a list written as 99, (99,) 4 x y, triples, end: each from its 4 to its end marker.
  static std::vector<Entries> Blocks(const Tenkai_List& list, double count, double end) {
    std::vector<Entries> out;
    const Entries s = Stream(list, count);
    for (std::size_t i = 0; i + 3 < s.size(); ++i) {
      if (s[i] != Op::Piece_Start || s[i + 1] != 4) continue;
      std::size_t j = i + 4;
      while (j < s.size() && s[j] != end) j += 3;
      out.emplace_back(s.begin() + static_cast<long>(i + 1), s.begin() + static_cast<long>(j + 1));
      i = j;
    }
    return out;
  }
  // Every list value a number.
  static void Expect_Finite() {
    for (const Entries& list : {Stream(Outline_List, Outline_Cnt), Stream(Kei_List, Kei_Cnt), Stream(Rib_List, Rib_Cnt)})
      for (double v : list) ASSERT_TRUE(std::isfinite(v));
  }
  // Every corner treatment of the seam strips (plain, V cut, corner cut for the cylinders and for each of
  // the four R-pipe corners), with and without the centre notch, and one strip left off on either side:
  // every outline comes back to its start and nothing that is not a number reaches a list.
  template <class Develop>
  static void Expect_Closed_For_Every_Corner(Develop develop) {
    for (int combo = 0; combo < 81 + 2; ++combo) {
      SCOPED_TRACE(combo);
      const auto pick = [&](int d) { return static_cast<int16_t>(combo / d % 3); };
      Cuts(pick(1), static_cast<int16_t>(combo / 3 % 2), pick(1), pick(3), pick(9), pick(27));
      Allowances(7, 8, combo == 81 ? 0 : 9, combo == 82 ? 0 : 11);
      develop();
      Expect_Closed(Outlines());
      Expect_Finite();
    }
  }
};

}  // namespace mrx6::reducing_test
