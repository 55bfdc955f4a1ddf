// The square-to-round transition as the development develops it: the triangulation against the worked
// example and against the 3D item it wraps (true lengths, arc steps, the circumference, the areas by
// Heron's formula over the true-length triangles), the one- and two-piece plates measured as a shop would
// (closed contours, strips at their allowance from the seam lines, both sides of a cut alike), the nipple,
// the markings, the refusals, and the run through the program's own dispatcher.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/square_to_round/square_to_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/square_to_round/geometry.h"
#include "mrx6/development/square_to_round/state.h"
#include "mrx6/development/square_to_round/strips.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/forms/input_f.h"
#include "platform/text/vb_string.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace kakumaru_test {
namespace {

using namespace KM;

struct P2 {
  double x, y;
};
double Dist(P2 a, P2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Distance of p from the line through a and b.
double Off_Line(P2 p, P2 a, P2 b) {
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / Dist(a, b);
}
double Heron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

// The item in 3D: plan coordinates about the round end's centre, the round end at height h.
struct Item3D {
  double W, H, F1, F2, D, minus, h;
  double R() const { return (D - minus) / 2; }
  P2 Corner(int c) const {
    switch (c) {
      case 1: return {W - F1, -F2};
      case 2: return {W - F1, H - F2};
      case 3: return {-F1, -F2};
      default: return {-F1, H - F2};
    }
  }
  // Division point k (0..n) of the quarter seen from corner c.
  P2 Round(int c, int k, int n) const {
    const double a = k * PI / 2 / n, r = R();
    switch (c) {
      case 4: return {-r * std::sin(a), r * std::cos(a)};
      case 3: return {-r * std::cos(a), -r * std::sin(a)};
      case 2: return {r * std::sin(a), r * std::cos(a)};
      default: return {r * std::cos(a), -r * std::sin(a)};
    }
  }
  double Len(P2 corner, P2 round) const { return std::sqrt(std::pow(corner.x - round.x, 2) + std::pow(corner.y - round.y, 2) + h * h); }
  // The net areas of the left half (corners 4 and 3) and the right half, m², from the true-length
  // triangles: each fan triangle has the arc step as its third side, as the plate is rolled.
  std::pair<double, double> Halves(int n) const {
    const double s = PI * (D - minus) / 4 / n;
    auto fan = [&](int c) {
      double a = 0;
      for (int k = 1; k <= n; ++k) a += Heron(Len(Corner(c), Round(c, k - 1, n)), Len(Corner(c), Round(c, k, n)), s);
      return a;
    };
    const P2 top{0, R()}, left{-R(), 0}, right{R(), 0}, bottom{0, -R()};
    const P2 mid_top{W / 2 - F1, H - F2}, mid_bottom{W / 2 - F1, -F2};
    const double mt = Len(mid_top, top), mb = Len(mid_bottom, bottom);
    const double l = fan(4) + fan(3) + Heron(H, Len(Corner(4), left), Len(Corner(3), left)) +
                     Heron(W / 2, Len(Corner(4), top), mt) + Heron(W / 2, Len(Corner(3), bottom), mb);
    const double r = fan(2) + fan(1) + Heron(H, Len(Corner(2), right), Len(Corner(1), right)) +
                     Heron(W / 2, Len(Corner(2), top), mt) + Heron(W / 2, Len(Corner(1), bottom), mb);
    return {l / 1e6, r / 1e6};
  }
};

// A centred item and the off-centre item (L1 330 less the straight 30 of end 1).
const Item3D kExample{400, 400, 200, 200, 200, 0, 300};
const Item3D kOffCentre{600, 400, 200, 150, 250, 0, 300};

const KakuMaru_Row& Pt(int k) { return 展開形状2_M.KakuMaru_Pt[static_cast<std::size_t>(k)]; }
const KakuMaru_Fan& Fan(int c) {
  const auto& m = 展開形状2_M;
  return c == 1 ? m.KakuMaru_Q1 : c == 2 ? m.KakuMaru_Q2 : c == 3 ? m.KakuMaru_Q3 : m.KakuMaru_Q4;
}
P2 At(const KakuMaru_Row& r) { return {r[X], r[Y]}; }
P2 Apex(int c) {
  const auto& m = 展開形状2_M;
  switch (c) {
    case 1: return {m.KakuMaru_Apex1[0], m.KakuMaru_Apex1[1]};
    case 2: return {m.KakuMaru_W, 0};
    case 3: return {m.KakuMaru_Apex3[0], m.KakuMaru_Apex3[1]};
    default: return {0, 0};
  }
}

class Kakumaru_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Lang_Words_Set("日本語");
    Shape("角丸");
    TyokuSun_W1 = 0;
    KakuMaru_Set = {};
    ItaToriKakuMaru_Set.折線印字設定 = 0;
    Entered_Thicknesses({"0.8", "", ""});
    Entered_Material("ｶﾞﾙﾊﾞ");
    Item_TanpinNo1 = "K1";
    Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 1;
    Marking_Settings.文字列2 = 1;
  }
  // A marking line as stored, without the blanks that fill it to its width.
  static std::string Line2(int entry) {
    return vb::RTrim(Marking_Now.Print[static_cast<std::size_t>(entry)].Text2);
  }
  static void Item(const Item3D& it, double straight = 0, double c1 = 0, double c2 = 0) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = it.W;
    Entered_Sizes[Sym::H1] = it.H;
    Entered_Sizes[Sym::F1] = it.F1;
    Entered_Sizes[Sym::F2] = it.F2;
    Entered_Sizes[Sym::L1] = it.h + straight;
    Entered_Sizes[Sym::R1] = it.D;
    Entered_Sizes[Sym::C1] = c1;
    Entered_Sizes[Sym::C2] = c2;
    TyokuSun_W1 = straight;
    KakuMaru_Set.Bore_Minus = it.minus;
  }
  static void Allowances(double sw, double ss, double e) {
    KakuMaru_Set.Haze_W = sw;
    KakuMaru_Set.Haze_S = ss;
    KakuMaru_Set.Arc_Haze = e;
  }
  void Develop(int16_t layout) {
    KakuMaru_Set.Itadori = layout;
    Part_Count = {1, 1};
    Lists_Empty();
    Tenkai_Kakumaru(Part_View);
  }
  static std::vector<std::vector<double>> Outlines() { return Split_Contours(Stream(Outline_List, Outline_Cnt)); }
  // A contour's points in pattern coordinates (its start point taken off, then `at` put in its place).
  static std::vector<P2> Points(const std::vector<double>& contour, P2 at = {0, 0}) {
    const Contour_Walk w = Walk_Contour(contour, 0);
    std::vector<P2> pts;
    for (const auto& [x, y] : w.points) pts.push_back({x - w.points[0].first + at.x, y - w.points[0].second + at.y});
    return pts;
  }
  // The codes of a list's entries from `from`, each entry (code, dx, dy) but the marks.
  static std::vector<double> Codes(const std::vector<double>& s, std::size_t from) {
    std::vector<double> c;
    for (std::size_t i = from; i < s.size(); i += 3) {
      c.push_back(s[i]);
      if (s[i] == Op::Piece_End || s[i] == Op::Kei_Piece_End) break;
    }
    return c;
  }
};

// ---- Triangulation.

TEST_F(Kakumaru_Test, Worked_Example_Lays_Out_As_Worked_By_Hand) {
  Item(kExample);
  Develop(1);
  const auto& m = 展開形状2_M;
  EXPECT_EQ(m.KakuMaru_Div, 15);
  EXPECT_NEAR(m.KakuMaru_TopLen[0], 374.166, 5e-4);
  EXPECT_NEAR(m.KakuMaru_TopAng[0], 57.688, 5e-4);
  EXPECT_NEAR(m.KakuMaru_TopPt[0], 200, 1e-9);
  EXPECT_NEAR(m.KakuMaru_TopPt[1], 316.228, 5e-4);
  EXPECT_NEAR(Pt(2)[X], 56.336, 5e-4);
  EXPECT_NEAR(Pt(2)[Y], 369.900, 5e-4);
  EXPECT_NEAR(Pt(3)[X], -302.016, 5e-4);
  EXPECT_NEAR(Pt(3)[Y], 262.271, 5e-4);
  EXPECT_NEAR(Pt(3)[Ang], 139.029, 5e-4);
  EXPECT_NEAR(m.KakuMaru_Apex3Ang, 16.717, 5e-4);
  EXPECT_NEAR(Pt(5)[X], -330.050, 5e-4);
  EXPECT_NEAR(Pt(5)[Y], 460.297, 5e-4);
  // Corner 1 is corner 3 mirrored about the middle of the top side.
  EXPECT_NEAR(Pt(8)[X], 702.016, 5e-4);
  EXPECT_NEAR(Pt(8)[Y], 262.271, 5e-4);
  EXPECT_NEAR(m.KakuMaru_Out1, -330.050, 5e-4);
  EXPECT_EQ(m.KakuMaru_Out2, 0);
}

TEST_F(Kakumaru_Test, Off_Centre_Item_Places_The_Bottom_Seam_As_Worked_By_Hand) {
  Item(kOffCentre, 30);
  Develop(1);
  EXPECT_EQ(展開形状2_M.KakuMaru_Height, 300);
  EXPECT_NEAR(Pt(5)[X], -399.420, 5e-4);
  EXPECT_NEAR(Pt(5)[Y], 550.505, 5e-4);
}

// What a plater measures: every fan step is one arc step long and a quarter is a quarter of the reduced
// circumference; every fan point and every key point lies at its true 3D length from its corner.
TEST_F(Kakumaru_Test, Fans_Wrap_The_Round_End_At_True_Lengths) {
  struct Case {
    Item3D it;
    double straight, quarter;
  };
  const Case cases[] = {{kExample, 0, 157.080}, {kOffCentre, 30, 196.350}, {{400, 300, 150, 100, 300, 6, 250}, 0, PI * 294 / 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.it.W);
    Item(c.it, c.straight);
    Develop(1);
    const auto& m = 展開形状2_M;
    const int n = m.KakuMaru_Div;
    const double s = PI * (c.it.D - c.it.minus) / 4 / n;
    for (int f = 1; f <= 4; ++f) {
      SCOPED_TRACE(f);
      const KakuMaru_Fan& q = Fan(f);
      EXPECT_NEAR(q[static_cast<std::size_t>(n)][Sum], c.quarter, 5e-4);
      for (int k = 1; k <= n; ++k) {
        EXPECT_NEAR(q[static_cast<std::size_t>(k)][Step], s, 1e-6);
        EXPECT_NEAR(Dist(At(q[static_cast<std::size_t>(k)]), Apex(f)), c.it.Len(c.it.Corner(f), c.it.Round(f, k, n)), 1e-6);
      }
    }
    const double W = c.it.W, H = c.it.H;
    EXPECT_NEAR(Dist(At(Pt(3)), {0, 0}), H, 1e-9);
    EXPECT_NEAR(Dist(At(Pt(8)), {W, 0}), H, 1e-9);
    EXPECT_NEAR(Dist(At(Pt(5)), At(Pt(3))), W / 2, 1e-9);
    EXPECT_NEAR(Dist(At(Pt(10)), At(Pt(8))), W / 2, 1e-9);
    // The bottom seam is one generator: the same true length on both sides of the cut.
    const double seam = c.it.Len({W / 2 - c.it.F1, -c.it.F2}, {0, -c.it.R()});
    EXPECT_NEAR(Dist(At(Pt(5)), At(Pt(4))), seam, 1e-6);
    EXPECT_NEAR(Dist(At(Pt(10)), At(Pt(9))), seam, 1e-6);
    EXPECT_NEAR(Dist(At(Pt(1)), At(Pt(12))), c.it.Len({W / 2 - c.it.F1, c.it.H - c.it.F2}, {0, c.it.R()}), 1e-6);
    EXPECT_NEAR(Dist(At(Pt(1)), {0, 0}), c.it.Len(c.it.Corner(4), {0, c.it.R()}), 1e-9);
  }
}

TEST_F(Kakumaru_Test, Example_Seam_Line_Is_L5) {
  Item(kExample);
  Develop(1);
  EXPECT_NEAR(Dist(At(Pt(5)), At(Pt(4))), 316.228, 5e-4);
}

// The allowance line lies E outside the net round edge, at right angles to each step; with no allowance
// the moved-out points are the net ones.
TEST_F(Kakumaru_Test, Allowance_Line_Lies_Outside_The_Round_Edge) {
  for (double e : {0.0, 5.0}) {
    SCOPED_TRACE(e);
    Item(kOffCentre, 30);
    Allowances(0, 0, e);
    Develop(1);
    const int n = 展開形状2_M.KakuMaru_Div;
    for (int f = 1; f <= 4; ++f) {
      for (int k = 1; k <= n; ++k) {
        const KakuMaru_Row& r = Fan(f)[static_cast<std::size_t>(k)];
        const P2 out{r[Ox], r[Oy]};
        EXPECT_NEAR(Dist(out, At(r)), e, 1e-9);
        EXPECT_NEAR((out.x - r[X]) * r[Sdx] + (out.y - r[Y]) * r[Sdy], 0, 1e-9);
        if (e > 0) {
          EXPECT_GT(Dist(out, Apex(f)), Dist(At(r), Apex(f)));
        }
      }
    }
  }
}

TEST(Kakumaru_Div, Bands_Include_Their_Bounds) {
  const std::pair<double, int> cases[] = {{100, 10}, {150, 10}, {150.01, 15}, {300, 15}, {500, 25}, {800, 35}, {801, 45}};
  for (const auto& [d, n] : cases) EXPECT_EQ(Kakumaru_Div_Of(d), n) << d;
}

TEST(Kakumaru_Half_Ang, Square_From_180_On) {
  double a = 0, b = 0;
  Half_Ang(100, 180, a, b);
  EXPECT_EQ(a, 47);
  EXPECT_EQ(b, 90);
}

// ---- The plates.

// Net areas of both layouts equal the sum of the true-length triangles; the two halves make the whole.
TEST_F(Kakumaru_Test, Net_Areas_Are_The_True_Length_Triangles) {
  struct Case {
    Item3D it;
    double straight, whole, left, right;
  };
  const Case cases[] = {{kExample, 0, 0.359285, 0.179643, 0.179643}, {kOffCentre, 30, 0.474381, 0.220420, 0.253961}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.it.W);
    Item(c.it, c.straight);
    Allowances(10, 10, 5);
    Develop(1);
    const auto [l, r] = c.it.Halves(展開形状2_M.KakuMaru_Div);
    EXPECT_NEAR(Plate_Area(1), l + r, 1e-9);
    EXPECT_NEAR(Plate_Area(1), c.whole, 1e-6);
    Develop(2);
    EXPECT_NEAR(Plate_Area(1), l, 1e-9);
    EXPECT_NEAR(Plate_Area(2), r, 1e-9);
    EXPECT_NEAR(Plate_Area(1), c.left, 1e-6);
    EXPECT_NEAR(Plate_Area(2), c.right, 1e-6);
  }
}

// Every outline closes, in both layouts, with and without allowances, marked and ribbed; each joint
// strip's outer edge runs at its allowance from its seam line. Besides the two worked items: flat and
// steep transitions with the round end off centre, so that the bottom seam leans either way and the
// seam strips meet the round edge's chords from both sides.
TEST_F(Kakumaru_Test, Outlines_Close_And_Strips_Stand_At_Their_Allowance) {
  const Item3D items[] = {kExample,
                          kOffCentre,
                          {400, 300, 0, 0, 250, 0, 20},
                          {1000, 300, 50, 150, 250, 0, 20},
                          {400, 300, 100, 150, 250, 0, 20},
                          {400, 300, 0, 150, 250, 0, 100},
                          {400, 300, 100, 0, 250, 0, 20},
                          {1000, 300, 400, 300, 250, 0, 900}};
  for (const Item3D& it : items) {
    for (double print : {0.0, 1.0}) {
      for (double a : {0.0, 10.0}) {
        SCOPED_TRACE(::testing::Message() << it.W << " " << it.F1 << "/" << it.F2 << " h " << it.h << " print "
                                          << print << " allowance " << a);
        Item(it, it.W == 600 ? 30 : 0);
        ItaToriKakuMaru_Set.折線印字設定 = print;
        Allowances(a, a, a / 2);
        Develop(1);
        ASSERT_EQ(Outlines().size(), 1u);
        Expect_Contours_Closed(Outlines());
        {
          const std::vector<P2> p = Points(Outlines()[0]);
          ASSERT_GT(p.size(), 20u);
          // P5 is reached after the two first sides (three moves each); the S strip's last corner is
          // three sides (nine moves) before the end.
          EXPECT_NEAR(Dist(p[6], At(Pt(5))), 0, 1e-5);
          const std::size_t n = p.size();
          EXPECT_NEAR(Dist(p[n - 10], At(Pt(10))), 0, 1e-5);
          if (a > 0) {
            EXPECT_NEAR(Off_Line(p[7], At(Pt(5)), At(Pt(4))), a, 1e-5);
            EXPECT_NEAR(Off_Line(p[8], At(Pt(5)), At(Pt(4))), a, 1e-5);
            EXPECT_NEAR(Off_Line(p[n - 11], At(Pt(9)), At(Pt(10))), a, 1e-5);
            EXPECT_NEAR(Off_Line(p[n - 12], At(Pt(9)), At(Pt(10))), a, 1e-5);
          }
        }
        Develop(2);
        const auto outlines = Outlines();
        ASSERT_EQ(outlines.size(), 2u);
        Expect_Contours_Closed(outlines);
        const std::vector<P2> p1 = Points(outlines[0]), p2 = Points(outlines[1], At(Pt(12)));
        const std::size_t n1 = p1.size(), n2 = p2.size();
        EXPECT_NEAR(Dist(p1[n1 - 4], At(Pt(12))), 0, 1e-5);
        EXPECT_NEAR(Dist(p2[n2 - 10], At(Pt(10))), 0, 1e-5);
        if (a > 0) {
          EXPECT_NEAR(Off_Line(p1[7], At(Pt(5)), At(Pt(4))), a, 1e-5);
          EXPECT_NEAR(Off_Line(p1[8], At(Pt(5)), At(Pt(4))), a, 1e-5);
          EXPECT_NEAR(Off_Line(p1[n1 - 5], At(Pt(1)), At(Pt(12))), a, 1e-5);
          EXPECT_NEAR(Off_Line(p1[n1 - 6], At(Pt(1)), At(Pt(12))), a, 1e-5);
          EXPECT_NEAR(Off_Line(p2[1], At(Pt(1)), At(Pt(12))), a, 1e-5);
          EXPECT_NEAR(Off_Line(p2[2], At(Pt(1)), At(Pt(12))), a, 1e-5);
          EXPECT_NEAR(Off_Line(p2[n2 - 11], At(Pt(9)), At(Pt(10))), a, 1e-5);
          EXPECT_NEAR(Off_Line(p2[n2 - 12], At(Pt(9)), At(Pt(10))), a, 1e-5);
        }
      }
    }
  }
}

// The fold lines are the triangulation's lines, each once and at its true length from its corner.
TEST_F(Kakumaru_Test, Fold_Lines_Are_Each_Triangulation_Line_Once) {
  Item(kOffCentre, 30);
  Develop(1);
  const int n = 展開形状2_M.KakuMaru_Div;
  std::vector<double> drawn, want;
  const std::vector<double> ori = Stream(Ori_List, Ori_Cnt);
  for (std::size_t i = 4; i < ori.size() && ori[i] != Op::Piece_End; i += 3)
    if (ori[i] == Op::Fold_Kind1) drawn.push_back(std::hypot(ori[i + 1], ori[i + 2]));
  for (int c = 1; c <= 4; ++c)
    for (int k = 0; k <= n; ++k) want.push_back(kOffCentre.Len(kOffCentre.Corner(c), kOffCentre.Round(c, k, n)));
  std::sort(drawn.begin(), drawn.end());
  std::sort(want.begin(), want.end());
  ASSERT_EQ(drawn.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(drawn[i], want[i], 1e-6) << i;
}

// ---- Golden streams of a small item: W = H = 300 centred, D 150 (10 divisions).

struct Golden : Kakumaru_Test {
  static constexpr Item3D kSmall{300, 300, 150, 150, 150, 0, 250};
  static std::vector<double> Side(double run) { return {4097, run, 4097}; }
  static void Put(std::vector<double>& v, std::initializer_list<double> x) { v.insert(v.end(), x); }
  static void Put(std::vector<double>& v, const std::vector<double>& x) { v.insert(v.end(), x.begin(), x.end()); }
  // A run of k chords: the first and last codes given, plain ones between.
  static void Chords(std::vector<double>& v, int k, double first, double last) {
    v.push_back(first);
    for (int i = 2; i < k; ++i) v.push_back(1);
    v.push_back(last);
  }
};

TEST_F(Golden, One_Piece_Outline_Codes_By_Allowance_And_Fold_Print) {
  struct Case {
    double print, a;
    std::vector<double> want;
  };
  std::vector<Case> cases;
  {  // Ribbed, no allowances: the seams are single moves, one curve run P4 → P9.
    std::vector<double> w = Side(1);
    Put(w, Side(1025));
    w.push_back(1);
    Chords(w, 10, 257, 1);
    Chords(w, 20, 1, 1);
    Chords(w, 10, 1, 513);
    w.push_back(1);
    Put(w, Side(2049));
    Put(w, Side(1));
    Put(w, Side(1));
    w.push_back(253);
    cases.push_back({0, 0, w});
  }
  {  // Marked, no allowances: marks at P2, P1 and P7 only, four curve runs.
    std::vector<double> w = Side(1);
    Put(w, Side(1025));
    w.push_back(1);
    Chords(w, 10, 257, 513);
    for (int f = 0; f < 3; ++f) {
      Put(w, {1, 1});
      Chords(w, 10, 257, 513);
    }
    w.push_back(1);
    Put(w, Side(2049));
    Put(w, Side(1));
    Put(w, Side(1));
    w.push_back(253);
    cases.push_back({1, 0, w});
  }
  {  // Marked with Sw = Ss = 10, E = 5: three-move strips, the mark at P4 and the end mark at P9.
    std::vector<double> w = Side(1);
    Put(w, Side(1025));
    Put(w, {1, 1, 1});
    for (int f = 0; f < 4; ++f) {
      Put(w, {1, 1});
      Chords(w, 10, 257, 513);
    }
    Put(w, {1, 1});
    Put(w, {1, 1, 1});
    Put(w, Side(2049));
    Put(w, Side(1));
    Put(w, Side(1));
    w.push_back(253);
    cases.push_back({1, 10, w});
  }
  {  // Ribbed with allowances: strips without marks; with E > 0 the S strip's first move is plain.
    std::vector<double> w = Side(1);
    Put(w, Side(1025));
    Put(w, {1, 1, 1});
    Chords(w, 10, 257, 1);
    Chords(w, 20, 1, 1);
    Chords(w, 10, 1, 513);
    Put(w, {1, 1, 1});
    Put(w, Side(2049));
    Put(w, Side(1));
    Put(w, Side(1));
    w.push_back(253);
    cases.push_back({0, 10, w});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "print " << c.print << " allowance " << c.a);
    Item(kSmall);
    ItaToriKakuMaru_Set.折線印字設定 = c.print;
    Allowances(c.a, c.a, c.a / 2);
    Develop(1);
    EXPECT_EQ(展開形状2_M.KakuMaru_Div, 10);
    const std::vector<double> out = Stream(Outline_List, Outline_Cnt);
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[0], Op::Piece_Start);
    EXPECT_EQ(out[1], Op::Start_Point);
    EXPECT_EQ(out[2], std::fabs(展開形状2_M.KakuMaru_Out1));
    EXPECT_EQ(out[3], -70);
    EXPECT_EQ(Codes(out, 4), c.want);
    // Inner shape: the net plate, seams and round edge drawn (1) where the outline leaves them.
    const double seam = c.a > 0 ? 1 : 20, arc = c.a > 0 ? 1 : 20;
    std::vector<double> kei{1, 1, seam};
    for (int i = 0; i < 40; ++i) kei.push_back(arc);
    Put(kei, {seam, 1, 1, 1, 254});
    EXPECT_EQ(Codes(Stream(Kei_List, Kei_Cnt), 4), kei);
    // Ribs only when the fold lines are printed: the zig-zag P4 → P3 → P2 → corner 4 → P1 → P6 → P7 → P8 → P9.
    const std::vector<double> rib = Stream(Rib_List, Rib_Cnt);
    if (c.print == 0) {
      ASSERT_EQ(rib.size(), 4u + 8 * 3 + 1);
      EXPECT_EQ(Codes(rib, 4), (std::vector<double>{10, 10, 10, 10, 10, 10, 10, 10, 253}));
      EXPECT_EQ(Rib_Ari, -1);
    } else {
      EXPECT_EQ(rib, std::vector<double>{253});
      EXPECT_EQ(Rib_Ari, 0);
    }
    // Fold lines: 4n + 4 lines and 4n - 4 moves back to the corners, then the group's end.
    const std::vector<double> ori = Stream(Ori_List, Ori_Cnt);
    EXPECT_EQ(std::count(ori.begin() + 4, ori.end(), Op::Fold_Kind1), 44);
    EXPECT_EQ(ori.back(), 253);
  }
}

TEST_F(Golden, Two_Piece_Outline_Codes_By_Allowance_And_Fold_Print) {
  struct Case {
    double print, a;
    std::vector<double> one, two;
  };
  std::vector<Case> cases;
  {
    std::vector<double> one = Side(1), two{1};
    Put(one, Side(1025));
    one.push_back(1);
    Chords(one, 20, 257, 513);
    one.push_back(1);
    Put(one, Side(2049));
    one.push_back(253);
    Chords(two, 20, 257, 513);
    two.push_back(1);
    Put(two, Side(2049));
    Put(two, Side(1));
    Put(two, Side(1025));
    two.push_back(253);
    cases.push_back({0, 0, one, two});
  }
  {
    std::vector<double> one = Side(1), two{1, 1, 1};
    Put(one, Side(1025));
    Put(one, {1, 1, 1});
    for (int f = 0; f < 2; ++f) {
      Put(one, {1, 1});
      Chords(one, 10, 257, 513);
    }
    Put(one, {1, 1, 1});
    Put(one, Side(2049));
    one.push_back(253);
    for (int f = 0; f < 2; ++f) {
      Put(two, {1, 1});
      Chords(two, 10, 257, 513);
    }
    Put(two, {1, 1});
    Put(two, {1, 1, 1});
    Put(two, Side(2049));
    Put(two, Side(1));
    Put(two, Side(1025));
    two.push_back(253);
    cases.push_back({1, 10, one, two});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "print " << c.print << " allowance " << c.a);
    Item(kSmall);
    ItaToriKakuMaru_Set.折線印字設定 = c.print;
    Allowances(c.a, c.a, c.a / 2);
    Develop(2);
    const std::vector<double> out = Stream(Outline_List, Outline_Cnt);
    const auto& m = 展開形状2_M;
    EXPECT_EQ(Codes(out, 4), c.one);
    const std::size_t second = 4 + 3 * (c.one.size() - 1) + 1;
    ASSERT_LT(second + 4, out.size());
    // Centred: the top point is above the middle of the top side, piece 2 starts at x = 0.
    EXPECT_NEAR(m.KakuMaru_Piece2Shift, 0, 1e-9);
    EXPECT_EQ(std::vector<double>(out.begin() + static_cast<long>(second), out.begin() + static_cast<long>(second) + 4),
              (std::vector<double>{99, 4, 0, -70}));
    EXPECT_EQ(Codes(out, second + 4), c.two);
    // The rebuilt tables hold the net round edge after the layout.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(m.KakuMaru_Q2[static_cast<std::size_t>(k)][Ox], m.KakuMaru_Q2[static_cast<std::size_t>(k)][X]);
  }
}

// ---- Nipple and markings.

TEST_F(Kakumaru_Test, Nipple_Is_The_Circumference_Plus_The_Overlap) {
  Item(kExample, 0, 70, 50);
  KakuMaru_Set.Nipple_Overlap = 10;
  KakuMaru_Set.Nipple_Siro = 10;
  Develop(1);
  auto outlines = Outlines();
  ASSERT_EQ(outlines.size(), 2u);
  Expect_Contours_Closed(outlines);
  const std::vector<double>& nip = outlines[1];
  // 200π + 10 = 638.3185... cut to 638.318; 10 + 70 wide.
  EXPECT_EQ(std::vector<double>(nip.begin(), nip.begin() + 6), (std::vector<double>{4, 0, 0, 3073, 0, 80}));
  EXPECT_EQ(std::vector<double>(nip.begin() + 6, nip.begin() + 15), (std::vector<double>{1, 9, 0, 1, 1, -1.5, 1, 1, 1.5}));
  // The notched run of 638.318 - 11 = 627.318 at the pitch 50: u = 288.659, five pitches and an end piece
  // of 38.659, so 12 notches with flat ends of 38.659 - 2.5.
  EXPECT_NEAR(nip[16], 36.159, 1e-9);
  int notches = 0;
  for (std::size_t i = 15; i + 2 < nip.size() && nip[i + 2] != -80; i += 3)
    if (nip[i + 2] < 0) ++notches;
  EXPECT_EQ(notches, 12);
  EXPECT_NEAR(Plate_Area(2), 0.638318 * 0.080, 1e-12);
  EXPECT_NEAR(Plate_Area(2), 0.051065, 1e-6);
  const std::vector<double> kei = Stream(Kei_List, Kei_Cnt);
  EXPECT_EQ(std::vector<double>(kei.end() - 11, kei.end()), (std::vector<double>{99, 4, 10, 0, 1, 0, 80, 20, 0, -80, 254}));
  ASSERT_NE(Marking_ItemText, "");
  EXPECT_EQ(Line2(2), vb::ToWide(Marking_ItemText + " N"));

  // Thickness 1.6: no overlap, no V notches; the top edge is the whole length 200π cut to 628.318.
  Entered_Thicknesses({"1.6", "", ""});
  Item(kExample, 0, 70, 0);
  Develop(1);
  outlines = Outlines();
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(std::vector<double>(outlines[1].begin(), outlines[1].end()),
            (std::vector<double>{4, 0, 0, 3073, 0, 80, 1, 628.318, 0, 3073, 0, -80, 1, -628.318, 0, 253}));
}

TEST_F(Kakumaru_Test, Steel_Nipple_Has_No_Overlap_And_A_Shallow_Insert_No_Notches) {
  Item(kExample, 0, 70, 50);
  KakuMaru_Set.Nipple_Overlap = 10;
  KakuMaru_Set.Nipple_Siro = 1.5;
  Entered_Material(Word_Steel);
  Develop(2);
  const auto outlines = Outlines();
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_EQ(std::vector<double>(outlines[2].begin() + 6, outlines[2].begin() + 9), (std::vector<double>{1, 628.318, 0}));
  EXPECT_NEAR(Plate_Area(3), 0.628318 * 0.0715, 1e-12);
}

TEST_F(Kakumaru_Test, Markings_Of_Both_Layouts) {
  Item(kExample);
  Develop(1);
  ASSERT_NE(Marking_ItemText, "");
  EXPECT_EQ(Line2(1), vb::ToWide(Marking_ItemText));
  const double out1 = std::fabs(展開形状2_M.KakuMaru_Out1);
  Marking_Clear();
  Marking_Add(1, "", Marking_ItemText, 200 + out1, -70, 200 + out1, -70, 0, 0);
  const Tenkai_Marking_Entry want = Marking_Now.Print[1];
  Develop(1);
  EXPECT_EQ(Marking_Now.Print[1].X1, want.X1);
  EXPECT_EQ(Marking_Now.Print[1].Y1, want.Y1);
  Develop(2);
  EXPECT_EQ(Line2(1), vb::ToWide(Marking_ItemText + "-1"));
  EXPECT_EQ(Line2(2), vb::ToWide(Marking_ItemText + "-2"));
}

// A flat transition wraps almost all round: the W strip would reach over the S seam and is cut 3 mm beside
// it, on its outer edge and, with an arc allowance, on the last allowance chord.
TEST_F(Kakumaru_Test, W_Strip_Cut_Beside_The_S_Seam_Of_A_Flat_Transition) {
  for (double e : {0.0, 5.0}) {
    SCOPED_TRACE(e);
    Item({400, 400, 200, 200, 200, 0, 20});
    Allowances(10, 10, e);
    Develop(1);
    ASSERT_GT(Pt(4)[X] + 展開形状2_M.o2[0], Pt(9)[X]);
    Expect_Contours_Closed(Outlines());
    const std::vector<P2> p = Points(Outlines()[0]);
    const int n = 展開形状2_M.KakuMaru_Div;
    EXPECT_NEAR(Dist(p[6], At(Pt(5))), 0, 1e-5);
    EXPECT_NEAR(Off_Line(p[7], At(Pt(5)), At(Pt(4))), 10, 1e-5);
    EXPECT_NEAR(Off_Line(p[8], At(Pt(5)), At(Pt(4))), 10, 1e-5);
    EXPECT_NEAR(Off_Line(p[8], At(Pt(9)), At(Pt(10))), 3, 1e-5);
    EXPECT_NEAR(Off_Line(p[9], At(Pt(9)), At(Pt(10))), 3, 1e-5);
    const KakuMaru_Row &a = Fan(3)[static_cast<std::size_t>(n - 1)], &b = Fan(3)[static_cast<std::size_t>(n)];
    if (e == 0) {
      EXPECT_NEAR(Off_Line(p[9], At(Pt(4)), {Pt(4)[X] + 展開形状2_M.o2[0], Pt(4)[Y] + 展開形状2_M.o2[1]}), 0, 1e-5);
      EXPECT_NEAR(Dist(p[10], At(Pt(4))), 0, 1e-5);
    } else {
      EXPECT_NEAR(Off_Line(p[9], {a[Ox], a[Oy]}, {b[Ox], b[Oy]}), 0, 1e-5);
      EXPECT_NEAR(Dist(p[10], {b[Ox], b[Oy]}), 0, 1e-5);
    }
  }
}

// ---- Refusals.

TEST_F(Kakumaru_Test, Refusals_Name_The_Value_And_Write_Nothing) {
  struct Case {
    int16_t layout;
    double sw, ss, e;
    Tenkai_Msg id;
    std::string named;
  };
  const Case cases[] = {
      {0, 0, 0, 0, Tenkai_Msg::Kakumaru_Layout, "0"},
      {5, 0, 0, 0, Tenkai_Msg::Kakumaru_Layout, "5"},
      {3, -1, 0, 0, Tenkai_Msg::Kakumaru_Negative, "繋ぎﾊｾﾞ_W"},
      {4, 0, -2, 0, Tenkai_Msg::Kakumaru_Negative, "繋ぎﾊｾﾞ_S"},
      {3, 0, 0, -0.5, Tenkai_Msg::Kakumaru_Negative, "円弧ﾊｾﾞ"},
      {4, 0, 0, -0.5, Tenkai_Msg::Kakumaru_Negative, "円弧ﾊｾﾞ"},
      {1, -1, 0, 0, Tenkai_Msg::Kakumaru_Negative, "繋ぎﾊｾﾞ_W"},
      {2, 0, -2, 0, Tenkai_Msg::Kakumaru_Negative, "繋ぎﾊｾﾞ_S"},
      {1, 0, 0, -0.5, Tenkai_Msg::Kakumaru_Negative, "円弧ﾊｾﾞ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    Item(kExample, 0, 70, 50);
    Allowances(c.sw, c.ss, c.e);
    Kind_Now = {};
    try {
      Develop(c.layout);
      ADD_FAILURE() << "developed";
    } catch (const Tenkai_Error& err) {
      EXPECT_EQ(err.id(), c.id);
      EXPECT_NE(std::string(err.what()).find(c.named), std::string::npos) << err.what();
    }
    EXPECT_EQ(Outline_Cnt, 0);
    EXPECT_EQ(Kind_Now[8], 0);
  }
  // A nipple with a negative overlap or notch pitch would lose its top edge: refused the same way.
  for (const auto& [overlap, pitch, named] : {std::tuple{-1.0, 50.0, "ﾆｯﾌﾟﾙ重ねｼﾛ"}, std::tuple{10.0, -5.0, "C2"}}) {
    SCOPED_TRACE(named);
    Item(kExample, 0, 70, pitch);
    Allowances(0, 0, 0);
    KakuMaru_Set.Nipple_Overlap = overlap;
    try {
      Develop(1);
      ADD_FAILURE() << "developed";
    } catch (const Tenkai_Error& err) {
      EXPECT_EQ(err.id(), Tenkai_Msg::Kakumaru_Negative);
      EXPECT_NE(std::string(err.what()).find(named), std::string::npos) << err.what();
    }
  }
}

// A very flat transition whose round end stands in the corner: the first chord of a fan points where the
// mark helper has no rule, so no mark of an earlier plate may stand in for it.
TEST_F(Kakumaru_Test, Mark_Without_A_Rule_Is_Refused_And_Nothing_Stored) {
  Item({400, 300, 350, 300, 250, 0, 20});
  ItaToriKakuMaru_Set.折線印字設定 = 1;
  Allowances(10, 10, 5);
  KakuMaru_Set.Itadori = 1;
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text.find("角丸の円弧の目印が付けられません"), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Item_Zahyou_Last[1], 0);
  // Printed fold lines draw no marks: the same item develops.
  ItaToriKakuMaru_Set.折線印字設定 = 0;
  Tenkai_Call_Item();
  EXPECT_EQ(Tenkai_Error_Text, "");
}

// ---- Through the program's development run.

TEST_F(Kakumaru_Test, Run_Stores_The_Plates_Or_Nothing) {
  Item(kOffCentre, 30, 70, 50);
  Allowances(10, 10, 5);
  KakuMaru_Set.Nipple_Siro = 10;
  for (int16_t layout : {1, 2, 3, 4}) {
    SCOPED_TRACE(layout);
    KakuMaru_Set.Itadori = layout;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    std::vector<double> stored;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) stored.push_back(Item_Zahyou(1, i));
    const auto contours = Split_Contours(stored);
    EXPECT_EQ(contours.size(), static_cast<std::size_t>(layout <= 2 ? layout + 1 : 5));
    Expect_Contours_Closed(contours);
    for (int16_t print : {0, 1}) {
      ItaToriKakuMaru_Set.折線印字設定 = print;
      Tenkai_Call_Item();
      Png(1, std::string("kakumaru_") + std::to_string(layout) + (print == 0 ? "_ribbed" : "_marked"));
    }
    ItaToriKakuMaru_Set.折線印字設定 = 0;
  }
  KakuMaru_Set.Itadori = 7;
  Tenkai_Call_Item();
  EXPECT_NE(Tenkai_Error_Text.find('7'), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Item_Zahyou_Last[1], 0);
}


// ---- Four pieces.

// Which side of the line a - b a point lies on: +1 left, -1 right.
int Side_Of(P2 p, P2 a, P2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0 ? 1 : -1; }
P2 Out_Of(const KakuMaru_Row& r) { return {r[Ox], r[Oy]}; }
P2 Top_Out() {
  const auto& m = 展開形状2_M;
  return {m.KakuMaru_TopPt[0], m.KakuMaru_TopPt[1] + m.KakuMaru_EnkoHaze_Now};
}
P2 Fan_Pt(int f, int k) { return At(Fan(f)[static_cast<std::size_t>(k)]); }
P2 Fan_Out(int f, int k) { return Out_Of(Fan(f)[static_cast<std::size_t>(k)]); }

// The items of the four-piece tests: the two worked items and transitions that lean the cuts either way.
const Item3D kFourItems[] = {kExample,
                             kOffCentre,
                             {400, 300, 0, 0, 250, 0, 200},
                             {1000, 300, 50, 150, 250, 0, 300},
                             {400, 300, 100, 150, 250, 0, 60},
                             {1000, 600, 400, 300, 250, 0, 900},
                             {400, 300, 350, 150, 250, 0, 60},
                             {400, 300, 380, 20, 250, 0, 40}};

// Net areas of the middle-seam layout: four pieces that make the one piece, each by its true-length
// triangles (the halves of layouts 1 and 2 split at the side cuts).
TEST_F(Kakumaru_Test, Middle_Seam_Areas_Are_The_Quarters) {
  Item(kExample);
  Allowances(10, 10, 5);
  Develop(3);
  for (int16_t p = 1; p <= 4; ++p) EXPECT_NEAR(Plate_Area(p), 0.089821, 1e-6) << p;
  Item(kOffCentre, 30);
  Develop(3);
  const double want[] = {0.107167, 0.113253, 0.130611, 0.123349};
  double sum = 0;
  for (int16_t p = 1; p <= 4; ++p) {
    EXPECT_NEAR(Plate_Area(p), want[p - 1], 1e-6) << p;
    sum += Plate_Area(p);
  }
  const auto [l, r] = kOffCentre.Halves(展開形状2_M.KakuMaru_Div);
  EXPECT_NEAR(Plate_Area(1) + Plate_Area(2), l, 1e-9);
  EXPECT_NEAR(Plate_Area(3) + Plate_Area(4), r, 1e-9);
  EXPECT_NEAR(sum, 0.474381, 1e-6);
}

// What a plater checks on every piece of the middle-seam layout: each outline closes, the two half sides
// of the rectangular end are the piece's (W/2 and H/2), each strip's corners stand at its allowance from
// the cut on the far side from the piece (so the neighbour's strip on the same cut lies on the other
// side), the round-end corner lies on the moved-out round edge's chord, and every fold line ends at the
// piece's corner.
TEST_F(Kakumaru_Test, Middle_Seam_Pieces_Close_And_Their_Strips_Stand_Beside_The_Cuts) {
  struct Allow {
    double w, s, a;
  };
  for (const Item3D& it : kFourItems) {
    for (double print : {0.0, 1.0}) {
      for (const Allow al : {Allow{0, 0, 0}, Allow{10, 10, 5}, Allow{10, 10, 0}, Allow{0, 10, 5}, Allow{10, 0, 5}}) {
        SCOPED_TRACE(::testing::Message() << it.W << " " << it.F1 << "/" << it.F2 << " h " << it.h << " print " << print
                                          << " W " << al.w << " S " << al.s << " A " << al.a);
        Item(it, it.W == 600 ? 30 : 0);
        ItaToriKakuMaru_Set.折線印字設定 = print;
        Allowances(al.w, al.s, al.a);
        Develop(3);
        const auto outlines = Outlines();
        ASSERT_EQ(outlines.size(), 4u);
        Expect_Contours_Closed(outlines);
        const int n = 展開形状2_M.KakuMaru_Div;
        const double W = it.W, H = it.H;
        const P2 O{0, 0}, K2 = At(Pt(2)), K3 = At(Pt(3)), K4 = At(Pt(4)), K5 = At(Pt(5)), K7 = At(Pt(7)),
                 K8 = At(Pt(8)), K9 = At(Pt(9)), K10 = At(Pt(10)), K11 = At(Pt(11)), K12 = At(Pt(12)),
                 K13 = At(Pt(13)), K1 = At(Pt(1)), K6{W, 0};
        // Per piece: its start vertex, its corner, the half sides' far points, its first cut (foot, head,
        // first allowance point of the round edge, the allowance chord there) and its second cut likewise.
        struct Cut {
          P2 foot, head, ca, cb;
          double w;
        };
        struct Piece {
          P2 start, corner;
          Cut first, second;
        };
        const double A = al.a;
        const Piece pieces[] = {
            {K11, K3, {K5, K4, A > 0 ? Fan_Out(3, n - 1) : Fan_Pt(3, n - 1), A > 0 ? Fan_Out(3, n) : K4, al.w},
             {K11, K2, A > 0 ? Fan_Out(4, n) : K2, A > 0 ? Fan_Out(3, 1) : Fan_Pt(3, 1), al.s}},
            {O, O, {K11, K2, A > 0 ? Fan_Out(4, n - 1) : Fan_Pt(4, n - 1), A > 0 ? Fan_Out(4, n) : K2, al.w},
             {K12, K1, A > 0 ? Top_Out() : K1, A > 0 ? Fan_Out(4, 1) : Fan_Pt(4, 1), al.s}},
            {K12, K6, {K12, K1, A > 0 ? Top_Out() : K1, A > 0 ? Fan_Out(2, 1) : Fan_Pt(2, 1), al.w},
             {K13, K7, A > 0 ? Fan_Out(2, n - 1) : Fan_Pt(2, n - 1), A > 0 ? Fan_Out(2, n) : K7, al.s}},
            {K13, K8, {K13, K7, A > 0 ? Fan_Out(2, n) : K7, A > 0 ? Fan_Out(1, 1) : Fan_Pt(1, 1), al.w},
             {K10, K9, A > 0 ? Fan_Out(1, n - 1) : Fan_Pt(1, n - 1), A > 0 ? Fan_Out(1, n) : K9, al.s}},
        };
        for (int pc = 0; pc < 4; ++pc) {
          SCOPED_TRACE(pc + 1);
          const Piece& q = pieces[pc];
          const std::vector<P2> p = Points(outlines[static_cast<std::size_t>(pc)], q.start);
          const std::size_t last = p.size() - 1;
          // The strip points: after the half sides (piece 1), after one half side (piece 2), at the start
          // (pieces 3 and 4); the second cut's two corners before its foot, which is followed by the half
          // sides left (none, one or two, three moves each).
          const std::size_t up = pc == 0 ? 6 : pc == 1 ? 3 : 0;
          const std::size_t down_foot = last - (pc == 0 ? 0 : pc == 1 ? 3 : 6);
          EXPECT_NEAR(Dist(p[up], q.first.foot), 0, 1e-5);
          EXPECT_NEAR(Dist(p[down_foot], q.second.foot), 0, 1e-5);
          // The rectangular end: the piece's two half sides, into its corner and out of it.
          const std::size_t s0 = pc == 0 ? 0 : pc == 1 ? last - 3 : last - 6, s1 = pc == 0 ? 3 : pc == 1 ? 0 : last - 3;
          const std::size_t s2 = pc == 0 ? 6 : pc == 1 ? 3 : last;
          EXPECT_NEAR(Dist(p[s1], q.corner), 0, 1e-5);
          EXPECT_NEAR(Dist(p[pc == 1 ? last - 3 : s0], p[pc == 1 ? last : s1]) + Dist(p[s1], p[s2]), W / 2 + H / 2, 1e-5);
          const Cut* cuts[] = {&q.first, &q.second};
          for (int c = 0; c < 2; ++c) {
            const Cut& cut = *cuts[c];
            if (cut.w == 0) continue;
            const P2 foot_corner = c == 0 ? p[up + 1] : p[down_foot - 1];
            const P2 head_corner = c == 0 ? p[up + 2] : p[down_foot - 2];
            for (const P2 x : {foot_corner, head_corner}) {
              EXPECT_NEAR(Off_Line(x, cut.foot, cut.head), cut.w, 1e-5) << "cut " << c + 1;
              EXPECT_EQ(Side_Of(x, cut.foot, cut.head), -Side_Of(q.corner, cut.foot, cut.head)) << "cut " << c + 1;
            }
            EXPECT_NEAR(Off_Line(head_corner, cut.ca, cut.cb), 0, 1e-5) << "cut " << c + 1;
          }
        }
        // Fold lines: every one ends at its piece's corner.
        const std::vector<double> ori = Stream(Ori_List, Ori_Cnt);
        const P2 corners[] = {K3, O, K6, K8}, starts[] = {K11, O, K12, K13};
        std::size_t i = 0;
        for (int pc = 0; pc < 4; ++pc) {
          ASSERT_EQ(ori[i], Op::Piece_Start);
          P2 pen = starts[pc];
          for (i += 4; ori[i] != Op::Piece_End; i += 3) {
            const P2 next{pen.x + ori[i + 1], pen.y + ori[i + 2]};
            if (ori[i] == Op::Fold_Kind1) {
              EXPECT_NEAR(std::min(Dist(pen, corners[pc]), Dist(next, corners[pc])), 0, 1e-6) << "piece " << pc + 1;
            }
            pen = next;
          }
          ++i;
        }
        // Ribs: the two fan boundaries of each piece when the fold lines are printed, else the end alone.
        const std::vector<double> rib = Stream(Rib_List, Rib_Cnt);
        EXPECT_EQ(std::count(rib.begin(), rib.end(), Op::Piece_End), 4);
        EXPECT_EQ(rib.size(), print == 0 ? 4u * (4 + 9 + 1) : 4u);
        EXPECT_EQ(Rib_Ari, print == 0 ? -1 : 0);
      }
    }
  }
}

// The corner-seam layout of the centred item: P10 is corner 3 laid from corner 1 along the bottom W side,
// as far from the bottom point as corner 3 is (the true length corner 3 - bottom point, 374.166); P11 is
// the left point laid again from P10 and P9.
TEST_F(Kakumaru_Test, Corner_Seam_Points_Of_The_Worked_Example) {
  Item(kExample);
  Develop(4);
  const auto& m = 展開形状2_M;
  const P2 p10{m.KakuMaru_Corner10X, m.KakuMaru_Corner10Y}, p11{m.KakuMaru_Corner11[0], m.KakuMaru_Corner11[1]};
  EXPECT_NEAR(p10.x, 758.084, 5e-4);
  EXPECT_NEAR(p10.y, 658.322, 5e-4);
  EXPECT_NEAR(Dist(p10, At(Pt(8))), 400, 1e-9);
  EXPECT_NEAR(Dist(p10, At(Pt(9))), 374.166, 5e-4);
  EXPECT_NEAR(Dist(p10, At(Pt(9))), kExample.Len(kExample.Corner(3), kExample.Round(3, 15, 15)), 1e-6);
  EXPECT_NEAR(Dist(p11, p10), 374.166, 5e-4);
  EXPECT_NEAR(Dist(p11, At(Pt(9))), Dist(At(Pt(2)), At(Pt(4))), 1e-9);
  // No allowances: the four pieces are the one piece cut at the corners.
  Allowances(0, 0, 0);
  Develop(4);
  double sum = 0;
  for (int16_t p = 1; p <= 4; ++p) sum += Plate_Area(p);
  EXPECT_NEAR(sum, 0.359285, 1e-6);
  const auto [l, r] = kExample.Halves(15);
  EXPECT_NEAR(sum, l + r, 1e-9);
}

// Two circles that do not meet rebuild no triangle: the geometry raises, and the run stores nothing.
TEST_F(Kakumaru_Test, Corner_Seam_Without_A_Triangle_Raises) {
  Item(kExample);
  Develop(4);
  auto& m = 展開形状2_M;
  m.KakuMaru_Pt[9][X] = 5000;  // the bottom point far off: |P3 - P2| and |P4 - P2| no longer span P10 - P9
  m.KakuMaru_Pt[9][Y] = 5000;
  EXPECT_THROW(kakumaru::Corner_Points(), MathError);
}

// What a plater checks on every piece of the corner-seam layout: each outline closes; each seam's cut
// points are where its allowance line meets the lines the seam is cut by; both stand at the allowance
// from the seam on the far side from the piece, so the neighbour's allowance on the same seam lies on the
// other side; the piece's side of the rectangular end is W or H; areas of the bare pieces make the whole.
TEST_F(Kakumaru_Test, Corner_Seam_Pieces_Close_And_Their_Allowances_Stand_Beside_The_Seams) {
  struct Allow {
    double w, s, a;
  };
  for (const Item3D& it : kFourItems) {
    for (const Allow al : {Allow{0, 0, 0}, Allow{10, 10, 5}, Allow{10, 10, 0}, Allow{0, 10, 5}, Allow{10, 0, 5}}) {
      SCOPED_TRACE(::testing::Message() << it.W << " " << it.F1 << "/" << it.F2 << " h " << it.h << " W " << al.w
                                        << " S " << al.s << " A " << al.a);
      Item(it, it.W == 600 ? 30 : 0);
      Allowances(al.w, al.s, al.a);
      Develop(4);
      const auto outlines = Outlines();
      ASSERT_EQ(outlines.size(), 4u);
      Expect_Contours_Closed(outlines);
      const auto& m = 展開形状2_M;
      const int n = m.KakuMaru_Div;
      const double W = it.W, H = it.H, A = al.a;
      const P2 O{0, 0}, K1 = At(Pt(1)), K2 = At(Pt(2)), K3 = At(Pt(3)), K4 = At(Pt(4)), K5 = At(Pt(5)),
               K6{W, 0}, K7 = At(Pt(7)), K8 = At(Pt(8)), K9 = At(Pt(9)), P10{m.KakuMaru_Corner10X, m.KakuMaru_Corner10Y},
               P11{m.KakuMaru_Corner11[0], m.KakuMaru_Corner11[1]};
      struct Seam {
        P2 e1, e2, c, d, r1, r2, inside;
        double w;
      };
      struct Piece {
        P2 start, side_end;
        double side;
        Seam first, second;
      };
      const Piece pieces[] = {
          {O, K3, H, {K3, K4, K5, K3, Fan_Out(3, n), Fan_Out(3, n - 1), K2, al.s}, {O, K2, O, K1, Fan_Out(4, n), Fan_Out(3, 1), K3, al.w}},
          {O, K6, W, {O, K2, O, K3, Fan_Out(4, n), Fan_Out(4, n - 1), K1, al.s}, {K6, K1, K7, K6, Fan_Out(2, 1), Fan_Out(2, 2), O, al.w}},
          {K6, K8, H, {K6, K1, O, K6, Fan_Out(2, 1), Fan_Out(2, 2), K7, al.s}, {K8, K7, K8, K9, Fan_Out(2, n), Fan_Out(2, n - 1), K6, al.w}},
          {K8, P10, W, {K8, K7, K6, K8, Fan_Out(1, 1), Fan_Out(2, n), K9, al.s}, {P10, K9, P10, P11, Fan_Out(1, n), Fan_Out(1, n - 1), K8, al.w}},
      };
      double sum = 0;
      for (int pc = 0; pc < 4; ++pc) {
        SCOPED_TRACE(pc + 1);
        const Piece& q = pieces[pc];
        const std::vector<P2> p = Points(outlines[static_cast<std::size_t>(pc)], q.start);
        const std::size_t last = p.size() - 1;
        // The side of the rectangular end: piece 1 first (three moves), the others last.
        EXPECT_NEAR(Dist(q.start, q.side_end), q.side, 1e-6);
        const std::size_t up = pc == 0 ? 3 : 0, down_end = pc == 0 ? last : last - 3;
        EXPECT_NEAR(Dist(p[up], pc == 0 ? K3 : q.start), 0, 1e-5);
        EXPECT_NEAR(Dist(p[down_end], pc == 0 ? O : q.side_end), 0, 1e-5);
        const Seam* seams[] = {&q.first, &q.second};
        for (int c = 0; c < 2; ++c) {
          const Seam& s = *seams[c];
          if (s.w == 0) continue;
          const P2 cq = c == 0 ? p[up + 1] : p[down_end - 1], cr = c == 0 ? p[up + 2] : p[down_end - 2];
          for (const P2 x : {cq, cr}) {
            EXPECT_NEAR(Off_Line(x, s.e1, s.e2), s.w, 1e-5) << "seam " << c + 1;
            EXPECT_EQ(Side_Of(x, s.e1, s.e2), -Side_Of(s.inside, s.e1, s.e2)) << "seam " << c + 1;
          }
          EXPECT_NEAR(Off_Line(cq, s.c, s.d), 0, 1e-5) << "seam " << c + 1;
          if (!(pc == 1 && c == 1 && A == 0 && s.w == 0)) {
            EXPECT_NEAR(Off_Line(cr, s.r1, s.r2), 0, 1e-5) << "seam " << c + 1;
          }
        }
        sum += Plate_Area(static_cast<int16_t>(pc + 1));
      }
      if (al.w == 0 && al.s == 0 && A == 0) {
        const auto [l, r] = it.Halves(n);
        EXPECT_NEAR(sum, l + r, 1e-9);
      }
    }
  }
}

// A large transition whose pattern passes 3000 mm: every cut point is the true crossing of its two lines.
// Line_Cross on the pattern's own coordinates gives up beyond 3000 and answers the cut line's first point;
// taken about that point, as the layout takes it, the crossing is found.
TEST_F(Kakumaru_Test, Corner_Seam_Cuts_Of_A_Large_Item_Are_True_Crossings) {
  const Item3D big{2800, 1200, 1400, 600, 1000, 0, 1000};
  Item(big);
  Allowances(10, 10, 5);
  Develop(4);
  Expect_Contours_Closed(Outlines());
  const auto& m = 展開形状2_M;
  const int n = m.KakuMaru_Div;
  ASSERT_GT(Pt(8)[X], 3000);
  // Plate 3's second seam P8 - P7, cut by the line P8 - P9 beyond 3000 in x.
  const P2 K7 = At(Pt(7)), K8 = At(Pt(8)), K9 = At(Pt(9));
  const kakumaru::V2 v = kakumaru::Seam_Shift(3, 2, 10);
  const P2 a1{K8.x + v.x, K8.y + v.y}, a2{K7.x + v.x, K7.y + v.y};
  const kakumaru::V2 cq = kakumaru::Seam_Cut({a1.x, a1.y}, {a2.x, a2.y}, {K8.x, K8.y}, {K9.x, K9.y});
  EXPECT_NEAR(Off_Line({cq.x, cq.y}, a1, a2), 0, 1e-5);
  EXPECT_NEAR(Off_Line({cq.x, cq.y}, K8, K9), 0, 1e-5);
  double x = 0, y = 0;
  Line_Cross(a1.x, a1.y, a2.x, a2.y, K8.x, K8.y, K9.x, K9.y, x, y);
  EXPECT_EQ(x, K8.x) << "Line_Cross found the crossing beyond 3000 after all";
  EXPECT_EQ(y, K8.y);
  // And in the outline: plate 3's strip corners stand at the allowance from its seam.
  const std::vector<P2> p = Points(Outlines()[2], {big.W, 0});
  const std::size_t last = p.size() - 1;
  EXPECT_NEAR(Off_Line(p[last - 4], K8, K7), 10, 1e-5);
  EXPECT_NEAR(Off_Line(p[last - 5], K8, K7), 10, 1e-5);
  EXPECT_NEAR(Off_Line(p[last - 4], K8, K9), 0, 1e-5);
  EXPECT_NEAR(Off_Line(p[last - 5], Fan_Out(2, n), Fan_Out(2, n - 1)), 0, 1e-5);
}

// The allowance shift of each seam, one case per row of its table, worked by hand: a seam leaning 30°
// (|dy| / |dx| = tan 30°) with the width 10 shifts by σ = 10·sin 30° = 5 and κ = 10·cos 30° = 8.660.
TEST_F(Kakumaru_Test, Corner_Seam_Shift_By_Its_Table) {
  Item(kExample);
  Develop(4);
  auto& m = 展開形状2_M;
  const double dx = 10 * std::sqrt(3.0), dy = 10, s = 5, k = 5 * std::sqrt(3.0);
  auto Set = [&](int row, P2 p) {
    m.KakuMaru_Pt[static_cast<std::size_t>(row)][X] = p.x;
    m.KakuMaru_Pt[static_cast<std::size_t>(row)][Y] = p.y;
  };
  struct Row {
    const char* what;
    int plate, seam;
    std::vector<std::pair<int, P2>> pts;  // key points set for the row (10 is P10)
    P2 want;
  };
  const Row rows[] = {
      // Plate 1, first: θ = Atn(P4.y - P3.y, P4.x - P3.x).
      {"1/1 θ > 0, P3 above P4: (σ, -κ)", 1, 1, {{3, {dx, dy}}, {4, {0, 0}}}, {s, -k}},
      {"1/1 θ > 0, P3 not above P4: (-σ, κ)", 1, 1, {{3, {0, 0}}, {4, {dx, dy}}}, {-s, k}},
      // (σ, κ) here would put the allowance on the piece itself, into the fan (a seam leaning up to the left,
      // as on a round end in the corner): the shift turns to the far side.
      {"1/1 θ < 0: (-σ, -κ)", 1, 1, {{3, {0, 0}}, {4, {dx, -dy}}}, {-s, -k}},
      // Plate 1, second: θ = Atn(P2.y, P2.x).
      {"1/2 θ > 0, P2.y ≥ 0: (σ, -κ)", 1, 2, {{2, {dx, dy}}}, {s, -k}},
      {"1/2 θ > 0, P2.y < 0: (-σ, κ)", 1, 2, {{2, {-dx, -dy}}}, {-s, k}},
      {"1/2 θ < 0: (σ, κ)", 1, 2, {{2, {-dx, dy}}}, {s, k}},
      // Plate 2, first: the same seam O - P2.
      {"2/1 θ > 0, P2.y ≥ 0: (-σ, κ)", 2, 1, {{2, {dx, dy}}}, {-s, k}},
      {"2/1 θ > 0, P2.y < 0: (-σ, -κ)", 2, 1, {{2, {-dx, -dy}}}, {-s, -k}},
      {"2/1 θ < 0: (-σ, -κ)", 2, 1, {{2, {-dx, dy}}}, {-s, -k}},
      // Plate 2, second: θ = Atn(P1.y - P6.y, P6.x - P1.x), P6 = (W, 0) = (400, 0).
      {"2/2 θ > 0: (σ, κ)", 2, 2, {{1, {400 - dx, dy}}}, {s, k}},
      {"2/2 θ < 0: (σ, -κ)", 2, 2, {{1, {400 + dx, dy}}}, {s, -k}},
      {"2/2 θ = 0, P1 above P6: (W, 0)", 2, 2, {{1, {400, dy}}}, {10, 0}},
      // Plate 3, first: the same seam P6 - P1.
      {"3/1 θ > 0: (-σ, -κ)", 3, 1, {{1, {400 - dx, dy}}}, {-s, -k}},
      {"3/1 θ < 0: (-σ, κ)", 3, 1, {{1, {400 + dx, dy}}}, {-s, k}},
      {"3/1 θ = 0: (-S, 0)", 3, 1, {{1, {400, dy}}, {7, {500, 5}}}, {-10, 0}},
      // Plate 3, second: θ = Atn(P8.y - P7.y, P7.x - P8.x).
      {"3/2 θ > 0: (σ, κ)", 3, 2, {{8, {0, dy}}, {7, {dx, 0}}}, {s, k}},
      {"3/2 θ < 0, P7 right of P8: (σ, -κ)", 3, 2, {{8, {0, 0}}, {7, {dx, dy}}}, {s, -k}},
      {"3/2 θ < 0, P7 not right of P8: (-σ, κ)", 3, 2, {{8, {dx, dy}}, {7, {0, 0}}}, {-s, k}},
      // Plate 4, first: θ = Atn(P7.y - P8.y, P8.x - P7.x).
      {"4/1 θ > 0: (-σ, -κ)", 4, 1, {{8, {dx, 0}}, {7, {0, dy}}}, {-s, -k}},
      {"4/1 θ < 0, P8 not left of P7: (σ, -κ)", 4, 1, {{8, {dx, dy}}, {7, {0, 0}}}, {s, -k}},
      {"4/1 θ < 0, P8 left of P7: (-σ, κ)", 4, 1, {{8, {0, 0}}, {7, {dx, dy}}}, {-s, k}},
      // Plate 4, second: θ = Atn(P9.y - P10.y, P10.x - P9.x).
      {"4/2 θ > 0, P9 not right of P10: (σ, κ)", 4, 2, {{10, {dx, 0}}, {9, {0, dy}}}, {s, k}},
      {"4/2 θ > 0, P9 right of P10: (-σ, -κ)", 4, 2, {{10, {0, dy}}, {9, {dx, 0}}}, {-s, -k}},
      {"4/2 θ < 0, P9 not above P10: (-σ, κ)", 4, 2, {{10, {dx, dy}}, {9, {0, 0}}}, {-s, k}},
      {"4/2 θ < 0, P9 above P10: (σ, -κ)", 4, 2, {{10, {0, 0}}, {9, {dx, dy}}}, {s, -k}},
  };
  const KakuMaru_Keys keep = m.KakuMaru_Pt;
  const double c10x = m.KakuMaru_Corner10X, c10y = m.KakuMaru_Corner10Y;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    m.KakuMaru_Pt = keep;
    m.KakuMaru_Corner10X = c10x;
    m.KakuMaru_Corner10Y = c10y;
    for (const auto& [row, p] : r.pts) {
      if (row == 10) {
        m.KakuMaru_Corner10X = p.x;
        m.KakuMaru_Corner10Y = p.y;
      } else {
        Set(row, p);
      }
    }
    const kakumaru::V2 v = kakumaru::Seam_Shift(r.plate, r.seam, 10);
    EXPECT_NEAR(v.x, r.want.x, 1e-9);
    EXPECT_NEAR(v.y, r.want.y, 1e-9);
  }
  // Seams along an axis, which no row covers (Atn_Deg's 0 for a vertical seam too): square to the seam on
  // the far side from the plate. Plate 1's second seam straight up from corner 4 with corner 3 to its
  // left: (10, 0); plate 4's first seam straight up from corner 1 with the bottom point to its right:
  // (-10, 0).
  m.KakuMaru_Pt = keep;
  Set(2, {0, 300});
  Set(3, {-300, 200});
  kakumaru::V2 v = kakumaru::Seam_Shift(1, 2, 10);
  EXPECT_NEAR(v.x, 10, 1e-12);
  EXPECT_NEAR(v.y, 0, 1e-12);
  m.KakuMaru_Pt = keep;
  Set(8, {700, 200});
  Set(7, {700, 500});
  Set(9, {900, 400});
  v = kakumaru::Seam_Shift(4, 1, 10);
  EXPECT_NEAR(v.x, -10, 1e-12);
  EXPECT_NEAR(v.y, 0, 1e-12);
}

// The markings of both four-piece layouts go to entries 1 to 4 with the piece suffixes, the nipple's to 5.
TEST_F(Kakumaru_Test, Four_Piece_Markings_And_Nipple) {
  Item(kExample, 0, 70, 50);
  KakuMaru_Set.Nipple_Siro = 10;
  for (int16_t layout : {3, 4}) {
    SCOPED_TRACE(layout);
    Develop(layout);
    ASSERT_EQ(Outlines().size(), 5u);
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(Line2(e), vb::ToWide(Marking_ItemText + "-" + std::to_string(e)));
    EXPECT_EQ(Line2(5), vb::ToWide(Marking_ItemText + " N"));
    EXPECT_GT(Plate_Area(5), 0);
  }
}

// The outline codes of the four pieces of the small item (n = 10), worked by hand: each plate's quarter is
// one curve run (257 … 513); marked plates cut the small mark (two moves) where the first cut meets the
// round edge and plate 4 the end mark where its second cut leaves it; a strip is three moves, a bare cut
// one; the half sides carry 1024 (out of the corner) and 2048 (into it), the corner layout's sides 3072.
TEST_F(Golden, Four_Piece_Outline_Codes_By_Allowance_And_Fold_Print) {
  auto quarter = [](std::vector<double>& v, bool marked) {
    if (marked) Put(v, {1, 1});
    Chords(v, 10, 257, 513);
  };
  struct Case {
    int16_t layout;
    double print, a;
    std::vector<std::vector<double>> want;
  };
  std::vector<Case> cases;
  for (double print : {0.0, 1.0}) {
    for (double a : {0.0, 10.0}) {
      const bool marked = print == 1;
      const std::vector<double> cut = a > 0 ? std::vector<double>{1, 1, 1} : std::vector<double>{1};
      std::vector<std::vector<double>> mid(4);
      Put(mid[0], Side(2049));
      Put(mid[0], Side(1025));
      Put(mid[0], cut);
      quarter(mid[0], marked && a > 0);  // plate 1 marks only beside a W strip
      Put(mid[0], cut);
      Put(mid[1], Side(1025));
      Put(mid[1], cut);
      quarter(mid[1], marked);
      Put(mid[1], cut);
      Put(mid[1], Side(2049));
      for (int p = 2; p < 4; ++p) {
        Put(mid[p], cut);
        quarter(mid[p], marked);
        if (p == 3 && marked && a > 0) Put(mid[p], {1, 1});
        Put(mid[p], cut);
        Put(mid[p], Side(2049));
        Put(mid[p], Side(1025));
      }
      cases.push_back({3, print, a, mid});
      // Corner seams: no marks; the first seam's last run into plate 1's round edge opens its curve run.
      const std::vector<double> first = a > 0 ? std::vector<double>{1, 1, 1} : std::vector<double>{1};
      std::vector<std::vector<double>> corner(4);
      Put(corner[0], Side(3073));
      Put(corner[0], first);
      if (a > 0) corner[0].back() = 257;
      quarter(corner[0], false);
      Put(corner[0], first);
      for (int p = 1; p < 4; ++p) {
        Put(corner[p], first);
        quarter(corner[p], false);
        Put(corner[p], first);
        Put(corner[p], Side(3073));
      }
      cases.push_back({4, print, a, corner});
    }
  }
  for (Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "layout " << c.layout << " print " << c.print << " allowance " << c.a);
    for (auto& w : c.want) w.push_back(253);
    Item(kSmall);
    ItaToriKakuMaru_Set.折線印字設定 = c.print;
    Allowances(c.a, c.a, c.a / 2);
    Develop(c.layout);
    const std::vector<double> out = Stream(Outline_List, Outline_Cnt);
    std::size_t at = 0;
    for (int p = 0; p < 4; ++p) {
      SCOPED_TRACE(p + 1);
      ASSERT_LT(at + 4, out.size());
      EXPECT_EQ(out[at], Op::Piece_Start);
      const std::vector<double> got = Codes(out, at + 4);
      EXPECT_EQ(got, c.want[static_cast<std::size_t>(p)]);
      at += 4 + 3 * (got.size() - 1) + 1;
    }
    // Ribs: the two fan boundaries of every plate when printed, else the end of each plate's group alone.
    const std::vector<double> rib = Stream(Rib_List, Rib_Cnt);
    EXPECT_EQ(std::count(rib.begin(), rib.end(), 253.0), 4);
    EXPECT_EQ(std::count(rib.begin(), rib.end(), Op::Rib_Line), c.print == 0 ? 8 : 0);
    EXPECT_EQ(Rib_Ari, c.print == 0 ? -1 : 0);
  }
}

// The top cut of the middle-seam layout, worked by hand on the off-centre item (top point at x = F1 = 200,
// middle of the top side at x = 300): plate 3's W strip meets the top side W / cos β from P12, β the
// cut's lean from the vertical, atan(100 / P1.y); plate 2 without an S strip steps down by A from the
// moved-out top point and follows the bare cut P1 → P12.
TEST_F(Kakumaru_Test, Middle_Seam_Top_Cut_As_Worked_By_Hand) {
  Item(kOffCentre, 30);
  Allowances(10, 0, 5);
  Develop(3);
  const P2 K1 = At(Pt(1)), K12 = At(Pt(12));
  ASSERT_NEAR(K1.x, 200, 1e-9);
  ASSERT_NEAR(K12.x, 300, 1e-9);
  const double beta = std::atan(100 / K1.y);
  const auto outlines = Outlines();
  const std::vector<P2> p3 = Points(outlines[2], K12);
  EXPECT_NEAR(p3[1].x, 300 - 10 / std::cos(beta), 1e-6);
  EXPECT_NEAR(p3[1].y, 0, 1e-9);
  // Plate 2: corner 4, its left half side (three moves), the W strip (three), the quarter (15 chords),
  // then the top cut.
  const std::vector<double>& c2 = outlines[1];
  const std::size_t at = 3 + 3 * (3 + 3 + 15);
  EXPECT_EQ(std::vector<double>(c2.begin() + static_cast<long>(at), c2.begin() + static_cast<long>(at) + 3),
            (std::vector<double>{1, 0, -5}));
  EXPECT_NEAR(c2[at + 4], K12.x - K1.x, 1e-9);
  EXPECT_NEAR(c2[at + 5], K12.y - K1.y, 1e-9);
}

// The side, top and bottom S strips' corners against the case tables of the strips, row by row: a table picks its row
// by the lean of the cut and of the round edge's step at the cut's head, then gives the square-end corner
// and the round-end corner (chord corner plus arc extension). Each function below is written from its
// table; the items reach the rows named at the end (the row of each case is in the trace). The layout
// finds the same corners as crossings of the strip's edge with the side, the step and the moved-out step.
struct Table_Corners {
  std::string row;
  P2 foot, head;
};
double Dc(double v, double t) { return Div_Cos(v, t); }
double Ds(double v, double t) { return Div_Sin(v, t); }
double Mc(double v, double t) { return Mul_Cos(v, t); }
double Ms(double v, double t) { return Mul_Sin(v, t); }
double At(double a, double b) { return Atn_Deg(a, b); }
P2 Add(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }

// Plate 1's S strip down the left cut P2 → P11 (δ, ε from the first step of fan 3 and the cut).
Table_Corners Left_S(double S, double A) {
  const KakuMaru_Row &q = Fan(3)[1], &p2 = Pt(2), &p11 = Pt(11);
  const bool right = p11[X] > p2[X];
  const double d = right ? std::fabs(At(q[Sdy], q[Sdx])) : std::fabs(At(q[Sdx], q[Sdy]));
  const double e = std::fabs(At(p11[Y] - p2[Y], p11[X] - p2[X])), f = Pt(3)[Red];
  P2 c3, c4, a{0, 0};
  std::string row;
  if (!right) {
    row = "P11.x <= P2.x";
    double k = Dc(S, e - d);
    c3 = {Ms(k, d), -Mc(k, d)};
    k = Ds(S, 180 - e - f);
    c4 = {Mc(k, f), -Ms(k, f)};
    if (A > 0) k = Dc(A, e - d), a = {Mc(k, e), Ms(k, e)};
  } else if (q[Sdy] >= 0) {
    row = "P11.x > P2.x, step up";
    double k = Dc(S, 90 - e + d);
    c3 = {Mc(k, d), -Ms(k, d)};
    k = Dc(S, 90 - e + f);
    c4 = {Mc(k, f), -Ms(k, f)};
    if (A > 0) k = Dc(A, 90 - e + d), a = {-Ms(k, 90 - e), Mc(k, 90 - e)};
  } else {
    row = "P11.x > P2.x, step down";
    double k = Dc(S, d - (90 - e));
    c3 = {Mc(k, d), Ms(k, d)};
    k = Dc(S, f - (90 - e));
    c4 = {Mc(k, f), Ms(k, f)};
    if (A > 0) k = Dc(A, d - (90 - e)), a = {-Ms(k, 90 - e), Mc(k, 90 - e)};
  }
  return {row, Add(At(p11), c4), Add(Add(At(p2), c3), a)};
}

// Plate 2's W strip up the left cut P11 → P2 (γ from the last step of fan 4, β the cut).
Table_Corners Left_W(double W, double A) {
  const int n = 展開形状2_M.KakuMaru_Div;
  const KakuMaru_Row &q = Fan(4)[static_cast<std::size_t>(n)], &p2 = Pt(2), &p11 = Pt(11);
  const bool right = p11[X] > p2[X];
  const double g = right ? std::fabs(At(q[Sdy], q[Sdx])) : std::fabs(At(q[Sdx], q[Sdy]));
  const double b = std::fabs(At(p11[Y] - p2[Y], p11[X] - p2[X])), f = Pt(3)[Red];
  P2 c1, c2, a{0, 0};
  std::string row;
  if (!right) {
    row = "P11.x <= P2.x";
    double k = Dc(W, b - (90 - f));
    c1 = {-Ms(k, 90 - f), Mc(k, 90 - f)};
    k = Dc(W, b - g);
    c2 = {-Mc(k, 90 - g), Ms(k, 90 - g)};
    if (A > 0) k = Dc(A, b - g), a = {Mc(k, b), Ms(k, b)};
  } else if (q[Sdy] >= 0) {
    row = "P11.x > P2.x, step up";
    double k = Ds(W, b - f);
    c1 = {-Mc(k, f), Ms(k, f)};
    k = Dc(W, 90 - b + g);
    c2 = {-Mc(k, g), Ms(k, g)};
    if (A > 0) k = Dc(A, 90 - b + g), a = {-Ms(k, 90 - b), Mc(k, 90 - b)};
  } else {
    row = "P11.x > P2.x, step down";
    double k = Dc(W, f - (90 - b));
    c1 = {-Mc(k, f), -Ms(k, f)};
    k = Dc(W, g - (90 - b));
    c2 = {-Mc(k, g), -Ms(k, g)};
    if (A > 0) k = Dc(A, g - (90 - b)), a = {-Ms(k, 90 - b), Mc(k, 90 - b)};
  }
  return {row, Add(At(p11), c1), Add(Add(At(p2), c2), a)};
}

// Plate 3's S strip down the right cut P7 → P13 (δ from the last step of fan 2, ε the cut).
Table_Corners Right_S(double S, double A) {
  const int n = 展開形状2_M.KakuMaru_Div;
  const KakuMaru_Row &q = Fan(2)[static_cast<std::size_t>(n)], &p7 = Pt(7), &p13 = Pt(13);
  const bool left = p13[X] <= p7[X];
  const double d = left ? std::fabs(At(q[Sdy], q[Sdx])) : std::fabs(At(q[Sdx], q[Sdy]));
  const double e = std::fabs(At(p13[Y] - p7[Y], p13[X] - p7[X])), f = Pt(8)[Red];
  P2 c3, c4, a{0, 0};
  std::string row;
  if (left && q[Sdy] >= 0) {
    row = "P13.x <= P7.x, step up";
    double k = Dc(S, 90 - e + d);
    c3 = {Mc(k, d), Ms(k, d)};
    k = Dc(S, 90 - e + f);
    c4 = {Mc(k, f), Ms(k, f)};
    if (A > 0) k = Dc(A, 90 - e + d), a = {Ms(k, 90 - e), Mc(k, 90 - e)};
  } else if (left) {
    row = "P13.x <= P7.x, step down";
    double k = Dc(S, d - (90 - e));
    c3 = {Mc(k, d), -Ms(k, d)};
    k = Dc(S, f - (90 - e));
    c4 = {Mc(k, f), -Ms(k, f)};
    if (A > 0) k = Dc(A, d - (90 - e)), a = {Ms(k, 90 - e), Mc(k, 90 - e)};
  } else {
    row = "P13.x > P7.x";
    double k = Dc(S, e - d);
    c3 = {Mc(k, 90 - d), Ms(k, 90 - d)};
    k = Dc(S, f - (90 - e));
    c4 = {Mc(k, f), Ms(k, f)};
    if (A > 0) k = Ds(A, 90 - e + d), a = {-Ms(k, 90 - e), Mc(k, 90 - e)};
  }
  return {row, Add(At(p13), c4), Add(Add(At(p7), c3), a)};
}

// Plate 4's W strip up the right cut P13 → P7 (γ from the first step of fan 1, β the cut).
Table_Corners Right_W(double W, double A) {
  const KakuMaru_Row &q = Fan(1)[1], &p7 = Pt(7), &p13 = Pt(13);
  const bool left = p13[X] <= p7[X];
  const double g = std::fabs(At(q[Sdy], q[Sdx])), b = std::fabs(At(p13[Y] - p7[Y], p13[X] - p7[X]));
  const double f = Pt(8)[Red];
  P2 c1, c2, a{0, 0};
  std::string row;
  if (left && q[Sdy] >= 0) {
    row = "P13.x <= P7.x, step up";
    double k = Dc(W, 90 - b + f);
    c1 = {-Mc(k, f), -Ms(k, f)};
    k = Dc(W, 90 - b + g);
    c2 = {-Mc(k, g), -Ms(k, g)};
    if (A > 0) k = Dc(A, 90 - b + g), a = {Ms(k, 90 - b), Mc(k, 90 - b)};
  } else if (left) {
    row = "P13.x <= P7.x, step down";
    double k = Dc(W, f - (90 - b));
    c1 = {-Mc(k, f), Ms(k, f)};
    k = Dc(W, g - (90 - b));
    c2 = {-Mc(k, g), Ms(k, g)};
    if (A > 0) k = Dc(A, g - (90 - b)), a = {Ms(k, 90 - b), Mc(k, 90 - b)};
  } else {
    row = "P13.x > P7.x";
    double k = Dc(W, b - (90 - f));
    c1 = {-Mc(k, f), -Ms(k, f)};
    k = Dc(W, g - (90 - b));
    c2 = {-Mc(k, g), -Ms(k, g)};
    if (A > 0) k = Ds(A, (90 - b) + (90 - g)), a = {-Mc(k, b), Ms(k, b)};
  }
  return {row, Add(At(p13), c1), Add(Add(At(p7), c2), a)};
}

// Plate 2's S strip down the top cut P1 → P12 and plate 3's W strip up it (δ, γ from the first steps of
// fans 4 and 2, ε and β the cut's lean; τ the angle at corner 4 between the top side and the top point).
Table_Corners Top_S(double S, double A) {
  const auto& m = 展開形状2_M;
  const KakuMaru_Row &q = Fan(4)[1], &p1 = Pt(1), &p12 = Pt(12);
  const double tau = m.KakuMaru_TopAng[0], d = std::fabs(At(q[Sdy], q[Sdx]));
  const double e = tau >= 90 ? At(p1[Y], p12[X] - p1[X]) : std::fabs(At(p12[X] - p1[X], p1[Y]));
  P2 c3, c4, a{0, 0};
  std::string row;
  if (tau >= 90) {
    row = "tau >= 90";
    const double k = Ds(S, e - d);
    c3 = {Mc(k, d), -Ms(k, d)};
    c4 = {Dc(S, 90 - e), 0};
    if (A > 0) {
      const double ka = Dc(A, 90 - e + d);
      a = {-Ms(ka, 90 - e), Mc(ka, 90 - e)};
    }
  } else if (p1[X] > p12[X]) {
    row = "tau < 90, P1.x > P12.x";
    const double k = Dc(S, e - d);
    c3 = {Mc(k, d), -Ms(k, d)};
    c4 = {Dc(S, e), 0};
    if (A > 0) {
      const double ka = Ds(A, 90 - e + d);
      a = {Mc(ka, 90 - e), Ms(ka, 90 - e)};
    }
  } else {
    row = "tau < 90, P1.x <= P12.x";
    const double k = Dc(S, e + d);
    c3 = {Mc(k, d), -Ms(k, d)};
    c4 = {Dc(S, e), 0};
    if (A > 0) {
      const double ka = Dc(A, e + d);
      a = {-Ms(ka, e), Mc(ka, e)};
    }
  }
  return {row, Add(At(p12), c4), Add(Add(At(p1), c3), a)};
}

Table_Corners Top_W(double W, double A) {
  const auto& m = 展開形状2_M;
  const KakuMaru_Row &q = Fan(2)[1], &p1 = Pt(1), &p12 = Pt(12);
  const double tau = m.KakuMaru_TopAng[0], g = std::fabs(At(q[Sdy], q[Sdx]));
  const double b = tau >= 90 ? 90 - At(p1[Y], p12[X] - p1[X]) : std::fabs(At(p12[X] - p1[X], p1[Y]));
  const bool right = p1[X] > p12[X];
  const std::string row = tau >= 90 ? "tau >= 90" : right ? "tau < 90, P1.x > P12.x" : "tau < 90, P1.x <= P12.x";
  const double t = tau < 90 && right ? b + g : b - g;
  const P2 c1{Dc(W, b), 0};
  const double k = Dc(W, t);
  const P2 c2{Mc(k, g), Ms(k, g)};
  P2 a{0, 0};
  if (A > 0) {
    const double ka = Dc(A, t);
    a = {Ms(ka, b), Mc(ka, b)};
  }
  const P2 head{p1[X] - c2.x + (right ? a.x : -a.x), p1[Y] - c2.y + a.y};
  return {row, {p12[X] - c1.x, p12[Y] + c1.y}, head};
}

// Plate 4's S strip down the bottom cut P9 → P10 (q, φ10 the bottom side's angles at P10, δ the last step
// of fan 1, ε from σ, the angle at P10).
Table_Corners Bottom_S(double S, double A) {
  const int n = 展開形状2_M.KakuMaru_Div;
  const KakuMaru_Row &r = Fan(1)[static_cast<std::size_t>(n)], &p9 = Pt(9), &p10 = Pt(10);
  const double q = p10[Ang], f = p10[Red], sg = 展開形状2_M.KakuMaru_MidAng[1];
  const double d = q <= 180 ? std::fabs(At(r[Sdx], r[Sdy])) : std::fabs(At(r[Sdy], r[Sdx]));
  const double e = q <= 180 ? sg : q <= 270 ? 90 - sg : 180 - sg;
  const bool sx = r[Sdx] >= 0, sy = r[Sdy] >= 0;
  P2 c3, c4, a{0, 0};
  std::string row;
  if (q <= 180 && sx) {
    row = "c3 q <= 180, step right";
    c3 = {Ms(Dc(S, d - e), d), sy ? Mc(Dc(S, d - e), d) : -Mc(Dc(S, e + d), d)};
  } else if (q <= 180) {
    row = "c3 q <= 180, step left";
    c3 = {-Mc(Dc(S, e + d), 90 - d), sy ? Ms(Dc(S, e + d), 90 - d) : -Mc(Dc(S, e + d), d)};
  } else if (q <= 270) {
    row = "c3 180 < q <= 270";
    const double k = Dc(S, e + d);
    c3 = {sx ? Mc(k, d) : -Mc(k, d), sy ? Ms(k, d) : -Ms(k, d)};
  } else {
    row = "c3 q > 270";
    const double k = Dc(S, e + d), k2 = Dc(S, std::fabs(e - d));
    c3 = {sx ? Mc(k, d) : -Mc(k2, d), sy ? Ms(k, d) : -Ms(k2, d)};
  }
  row += sy ? ", up" : ", down";
  if (q <= 90) {
    const double k = Dc(S, sg + f);
    c4 = {-Ms(k, f), Mc(k, f)}, row += "; c4 q <= 90";
  } else if (q <= 180) {
    const double k = Dc(S, f - sg);
    c4 = {Ms(k, f), Mc(k, f)}, row += "; c4 90 < q <= 180";
  } else if (q <= 270) {
    const double k = Dc(S, 90 - sg + f);
    c4 = {Mc(k, f), -Ms(k, f)}, row += "; c4 180 < q <= 270";
  } else {
    c4 = {-Ms(S, sg - 90), -Mc(S, sg - 90)}, row += "; c4 q > 270";
  }
  if (A > 0) {
    const double as = std::fabs(sg);
    if (sx && sy) {
      const double k = Dc(A, (90 - sg) - (90 - d));
      a = {-Ms(k, 90 - sg), Mc(k, 90 - sg)}, row += "; a' right, up";
    } else if (sx) {
      const double k = Dc(A, 90 - (as - d));
      a = {-Mc(k, as), Ms(k, as)}, row += "; a' right, down";
    } else if (sy && p9[Y] >= p10[Y]) {
      const double k = Dc(A, as + d);
      a = {-Mc(k, as), Ms(k, as)}, row += "; a' left, up, P9 not below";
    } else if (sy) {
      const double k = Dc(A, as - d);
      a = {-Mc(k, as), -Ms(k, as)}, row += "; a' left, up, P9 below";
    } else {
      const double k = Dc(A, d - std::fabs(180 - sg));
      a = {Mc(k, std::fabs(90 - sg)), -Ms(k, std::fabs(90 - sg))}, row += "; a' left, down";
    }
  }
  return {row, Add(At(p10), c4), Add(Add(At(p9), c3), a)};
}

TEST_F(Kakumaru_Test, Middle_Seam_Side_Strips_By_Their_Tables) {
  std::set<std::string> rows;
  for (const Item3D& it : kFourItems) {
    for (double A : {0.0, 5.0}) {
      SCOPED_TRACE(::testing::Message() << it.W << " " << it.F1 << "/" << it.F2 << " h " << it.h << " A " << A);
      Item(it, it.W == 600 ? 30 : 0);
      Allowances(10, 10, A);
      Develop(3);
      const auto outlines = Outlines();
      ASSERT_EQ(outlines.size(), 4u);
      const std::vector<P2> p1 = Points(outlines[0], At(Pt(11))), p2 = Points(outlines[1], {0, 0}),
                            p3 = Points(outlines[2], At(Pt(12))), p4 = Points(outlines[3], At(Pt(13)));
      const std::size_t l1 = p1.size() - 1, l2 = p2.size() - 1, l3 = p3.size() - 1, l4 = p4.size() - 1;
      const struct {
        const char* strip;
        Table_Corners t;
        P2 foot, head;
      } cases[] = {
          {"plate 1 S, left cut", Left_S(10, A), p1[l1 - 1], p1[l1 - 2]},
          {"plate 2 W, left cut", Left_W(10, A), p2[4], p2[5]},
          {"plate 3 S, right cut", Right_S(10, A), p3[l3 - 7], p3[l3 - 8]},
          {"plate 4 W, right cut", Right_W(10, A), p4[1], p4[2]},
          {"plate 2 S, top cut", Top_S(10, A), p2[l2 - 4], p2[l2 - 5]},
          {"plate 3 W, top cut", Top_W(10, A), p3[1], p3[2]},
          {"plate 4 S, bottom cut", Bottom_S(10, A), p4[l4 - 7], p4[l4 - 8]},
      };
      for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.strip << ": " << c.t.row);
        rows.insert(std::string(c.strip) + ": " + c.t.row);
        EXPECT_NEAR(Dist(c.foot, c.t.foot), 0, 1e-6);
        if (it.F1 == 380 && std::string(c.strip) == "plate 1 S, left cut") {
          // A flat transition with the round end in the far corner: fan 3's first step leaves P2 leaning
          // the way the row does not provide for. The row's corner stands at the allowance from the cut
          // but off the round edge's step (0.78 mm here), so the strip would not meet the plate's edge;
          // the layout's corner is on both.
          EXPECT_NEAR(Off_Line(c.t.head, At(Pt(2)), At(Pt(11))), 10, 1e-6);
          EXPECT_GT(Off_Line(c.t.head, At(Pt(2)), At(Fan(3)[1])), 0.5);
          if (A == 0) {
            EXPECT_NEAR(Off_Line(c.head, At(Pt(2)), At(Fan(3)[1])), 0, 1e-6);
          }
          continue;
        }
        // With an arc allowance the rows extend the strip to a line A outside the net step and parallel
        // to it; the moved-out step (each point moved square to its own step) leans from it by a fraction
        // of a degree, and the layout ends the strip on the moved-out step itself: a few hundredths apart.
        EXPECT_NEAR(Dist(c.head, c.t.head), 0, A > 0 ? 0.1 : 1e-6);
      }
    }
  }
  // The rows reached: every row of the top cut's tables, every row of the side cuts' tables whose step at
  // the cut's head leans up or away from the cut, and the bottom S strip's rows for the steps and sides
  // of these items.
  EXPECT_EQ(rows, (std::set<std::string>{"plate 1 S, left cut: P11.x <= P2.x", "plate 1 S, left cut: P11.x > P2.x, step up",
                                         "plate 2 W, left cut: P11.x <= P2.x", "plate 2 W, left cut: P11.x > P2.x, step up",
                                         "plate 3 S, right cut: P13.x <= P7.x, step up", "plate 3 S, right cut: P13.x > P7.x",
                                         "plate 4 W, right cut: P13.x <= P7.x, step up", "plate 4 W, right cut: P13.x > P7.x",
                                         "plate 2 S, top cut: tau >= 90", "plate 2 S, top cut: tau < 90, P1.x > P12.x",
                                         "plate 2 S, top cut: tau < 90, P1.x <= P12.x", "plate 3 W, top cut: tau >= 90",
                                         "plate 3 W, top cut: tau < 90, P1.x > P12.x",
                                         "plate 3 W, top cut: tau < 90, P1.x <= P12.x",
                                         "plate 4 S, bottom cut: c3 180 < q <= 270, down; c4 180 < q <= 270",
                                         "plate 4 S, bottom cut: c3 180 < q <= 270, down; c4 180 < q <= 270; a' right, down",
                                         "plate 4 S, bottom cut: c3 q <= 180, step left, up; c4 q <= 90",
                                         "plate 4 S, bottom cut: c3 q <= 180, step left, up; c4 q <= 90; a' left, up, P9 below",
                                         "plate 4 S, bottom cut: c3 q <= 180, step left, up; c4 q <= 90; a' left, up, P9 not below",
                                         "plate 4 S, bottom cut: c3 q <= 180, step right, up; c4 90 < q <= 180",
                                         "plate 4 S, bottom cut: c3 q <= 180, step right, up; c4 90 < q <= 180; a' right, up"}));
}
}  // namespace
}  // namespace kakumaru_test
}  // namespace mrx6
