// The ３又 sketch: its slots and the lengths it hands back, the offset kind, the fits, tangents, straights
// and points at 90 and 45 degrees, the end lines and S bends, the display list on the entry form and the
// printed sheet, the origin and size bands, the frames and the sheet area.
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/3mata_figure.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/branch/test_fixture.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/branch/rows.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace y3_test {

// The two arcs of a symmetric S bend of offset f over the rise h: each of radius (h² + f²) / (4|f|),
// each sweeping 2·atan(|f| / h).
void S_Bend_Arcs(double f, double h, double& Ra, double& Rb, double& a1, double& a2) {
  if (f == 0) {
    Ra = Rb = a1 = a2 = 0;
    return;
  }
  Ra = Rb = (h * h + f * f) / (4 * std::fabs(f));
  a1 = a2 = 2 * std::atan(std::fabs(f) / h) * 180 / PI;
}

// The item as the check's first pass leaves it: both legs at 90, S1 = S2 = S3 = 300 (W1 900), every end
// 400 wide and 300 high, C1-C4 200, R1 = R3 = 200, R2 = R4 = 500, C5 = C7 = 600, C6 = 500, L1 750,
// L2 = L3 = 150, F1 -50, F2 50.
//   Rf2 = C3 = 200, Cx = S3 + C4 = 500, Rm2 = min(300, 400) + 200 = 500; Tl = 200, Ul = 500: Dl1 = Dl2 =
//   0, El1 = 100, El2 = 0; likewise Er1 = 100, Er2 = 0. Centre kind: Ma = Mb = 100, F3 = F4 = 750 - 100 -
//   150 = 500. Li5 = (-200, 200), Lo5 = (300 - 500, 100 + 500) = (-200, 600); Ri5 (1100, 200), Ro5
//   (1100, 600); Cl4 (250, 750), Cr4 (650, 750). Each S bend: 50 over 500, radius 1262.5.
Branch_3Mata_Sizes First_Pass() {
  Branch_3Mata_Sizes s;
  s.S1 = s.S2 = s.S3 = 300, s.W1 = 900, s.H1 = 300, s.W2 = 400, s.H2 = 300, s.W3 = 400, s.H3 = 300;
  s.W4 = 400, s.H4 = 300, s.L1 = 750, s.L2 = 150, s.L3 = 150, s.F1 = -50, s.F2 = 50;
  s.Sita1 = s.Sita2 = 90, s.R1 = s.R3 = 200, s.R2 = s.R4 = 500;
  s.C1 = s.C2 = s.C3 = s.C4 = 200, s.C5 = s.C7 = 600, s.C6 = 500, s.Rf = 200, s.Rm = 500;
  S_Bend_Arcs(-50, 500, s.R5, s.R6, s.Alpha1, s.Alpha2);
  S_Bend_Arcs(50, 500, s.R7, s.R8, s.Alpha3, s.Alpha4);
  return s;
}

// Both legs at 45, each as a two-way branch's bent leg of W 350 on S 300: C = 125, R 301 and 481.063,
// the outer straights 319.974 and 199.263 that put its end square across it, Rf 301.776.
//   tan 22.5° = 0.414213562: Rf2 = cut(125 / t) = 301.776; Cx = cut(601.776 / cos 45 - 651.776) =
//   cut(199.2638) = 199.263; Rm2 = cut(199.263 / t) = cut(481.0639) = 481.063.
//   Tl = Tr = cut(301 t) = 124.678, Dl = Dr = 0.322; Ul = Ur = cut(481.063 t) = 199.262, El1 = Er1 =
//   120.712, El2 = Er2 = 0.001. Ma = Mb = 120.712, F3 = F4 = 750 - 120.712 - 150 = 479.288.
Branch_3Mata_Sizes Angled() {
  Branch_3Mata_Sizes s = First_Pass();
  s.W2 = s.W3 = 350, s.Sita1 = s.Sita2 = 45, s.C1 = s.C2 = s.C3 = s.C4 = 125;
  s.R1 = s.R3 = 301, s.R2 = s.R4 = 481.063, s.C5 = s.C7 = 319.974, s.C6 = 199.263, s.Rf = 301.776, s.Rm = 481.063;
  S_Bend_Arcs(-50, 479.288, s.R5, s.R6, s.Alpha1, s.Alpha2);
  S_Bend_Arcs(50, 479.288, s.R7, s.R8, s.Alpha3, s.Alpha4);
  return s;
}

// A small item whose centre leg governs the scale from L1 400 up: S 100 each (W1 300), every end 100
// wide, square corners at 90 (R 0), C1-C4 100, C5 = C7 = 200, C6 200, no offsets: Li5 (-100, 100),
// Lo5 (-100, 200), Ro5 (400, 200).
Branch_3Mata_Sizes Small(double L1) {
  Branch_3Mata_Sizes s = First_Pass();
  s.S1 = s.S2 = s.S3 = 100, s.W1 = 300, s.W2 = s.W3 = s.W4 = 100, s.R1 = s.R2 = s.R3 = s.R4 = 0;
  s.C1 = s.C2 = s.C3 = s.C4 = 100, s.C5 = s.C7 = 200, s.C6 = 200, s.L1 = L1, s.L2 = s.L3 = 0, s.F1 = s.F2 = 0;
  s.R5 = s.R6 = s.R7 = s.R8 = s.Alpha1 = s.Alpha2 = s.Alpha3 = s.Alpha4 = 0;
  return s;
}

struct Outs {
  double F3 = 0, F4 = 0, Cx = 0, Rf2 = 0, Rm2 = 0, Ma = 0, Mb = 0;
};

class Branch3Mata : public testing::BranchFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    BranchFigureTest::SetUp();
    testing::Family_Shape_Rows(branch_rows::Family);
    Use_Shape("３又");
    Setu_Count = 4;
    Setu_Names = {"共板", "共板", "共板", "共板"};
    for (vb::ComboBox& c : Input_F->CBox_Tenchi)
      for (const std::string* w : {&Word_Tenchi_None, &Word_Tenchi_Middle, &Word_Bot_Even, &Word_Top_Even}) c.AddItem(*w);
    for (vb::ComboBox& c : Input_F->CBox_Tenchi) c.Text = Word_Tenchi_None;
    Fure_Kind = "芯ﾌﾚ";
  }
  static Outs Run(Branch_3Mata_Sizes s) {
    Outs o;
    s.F3 = o.F3, s.F4 = o.F4, s.Cx = o.Cx, s.Rf2 = o.Rf2, s.Rm2 = o.Rm2, s.Ma = o.Ma, s.Mb = o.Mb;
    Store_Figure_Worked(Byouga_3Mata(s), Input_F->Sizes());
    o.F3 = s.F3, o.F4 = s.F4, o.Cx = s.Cx, o.Rf2 = s.Rf2, o.Rm2 = s.Rm2, o.Ma = s.Ma, o.Mb = s.Mb;
    return o;
  }
  template <class Place>
  static void Expect_Placed(vb::Control& c, Place place) {
    const double left = c.Left, top = c.Top;
    EXPECT_TRUE(c.Visible);
    place();
    EXPECT_EQ(c.Left, left);
    EXPECT_EQ(c.Top, top);
  }
  static bool Line_Of(Figure_Point p, Figure_Point q) { return Has_Line(p.x, p.y, q.x, q.y); }
  static void Print_Values(const Branch_3Mata_Sizes& s) {
    const std::pair<int, double> v[] = {
        {Sym::Sita1, s.Sita1}, {Sym::Sita2, s.Sita2}, {Sym::W1, s.W1}, {Sym::H1, s.H1}, {Sym::S1, s.S1},
        {Sym::S3, s.S3},       {Sym::S2, s.S2},       {Sym::W2, s.W2}, {Sym::H2, s.H2}, {Sym::C1, s.C1},
        {Sym::C2, s.C2},       {Sym::R1, s.R1},       {Sym::R2, s.R2}, {Sym::W3, s.W3}, {Sym::H3, s.H3},
        {Sym::C3, s.C3},       {Sym::C4, s.C4},       {Sym::R3, s.R3}, {Sym::R4, s.R4}, {Sym::W4, s.W4},
        {Sym::H4, s.H4},       {Sym::F1, s.F1},       {Sym::F2, s.F2}, {Sym::L1, s.L1}, {Sym::L2, s.L2},
        {Sym::L3, s.L3}};
    for (auto [k, value] : v) Size_Value[static_cast<std::size_t>(Slot(k))] = value;
  }
};

TEST_F(Branch3Mata, SlotsAndTheLengthsHandedBack) {
  Register_Branch_Figures();
  Entry_Sizes().fill(-7);
  // Parameter n carries 100 + n, except both angles at 90. Then F1 115, F2 116: the outer kind, so Ma =
  // Mb = Er1 = C7 135 - R4 124 = 11; F3 = L1 112 - 11 - L2 113 = -12, F4 = 112 - 11 - 114 = -13;
  // Cx = S3 103 + C4 132 = 235.
  std::vector<double> v;
  for (int n = 1; n <= 47; ++n) v.push_back(100 + n);
  v[18] = v[19] = 90;
  Call_Figure("３又", {v[0],  v[1],  v[2],  v[3],  v[4],  v[5],  v[6],  v[7],  v[8],  v[9],  v[10], v[11],
                       v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23],
                       v[24], v[25], v[26], v[27], v[28], v[29], v[30], v[31], v[32], v[33], v[34], v[35],
                       v[36], v[37], v[38], v[39], v[40], v[41], v[42], v[43], v[44], v[45], v[46]});
  EXPECT_EQ(Fure_Kind, "外ﾌﾚ");
  const int slots[42] = {28, 29, 30, 0,  1,  2,  3,  4,  5,  6,  7,  12, 13, 14, 8,  9,  10, 11, 38, 39, 16,
                         17, 18, 19, 20, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 25, 45, 46, 47, 48, 49, 50};
  for (int n = 0; n < 42; ++n) {
    SCOPED_TRACE(n + 1);
    const double expected = n == 16 ? -12 : n == 17 ? -13 : n == 35 ? 235 : v[static_cast<std::size_t>(n)];
    EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(slots[n])], expected);
  }
  for (int other : {15, 24, 26, 27, 40, 41, 42, 43, 44, 51}) EXPECT_EQ(Entry_Sizes()[static_cast<std::size_t>(other)], -7);
  // Called directly, the seven lengths come back in the caller's variables.
  const Outs o = Run(First_Pass());
  EXPECT_EQ(o.F3, 500);
  EXPECT_EQ(o.F4, 500);
  EXPECT_EQ(o.Cx, 500);
  EXPECT_EQ(o.Rf2, 200);
  EXPECT_EQ(o.Rm2, 500);
  EXPECT_EQ(o.Ma, 100);
  EXPECT_EQ(o.Mb, 100);
}

TEST_F(Branch3Mata, OffsetKindByTheSignsOfF1AndF2) {
  // C7 700 sets the right outer straight apart: El1 = 600 - 500 = 100, Er1 = 700 - 500 = 200.
  struct Case {
    double F1, F2;
    const char* before;
    const char* kind;
    double Ma, Mb;
  } cases[] = {
      {-30, 40, "外ﾌﾚ", "芯ﾌﾚ", 100, 200}, {0, 40, "内ﾌﾚ", "芯ﾌﾚ", 100, 200},  {0, 0, "外ﾌﾚ", "芯ﾌﾚ", 100, 200},
      {-20, -20, "芯ﾌﾚ", "内ﾌﾚ", 100, 100}, {20, 20, "芯ﾌﾚ", "外ﾌﾚ", 200, 200},
      {20, -20, "内ﾌﾚ", "内ﾌﾚ", 100, 100},  // fits no kind: the kind of the last run stays
      {20, -20, "外ﾌﾚ", "外ﾌﾚ", 200, 200},  {0, -20, "外ﾌﾚ", "外ﾌﾚ", 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.F1) + " " + std::to_string(c.F2) + " after " + c.before);
    Fure_Kind = c.before;
    Branch_3Mata_Sizes s = First_Pass();
    s.C7 = 700, s.F1 = c.F1, s.F2 = c.F2;
    S_Bend_Arcs(c.F1, 500, s.R5, s.R6, s.Alpha1, s.Alpha2);
    S_Bend_Arcs(c.F2, 500, s.R7, s.R8, s.Alpha3, s.Alpha4);
    const Outs o = Run(s);
    EXPECT_EQ(Fure_Kind, c.kind);
    EXPECT_EQ(o.Ma, c.Ma);
    EXPECT_EQ(o.Mb, c.Mb);
    EXPECT_EQ(o.F3, 750 - c.Ma - 150);
    EXPECT_EQ(o.F4, 750 - c.Mb - 150);
    // The left S bend leaves (300, Ma): a first arc about (300 ∓ R5, Ma), or one line when F1 is 0 of the
    // centre kind.
    const std::string k = c.kind;
    if (k == "芯ﾌﾚ" && c.F1 == 0) {
      EXPECT_TRUE(Has_Line(300, c.Ma, 300, c.Ma + o.F3));
    } else if (c.F1 != 0) {
      EXPECT_NE(Arc(k == "外ﾌﾚ" ? 300 + s.R5 : 300 - s.R5, c.Ma, s.R5), nullptr);
    }
    // The right one leaves (600, Mb) about (600 ± R7, Mb).
    if (k == "芯ﾌﾚ" && c.F2 == 0)
      EXPECT_TRUE(Has_Line(600, c.Mb, 600, c.Mb + o.F4));
    else
      EXPECT_NE(Arc(k == "内ﾌﾚ" ? 600 - s.R7 : 600 + s.R7, c.Mb, s.R7), nullptr);
  }
}

TEST_F(Branch3Mata, FitsTangentsAndPoints) {
  const Branch_3Mata_Geometry g = Branch_3Mata_Compute(First_Pass(), "芯ﾌﾚ");
  EXPECT_EQ(g.Cx, 500);
  EXPECT_EQ(g.Rf2, 200);
  EXPECT_EQ(g.Rm2, 500);
  EXPECT_EQ(g.Ma, 100);
  EXPECT_EQ(g.Mb, 100);
  EXPECT_EQ(g.F3, 500);
  EXPECT_EQ(g.F4, 500);
  struct P {
    const char* name;
    Figure_Point got, want;
  } points[] = {
      {"Li5", g.Li[5], {-200, 200}}, {"Lo5", g.Lo[5], {-200, 600}}, {"Ri5", g.Ri[5], {1100, 200}},
      {"Ro5", g.Ro[5], {1100, 600}}, {"Cl3", g.Cl[3], {250, 600}},  {"Cl4", g.Cl[4], {250, 750}},
      {"Cr3", g.Cr[3], {650, 600}},  {"Cr4", g.Cr[4], {650, 750}},
  };
  for (const P& p : points) {
    SCOPED_TRACE(p.name);
    EXPECT_NEAR(p.got.x, p.want.x, 1e-9);
    EXPECT_NEAR(p.got.y, p.want.y, 1e-9);
  }
  const Branch_3Mata_Geometry a = Branch_3Mata_Compute(Angled(), "芯ﾌﾚ");
  EXPECT_NEAR(a.Rf2, 301.776, 1e-9);
  EXPECT_NEAR(a.Cx, 199.263, 1e-9);
  EXPECT_NEAR(a.Rm2, 481.063, 1e-9);
  EXPECT_NEAR(a.Tl, 124.678, 1e-9);
  EXPECT_NEAR(a.Tr, 124.678, 1e-9);
  EXPECT_NEAR(a.Dr1, 0.322, 1e-9);
  EXPECT_NEAR(a.Ur, 199.262, 1e-9);
  EXPECT_NEAR(a.Er1, 120.712, 1e-9);
  EXPECT_NEAR(a.Er2, 0.001, 1e-9);
  EXPECT_NEAR(a.Ma, 120.712, 1e-9);
  EXPECT_NEAR(a.F4, 479.288, 1e-9);

  // The right leg's fit by the shorter inner straight, at 45. With 100: Rf2 = cut(100 / t) = 241.421 and
  // cut(541.421 / cos 45 - 591.421) = cut(174.2634) = 174.263, to which C3 < C4 adds their difference.
  struct Fit {
    double C3, C4, Rf2, Cx;
  } fits[] = {
      {125, 125, 301.776, 199.263},
      {100, 125, 241.421, 174.263 + 25},
      {125, 100, 241.421, 174.263},
  };
  for (const Fit& f : fits) {
    SCOPED_TRACE(std::to_string(f.C3) + " " + std::to_string(f.C4));
    Branch_3Mata_Sizes s = Angled();
    s.C3 = f.C3, s.C4 = f.C4;
    const Branch_3Mata_Geometry k = Branch_3Mata_Compute(s, "芯ﾌﾚ");
    EXPECT_NEAR(k.Rf2, f.Rf2, 1e-9);
    EXPECT_NEAR(k.Cx, f.Cx, 1e-9);
  }
}

TEST_F(Branch3Mata, EndLinesAreTheirWidthsAndSquareToTheirLegs) {
  for (const bool angled : {false, true}) {
    SCOPED_TRACE(angled ? "45" : "90");
    const Branch_3Mata_Sizes s = angled ? Angled() : First_Pass();
    const Branch_3Mata_Geometry g = Branch_3Mata_Compute(s, "芯ﾌﾚ");
    const double W = angled ? 350 : 400;
    auto check = [&](Figure_Point a, Figure_Point b, Figure_Point u, double width) {
      const double dx = b.x - a.x, dy = b.y - a.y;
      EXPECT_NEAR(std::hypot(dx, dy), width, 0.01);
      EXPECT_NEAR(dx * u.x + dy * u.y, 0, 0.01);
    };
    check(g.Li[5], g.Lo[5], g.u1, W);
    check(g.Ri[5], g.Ro[5], g.u2, W);
    check(g.Cl[4], g.Cr[4], {0, 1}, 400);
  }
}

TEST_F(Branch3Mata, FirstPassOnTheEntryForm) {
  const Branch_3Mata_Sizes s = First_Pass();
  Run(s);
  EXPECT_EQ(Figure_Origin_X, Figure_Base_X + 1500);
  EXPECT_EQ(Figure_Origin_Y, Figure_Base_Y + 100);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 1100);  // Ro5x
  // The legs at 90: inner arcs about (-200, 0) and (1100, 0), outer about (-200, 100) and (1100, 100).
  const vb::CircleOp* li = Arc(-200, 0, 200);
  const vb::CircleOp* ro = Arc(1100, 100, 500);
  ASSERT_NE(li, nullptr);
  ASSERT_NE(ro, nullptr);
  EXPECT_NEAR(*li->end, Deg_Rad(90), 1e-12);
  EXPECT_NEAR(*ro->start, Deg_Rad(90), 1e-12);
  EXPECT_NE(Arc(-200, 100, 500), nullptr);
  EXPECT_NE(Arc(1100, 0, 200), nullptr);
  EXPECT_TRUE(Has_Line(300, 0, 300, -20));
  EXPECT_TRUE(Has_Line(600, 0, 600, -20));
  // The centre leg: lower straights to 100, the S bends ending at Cl3 and Cr3, upper straights to 750.
  EXPECT_TRUE(Has_Line(300, 0, 300, 100));
  EXPECT_TRUE(Has_Line(250, 600, 250, 750));
  EXPECT_TRUE(Has_Line(650, 600, 650, 750));
  EXPECT_TRUE(Has_Line(300, 0, 300, 820));  // guide to Cl4y + 70
  Expect_S_Bend({300 - s.R5, 100}, s.R5, {300, 100}, {250 + s.R6, 600}, s.R6, {250, 600});
  Expect_S_Bend({600 + s.R7, 100}, s.R7, {600, 100}, {650 - s.R8, 600}, s.R8, {650, 600});
  // Dimensions in picture units: W1 × H1 650 below, W4 × H4 700 above end 3, F1 and F2 250 above.
  EXPECT_TRUE(Has_Dim_Line(0, 0, 900, 0, 270, 650));
  EXPECT_TRUE(Has_Dim_Line(600, 0, 900, 0, 270, 200));
  EXPECT_TRUE(Has_Dim_Line(250, 750, 650, 750, 90, 700));
  EXPECT_TRUE(Has_Dim_Line(250, 750, 300, 750, 90, 250));
  // The boxes in their columns and the names on their lines.
  const double w = Input_F->Pic1.Width;
  Expect_Box_At(Sym::Sita1, 100, 7100);
  Expect_Box_At(Sym::Sita2, 100, 6500);
  Expect_Box_At(Sym::C1, 100, 2300);
  Expect_Box_At(Sym::R2, 100, 1100);
  Expect_Box_At(Sym::C3, w - 1100, 2300);
  Expect_Box_At(Sym::R4, w - 1100, 1100);
  Expect_Box_At(Sym::L1, w - 1100, 6000);
  Expect_Box_At(Sym::L2, w - 1100, 5600);
  Expect_Box_At(Sym::L3, w - 1100, 5200);
  for (const char* t : {"左側角度", "右側角度", "C1", "C2", "C3", "C4", "L1", "L2", "L3", "R1", "R2", "R3", "R4"})
    EXPECT_TRUE(Has_Text(t)) << t;
  // Frames at 90: frame 1 above end 2 moved 1.5·o left, frame 3 above end 4, frame 4 above end 3; s 1100
  // gives (o, o4) = (220, 220).
  Expect_Placed(Input_F->F_Tenchi[0], [] { Pic_TenchiFrame(1, -530, 200, -530, 600, 90, 110, "上"); });
  Expect_Placed(Input_F->F_Tenchi[2], [] { Pic_TenchiFrame(3, 1122, 200, 1122, 600, 90, 66, "上"); });
  Expect_Placed(Input_F->F_Tenchi[3], [] { Pic_TenchiFrame(4, 250, 750, 650, 750, 90, 220, "右"); });
  // Labels (100 each up to 1250): end 1 beyond W1, end 2 left of Li5, end 3 right of Cr4, end 4 beside Ri5.
  Expect_Placed(Input_F->L_SetuNum[0], [] { Pic_SetuNum(1, 1000, 0, 270, 100); });
  Expect_Placed(Input_F->L_SetuNum[1], [] { Pic_SetuNum(2, -300, 200, 270, 80); });
  Expect_Placed(Input_F->L_SetuNum[2], [] { Pic_SetuNum(3, 770, 750, 90, 200); });
  Expect_Placed(Input_F->L_SetuNum[3], [] { Pic_SetuNum(4, 1230, 200, 270, 80); });
  Keep("branch_3mata_90_entry");
}

TEST_F(Branch3Mata, AngledLegsOnTheEntryForm) {
  const Branch_3Mata_Sizes s = Angled();
  Run(s);
  const Branch_3Mata_Geometry g = Branch_3Mata_Compute(s, "芯ﾌﾚ");
  // Inner arcs about (-301, 0.322) from 0 to 45 and (1201, 0.322) from 135 to 180.
  const vb::CircleOp* li = Arc(-301, 0.322, 301);
  const vb::CircleOp* ri = Arc(1201, 0.322, 301);
  ASSERT_NE(li, nullptr);
  ASSERT_NE(ri, nullptr);
  EXPECT_NEAR(*li->end, Deg_Rad(45), 1e-12);
  EXPECT_NEAR(*ri->start, Deg_Rad(135), 1e-12);
  EXPECT_TRUE(Line_Of(g.Li[4], g.Li[5]));
  EXPECT_TRUE(Line_Of(g.Ro[4], g.Ro[5]));
  Expect_S_Bend({300 - s.R5, 120.712}, s.R5, {300, 120.712}, {250 + s.R6, 600}, s.R6, {250, 600});
  Expect_S_Bend({600 + s.R7, 120.712}, s.R7, {600, 120.712}, {650 - s.R8, 600}, s.R8, {650, 600});
  // End labels along the legs: end 2 at 270 - 45, end 4 at 360 - 45.
  Expect_Placed(Input_F->L_SetuNum[1], [&] { Pic_SetuNum(2, g.Li[5].x - 100, g.Li[5].y, 225, 100); });
  Expect_Placed(Input_F->L_SetuNum[3], [&] { Pic_SetuNum(4, g.Ri[5].x + 100, g.Ri[5].y, 315, 100); });
  EXPECT_TRUE(Input_F->F_Tenchi[0].Visible);
  EXPECT_TRUE(Input_F->F_Tenchi[2].Visible);
  Keep("branch_3mata_45_entry");
}

TEST_F(Branch3Mata, CornerCodes) {
  struct Case {
    const char* name;
    Branch_3Mata_Sizes s;
    bool frame1, frame3;
  };
  Branch_3Mata_Sizes sharp90 = First_Pass(), chamfer90 = First_Pass(), sharp45 = Angled(), right_sharp = Angled(),
                     chamfer60 = Angled(), square_out = Angled();
  sharp90.R1 = 0, chamfer90.R1 = 1;
  sharp45.R1 = 0;
  right_sharp.R3 = 0;
  chamfer60.R1 = 1, chamfer60.Sita1 = 60;
  square_out.R2 = 0;
  const Case cases[] = {
      {"90 R1 0", sharp90, true, true},   {"90 R1 1", chamfer90, true, true}, {"45 R1 0", sharp45, false, true},
      {"45 R3 0", right_sharp, true, false}, {"60 R1 1", chamfer60, true, true}, {"45 R2 0", square_out, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.s);
    const Branch_3Mata_Geometry g = Branch_3Mata_Compute(c.s, "芯ﾌﾚ");
    EXPECT_EQ(Input_F->F_Tenchi[0].Visible, c.frame1);
    EXPECT_EQ(Input_F->F_Tenchi[2].Visible, c.frame3);
    if (c.s.Sita1 == 90 && c.s.R1 <= 1) {
      // Li3 (0, C1) and Li4 = Li5 = (-C2, C1): a square corner or one chamfer to (-200, 200).
      EXPECT_EQ(g.Li[5].x, -200);
      EXPECT_EQ(g.Li[5].y, 200);
      if (c.s.R1 == 0) {
        EXPECT_TRUE(Has_Line(0, 0, 0, 200));
        EXPECT_TRUE(Has_Line(0, 200, -200, 200));
      } else {
        EXPECT_TRUE(Has_Line(0, 0, -200, 200));
      }
    }
    if (c.s.Sita1 == 60) {
      // The chamfer's points come from the tangent of Rf: cut(301.776 · tan 30) = 174.230.
      EXPECT_NEAR(g.Tl, 174.230, 1e-9);
      EXPECT_TRUE(Line_Of(g.Li[1], g.Li[5]));
      EXPECT_EQ(Arc(-1, g.Dl1, 1), nullptr);
    }
    if (c.s.R2 == 0) {
      // No outer arc: the outer side runs up to C5 and C6 along the leg.
      EXPECT_TRUE(Has_Line(300, 0, 300, 319.974));
      EXPECT_NEAR(g.Lo[5].x, 300 - 199.263 * std::sqrt(0.5), 1e-9);
      EXPECT_TRUE(Line_Of(g.Lo[4], g.Lo[5]));
      EXPECT_EQ(Arc(300 - 481.063, 120.712, 481.063), nullptr);
    }
    Keep(std::string("branch_3mata_") + (c.name[0] == '9' ? "90" : c.name[0] == '6' ? "60" : "45") + "_" +
         (c.s.R2 == 0 ? "r2_0" : c.s.R3 == 0 ? "r3_0" : std::string("r1_") + std::to_string(static_cast<int>(c.s.R1))) +
         "_entry");
  }
}

TEST_F(Branch3Mata, OriginAndSizeBands) {
  struct Origin {
    double W1, dx;
  } origins[] = {{450, 1800}, {451, 1700}, {800, 1700}, {801, 1500}};
  for (const Origin& o : origins) {
    SCOPED_TRACE(o.W1);
    Branch_3Mata_Sizes s = Small(500);
    s.W1 = o.W1, s.S3 = o.W1 - 200;
    Run(s);
    EXPECT_EQ(Figure_Origin_X, Figure_Base_X + o.dx);
  }
  // The centre leg governs the scale: band of the end pairs, frame offsets (o, o4), labels (d1 .. d4).
  struct Band {
    double L1, D, o, o4, d1, d2, d3;
  } bands[] = {
      {550, 60, 100, 100, 80, 60, 60},      {551, 80, 175, 175, 100, 100, 100},  {650, 80, 175, 175, 100, 100, 100},
      {651, 100, 180, 180, 100, 100, 100},  {800, 100, 180, 180, 100, 100, 100}, {801, 100, 220, 220, 100, 100, 100},
      {1200, 100, 220, 220, 100, 100, 100}, {1201, 200, 320, 300, 100, 100, 100}, {1350, 200, 320, 300, 150, 150, 150},
      {1351, 200, 350, 350, 150, 150, 150}, {1501, 200, 400, 400, 180, 180, 180},
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.L1);
    Run(Small(b.L1));
    ASSERT_FLOAT_EQ(Scale_BaseSize, static_cast<float>(b.L1));
    // The W2 pair b.D model mm left of end 2 ((-100, 100)-(-100, 200), direction 180).
    EXPECT_TRUE(Has_Line(-100 - b.D, 100, -100 - b.D, 200));
    Expect_Placed(Input_F->F_Tenchi[0], [&] { Pic_TenchiFrame(1, -100 - 1.5 * b.o, 100, -100 - 1.5 * b.o, 200, 90, 0.5 * b.o, "上"); });
    Expect_Placed(Input_F->F_Tenchi[3], [&] { Pic_TenchiFrame(4, 100, b.L1, 200, b.L1, 90, b.o4, "右"); });
    Expect_Placed(Input_F->L_SetuNum[0], [&] { Pic_SetuNum(1, 300 + b.d1, 0, 270, b.d1); });
    Expect_Placed(Input_F->L_SetuNum[1], [&] { Pic_SetuNum(2, -100 - b.d2, 100, 270, 0.8 * b.d2); });
    Expect_Placed(Input_F->L_SetuNum[2], [&] { Pic_SetuNum(3, 200 + 1.2 * b.d3, b.L1, 90, 2 * b.d3); });
  }
}

TEST_F(Branch3Mata, CentreLegLengthsByKind) {
  // L2 = 0 on the entry form: its name on a zero-length line at (S1 + F1, L1 + 20), 100 picture units
  // to the left.
  Branch_3Mata_Sizes s = First_Pass();
  s.L2 = 0;
  S_Bend_Arcs(-50, 650, s.R5, s.R6, s.Alpha1, s.Alpha2);
  Run(s);
  EXPECT_TRUE(Has_Dim_Line(250, 770, 250, 770, 180, 100));
  EXPECT_TRUE(Box_Shown(Sym::L2));
  EXPECT_TRUE(Box_Shown(Sym::L3));
  // The inner and outer kinds have no L3: no box, no name.
  for (double f : {-50.0, 50.0}) {
    SCOPED_TRACE(f);
    s = First_Pass();
    s.F1 = s.F2 = f;
    S_Bend_Arcs(f, 500, s.R5, s.R6, s.Alpha1, s.Alpha2);
    S_Bend_Arcs(f, 500, s.R7, s.R8, s.Alpha3, s.Alpha4);
    Run(s);
    EXPECT_FALSE(Box_Shown(Sym::L3));
    EXPECT_FALSE(Has_Text("L3"));
    EXPECT_TRUE(Has_Text("L2"));
    Keep(std::string("branch_3mata_") + (f < 0 ? "inner" : "outer") + "_kind_entry");
  }
}

TEST_F(Branch3Mata, PrintedSheet) {
  for (const bool angled : {false, true}) {
    SCOPED_TRACE(angled ? "45" : "90");
    Print_Sheet();
    Print_Setu_Texts[3][1] = "端4";
    Print_Tenchi_Texts = {"天1", "", "天3", "天4"};
    Branch_3Mata_Sizes s = angled ? Angled() : First_Pass();
    Print_Values(s);
    Run(s);
    bool found = false;
    for (const vb::TextOp& t : Texts()) found = found || t.text.find("左角度") != std::string::npos;
    EXPECT_TRUE(found);
    EXPECT_TRUE(Has_Text("右角度"));
    EXPECT_TRUE(Has_Text(angled ? " 45" : " 90"));
    // Lengths as whole numbers: L1 750 on the centre line, L2 150 beside the left side, L3 150 beside
    // the right side (the centre kind).
    EXPECT_TRUE(Has_Text("750"));
    EXPECT_TRUE(Has_Text("150"));
    if (angled) {
      EXPECT_TRUE(Has_Text("125"));  // C1 .. C4 on their lines
    } else {
      // At 90 the C1 dimension stands upright at x = Li5x, the C2 dimension 450 below the base.
      EXPECT_TRUE(Has_Dim_Line(0, 0, -180, 0, 270, 450));
    }
    for (const char* t : {"端1", "端2", "端3", "端4", "天1", "天3", "天4"}) EXPECT_TRUE(Has_Text(t)) << t;
    for (const char* t : {"C1", "L1", "R1", "左側角度"}) EXPECT_FALSE(Has_Text(t)) << t;
    Keep(std::string("branch_3mata_") + (angled ? "45" : "90") + "_print");
  }
  // No L2 or L3 text when they are 0, and no dimension for a box whose value is 0.
  Print_Sheet();
  Branch_3Mata_Sizes s = First_Pass();
  s.L2 = 0, s.L3 = 0;
  Print_Values(s);
  Run(s);
  EXPECT_FALSE(Has_Text("150"));
  EXPECT_FALSE(Has_Text("0"));
}

TEST_F(Branch3Mata, TopAndBottomOffsetsOfEachPieceFromItsFrame) {
  // Piece 1 (left) from frame 1, piece 2 (right) from frame 3, piece 3 (centre) from frame 4, each
  // against H1 300. H2 250 takes the default 地平 (bottoms level: the top 50 lower); H3 250 set to 天平
  // (tops level: the bottom 50 higher); H4 200 set to 上下芯 (centred: 50 off each side).
  Input_F->CBox_Tenchi[2].Text = "天平";
  Input_F->CBox_Tenchi[3].Text = "上下芯";
  Branch_3Mata_Sizes s = First_Pass();
  s.H2 = 250, s.H3 = 250, s.H4 = 200;
  Run(s);
  EXPECT_EQ(Tenchi_Names[0], "地平");
  const double top[3] = {-50, 0, -50}, bottom[3] = {0, 50, 50};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(Tenchi_Top[static_cast<std::size_t>(i)], top[i]);
    EXPECT_EQ(Tenchi_Bottom[static_cast<std::size_t>(i)], bottom[i]);
  }
}

TEST_F(Branch3Mata, ListsAndSheetArea) {
  Setu_Names = {"FG", "共板", "KDFG", "内FG"};
  Size_Entered = -1;
  Run(First_Pass());
  // Left and right at 90: (200 + 200 + 200 + 150) · 1300 each; centre (750 - 100 - 150) · 1300 + 1200 ·
  // 100 + 1400 · 150: 2,930,000 mm².
  EXPECT_EQ(std::string(Input_F->LB_Heibei.Caption), "2.93");
  EXPECT_NEAR(Item_Area, 2.93, 1e-6);
  // Each leg by its own coefficient.
  Heibei_Keisu = {1, 2, 0.5f};
  Run(First_Pass());
  EXPECT_NEAR(Item_Area, 0.975 + 2 * 0.975 + 0.5 * 0.98, 1e-6);
  EXPECT_EQ(MaxSize_List[0], 400);
  EXPECT_EQ(MaxSize_List[1], 400);
  EXPECT_EQ(MaxSize_List[2], 400);
  EXPECT_EQ(Accessory_Pos, 3);
  Branch_3Mata_Sizes s = First_Pass();
  s.W2 = 410, s.W3 = 420, s.W4 = 430, s.S1 = 405;
  Run(s);
  EXPECT_EQ(Leg_MaxSize[1], 410);
  EXPECT_EQ(Leg_MaxSize[2], 430);  // end 3 is the centre leg's
  EXPECT_EQ(Leg_MaxSize[3], 420);
  EXPECT_EQ(MaxSize_List[0], 410);
  EXPECT_EQ(MaxSize_List[2], 430);
  // The angled rule for legs between 89 and 90 (they used to get none), and the kinds of the centre leg.
  Branch_3Mata_Sizes near = First_Pass();
  near.Sita1 = 89.5;
  const Branch_3Mata_Geometry gn = Branch_3Mata_Compute(near, "芯ﾌﾚ");
  EXPECT_GT(Branch_3Mata_Left_Area(near, gn, 0), 0.5);
  const Branch_3Mata_Geometry g = Branch_3Mata_Compute(First_Pass(), "芯ﾌﾚ");
  // Inner and outer kinds add half the larger offset: 25 · 1300.
  EXPECT_NEAR(Branch_3Mata_Centre_Area(First_Pass(), g, "内ﾌﾚ", 0) - Branch_3Mata_Centre_Area(First_Pass(), g, "芯ﾌﾚ", 0),
              0.0325, 1e-6);
  EXPECT_NEAR(Branch_3Mata_Centre_Area(First_Pass(), g, "?", 0), 0.33, 1e-6);  // only the straights
  // A top/bottom value of 40 on frame 4 adds 20 · 1300.
  EXPECT_NEAR(Branch_3Mata_Centre_Area(First_Pass(), g, "芯ﾌﾚ", 40), 0.98 + 0.026, 1e-6);
}

}  // namespace y3_test
}  // namespace mrx6
