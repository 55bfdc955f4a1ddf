// The sloped elbows developed, on the shop's worked item: the radii, straights, side heights and cut kinds
// by the rules; the folded plates' fans checked against a plan-and-height model of the elbow (every fan
// line as long as its 3D line, every edge segment its true length), the developed edges as long as the
// side plates they seam to, the end edges closing the outlines; the flat plate's area by the textbook
// formula; the leaning side plate's rungs and diagonals as long as in the duct.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/drain_slope/sloped_elbow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/set4_fixture.h"
#include "mrx6/development/drain_slope/zigzag.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace sloped_elbow_test {
namespace {

constexpr double Uchi_S = testing::Set4_Uchi_S, Uchi_W = testing::Set4_Uchi_W;

// The item as entered: W1 = W2 300, H1 300, H2 200, F1 = F2 600, R1 100, R2 400, UP 50; the bottom
// plate rises 100 (the bottom offset of end 1 is -100), the top plate not at all.
struct Elbow_Item {
  const char* shape = "勾配_ｴﾙﾎﾞ";
  double W1 = 300, H1 = 300, W2 = 300, H2 = 200, F1 = 600, F2 = 600, R1 = 100, R2 = 400, UP = 50;
  double top = 0, bottom = -100;
  int16_t code = 0;
};

class Sloped_Elbow_Test : public testing::Set4_Test {
 protected:
  void SetUp() override {
    Set4_SetUp(0);
    // The part set-up reads the shape's remap and report rows from its family's descriptor.
    Families();
  }

  static void Item(const Elbow_Item& d) {
    Shape(d.shape);
    Entered_Sizes = {};
    const std::pair<int, double> slots[] = {{Sym::W1, d.W1}, {Sym::H1, d.H1}, {Sym::W2, d.W2}, {Sym::H2, d.H2},
                                            {Sym::F1, d.F1}, {Sym::F2, d.F2}, {Sym::R1, d.R1}, {Sym::R2, d.R2},
                                            {Sym::UP, d.UP}};
    for (const auto& [slot, value] : slots) Entered_Sizes[static_cast<std::size_t>(slot)] = value;
    Tenchi_Top[0] = d.top;
    Tenchi_Bottom[0] = d.bottom;
    Entered_Slope(d.code);
  }
  // The entry alone on a part headed as the run heads it, the sizes prepared as the run prepares them.
  void Develop(const Elbow_Item& d) {
    Item(d);
    Lists_Empty();
    Stream_Put(Outline_List, Outline_Cnt, {Op::Part_Head, 1});
    Stream_Put(Rib_List, Rib_Cnt, {Op::Part_Head, 1});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Part_Head, 1});
    Kind_Now = {};
    Remap_Flag = -1;
    if (std::string(d.shape) == "勾配ｴﾙﾎﾞ立") {
      Tenkai_EruboK_Tate(Part_View);
    } else {
      Tenkai_EruboK(Part_View);
    }
    Remap_Flag = 0;
  }
  // The entry's values for the item, with plate k set up.
  Koubai_Erubo Values(const Elbow_Item& d, int16_t k = 0) {
    Item(d);
    Remap_Flag = -1;
    Dev4_Start(Part_View, true);
    Remap_Flag = 0;
    Koubai_Erubo e = Koubai_Erubo_Values(Part_View, std::string(d.shape) == "勾配ｴﾙﾎﾞ立");
    if (k > 0) Koubai_Erubo_Plate_Set(e, k);
    return e;
  }
};

// ---- Reading the lists back.

struct Pt {
  double x = 0, y = 0;
};
double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The plates of a list as their entries from the start point on: (code, dx, dy[, cx, cy]).
struct Plate_Run {
  Pt start;
  std::vector<std::vector<double>> steps;
};
std::vector<Plate_Run> Plates(const Tenkai_List& list, double count, double end_code) {
  std::vector<Plate_Run> out;
  const auto n = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < n;) {
    if (list[i] == Op::Part_Head) {
      i += 2;
      continue;
    }
    if (list[i] != Op::Piece_Start) {
      ++i;
      continue;
    }
    while (list[i] == Op::Piece_Start) ++i;
    if (list[i] == end_code) {  // an empty group
      ++i;
      continue;
    }
    Plate_Run p;
    p.start = {list[i + 1], list[i + 2]};
    i += 3;
    while (list[i] != end_code) {
      const std::size_t w = list[i] == Op::Arc_CCW || list[i] == Op::Arc_CW ? 5 : 3;
      p.steps.emplace_back(list.begin() + static_cast<long>(i), list.begin() + static_cast<long>(i + w));
      i += w;
    }
    ++i;
    out.push_back(p);
  }
  return out;
}

// Where a run of steps ends, from its start.
Pt End_Of(const Plate_Run& p) {
  Pt at = p.start;
  for (const auto& s : p.steps) at.x += s[1], at.y += s[2];
  return at;
}

// The three fans of a folded plate from its fold lines: each fan's points relative to its apex; the line
// that ends a fan (kind 30000, code 20) leads to the next apex.
std::array<std::vector<Pt>, 3> Fans(const Plate_Run& folds) {
  std::array<std::vector<Pt>, 3> f;
  std::size_t k = 0;
  for (const auto& s : folds.steps) {
    if (s[0] == Op::Pen_Move) continue;
    f[k].push_back({s[1], s[2]});
    if (s[0] == Op::Fold_Kind2) ++k;
  }
  return f;
}

// Shop check of a part's outlines: the flat plates and strips close within 0.01 mm. A folded plate's seam
// line follows its developed edges as offsets of each segment and fitted arc, joined by a short move along
// the seam where the developed curve turns between two of them, and its corners are cut square: it closes
// within 0.02 mm; its net edge (the inner-shape lines) within 1e-4 mm, the end-1 edge laid at its stated
// length.
void Expect_Part_Closed(const std::vector<bool>& folded, double folded_tol = 0.02) {
  const std::vector<double> outline(Outline_List.begin(), Outline_List.begin() + static_cast<long>(Outline_Cnt));
  const auto contours = Split_Contours(outline);
  ASSERT_EQ(contours.size(), folded.size());
  for (std::size_t c = 0; c < contours.size(); ++c) {
    const Contour_Walk w = Walk_Contour(contours[c], 0);
    const double tol = folded[c] ? folded_tol : 0.01;
    EXPECT_NEAR(w.points.back().first, w.points.front().first, tol) << "contour " << c + 1;
    EXPECT_NEAR(w.points.back().second, w.points.front().second, tol) << "contour " << c + 1;
  }
  const auto kei = Plates(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
  ASSERT_EQ(kei.size(), folded.size());
  for (std::size_t c = 0; c < kei.size(); ++c) {
    const Pt end = End_Of(kei[c]);
    EXPECT_NEAR(end.x, kei[c].start.x, 1e-4) << "plate " << c + 1;
    EXPECT_NEAR(end.y, kei[c].start.y, 1e-4) << "plate " << c + 1;
  }
}

// ---- A model of the worked elbow's plate in plan and height, independent of the development: the
// outer edge by its path s from end A (a straight, the quarter arc about (500, 500), a straight), the
// inner edge by its path t, each rising evenly between its heights at the two ends.
struct Elbow_Model {
  double N = 600, W = 300, R = 400, r = 100, T = 500;  // legs, widths, radii, straights (all four 500)
  double Lo = 0, Li = 0;
  double z_out_A = 0, z_out_B = 0, z_in_A = 0, z_in_B = 0;  // heights at the two ends
  Elbow_Model() {
    Lo = 2 * T + PI * R / 2;
    Li = 2 * T + PI * r / 2;
  }
  // Plan: X along leg A from end A, Y along leg B from end B; the inner corner at (600, 600).
  std::array<double, 3> Outer(double s) const {
    const double arc = PI * R / 2;
    double X, Y;
    if (s <= T) {
      X = s, Y = N + W;
    } else if (s <= T + arc) {
      const double a = (s - T) / R;
      X = T + R * std::sin(a), Y = T + R * std::cos(a);
    } else {
      X = N + W, Y = Lo - s;
    }
    return {X, Y, z_out_A + (z_out_B - z_out_A) * s / Lo};
  }
  std::array<double, 3> Inner(double t) const {
    const double arc = PI * r / 2;
    double X, Y;
    if (t <= T) {
      X = t, Y = N;
    } else if (t <= T + arc) {
      const double a = (t - T) / r;
      X = T + r * std::sin(a), Y = T + r * std::cos(a);
    } else {
      X = N, Y = Li - t;
    }
    return {X, Y, z_in_A + (z_in_B - z_in_A) * t / Li};
  }
};
double Dist3(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The path positions of the worked plate's division points: outer half A 8 pitches of (500 + 100π)/8 with
// the tangent point at 500 between the fourth and fifth; inner 12 pitches of (1000 + 50π)/12 with both
// tangent points; outer half B from P_s likewise.
std::vector<double> Pitches(double L, int n, const std::vector<double>& tangents, double from = 0) {
  std::vector<double> s;
  for (int i = 1; i <= n; ++i) s.push_back(from + L * i / n);
  for (double t : tangents) s.push_back(t);
  std::sort(s.begin(), s.end());
  return s;
}

// ---- The entry's values.

TEST_F(Sloped_Elbow_Test, WorkedItemValues) {
  const Koubai_Erubo e = Values({});
  EXPECT_DOUBLE_EQ(e.Leg1_Net, 600);
  EXPECT_DOUBLE_EQ(e.Leg2_Net, 600);
  EXPECT_DOUBLE_EQ(e.Uchi_R, 100);
  EXPECT_DOUBLE_EQ(e.Soto_R, 400);
  for (double s : {e.Soto_Tyoku2, e.Soto_Tyoku1, e.Uchi_Tyoku2, e.Uchi_Tyoku1}) EXPECT_DOUBLE_EQ(s, 500);
  EXPECT_NEAR(e.Soto_Len, 1628.3185, 5e-5);
  EXPECT_NEAR(e.Uchi_Len, 1157.0796, 5e-5);
  EXPECT_DOUBLE_EQ(e.Rise1, 0);
  EXPECT_DOUBLE_EQ(e.Rise2, 100);
  // Code 0: UP on the outer side all along; the bottom plate's rise lifts the top at end 2.
  EXPECT_DOUBLE_EQ(e.TumaH_Soto2, 250);
  EXPECT_DOUBLE_EQ(e.TumaH_Soto1, 350);
  EXPECT_DOUBLE_EQ(e.Takasa_Soto2, 350);
  EXPECT_DOUBLE_EQ(e.Takasa_Uchi2, 300);
  EXPECT_EQ(Dev4.HazeCut_S, "ハゼ勾配カット");
}

// The radius rules, first rule that applies; slots as the development reads them (8 the end-1 leg, 9 the
// end-2 leg, 0 and 2 the widths of end 2 and end 1), the straights of ends 1 and 2 given.
TEST_F(Sloped_Elbow_Test, RadiusRules) {
  struct Case {
    const char* name;
    double s0, s2, s8, s9, ty1, ty2, R1, R2;
    double inner, outer;
  };
  const Case cases[] = {
      {"R1 both legs", 300, 300, 600, 600, 50, 30, 600, 400, 550, 400},
      {"R1 the end-1 leg", 300, 300, 600, 650, 50, 30, 600, 400, 550, 400},
      {"R1 the end-2 leg", 300, 300, 650, 600, 50, 30, 600, 400, 570, 400},
      {"R1 0", 300, 300, 600, 600, 50, 30, 0, 400, 0, 400},
      {"R1 past both, equal legs", 300, 300, 600, 600, 50, 30, 590, 400, 550, 400},
      {"R1 past both, end-1 leg longer", 300, 300, 620, 600, 50, 30, 590, 400, 570, 400},
      {"R1 past both, end-2 leg longer", 300, 300, 600, 620, 50, 30, 595, 400, 550, 400},
      {"R1 past N1", 300, 300, 600, 600, 50, 30, 560, 400, 550, 400},
      {"R1 past N2", 300, 300, 600, 600, 30, 50, 560, 400, 550, 400},
      {"R1 as given", 300, 300, 600, 600, 50, 30, 100, 400, 100, 400},
      // N1 650, N2 580; Oa 950, Ob 990.
      {"R2 width 2 + leg 9 takes end 2's straight", 300, 410, 700, 600, 50, 20, 100, 900, 100, 880},
      {"R2 width 2 + leg 8 takes the longer straight", 300, 410, 700, 600, 50, 20, 100, 1000, 100, 950},
      {"R2 0", 300, 410, 700, 600, 50, 20, 100, 0, 100, 0},
      {"R2 past both outer legs", 300, 410, 700, 600, 50, 20, 100, 995, 100, 950},
      {"R2 past Oa", 300, 410, 700, 600, 50, 20, 100, 970, 100, 950},
      {"R2 past Ob", 410, 300, 700, 600, 50, 20, 100, 890, 100, 880},
      {"R2 as given", 300, 410, 700, 600, 50, 20, 100, 400, 100, 400},
      // R1 = slot 9 takes 600 less end 2's straight 0, R2 = slot 0 + slot 9 takes 900 less it, but end 1's
      // straight 60 leaves its leg N1 = 610 - 60 = 550 and its outer leg Oa = 300 + 550 = 850: each radius
      // is held to the shorter leg, where it ran 50 past it and left a straight of -50.
      {"R1 and R2 past the legs a longer straight leaves", 300, 400, 610, 600, 60, 0, 600, 900, 550, 850},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape("勾配_ｴﾙﾎﾞ");
    Part_Block = {};
    Part_Block[Sym::W1] = c.s0, Part_Block[Sym::W2] = c.s2;
    Part_Block[Sym::F1] = c.s8, Part_Block[Sym::F2] = c.s9;
    Part_Block[Sym::R1] = c.R1, Part_Block[Sym::R2] = c.R2;
    TyokuSun_W1 = c.ty1, TyokuSun_W2 = c.ty2;
    Entered_Slope(0);
    const Koubai_Erubo e = Koubai_Erubo_Values(Part_View, false);
    EXPECT_DOUBLE_EQ(e.Uchi_R, c.inner);
    EXPECT_DOUBLE_EQ(e.Soto_R, c.outer);
    EXPECT_DOUBLE_EQ(e.Soto_Tyoku2, c.s2 + c.s9 - c.ty2 - c.outer);
    EXPECT_DOUBLE_EQ(e.Uchi_Tyoku1, c.s8 - c.ty1 - c.inner);
    for (double straight : {e.Uchi_Tyoku1, e.Uchi_Tyoku2, e.Soto_Tyoku1, e.Soto_Tyoku2}) EXPECT_GE(straight, 0);
  }
}

// Side heights and rises by code (H2 200, H1 300, UP 50, T 20), and the end-edge lengths of each plate.
TEST_F(Sloped_Elbow_Test, SlopeCodesOfTheTopSlopedElbow) {
  struct Case {
    int16_t code;
    double s2, s1, u2, u1, ks, ku;
    bool long2, long1;  // plate 1's end-2 and end-1 edges lengthened to √(UP² + W²)
  };
  const Case cases[] = {{0, 250, 350, 200, 300, 20, 20, true, true},  {1, 200, 300, 250, 350, 20, 20, true, true},
                        {2, 250, 300, 200, 300, 70, 20, true, false}, {3, 200, 300, 250, 300, 20, 70, true, false},
                        {4, 200, 300, 200, 350, 20, -30, false, true}, {5, 200, 350, 200, 300, -30, 20, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Elbow_Item d;
    d.W1 = 240, d.top = -20, d.code = c.code;
    Koubai_Erubo e = Values(d, 1);
    EXPECT_DOUBLE_EQ(e.TumaH_Soto2, c.s2);
    EXPECT_DOUBLE_EQ(e.TumaH_Soto1, c.s1);
    EXPECT_DOUBLE_EQ(e.TumaH_Uchi2, c.u2);
    EXPECT_DOUBLE_EQ(e.TumaH_Uchi1, c.u1);
    EXPECT_DOUBLE_EQ(e.Koubai_Soto1, c.ks);
    EXPECT_DOUBLE_EQ(e.Koubai_Uchi1, c.ku);
    // End 2 is the leg of W2 (300), end 1 that of W1 (240).
    EXPECT_DOUBLE_EQ(e.Hashi_Len2, c.long2 ? std::hypot(50, 300) : 300);
    EXPECT_DOUBLE_EQ(e.Hashi_Len1, c.long1 ? std::hypot(50, 240) : 240);
    Koubai_Erubo_Plate_Set(e, 2);
    EXPECT_DOUBLE_EQ(e.Hashi_Len2, 300);
    EXPECT_DOUBLE_EQ(e.Hashi_Len1, 240);
  }
}

TEST_F(Sloped_Elbow_Test, SlopeCodesOfTheSideSlopedElbow) {
  struct Case {
    int16_t code;
    double h1, wa1, wa2, wb1, wb2, r1, r2;
  };
  const double h2 = std::hypot(200, 50), h1u = std::hypot(300, 50);
  const Case cases[] = {{0, 300, 300, 350, 240, 240, 400, 400}, {1, 300, 350, 300, 240, 240, 400, 400},
                        {2, h1u, 300, 350, 240, 290, 400, 450}, {3, h1u, 350, 300, 290, 240, 450, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Elbow_Item d;
    d.shape = "勾配ｴﾙﾎﾞ立", d.W1 = 240, d.code = c.code;
    const Koubai_Erubo e = Values(d);
    EXPECT_DOUBLE_EQ(e.Tate_SotoH2, h2);
    EXPECT_DOUBLE_EQ(e.Tate_SotoH1, c.h1);
    EXPECT_DOUBLE_EQ(e.Tate_WA[1], c.wa1);
    EXPECT_DOUBLE_EQ(e.Tate_WA[2], c.wa2);
    EXPECT_DOUBLE_EQ(e.Tate_WB[1], c.wb1);
    EXPECT_DOUBLE_EQ(e.Tate_WB[2], c.wb2);
    EXPECT_DOUBLE_EQ(e.Tate_SotoR[1], c.r1);
    EXPECT_DOUBLE_EQ(e.Tate_SotoR[2], c.r2);
    for (std::size_t k : {1, 2}) {
      EXPECT_DOUBLE_EQ(e.Tate_SotoTyoku2[k], e.Tate_WB[k] + 600 - e.Tate_SotoR[k]);
      EXPECT_DOUBLE_EQ(e.Tate_SotoLen[k], PI * e.Tate_SotoR[k] / 2 + e.Tate_SotoTyoku2[k] + e.Tate_SotoTyoku1[k]);
    }
  }
}

// The cut kinds at the seam ends and the corners of the connection edges.
TEST_F(Sloped_Elbow_Test, CutKinds) {
  const std::string N = Tuma_Cut_None, S = Tuma_Cut_Slope, Q = Tuma_Cut_Square, E;
  struct Case {
    const char* name;
    Elbow_Item d;
    int16_t plate;
    std::array<int16_t, 3> mimi;
    std::array<std::string, 12> cuts;
    std::array<std::string, 4> corners;  // Setu_Cut11, 12, 21, 22
  };
  Elbow_Item flat_tate;
  flat_tate.shape = "勾配ｴﾙﾎﾞ立", flat_tate.bottom = 0;
  Elbow_Item no_leg_a;  // W1 200, R2 = W1 + F1 = 800: the outer straight of leg A is 0, of leg B 100
  no_leg_a.W1 = 200, no_leg_a.R2 = 800;
  const Case cases[] = {
      {"a top plate that does not rise", {}, 1, {0, 2, 2}, {N, N, N, N, N, N, N, N, N, N, N, N}, {N, N, N, N}},
      {"a rising plate", {}, 2, {0, 2, 2}, {S, N, N, N, N, S, S, N, N, N, N, S}, {S, S, S, S}},
      {"no ears", {}, 2, {0, 1, 2}, {Q, N, N, N, N, Q, Q, N, N, N, N, Q}, {Q, Q, Q, Q}},
      {"a flat plate of the side-sloped elbow", flat_tate, 2, {0, 2, 2}, {S, N, N, N, N, S, S, N, N, N, N, S}, {S, S, S, S}},
      {"no outer straight on leg A", no_leg_a, 2, {0, 2, 2}, {E, E, S, N, N, S, S, N, N, N, N, S}, {S, S, S, S}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mimi_Set = c.mimi;
    Koubai_Erubo e = Values(c.d, c.plate);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(Dev4.Edge_Cut4[i], c.cuts[i]) << i;
    EXPECT_EQ(e.Setu_Cut11, c.corners[0]);
    EXPECT_EQ(e.Setu_Cut12, c.corners[1]);
    EXPECT_EQ(e.Setu_Cut21, c.corners[2]);
    EXPECT_EQ(e.Setu_Cut22, c.corners[3]);
  }
}

// ---- Sizes the development cannot take end in an error naming the case, with nothing stored.

TEST_F(Sloped_Elbow_Test, UndevelopableSizesAreErrors) {
  struct Case {
    const char* name;
    Elbow_Item d;
    std::string text;
  };
  Elbow_Item code6, tate4, tate7, no_inner, no_outer;
  code6.code = 6;
  tate4.shape = tate7.shape = "勾配ｴﾙﾎﾞ立";
  tate4.code = 4, tate7.code = 7;
  no_inner.R1 = 0;
  no_outer.R2 = 0;
  const Case cases[] = {
      {"code 6", code6, "勾配_ｴﾙﾎﾞの勾配方向 6 では展開できません。勾配方向を選び直してください。"},
      {"code 4 of the side-sloped elbow", tate4, "勾配ｴﾙﾎﾞ立の勾配方向 4 では展開できません。勾配方向を選び直してください。"},
      {"code 7 of the side-sloped elbow", tate7, "勾配ｴﾙﾎﾞ立の勾配方向 7 では展開できません。勾配方向を選び直してください。"},
      {"no inner radius", no_inner, "勾配_ｴﾙﾎﾞの勾配の付いた天板・地板はR1が0のため展開できません。R1を見直してください。"},
      {"no outer radius", no_outer, "勾配_ｴﾙﾎﾞの勾配の付いた天板・地板はR2が0のため展開できません。R2を見直してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item(c.d);
    Tenkai_Call_Item();
    EXPECT_EQ(Tenkai_Error_Text, c.text);
    EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
  }
}

// Rule 5 of the inner radius with the end-1 leg the longer while its net is the shorter (different joint
// straights): the rule takes the end-2 net N2 = 600, past N1 = 610 - 60 = 550, where the end-1 inner
// straight came out -50 and the item was not developed. The radius is the shorter net, 550: the end-1
// inner straight 0, the end-2 one 600 - 550 = 50.
TEST_F(Sloped_Elbow_Test, ARadiusIsHeldToTheShorterNetLeg) {
  Elbow_Item d;
  d.F2 = 610, d.R1 = 605;  // development slot 8 = F2 = 610, slot 9 = F1 = 600
  Item(d);
  TyokuSun_W1 = 60;
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "");
  TyokuSun_W1 = 60;
  const Koubai_Erubo e = Values(d);
  EXPECT_DOUBLE_EQ(e.Uchi_R, 550);
  EXPECT_DOUBLE_EQ(e.Uchi_Tyoku1, 0);
  EXPECT_DOUBLE_EQ(e.Uchi_Tyoku2, 50);
}

// ---- The folded plate of the worked item. Its values are those folded_golden.py works out on its own
// from the item's model, each triangle laid with the straight lines in space between its corners.

TEST_F(Sloped_Elbow_Test, FoldedBottomPlateOfTheWorkedItem) {
  Koubai_Erubo e = Values({}, 2);
  Lists_Empty();
  Kind_Now = {};
  double dir = 0, x = 0, y = 0;
  KoubaiErubo_OriIta(e, dir, x, y);
  EXPECT_NEAR(dir, 0.31048, 5e-6);
  EXPECT_NEAR(x, 755.859, 5e-4);
  EXPECT_NEAR(y, -1.774, 5e-4);
  EXPECT_NEAR(Plate_Area(2), 0.419286, 5e-6);

  const auto folds = Plates(Ori_List, Ori_Cnt, Op::Piece_End);
  ASSERT_EQ(folds.size(), 1u);
  const auto fans = Fans(folds[0]);
  // 8 divisions and the tangent point on each outer half, 12 and two tangent points on the inner edge.
  ASSERT_EQ(fans[0].size(), 9u);
  ASSERT_EQ(fans[1].size(), 14u);
  ASSERT_EQ(fans[2].size(), 9u);
  const Pt Ps = fans[0].back(), B{Ps.x + fans[1].back().x, Ps.y + fans[1].back().y}, corner = fans[2].back();
  EXPECT_NEAR(Ps.x, 784.440, 5e-4);
  EXPECT_NEAR(Ps.y, 182.832, 5e-4);
  EXPECT_NEAR(B.x, 605.861, 5e-4);
  EXPECT_NEAR(B.y, -602.587, 5e-4);
  EXPECT_NEAR(corner.x, 299.996, 5e-4);
  EXPECT_NEAR(corner.y, 1.626, 5e-4);
  EXPECT_NEAR(std::hypot(corner.x, corner.y), e.Hashi_Len1, 1e-4);
  // The fold lines start at A, the end-A edge below the plate's top, a seam allowance higher where the
  // outer corner of end A is cut.
  EXPECT_EQ(e.Setu_Cut22, "ハゼ勾配カット");
  EXPECT_DOUBLE_EQ(folds[0].start.y, 600 + 300 - 300 + Shapes_S);
}

// Every fan line is as long as the 3D line it folds along and every developed edge segment as long as the
// straight line in space between its two points of the edge, so that the chords fall short of the side
// plates' seams by what the curves are longer than them (laid with the edge's path over each segment,
// the arcs fitted through the points ran past the seams by 1.6 outside and 4 inside).
TEST_F(Sloped_Elbow_Test, FansHaveTheirTrueLengths) {
  struct Case {
    const char* name;
    int16_t plate;
    double zoA, zoB, ziA, ziB;  // heights of the outer and inner edge at ends A and B
    double outer, inner;         // the side plates' seams
    double d0;                   // from A to the outer corner of end A
  };
  Elbow_Model m;
  const double so = std::hypot(m.Lo, 100), si = std::hypot(m.Li, 100);
  const Case cases[] = {{"bottom plate, rising 100", 2, 0, 100, 0, 100, so, si, 300},
                        {"top plate, outer side 50 up", 1, 350, 350, 300, 300, m.Lo, m.Li, std::hypot(50, 300)}};
  Develop({});
  const auto folds = Plates(Ori_List, Ori_Cnt, Op::Piece_End);
  ASSERT_EQ(folds.size(), 2u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.z_out_A = c.zoA, m.z_out_B = c.zoB, m.z_in_A = c.ziA, m.z_in_B = c.ziB;
    const auto f = Fans(folds[static_cast<std::size_t>(c.plate - 1)]);
    const double hA = m.Lo / 2;  // the split at 45°, halfway along the outer edge
    const auto sA = Pitches(hA, 8, {500});
    const auto sI = Pitches(m.Li, 12, {500, m.Li - 500});
    const auto sB = Pitches(hA, 8, {m.Lo - 500}, hA);
    const auto Aa = m.Inner(0), Ps = m.Outer(hA), Bb = m.Inner(m.Li);
    // Fan A from the corner of end A.
    Pt prev{0, c.d0};
    double prev_s = 0, outer_len = 0, inner_len = 0;
    for (std::size_t i = 0; i < sA.size(); ++i) {
      EXPECT_NEAR(std::hypot(f[0][i].x, f[0][i].y), Dist3(Aa, m.Outer(sA[i])), 1e-6) << "fan A " << i;
      EXPECT_NEAR(Dist(f[0][i], prev), Dist3(m.Outer(prev_s), m.Outer(sA[i])), 1e-9) << "fan A " << i;
      outer_len += Dist(f[0][i], prev);
      prev = f[0][i], prev_s = sA[i];
    }
    prev = {-f[0].back().x, -f[0].back().y};  // A seen from P_s
    prev_s = 0;
    for (std::size_t i = 0; i < sI.size(); ++i) {
      EXPECT_NEAR(std::hypot(f[1][i].x, f[1][i].y), Dist3(Ps, m.Inner(sI[i])), 1e-6) << "fan P_s " << i;
      EXPECT_NEAR(Dist(f[1][i], prev), Dist3(m.Inner(prev_s), m.Inner(sI[i])), 1e-9) << "fan P_s " << i;
      inner_len += Dist(f[1][i], prev);
      prev = f[1][i], prev_s = sI[i];
    }
    prev = {-f[1].back().x, -f[1].back().y};  // P_s seen from B
    prev_s = hA;
    for (std::size_t i = 0; i < sB.size(); ++i) {
      EXPECT_NEAR(std::hypot(f[2][i].x, f[2][i].y), Dist3(Bb, m.Outer(sB[i])), 1e-4) << "fan B " << i;
      EXPECT_NEAR(Dist(f[2][i], prev), Dist3(m.Outer(prev_s), m.Outer(sB[i])), 1e-4) << "fan B " << i;
      outer_len += Dist(f[2][i], prev);
      prev = f[2][i], prev_s = sB[i];
    }
    EXPECT_LT(outer_len, c.outer);
    EXPECT_LT(inner_len, c.inner);
  }
  EXPECT_NEAR(std::hypot(m.Lo, 100), 1631.386, 5e-4);
}

// The top plate of the worked item: a warped plate of no rise along the bend, UP across.
TEST_F(Sloped_Elbow_Test, FoldedTopPlateOfTheWorkedItem) {
  Koubai_Erubo e = Values({}, 1);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(Dev4.Edge_Cut4[i], "カットなし");
  Lists_Empty();
  double dir = 0, x = 0, y = 0;
  KoubaiErubo_OriIta(e, dir, x, y);
  EXPECT_NEAR(dir, 1.43046, 5e-6);
  EXPECT_NEAR(x, 765.028, 5e-4);
  EXPECT_NEAR(y, 3.837, 5e-4);
  const auto f = Fans(Plates(Ori_List, Ori_Cnt, Op::Piece_End)[0]);
  const Pt Ps = f[0].back(), B{Ps.x + f[1].back().x, Ps.y + f[1].back().y};
  EXPECT_NEAR(Ps.x, 783.265, 5e-4);
  EXPECT_NEAR(Ps.y, 187.802, 5e-4);
  EXPECT_NEAR(B.x, 615.075, 5e-4);
  EXPECT_NEAR(B.y, -599.908, 5e-4);
  EXPECT_NEAR(std::hypot(f[2].back().x, f[2].back().y), std::hypot(50, 300), 1e-4);
}

// The seams of the folded plate: one closed loop with the fold notch only on both sides of P_s.
TEST_F(Sloped_Elbow_Test, FoldedPlateOutline) {
  // The single seams' fold-line notch, 4 wide and 2 deep, as the seam-cut settings give it.
  HazeCut_Table[1].折線Ｖノッチ_ha1 = 4;
  HazeCut_Table[1].折線Ｖノッチ_ha2 = 2;
  Develop({});
  Expect_Part_Closed({true, true, false, false});
  const auto contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
  // The top plate's seam ends are all uncut but for the fold-line notch on both sides of P_s: the
  // outline's cut faces (seam flag 4096) are the notches' two, each side of the split, at the end of an
  // arc and at the start of the next.
  std::vector<std::size_t> cut_faces;
  for (std::size_t i = 3; i < contours[0].size(); i += contours[0][i] == Op::Arc_CCW || contours[0][i] == Op::Arc_CW ? 5 : 3)
    if (contours[0][i] >= 4097) cut_faces.push_back(i);
  ASSERT_EQ(cut_faces.size(), 2u);
  EXPECT_EQ(contours[0][cut_faces[0] - 5], Op::Arc_CW);
  EXPECT_EQ(contours[0][cut_faces[1] + 3], Op::Arc_CW);
  // The outline starts a seam allowance above the outer corner of end A.
  EXPECT_DOUBLE_EQ(contours[0][2], 900 + Shapes_S);
  // The rib lines hold only their markers; the fold lines start with the plate start twice.
  const auto ribs = Stream(Rib_List, Rib_Cnt);
  EXPECT_EQ(std::count(ribs.begin(), ribs.end(), Op::Piece_Start), 4);
  const auto ori = Stream(Ori_List, Ori_Cnt);
  EXPECT_EQ(ori[2], Op::Piece_Start);
  EXPECT_EQ(ori[3], Op::Piece_Start);
  EXPECT_EQ(ori[4], Op::Start_Point);
}

// Over the slope codes of both shapes, rising top and bottom plates (H2 230 so the heights close round
// the elbow), unequal end heights with the offsets the entry lays for them, joint straights, a bend without
// straights and legs so unequal that the split moves: every outline closes, every folded plate's end-1 edge
// closes its outline at its stated length and its developed outer edge is as long as the plan length over its
// rise, and the flat side strips are as long as the plate edges they wrap.
TEST_F(Sloped_Elbow_Test, FoldedPlatesCloseOverTheShapes) {
  struct Case {
    std::string name;
    Elbow_Item d;
    double tyoku = 0;
    // The seam strips joined where the laid edge turns: within two hundredths (drawn each from where the
    // one before ended, up to a third of a millimetre open).
    double seam_tol = 0.02;
    // The inner arc of R 100 lies in pieces of over half its radius: the arcs through three of their
    // points fall short of the climbing edge by about a tenth.
    double inner_tol = 0.15;
    double outer_tol = 0.05;
    double tyoku_end1 = -1;  // end 1's straight where it differs from end 2's
  };
  std::vector<Case> cases;
  for (int16_t code = 0; code <= 5; ++code) {
    Elbow_Item d;
    d.H2 = 230, d.top = -30, d.code = code;
    cases.push_back({"code " + std::to_string(code), d});
    if (code <= 3) {
      d.shape = "勾配ｴﾙﾎﾞ立";
      cases.push_back({"side-sloped, code " + std::to_string(code), d});
    }
  }
  Elbow_Item round_bend;  // R1 = F1 = F2 and R2 = W + F: no straight on either edge
  round_bend.H2 = 230, round_bend.top = -30, round_bend.R1 = 600, round_bend.R2 = 900;
  cases.push_back({"no straights", round_bend});
  // The end-2 leg 1500 long: halfway along the outer edge lies on its straight, beyond the inner-edge
  // line of leg B; the split moves to half the width from that line.
  Elbow_Item moved;
  moved.H2 = 230, moved.top = -30, moved.F1 = 1500;
  // Its half A keeps a single arc of two unequal divisions, and the seam line meets the neighbouring
  // edges with larger turns.
  cases.push_back({"moved split", moved, 0, 0.02, 0.5});
  // A narrow end 1 beside a wide end 2 with an outer radius below half the wide width: no point of
  // the outer arc lies half that width from leg B's inner-edge line, so the split is laid from the
  // narrow leg. Both shapes, the leaning one with its outer edge widened by UP. The short outer arc of
  // the rising top plate is drawn through few points: its length comes within 0.15 mm.
  Elbow_Item narrow_wide;
  narrow_wide.W1 = 80, narrow_wide.W2 = 1033, narrow_wide.H2 = 230;
  narrow_wide.F1 = 462, narrow_wide.F2 = 309, narrow_wide.R1 = 309, narrow_wide.R2 = 389, narrow_wide.UP = 80;
  narrow_wide.top = -30;
  cases.push_back({"narrow end 1, outer radius below half of end 2", narrow_wide, 0, 0.02, 0.5, 0.15});
  narrow_wide.shape = "勾配ｴﾙﾎﾞ立";
  cases.push_back({"side-sloped, narrow end 1, outer radius below half of end 2", narrow_wide, 0, 0.02, 0.5, 0.15});
  Elbow_Item wide_narrow = narrow_wide;  // the ends the other way round
  wide_narrow.shape = "勾配_ｴﾙﾎﾞ";
  wide_narrow.W1 = 971, wide_narrow.W2 = 115, wide_narrow.F1 = 509, wide_narrow.F2 = 339, wide_narrow.R1 = 339;
  wide_narrow.R2 = 454;
  cases.push_back({"wide end 1, outer radius below its half", wide_narrow, 0, 0.02, 0.5, 0.15});
  // Unequal end heights with the offsets the entry lays for them, centres level: the top falls and the
  // bottom rises by half of H1 - H2 each, so the side strips' ends differ by the two rises together.
  Elbow_Item unequal = narrow_wide;
  unequal.H1 = 349, unequal.H2 = 557, unequal.top = -104, unequal.bottom = 104;
  cases.push_back({"unequal heights, narrow end 1", unequal, 0, 0.02, 0.5, 0.15});
  unequal.shape = "勾配ｴﾙﾎﾞ立";
  cases.push_back({"side-sloped, unequal heights, narrow end 1", unequal, 0, 0.02, 0.5, 0.15});
  Elbow_Item taller;  // end 1 the taller, the top rising and the bottom falling
  taller.H1 = 557, taller.H2 = 349, taller.top = 104, taller.bottom = -104;
  cases.push_back({"unequal heights, end 1 taller", taller});
  taller.shape = "勾配ｴﾙﾎﾞ立";
  cases.push_back({"side-sloped, unequal heights, end 1 taller", taller});
  // A short end 2 beside a wide end 1 with the first specification's joint straights of 18: the middle
  // of the outer edge falls 0.06 mm into the arc past leg B's tangent point, a sliver that half B's even
  // pitch could not cover in fewer than some 28000 divisions. The split goes to the middle of the arc;
  // as with the moved split, its seam line meets the neighbouring edges with larger turns.
  Elbow_Item short_f2;
  short_f2.W1 = 1001, short_f2.W2 = 477, short_f2.F1 = 310, short_f2.F2 = 44, short_f2.R1 = 44, short_f2.R2 = 521;
  cases.push_back({"short end 2 beside a wide end 1, joint straights 18", short_f2, 18, 0.02});
  // The shortest leg and radius the check takes, R1 = F1 = 20, beside a leg of 3 m, with the first
  // specification's joint straights of 18: an inner radius of 2 whose arc of 3.14 mm lies beside a straight
  // of 2980 mm. An even pitch on it would take some 1900 divisions, more than the lists hold: the arc alone
  // is halved. So is an arc of a hundredth of that, and of a thousandth.
  Elbow_Item sliver;
  sliver.F1 = 20, sliver.R1 = 20, sliver.F2 = 3000, sliver.R2 = 320;
  cases.push_back({"inner radius 2 beside a long leg", sliver, 18});
  cases.push_back({"inner radius 0.02 beside a long leg", sliver, 19.98});
  cases.push_back({"inner radius 0.002 beside a long leg", sliver, 19.998});
  cases.push_back({"joint straights 50", Elbow_Item{}, 50});
  cases.back().d.H2 = 230, cases.back().d.top = -30;
  // A wide inner radius beside narrow ends, the leaning outer edge widened by UP, end 1 the taller with
  // the centres level.
  Elbow_Item wide_inner{"勾配ｴﾙﾎﾞ立", 176, 291, 78, 220, 360, 505, 360, 438, 33, 35.5, -35.5, 0};
  cases.push_back({"side-sloped, wide inner radius beside narrow ends", wide_inner, 0, 0.02, 0.5, 0.15});
  // An inner radius held to the shorter net leg: F2 610 less end 1's straight 60 against F1 600 with
  // none; and an item as the shop entered it, 内FG (straight 15) at end 1 and 切放 at end 2, F1 98, F2
  // 99, R1 98: the radius is 99 - 15 = 84, short of F1 by 14.
  Elbow_Item held;
  held.H2 = 230, held.top = -30, held.F2 = 610, held.R1 = 605;
  cases.push_back({"inner radius held to the shorter net leg", held, 0, 0.02, 0.15, 0.05, 60});
  held.shape = "勾配ｴﾙﾎﾞ立";
  cases.push_back({"side-sloped, inner radius held to the shorter net leg", held, 0, 0.02, 0.15, 0.05, 60});
  Elbow_Item shop{"勾配_ｴﾙﾎﾞ", 956, 423, 646, 341, 98, 99, 98, 744, 61, 41, -41, 0};
  cases.push_back({"内FG beside 切放 with R1 = F1", shop, 0, 0.02, 0.15, 0.05, 15});
  // A top plate that does not rise but leans across by UP, its seams uncut at the connection corners:
  // R1 = F1 (309) less end 2's straight 30 runs the inner arc into end 2's edge, and the fitted arc
  // meets that edge 1.2° out of square; its seam line stopped 0.37 mm short of the edge's line (the
  // shop's item beside 差込W and ﾒｯﾂ, straights 20 and 30).
  Elbow_Item level_top{"勾配_ｴﾙﾎﾞ", 202, 389, 197, 568, 309, 425, 309, 506, 70, 0, 179, 0};
  cases.push_back({"level top plate, inner arc into end 2's edge", level_top, 30, 0.02, 0.15, 0.05, 20});
  // A narrow end 1 beside a wide end 2 whose outer radius is a hair past half of end 2's width (298 beside
  // 592): split half end 2's width from its line, half B kept a 2 mm sliver of arc beside a straight of
  // 812, and the top plate's outer edge came out 19 mm long, the plate 16 mm open. So for 462 beside 908
  // with the shop's straights 15 and 30.
  Elbow_Item hair_past{"勾配ｴﾙﾎﾞ立", 78, 415, 592, 422, 487, 518, 220, 298, 52, 40, 47, 0};
  cases.push_back({"side-sloped, outer radius a hair past half of end 2", hair_past});
  hair_past = {"勾配ｴﾙﾎﾞ立", 72, 497, 908, 293, 445, 432, 432, 462, 8, 102, -102, 0};
  cases.push_back({"side-sloped, outer radius a hair past half of end 2, straights", hair_past, 15, 0.02, 0.15, 0.05, 30});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TyokuSun_W1 = TyokuSun_W2 = c.tyoku;
    if (c.tyoku_end1 >= 0) TyokuSun_W1 = c.tyoku_end1;
    std::array<Koubai_Erubo, 3> plate;
    for (int16_t k : {1, 2}) plate[static_cast<std::size_t>(k)] = Values(c.d, k);
    ASSERT_NO_THROW(Develop(c.d));
    Expect_Part_Closed({true, true, false, false}, c.seam_tol);
    const auto folds = Plates(Ori_List, Ori_Cnt, Op::Piece_End);
    ASSERT_EQ(folds.size(), 2u);
    const auto shapes = Piece_Groups(Stream(Kei_List, Kei_Cnt), Op::Kei_Piece_End);
    ASSERT_GE(shapes.size(), 2u);
    std::array<std::pair<double, double>, 3> sides{};
    for (std::size_t k : {1, 2}) {
      const Koubai_Erubo& e = plate[k];
      const auto f = Fans(folds[k - 1]);
      EXPECT_NEAR(std::hypot(f[2].back().x, f[2].back().y), e.Hashi_Len1, 1e-4) << "plate " << k;
      // The developed edges as drawn, straights and arcs through three points, are as long as the side
      // plates' seams: each edge climbs its rise evenly along its path.
      const auto [outer, inner] = Plate_Sides(shapes[k - 1]);
      const double rise = k == 1 ? e.Koubai_Soto1 : e.Rise2, rise_in = k == 1 ? e.Koubai_Uchi1 : e.Rise2;
      EXPECT_NEAR(outer, std::hypot(e.Soto_Len, rise), c.outer_tol) << "plate " << k;
      EXPECT_NEAR(inner, std::hypot(e.Uchi_Len, rise_in), c.inner_tol) << "plate " << k;
      sides[k] = {outer, inner};
    }
    // The flat side strips wrap those edges: each long side as long as the plate edge it is seamed to.
    if (std::string(c.d.shape) != "勾配_ｴﾙﾎﾞ") continue;
    const auto kei = Plates(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
    for (std::size_t p : {2, 3}) {
      const auto& top = kei[p].steps[0];
      const auto& bottom = kei[p].steps[6];
      const double tol = p == 2 ? c.outer_tol : c.inner_tol;
      EXPECT_NEAR(std::hypot(top[1], top[2]), p == 2 ? sides[1].first : sides[1].second, tol) << "strip " << p + 1;
      EXPECT_NEAR(std::hypot(bottom[1], bottom[2]), p == 2 ? sides[2].first : sides[2].second, tol) << "strip " << p + 1;
    }
  }
}

// ---- The flat plate and the side strips.

TEST_F(Sloped_Elbow_Test, FlatBottomPlate) {
  Elbow_Item d;
  d.H1 = d.H2 = 200, d.bottom = 0;
  Develop(d);
  Expect_Part_Closed({true, false, false, false});
  const auto contours = Split_Contours(Stream(Outline_List, Outline_Cnt));
  EXPECT_DOUBLE_EQ(contours[1][1], 0);
  EXPECT_DOUBLE_EQ(contours[1][2], 900 + Shapes_S);
  // 900² - 600² less the outer corner 400²(1 - π/4) plus the inner one 100²(1 - π/4).
  const double textbook = (900.0 * 900 - 600.0 * 600 - 400.0 * 400 * (1 - PI / 4) + 100.0 * 100 * (1 - PI / 4)) / 1e6;
  EXPECT_NEAR(textbook, 0.4178097, 1e-7);
  EXPECT_NEAR(Kind_Now[8 + 2], textbook, 1e-5);
  EXPECT_DOUBLE_EQ(Kind_Now[8 + 2], 0.375 + 0.04566 - 0.00285);
}

TEST_F(Sloped_Elbow_Test, SideStrips) {
  Develop({});
  // Soto: heights 350 at end 1, 250 at end 2, no rise, 1628.3185 long; Uchi: 300, 200, 1157.0796. Each a
  // trapezoid whose bottom edge climbs with the bottom plate's 100.
  Elbow_Model m;
  EXPECT_NEAR(Kind_Now[8 + 3], m.Lo * (350 + 250) / 2 / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[8 + 4], m.Li * (300 + 200) / 2 / 1e6, 1e-9);
  EXPECT_NEAR(Kind_Now[8 + 3], 0.488496, 5e-7);
  EXPECT_NEAR(Kind_Now[8 + 4], 0.289270, 5e-7);
  EXPECT_EQ(Dev4.Edge_Cut4[0], "カットなし");
  EXPECT_EQ(Dev4.Edge_Cut4[1], "カットなし");
  EXPECT_EQ(Dev4.Edge_Cut4[2], "ハゼ勾配斜めカット");
  EXPECT_EQ(Dev4.Edge_Cut4[3], Dev4.HazeCut_W);
  // The inner-shape lines of the strips: the top edge straight up, the bottom edge 100 across over its length.
  const auto kei = Plates(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
  ASSERT_EQ(kei.size(), 4u);
  for (std::size_t p : {2, 3}) {
    const double len = p == 2 ? m.Lo : m.Li;
    EXPECT_DOUBLE_EQ(kei[p].steps[0][1], 0);
    EXPECT_DOUBLE_EQ(kei[p].steps[0][2], len);
    const auto& bottom = kei[p].steps[6];
    EXPECT_NEAR(std::hypot(bottom[1], bottom[2]), std::hypot(len, 100), 1e-9);
  }
}

// ---- The side-sloped elbow: flat top plate, folded bottom plate, the leaning outer side plate.

TEST_F(Sloped_Elbow_Test, LeaningOuterSidePlate) {
  Elbow_Item d;
  d.shape = "勾配ｴﾙﾎﾞ立";
  Develop(d);
  Expect_Part_Closed({false, true, false, false});
  const auto kei = Plates(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
  // Code 0: plate 2 is 50 wider at end 2. Outer edges: plate 1 straights 500 and 500 about R 400;
  // plate 2 500 and 550. n = Int(1628.3 / 80) + 1 = 21 panels.
  const double L1 = 1000 + 200 * PI, L2 = 1050 + 200 * PI;
  const std::size_t n = 21;
  const auto plan = [](double t, double wa, double L) {
    const double T2 = 500, T1 = L - 500 - 200 * PI;
    if (t <= T2) return std::array<double, 2>{t, 600 + wa};
    if (t <= T2 + 200 * PI) {
      const double a = (t - T2) / 400;
      return std::array<double, 2>{T2 + 400 * std::sin(a), T1 + 400 * std::cos(a)};
    }
    return std::array<double, 2>{900, L - t};
  };
  // The top edge lies level at 0, the bottom edge climbs from H1 - 100 at end 2 to H1 = 300 at end 1.
  std::vector<std::array<double, 3>> top, bottom;  // from end 1
  for (std::size_t j = 0; j <= n; ++j) {
    const double f = static_cast<double>(n - j) / n;  // path share from end 2
    const auto p1 = plan(f * L1, 300, L1), p2 = plan(f * L2, 350, L2);
    top.push_back({p1[0], p1[1], 0});
    bottom.push_back({p2[0], p2[1], 300 - 100 * (1 - f)});
  }
  top[0] = {900, 0, 0}, bottom[0] = {900, 0, 300};
  // The developed chains from the inner-shape lines: the top steps, then the end-2 edge, the bottom back.
  const Plate_Run& k = kei[2];
  ASSERT_EQ(k.steps.size(), n + 5 + n + 5);
  std::vector<Pt> T{{k.start.x, k.start.y}}, B;
  for (std::size_t j = 0; j < n; ++j) T.push_back({T.back().x + k.steps[j][1], T.back().y + k.steps[j][2]});
  B.push_back({T.back().x + k.steps[n][1], T.back().y + k.steps[n][2]});
  for (std::size_t j = 0; j < n; ++j) {
    const auto& s = k.steps[n + 5 + j];
    B.push_back({B.back().x + s[1], B.back().y + s[2]});
  }
  std::reverse(B.begin(), B.end());  // from end 1
  double top_len = 0, bottom_len = 0;
  for (std::size_t j = 0; j <= n; ++j) {
    EXPECT_NEAR(Dist(T[j], B[j]), Dist3(top[j], bottom[j]), 1e-6) << "rung " << j;
    if (j == n) break;
    EXPECT_NEAR(Dist(B[j + 1], T[j]), Dist3(bottom[j + 1], top[j]), 1e-6) << "diagonal " << j;
    top_len += Dist(T[j], T[j + 1]);
    bottom_len += Dist(B[j], B[j + 1]);
  }
  // Its long edges are as long as the outer edges of the flat top plate and the folded bottom plate.
  EXPECT_NEAR(top_len, L1, 1e-6);
  EXPECT_NEAR(bottom_len, std::hypot(L2, 100), 1e-6);
  EXPECT_NEAR(Dist(T[0], B[0]), 300, 1e-6);
  EXPECT_NEAR(Dist(T[n], B[n]), std::hypot(200, 50), 1e-6);
  // The folded bottom plate's outer edge as drawn, straights and arcs through three points, the second
  // plate of the part.
  const auto shapes = Piece_Groups(Stream(Kei_List, Kei_Cnt), Op::Kei_Piece_End);
  ASSERT_GE(shapes.size(), 2u);
  EXPECT_NEAR(Plate_Sides(shapes[1]).first, bottom_len, 0.05);
}

// The number of panels by the outer length of plate 1 (code 0): Int(L / 80) + 1, and a long plate keeps
// every panel. A plate along one straight (no arc, the end-1 leg of no length), the wall 300 high: flat,
// its area the length times the height.
TEST_F(Sloped_Elbow_Test, LeaningPlatePanelCount) {
  struct Case {
    double L;
    std::size_t n;
  };
  for (const Case& c : {Case{79.9, 1}, Case{80, 2}, Case{3130, 40}}) {
    SCOPED_TRACE(c.n);
    Koubai_Erubo e;
    e.Tate = true;
    e.Leg1_Net = -10, e.Leg2_Net = c.L - 10, e.H1 = 300;
    for (std::size_t k : {1, 2}) {
      e.Tate_WA[k] = 10, e.Tate_WB[k] = 10;
      e.Tate_SotoTyoku2[k] = c.L;
      e.Tate_SotoLen[k] = c.L;
    }
    e.Tate_SotoH1 = e.Tate_SotoH2 = 300;
    Lists_Empty();
    Kind_Now = {};
    Dev4 = {};
    Dev4.SetuNo_A = 2, Dev4.SetuNo_B = 1;
    double r1 = 0, r2 = 0;
    KoubaiErubo_TumaIta_Soto(e, e.Tate_SotoLen[1], e.Tate_SotoLen[2], r1, r2);
    const auto kei = Plates(Kei_List, Kei_Cnt, Op::Kei_Piece_End);
    ASSERT_EQ(kei.size(), 1u);
    EXPECT_EQ(kei[0].steps.size(), 2 * c.n + 10);
    EXPECT_NEAR(Kind_Now[8 + 3], c.L * 300 / 1e6, 1e-9);
    Expect_Contours_Closed(Split_Contours(Stream(Outline_List, Outline_Cnt)));
  }
}

// ---- The zigzag unfolder and the circle crossing it lays its points by.

TEST(Zigzag, CircleCrossAtARightAngleIsTheTruePoint) {
  // Centres (0, 0) and (0, 5), r2 = 2 at a right angle to the line of centres: the points lie 2 either
  // side of the second centre, the first on the left of the upward line, whatever the old special case
  // put straight above it.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Circle_Cross(std::sqrt(29.0), 0, 0, 2, 0, 5, x1, y1, x2, y2);
  EXPECT_NEAR(x1, -2, 1e-12);
  EXPECT_NEAR(y1, 5, 1e-12);
  EXPECT_NEAR(x2, 2, 1e-12);
  EXPECT_NEAR(y2, 5, 1e-12);
}

TEST(Zigzag, UnfoldsAStripOfTwoBentChains) {
  // Two chains round a quarter cylinder, the second higher and farther out: developed, each segment,
  // rung and diagonal keeps its 3D length.
  std::vector<Zigzag_Point3> P, Q;
  for (int k = 0; k <= 6; ++k) {
    const double a = k * PI / 12;
    P.push_back({100 * std::cos(a), 100 * std::sin(a), 5.0 * k});
    Q.push_back({160 * std::cos(a), 160 * std::sin(a), 80 + 2.0 * k});
  }
  const Zigzag_Lengths l = Zigzag_Lengths_Of(P, Q);
  const auto [p, q] = Zigzag_Unfold(l);
  ASSERT_EQ(p.size(), 7u);
  const auto d = [](Zigzag_Point a, Zigzag_Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
  EXPECT_DOUBLE_EQ(q[0].x, l.Rung[0]);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_NEAR(d(p[k], p[k + 1]), l.P_Seg[k], 1e-9);
    EXPECT_NEAR(d(q[k], q[k + 1]), l.Q_Seg[k], 1e-9);
    EXPECT_NEAR(d(p[k], q[k + 1]), l.Diag[k], 1e-9);
    EXPECT_NEAR(d(p[k + 1], q[k + 1]), l.Rung[k + 1], 1e-9);
    EXPECT_GT(p[k + 1].y, p[k].y);  // growing along +y
  }
  Zigzag_Lengths bad = l;
  bad.Diag[2] = 1000;
  EXPECT_THROW(Zigzag_Unfold(bad), MathError);
}

// ---- Pictures of both shapes through the development view.

TEST_F(Sloped_Elbow_Test, PicturesOfBothShapes) {
  Elbow_Item flat;
  flat.H1 = flat.H2 = 200, flat.bottom = 0;
  Elbow_Item tate;
  tate.shape = "勾配ｴﾙﾎﾞ立";
  for (const auto& [item, name] : {std::pair{Elbow_Item{}, "sloped_elbow_folded"}, std::pair{flat, "sloped_elbow_flat"},
                                   std::pair{tate, "sloped_elbow_side"}}) {
    SCOPED_TRACE(name);
    Item(item);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_GT(Item_Zahyou.Used_End(1), 0);
    for (const double shown = View_Scale; View_Scale > shown * 0.4;) Tenkai_Zoom(1);
    Png(1, name);
  }
}

}  // namespace
}  // namespace sloped_elbow_test
}  // namespace mrx6
