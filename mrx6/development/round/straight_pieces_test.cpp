// The round straight pieces against streams worked out by hand and against what a shop measures: the
// band as wide as the girth, areas by their closed forms whatever the division, notches placed about the
// middle of the girth, closed outlines, and bolt holes on their circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace maru_straight_test {
namespace {

constexpr double Deg = PI / 180;
using Entries = std::vector<double>;

class Maru_Straight_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    // The shop's stock arc-division rows.
    const double stock[] = {40, 40, 60, 60, 80, 80, 100, 100, 100, 100};
    for (std::size_t r = 1; r <= 10; ++r) EnkoBun_Tbl[r].丸ダクト分割数 = stock[r - 1];
    Maru_Cut = {};
    Maru_Marking_Mode = 0;
    Strips(10, 10);
  }
  static void Strips(double us, double uw) { UchiHazeSiro_S_Org = us, UchiHazeSiro_W_Org = uw; }
  // Strip V cuts 4 wide and 2 deep, corner cuts 3 on the left and 5 on the right, pattern kp.
  static void Corner(int16_t kp) {
    Maru_Cut.重ねシロハゼカットパターン = kp;
    Maru_Cut.重ねシロVカット_W = 4, Maru_Cut.重ねシロVカット_H = 2;
    Maru_Cut.重ねシロコーナーカットS_W = 3, Maru_Cut.重ねシロコーナーカットW_W = 5;
  }
  static void Short_Pipe(double D, double L, double NP, double ND, double theta) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D, Entered_Sizes[Sym::L1] = L, Entered_Sizes[Sym::C1] = NP;
    Entered_Sizes[Sym::C2] = ND;
    Entered_Sizes[Sym::Sita1] = theta;
    Entered_Sizes[Sym::L2] = L + std::floor(D / std::tan(theta * Deg));
  }
  static void Both_Angled(double D, double L, double t1, double t2, double e1, double e2, double J) {
    Entered_Sizes = {};
    const double r1 = D * std::tan(t1 * Deg), r2 = D * std::tan(t2 * Deg);
    Entered_Sizes[Sym::W1] = D, Entered_Sizes[Sym::L1] = L, Entered_Sizes[Sym::L2] = r1;
    Entered_Sizes[Sym::L3] = r2;
    Entered_Sizes[Sym::L4] = r1 + L + r2;
    Entered_Sizes[Sym::C1] = e1, Entered_Sizes[Sym::C2] = e2, Entered_Sizes[Sym::C3] = J;
    Entered_Sizes[Sym::Sita1] = t1, Entered_Sizes[Sym::Sita2] = t2;
  }
  static void Flange(double D, double Do, double Dp, double Nd, double Nh, double dh) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = D, Entered_Sizes[Sym::W2] = Do, Entered_Sizes[Sym::W3] = Dp;
    Entered_Sizes[Sym::C1] = Nd, Entered_Sizes[Sym::C2] = Nh, Entered_Sizes[Sym::C3] = dh;
  }
  void Develop(const std::string& shape, void (*entry)(const Size_View&)) {
    Shape(shape);
    Lists_Empty();
    Kind_Now = {};
    entry(Part_View);
  }
  static Entries Outline() { return Stream(Outline_List, Outline_Cnt); }
  static std::vector<std::vector<double>> Contours() { return Split_Contours(Outline()); }
  // The outline's moves after the start entry, as (code, dx, dy) triples, up to its 253.
  static Entries Moves() {
    const Entries c = Contours().at(0);
    return Entries(c.begin() + 3, c.end() - 1);
  }
  static double Horizontal_Sum(const Entries& moves, std::size_t from, std::size_t to) {
    double x = 0;
    for (std::size_t i = from; i < to; i += 3) x += moves[i + 1];
    return x;
  }
  static void Expect_Closed(double tol) {
    const Contour_Walk w = Walk_Contour(Contours().at(0), 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, tol);
    EXPECT_NEAR(w.points.back().second, w.points.front().second, tol);
  }
};

// The notch row of an edge C long travelled to the left: the end runs A (the half edge less half a pitch,
// in whole pitches, kept in thousandths; a run below 5 takes one pitch more), V notches 5 wide and `depth`
// deep every pitch, the runs between them pitch − 5 long (none stored where the notches touch).
Entries Notch_Row(double C, double pitch, double depth) {
  const double h = C / 2 - pitch / 2;
  double A = std::fmod(std::nearbyint(h * 1000), std::nearbyint(pitch * 1000)) / 1000;
  double q = std::floor(h / pitch);
  if (A < 5) A += pitch, q -= 1;
  const int notches = static_cast<int>(2 * q + 2);
  Entries e = {1, -(A - 2.5), 0};
  for (int k = 0; k < notches; ++k) {
    if (k > 0 && pitch - 5 != 0) e.insert(e.end(), {1, -(pitch - 5), 0});
    e.insert(e.end(), {1, -2.5, depth, 1, -2.5, -depth});
  }
  e.insert(e.end(), {1, -(A - 2.5), 0});
  return e;
}

void Expect_Entries(const Entries& got, const Entries& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

// ---- 丸短管 ---------------------------------------------------------------------------------------------

TEST_F(Maru_Straight_Test, ASquareShortPipeWithNotchesAsWorkedOutByHand) {
  Short_Pipe(200, 300, 50, 15, 90);
  Develop("丸短管", Tenkai_MaruTankan);
  const double C = PI * 200;
  Entries want = {99, 4, 0, 0, 3073, 0, 315, 1, 10 + C + 10, 0, 3073, 0, -315, 1, -10, 0};
  const Entries row = Notch_Row(C, 50, 15);
  EXPECT_EQ(row.size(), 37u * 3);
  EXPECT_NEAR(row[1], -36.659, 1e-9);
  want.insert(want.end(), row.begin(), row.end());
  want.insert(want.end(), {1, -10, 0, 253});
  Expect_Entries(Outline(), want, 1e-9);
  // The seam fold lines L long from the notched end; rib and fold lists hold their markers only (MS 0).
  Expect_Entries(Stream(Kei_List, Kei_Cnt), {99, 4, 10, 0, 1, 0, 300, 20, C, 0, 1, 0, -300, 254}, 1e-9);
  Expect_Entries(Stream(Rib_List, Rib_Cnt), {99, 99, 4, 10, 0, 253}, 0);
  Expect_Entries(Stream(Ori_List, Ori_Cnt), {99, 253}, 0);
  EXPECT_EQ(Rib_Ari, -1);
  EXPECT_NEAR(Kind_Now[9], (20 + C) * 315 / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[9], 0.204220, 5e-7);
  Expect_Closed(0.001);
}

// The notches lie NP/2 either side of the middle of the girth and then every NP.
TEST_F(Maru_Straight_Test, NotchTipsAreSymmetricAboutTheMiddleOfTheGirth) {
  for (double pitch : {50.0, 5.0, 37.5}) {
    SCOPED_TRACE(pitch);
    Short_Pipe(200, 300, pitch, 15, 90);
    Develop("丸短管", Tenkai_MaruTankan);
    const double C = PI * 200;
    std::vector<double> tips;
    for (const auto& [x, y] : Walk_Contour(Contours().at(0), 0).points)
      if (std::abs(y - 15) < 1e-9 && x > 10 && x < 10 + C) tips.push_back(x - 10);
    ASSERT_FALSE(tips.empty());
    std::sort(tips.begin(), tips.end());
    const std::size_t mid = tips.size() / 2;
    EXPECT_EQ(tips.size() % 2, 0u);
    EXPECT_NEAR(tips[mid - 1], C / 2 - pitch / 2, 1e-3);
    EXPECT_NEAR(tips[mid], C / 2 + pitch / 2, 1e-3);
    for (std::size_t k = 1; k < tips.size(); ++k) EXPECT_NEAR(tips[k] - tips[k - 1], pitch, 1e-6);
    Expect_Closed(0.001);
    if (pitch == 5) {
      EXPECT_EQ(tips.size(), 124u);
      EXPECT_EQ(Moves().size(), (4u + 250u + 1u) * 3u);
    }
  }
}

// The angled end rises by D / tan θ half a girth from the seam; the area is the band plus half the girth
// times that rise, whatever the division.
TEST_F(Maru_Straight_Test, AnAngledEndsAreaIsTheClosedFormForEveryDivision) {
  struct Case {
    double theta, area;
  };
  const double C = PI * 200;
  for (const Case& c : {Case{60, 0.240496}, Case{15, 0.438712}}) {
    for (double arcs : {40.0, 60.0, 100.0}) {
      SCOPED_TRACE(std::to_string(c.theta) + " / " + std::to_string(arcs));
      EnkoBun_Tbl[4].丸ダクト分割数 = arcs;
      Short_Pipe(200, 300, 0, 15, c.theta);
      Develop("丸短管", Tenkai_MaruTankan);
      const double rise = 200 / std::tan(c.theta * Deg);
      EXPECT_NEAR(Kind_Now[9], ((20 + C) * 315 + C * rise / 2) / 1e6, 1e-9);
      EXPECT_NEAR(Kind_Now[9], c.area, 5e-7);
      const Entries m = Moves();
      // (0, H), the left strip, the cut run of 2n moves, the right strip, (0, −H), strip, bottom, strip.
      const std::size_t n = static_cast<std::size_t>(arcs / 2);
      ASSERT_EQ(m.size(), (2 + 2 * n + 5) * 3);
      EXPECT_NEAR(Horizontal_Sum(m, 6, 6 + 6 * n), C, 1e-9);
      double y = 0, top = 0;
      for (std::size_t i = 6; i < 6 + 3 * n; i += 3) y += m[i + 2];
      top = y;
      EXPECT_NEAR(top, rise, 1e-9);
      EXPECT_EQ(m[6], 257);
      EXPECT_EQ(m[6 + 6 * n - 3], 513);
      Expect_Closed(1e-9);
    }
  }
}

// The cut end of a pipe of diameter D divided into 8 arcs, cut at γ: the rises (D/2)(1 − cos φ)·tan γ at
// 45°, 90°, 135° and 180°, walked up from the seam and back down; the first step flagged 256, the last 512.
Entries Cut_Run_By_Hand(double D, double gamma, double sign = 1) {
  const double s = PI * D / 8;
  double h[5];
  for (int k = 0; k <= 4; ++k) h[k] = D / 2 * (1 - std::cos(45.0 * k * Deg)) * std::tan(gamma * Deg);
  Entries e;
  for (int k = 1; k <= 4; ++k) e.insert(e.end(), {k == 1 ? 257.0 : 1.0, sign * s, sign * (h[k] - h[k - 1])});
  for (int k = 4; k >= 1; --k) e.insert(e.end(), {k == 1 ? 513.0 : 1.0, sign * s, -sign * (h[k] - h[k - 1])});
  return e;
}

TEST_F(Maru_Straight_Test, AnAngledNotchedShortPipeInEightArcsAsWorkedOutByHand) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  Short_Pipe(200, 300, 50, 15, 60);
  const double C = PI * 200;
  const Entries cut = Cut_Run_By_Hand(200, 30), notches = Notch_Row(C, 50, 15);
  struct Case {
    int16_t kp;
    double y0;
    Entries left, right, close;
  };
  for (const Case& c : {Case{1, 0, {3073, 0, 315, 1, 6, 0, 1, 4, -2, 1, 0, 2},
                             {1, 0, -2, 1, 4, 2, 1, 6, 0, 3073, 0, -315, 1, -6, 0, 1, -4, 2, 1, 0, -2},
                             {1, 0, 2, 1, -4, -2, 1, -6, 0}},
                        Case{2, 3, {3073, 0, 309, 1, 10, 3}, {1, 10, -5, 3073, 0, -305, 1, -10, -5}, {1, -10, 3}}}) {
    SCOPED_TRACE(c.kp);
    Corner(c.kp);
    Develop("丸短管", Tenkai_MaruTankan);
    Entries want = {99, 4, 0, c.y0};
    for (const Entries* part : {&c.left, &cut, &c.right, &notches, &c.close}) want.insert(want.end(), part->begin(), part->end());
    want.push_back(253);
    Expect_Entries(Outline(), want, 1e-9);
  }
}

// Both ends in eight arcs, the plain strips 10 wide: the left end at 30° along the top, the right end at
// 15° along the bottom; from the short-side seam the top end rises first, from the long-side seam it falls.
TEST_F(Maru_Straight_Test, BothEndsAngledInEightArcsAsWorkedOutByHand) {
  EnkoBun_Tbl[4].丸ダクト分割数 = 8;
  const double C = PI * 200, s = C / 8;
  double d[5];
  for (int k = 0; k <= 4; ++k) d[k] = 100 * (1 - std::cos(45.0 * k * Deg));
  auto u = [&](double theta, int k) { return (d[k] - d[k - 1]) * std::tan(theta * Deg); };
  const double r1 = 200 * std::tan(30 * Deg), r2 = 200 * std::tan(15 * Deg);
  for (double J : {1.0, 2.0}) {
    SCOPED_TRACE(J);
    Both_Angled(200, 300, 30, 15, 10, 10, J);
    Develop("丸両角度短管", Tenkai_MaruRyoKakudoTankan);
    const double H = J == 1 ? 320 : 10 + r1 + 300 + r2 + 10;
    Entries want = {99, 4, 0, 0, 3073, 0, H, 1, 10, 0};
    if (J == 1) {
      for (int k = 1; k <= 4; ++k) want.insert(want.end(), {k == 1 ? 257.0 : 1.0, s, u(30, k)});
      for (int k = 4; k >= 1; --k) want.insert(want.end(), {k == 1 ? 513.0 : 1.0, s, -u(30, k)});
    } else {
      for (int k = 4; k >= 1; --k) want.insert(want.end(), {k == 4 ? 257.0 : 1.0, s, -u(30, k)});
      for (int k = 1; k <= 4; ++k) want.insert(want.end(), {k == 4 ? 513.0 : 1.0, s, u(30, k)});
    }
    want.insert(want.end(), {1, 10, 0, 3073, 0, -H, 1, -10, 0});
    if (J == 1) {
      for (int k = 1; k <= 4; ++k) want.insert(want.end(), {k == 1 ? 257.0 : 1.0, -s, -u(15, k)});
      for (int k = 4; k >= 1; --k) want.insert(want.end(), {k == 1 ? 513.0 : 1.0, -s, u(15, k)});
    } else {
      for (int k = 4; k >= 1; --k) want.insert(want.end(), {k == 4 ? 257.0 : 1.0, -s, u(15, k)});
      for (int k = 1; k <= 4; ++k) want.insert(want.end(), {k == 4 ? 513.0 : 1.0, -s, -u(15, k)});
    }
    want.insert(want.end(), {1, -10, 0, 253});
    Expect_Entries(Outline(), want, 1e-9);
    // The rises add up to ρ1 and ρ2 across the diameter.
    EXPECT_NEAR(u(30, 1) + u(30, 2) + u(30, 3) + u(30, 4), r1, 1e-9);
    EXPECT_NEAR(u(15, 1) + u(15, 2) + u(15, 3) + u(15, 4), r2, 1e-9);
  }
}

TEST_F(Maru_Straight_Test, StripCornersOfAnAngledShortPipe) {
  Short_Pipe(200, 300, 50, 15, 60);
  for (int16_t kp : {1, 2}) {
    SCOPED_TRACE(kp);
    Corner(kp);
    Develop("丸短管", Tenkai_MaruTankan);
    const Entries c = Contours().at(0);
    const Entries m = Moves();
    if (kp == 1) {
      EXPECT_EQ(c[2], 0);
      Expect_Entries(Entries(m.begin(), m.begin() + 12), {3073, 0, 315, 1, 6, 0, 1, 4, -2, 1, 0, 2}, 1e-9);
      Expect_Entries(Entries(m.end() - 9, m.end()), {1, 0, 2, 1, -4, -2, 1, -6, 0}, 1e-9);
    } else {
      EXPECT_EQ(c[2], 3);  // the start lies a corner cut up the left edge
      Expect_Entries(Entries(m.begin(), m.begin() + 6), {3073, 0, 309, 1, 10, 3}, 1e-9);
      Expect_Entries(Entries(m.end() - 3, m.end()), {1, -10, 3}, 1e-9);
    }
    Expect_Closed(0.001);
  }
}

TEST_F(Maru_Straight_Test, WithoutStripsNoRibEntriesAndTheSeamLinesOnlyUnderTheirMarkingModes) {
  Short_Pipe(200, 300, 0, 15, 90);
  Strips(0, 0);
  Maru_Marking_Mode = 2;
  Develop("丸短管", Tenkai_MaruTankan);
  Expect_Entries(Stream(Rib_List, Rib_Cnt), {99, 253}, 0);
  EXPECT_EQ(Rib_Ari, 0);
  Expect_Entries(Moves(), {3073, 0, 315, 1, PI * 200, 0, 3073, 0, -315, 1, -PI * 200, 0}, 1e-9);
  struct Case {
    double us, uw;
    int16_t ms;
    Entries rib;
  };
  const double C = PI * 200;
  for (const Case& k : {Case{10, 10, 3, {99, 99, 4, 10, 0, 10, 0, 315, 4, C, 0, 10, 0, -315, 253}},
                        Case{0, 10, 2, {99, 99, 4, 0, 0, 4, C, 0, 10, 0, 315, 253}},
                        Case{10, 0, 3, {99, 99, 4, 10, 0, 10, 0, 315, 253}},
                        Case{10, 10, 1, {99, 99, 4, 10, 0, 253}}}) {
    Strips(k.us, k.uw);
    Maru_Marking_Mode = k.ms;
    Develop("丸短管", Tenkai_MaruTankan);
    Expect_Entries(Stream(Rib_List, Rib_Cnt), k.rib, 1e-9);
    EXPECT_EQ(Rib_Ari, -1);
  }
}

// ---- 丸両角度短管 -----------------------------------------------------------------------------------------

TEST_F(Maru_Straight_Test, BothEndsAngledTakeTheSameSheetForEitherJointPosition) {
  const double C = PI * 200, r1 = 200 * std::tan(30 * Deg), r2 = 200 * std::tan(15 * Deg);
  EXPECT_NEAR(r1, 115.470, 5e-4);
  EXPECT_NEAR(r2, 53.590, 5e-4);
  EXPECT_NEAR(r1 + 300 + r2, 469.060, 5e-4);
  for (double J : {1.0, 2.0}) {
    SCOPED_TRACE(J);
    Both_Angled(200, 300, 30, 15, 10, 10, J);
    Develop("丸両角度短管", Tenkai_MaruRyoKakudoTankan);
    EXPECT_NEAR(Kind_Now[9], ((20 + C) * 320 + C * r1 / 2 + C * r2 / 2) / 1e6, 1e-9);
    EXPECT_NEAR(Kind_Now[9], 0.260574, 5e-7);
    const Entries m = Moves();
    EXPECT_EQ(m[0], 3073);
    EXPECT_NEAR(m[2], J == 1 ? 320 : 10 + r1 + 300 + r2 + 10, 1e-9);
    Expect_Closed(1e-9);
    // The inner shape runs round the body between the allowances, starting up the seam by L or T.
    const Entries kei = Stream(Kei_List, Kei_Cnt);
    EXPECT_NEAR(kei[6], J == 1 ? 300 : r1 + 300 + r2, 1e-9);
    // The top end falls first on the long-side seam and rises first on the short-side one.
    const std::size_t top = 6;  // after (0, H) and the plain strip (US, 0)
    EXPECT_EQ(m[top - 3 + 1], 10);
    EXPECT_EQ(m[top + 2] > 0, J == 1);
  }
  // A large pipe on the stock rows develops: 100 arcs need 4n + 6 = 206 increments.
  Both_Angled(800, 300, 30, 15, 10, 10, 1);
  Develop("丸両角度短管", Tenkai_MaruRyoKakudoTankan);
  EXPECT_NEAR(Kind_Now[9],
              ((20 + PI * 800) * 320 + PI * 800 * 800 * std::tan(30 * Deg) / 2 + PI * 800 * 800 * std::tan(15 * Deg) / 2) /
                  1e6,
              1e-9);
}

TEST_F(Maru_Straight_Test, AJointPositionOtherThanOneOrTwoIsAnError) {
  Both_Angled(200, 300, 30, 15, 10, 10, 3);
  try {
    Develop("丸両角度短管", Tenkai_MaruRyoKakudoTankan);
    ADD_FAILURE() << "developed";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Maru_No_Layout);
  }
}

// ---- 丸FG --------------------------------------------------------------------------------------------

TEST_F(Maru_Straight_Test, AWholeFlangeRingWithItsBoltHoles) {
  Flange(300, 350, 325, 0, 4, 9);
  Develop("丸FG", Tenkai_MaruFG);
  Expect_Entries(Outline(), {99, 5, 12.5, 175, 6, 4.5, 5, 175, 337.5, 6, 4.5, 5, 337.5, 175, 6, 4.5, 5, 175, 12.5,
                             6, 4.5, 5, 175, 175, 6, 150, 4, 175, 175, 6, 175.5, 253},
                 1e-12);
  Expect_Entries(Stream(Kei_List, Kei_Cnt), {99, 4, 0, 0, 254}, 0);
  Expect_Entries(Stream(Rib_List, Rib_Cnt), {99, 99, 4, 0, 0, 253}, 0);
  EXPECT_NEAR(Kind_Now[9], PI * (175.0 * 175 - 150.0 * 150) / 1e6, 1e-12);
  EXPECT_NEAR(Kind_Now[9], 0.025525, 5e-7);
  // Every hole centre on the bolt circle about the ring's centre.
  for (int i = 1; i <= 4; ++i) {
    const Kaikou_Rec& h = Kaikou_FlatList[static_cast<std::size_t>(i)];
    EXPECT_NEAR(std::hypot(h.X - 175, h.Y - 175), 162.5, 1e-12);
  }
  // The 150 holes the entry admits: the inner circle in the list's last entry.
  Flange(300, 350, 325, 0, 150, 5);
  Develop("丸FG", Tenkai_MaruFG);
  EXPECT_EQ(Kaikou_FlatList[151].Keijyou, "丸");
  EXPECT_EQ(Kaikou_FlatList[151].W, 300);
  for (int i = 1; i <= 150; ++i) {
    const Kaikou_Rec& h = Kaikou_FlatList[static_cast<std::size_t>(i)];
    EXPECT_NEAR(std::hypot(h.X - 175, h.Y - 175), 162.5, 1e-9) << i;
  }
}

TEST_F(Maru_Straight_Test, ADividedRingsSectorsAsWorkedOutByHand) {
  struct Case {
    double Nd;
    Entries sector;
  };
  for (const Case& c : {Case{2, {99, 4, 0, 0, 3, 351, 0, 175.5, 0, 3073, -26, 0, 2, -299, 0, -149.5, 0, 3073, -26, 0, 253}},
                        Case{4, {99, 4, 0, 0, 3, 175.5, 175.5, 175.5, 0, 3073, 0, -26, 2, -149.5, -149.5, 0, -149.5,
                                 3073, -26, 0, 253}}}) {
    SCOPED_TRACE(c.Nd);
    Kaikou_FlatList[3].Keijyou = "丸";  // a divided ring never touches the flat list
    Flange(300, 350, 325, c.Nd, 0, 9);
    Develop("丸FG", Tenkai_MaruFG);
    Entries want;
    for (int i = 0; i < c.Nd; ++i) want.insert(want.end(), c.sector.begin(), c.sector.end());
    Expect_Entries(Outline(), want, 1e-9);
    double sum = 0;
    for (int i = 1; i <= c.Nd; ++i) {
      EXPECT_NEAR(Kind_Now[static_cast<std::size_t>(8 + i)], PI * (175.0 * 175 - 150.0 * 150) / c.Nd / 1e6, 1e-12);
      sum += Kind_Now[static_cast<std::size_t>(8 + i)];
    }
    EXPECT_NEAR(sum, 0.025525, 5e-7);
    EXPECT_EQ(Kaikou_FlatList[3].Keijyou, "丸");
    // Each sector returns to its start: the arcs' chords and the two radial edges close the contour.
    const Entries& s = c.sector;
    EXPECT_NEAR(s[5] + s[10] + s[13] + s[18], 0, 1e-9);
    EXPECT_NEAR(s[6] + s[11] + s[14] + s[19], 0, 1e-9);
  }
  Flange(300, 350, 325, 3, 0, 9);
  try {
    Develop("丸FG", Tenkai_MaruFG);
    ADD_FAILURE() << "developed";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Maru_No_Layout);
  }
}

// ---- Through the run, for a person to look at -------------------------------------------------------

class Maru_Straight_Run_Test : public Maru_Straight_Test {
 protected:
  void SetUp() override {
    Maru_Straight_Test::SetUp();
    Install_Catalogue();
    // One arc-division band for the arcs the part's close divides.
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
  }
};

TEST_F(Maru_Straight_Run_Test, PicturesThroughTheRun) {
  Corner(1);
  Maru_Marking_Mode = 2;
  struct Case {
    const char* shape;
    const char* file;
    void (*sizes)();
  };
  const Case cases[] = {
      {"丸短管", "maru_tankan_notched", [] { Short_Pipe(200, 300, 50, 15, 60); }},
      {"丸両角度短管", "maru_ryokakudo_j1", [] { Both_Angled(200, 300, 30, 15, 10, 10, 1); }},
      {"丸両角度短管", "maru_ryokakudo_j2", [] { Both_Angled(200, 300, 30, 15, 10, 10, 2); }},
      {"丸FG", "maru_fg_whole", [] { Flange(300, 350, 325, 0, 8, 9); }},
      {"丸FG", "maru_fg_half", [] { Flange(300, 350, 325, 2, 0, 9); }},
      {"丸FG", "maru_fg_quarter", [] { Flange(300, 350, 325, 4, 0, 9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    c.sizes();
    Shape(c.shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    Png(1, c.file);
  }
}

}  // namespace
}  // namespace maru_straight_test
}  // namespace mrx6
