// The square-to-round transition as the development develops it: the triangulation against the worked
// example and against the 3D item it wraps (true lengths, arc steps, the circumference, the areas by
// Heron's formula over the true-length triangles), the one- and two-piece plates measured as a shop would
// (closed contours, strips at their allowance from the seam lines, both sides of a cut alike), the nipple,
// the markings, the refusals, and the run through the program's own dispatcher.
#include "mrx6/development/square_to_round/square_to_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/square_to_round/geometry.h"
#include "mrx6/development/square_to_round/state.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/forms/input_f.h"
#include "platform/text/vb_string.h"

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

// The worked example and the off-centre item (L1 330 less the straight 30 of end 1).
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
    Tenkai_Size_Set_Hook = Tenkai_Size_Set;
    Shape("角丸");
    TyokuSun_W1 = 0;
    KakuMaru_Set = {};
    ItaToriKakuMaru_Set.折線印字設定 = 0;
    Tenkai_ItaAtsu[1] = "0.8";
    Zai_Name = "ｶﾞﾙﾊﾞ";
    Item_TanpinNo1 = "K1";
    Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 1;
    Marking_Settings.文字列2 = 1;
  }
  // A marking line as stored, without the blanks that fill it to its width.
  static std::string Line2(int entry) {
    return vb::RTrim(Marking_Now.Print[static_cast<std::size_t>(entry)].Text2);
  }
  static void Item(const Item3D& it, double straight = 0, double c1 = 0, double c2 = 0) {
    Input_Size = {};
    Input_Size[Sym::W1] = it.W;
    Input_Size[Sym::H1] = it.H;
    Input_Size[Sym::F1] = it.F1;
    Input_Size[Sym::F2] = it.F2;
    Input_Size[Sym::L1] = it.h + straight;
    Input_Size[Sym::R1] = it.D;
    Input_Size[Sym::C1] = c1;
    Input_Size[Sym::C2] = c2;
    TyokuSun_W1 = straight;
    KakuMaru_Set.Bore_Minus = it.minus;
  }
  static void Allowances(double sw, double ss, double e) {
    KakuMaru_Set.Haze_W = sw;
    KakuMaru_Set.Haze_S = ss;
    KakuMaru_Set.Arc_Haze = e;
  }
  static void Develop(int16_t layout) {
    KakuMaru_Set.Itadori = layout;
    Part_Count = {1, 1};
    Lists_Empty();
    Tenkai_Kakumaru();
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
  Tenkai_ItaAtsu[1] = "1.6";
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
  Zai_Name = Word_Steel;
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
      {3, 0, 0, 0, Tenkai_Msg::Not_Developed_Yet, "4枚取り中"},
      {4, 0, 0, 0, Tenkai_Msg::Not_Developed_Yet, "4枚取り角"},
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
  for (int16_t layout : {1, 2}) {
    SCOPED_TRACE(layout);
    KakuMaru_Set.Itadori = layout;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    std::vector<double> stored;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) stored.push_back(Item_Zahyou(1, i));
    const auto contours = Split_Contours(stored);
    EXPECT_EQ(contours.size(), static_cast<std::size_t>(layout + 1));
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
  EXPECT_NE(Tenkai_Error_Text.find("7"), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Item_Zahyou_Last[1], 0);
}

}  // namespace
}  // namespace kakumaru_test
}  // namespace mrx6
