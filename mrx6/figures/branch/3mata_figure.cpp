/*
 * Computes and draws a fitting whose lower end, W1 wide, splits into a left leg bending by Sita1,
 * a right leg bending by Sita2 and a centre leg whose sides can shift sideways on their way up to
 * L1. Branch_3Mata_Compute turns the sizes into tangent lengths and corner points, which the
 * drawing helpers and area functions then share. Y3_Work_Out has to run before the drawing,
 * because it settles the offset kind, the scale, the origin and the 天地 values. Results also go
 * into shared state: the size lists, the accessory list and the item's area.
 */
#include "mrx6/figures/branch/3mata_figure.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/frame.h"
#include "mrx6/figures/branch/s_figure.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Lengths worked from tangents are cut (not rounded) to three decimals, as the check cuts them.
double Y3_Cut3(double x) { return Round_Down(x, -3); }
// What is left of a straight once the tangent length is taken off it; nothing when the tangent is as long.
double Y3_Rest(double straight, double tangent) { return tangent < straight ? straight - tangent : 0; }

}  // namespace

// The origin is the left end of W1, with x to the right and y up the fitting. Angles measure the
// turn away from straight up, so a leg at 90 lies level. The branches cover angles up to 90; above
// that the bend lengths keep the values the geometry starts with.
Branch_3Mata_Geometry Branch_3Mata_Compute(const Branch_3Mata_Sizes& s, const std::string& kind) {
  Branch_3Mata_Geometry g;
  const double t1 = s.Sita1, t2 = s.Sita2;
  // The right leg's fit from the shorter of its inner straights, and its outer second straight.
  const double c = s.C3 > s.C4 ? s.C4 : s.C3;
  if (t2 == 90) {
    g.Rf2 = c;
    g.Cx = s.S3 + s.C4;
    g.Rm2 = Min_Of(s.S3, s.W3) + c;
  } else if (t2 < 90) {
    // Example with C3 = C4 = 100 and t2 = 60: Rf2 = 100 / tan 30 = 173.205. With S3 = W3 = 200, Cx
    // = (373.205 / cos 60 - 373.205) × tan 30 = 215.47.
    g.Rf2 = Y3_Cut3(Div_Tan(c, t2 / 2));
    g.Cx = Y3_Cut3(Mul_Tan(Div_Cos(g.Rf2 + s.S3, t2) - (g.Rf2 + s.W3), 90 - t2));
    // Rf2 was fitted to the shorter straight, so when that is C3 the surplus of C4 is added to the
    // outer straight: C3 = 100 and C4 = 150 add 50.
    if (s.C3 <= s.C4) g.Cx += s.C4 - s.C3;
    g.Rm2 = Y3_Cut3(Div_Tan(Min_Of(s.C7, g.Cx), t2 / 2));
  }

  // Tl and Ul are the lengths the inner and outer bends take off the straights on both sides of
  // the corner. At 90 the tangent of half the angle is 1, so they equal the radii; R1 = 100 at 60
  // gives 57.735. An R1 of 0 or 1 is no real radius, so below 90 the fit radius Rf stands in for
  // it.
  if (t1 == 90) {
    g.Tl = s.R1;
    g.Ul = s.R2;
  } else if (t1 < 90) {
    g.Tl = Y3_Cut3(Mul_Tan(s.R1 > 1 ? s.R1 : s.Rf, t1 / 2));
    g.Ul = s.R2 > 0 ? Y3_Cut3(Mul_Tan(s.R2, t1 / 2)) : 0;
  }
  if (t2 == 90) {
    g.Tr = s.R3;
    g.Ur = s.R4;
  } else if (t2 < 90) {
    // This reads g.Rf2, so the right leg's fit has to be worked out first; the left leg gets its
    // fit radius with the sizes, in s.Rf.
    g.Tr = Y3_Cut3(Mul_Tan(s.R3 > 1 ? s.R3 : g.Rf2, t2 / 2));
    g.Ur = s.R4 > 0 ? Y3_Cut3(Mul_Tan(s.R4, t2 / 2)) : 0;
  }
  const bool square_left = s.R1 == 0 || s.R1 == 1, square_right = s.R3 == 0 || s.R3 == 1;
  g.Dl1 = Y3_Rest(s.C1, g.Tl);
  g.Dl2 = Y3_Rest(s.C2, g.Tl);
  // At 90 a corner without a radius is placed straight from C1 and C2, with Li[3] at (0, C1) and
  // Li[4] at (-C2, C1). The rests must be 0 then, or Li[5] would land farther left than C2.
  if (t1 == 90 && square_left) g.Dl1 = g.Dl2 = 0;
  g.El1 = Y3_Rest(s.C5, g.Ul);
  g.El2 = Y3_Rest(s.C6, g.Ul);
  g.Dr1 = Y3_Rest(s.C3, g.Tr);
  g.Dr2 = Y3_Rest(s.C4, g.Tr);
  if (t2 == 90 && square_right) g.Dr1 = g.Dr2 = 0;
  g.Er1 = Y3_Rest(s.C7, g.Ur);
  g.Er2 = Y3_Rest(g.Cx, g.Ur);

  // The centre leg's sides start their S bends where the outer side of the leg they follow turns.
  g.Ma = s.Ma, g.Mb = s.Mb;
  if (kind == "芯ﾌﾚ") {
    g.Ma = g.El1, g.Mb = g.Er1;
  } else if (kind == "内ﾌﾚ") {
    g.Ma = g.Mb = g.El1;
  } else if (kind == "外ﾌﾚ") {
    g.Ma = g.Mb = g.Er1;
  }
  // The heights of the two S bends are what L1 has left after the lower and upper straights: L1 =
  // 1000, Ma = 200 and L2 = 100 leave 700.
  g.F3 = s.L1 - g.Ma - s.L2;
  g.F4 = s.L1 - g.Mb - s.L3;
  // Unit vectors along the legs after the bend. At 30 degrees u1 is (-0.5, 0.866), and u2 is its
  // mirror image to the right.
  g.u1 = {-Mul_Sin(1.0, t1), Mul_Cos(1.0, t1)};
  g.u2 = {Mul_Sin(1.0, t2), Mul_Cos(1.0, t2)};

  // The point arrays count from 1. On a leg's side, 1 is the lower end, 2 the start of the bend, 3
  // the corner where the tangents meet, 4 the end of the bend and 5 the leg's far end. Li and Ri
  // lie on the inside of the bend, Lo and Ro on the outside.
  Figure_Point *Li = g.Li, *Lo = g.Lo, *Ri = g.Ri, *Ro = g.Ro;
  Li[1] = {0, 0};
  Li[2] = {0, g.Dl1};
  if (t1 < 90) {
    Li[3] = {0, g.Dl1 + g.Tl};
    Li[4] = Plus(Li[3], g.Tl, g.u1);
    Li[5] = Plus(Li[4], g.Dl2, g.u1);
  } else {
    Li[3] = s.R1 > 1 ? Figure_Point{0, g.Dl1 + s.R1} : Figure_Point{0, s.C1};
    Li[4] = s.R1 > 1 ? Figure_Point{-s.R1, g.Dl1 + s.R1} : Figure_Point{-s.C2, s.C1};
    Li[5] = {Li[4].x - g.Dl2, Li[4].y};
  }
  Lo[1] = {s.S1, 0};
  Lo[2] = {s.S1, g.El1};
  Lo[3] = {s.S1, g.El1 + g.Ul};
  if (t1 < 90) {
    Lo[4] = Plus(Lo[3], g.Ul, g.u1);
    Lo[5] = Plus(Lo[4], g.El2, g.u1);
  } else {
    Lo[4] = {s.S1 - s.R2, g.El1 + s.R2};
    Lo[5] = {Lo[4].x - g.El2, Lo[4].y};
  }
  Ri[1] = {s.W1, 0};
  Ri[2] = {s.W1, g.Dr1};
  if (t2 < 90) {
    Ri[3] = {s.W1, g.Dr1 + g.Tr};
    Ri[4] = Plus(Ri[3], g.Tr, g.u2);
    Ri[5] = Plus(Ri[4], g.Dr2, g.u2);
  } else {
    Ri[3] = s.R3 > 1 ? Figure_Point{s.W1, g.Dr1 + s.R3} : Figure_Point{s.W1, s.C3};
    Ri[4] = s.R3 > 1 ? Figure_Point{s.W1 + s.R3, g.Dr1 + s.R3} : Figure_Point{s.W1 + s.C4, s.C3};
    Ri[5] = {Ri[4].x + g.Dr2, Ri[4].y};
  }
  const double xr = s.S1 + s.S2;
  Ro[1] = {xr, 0};
  Ro[2] = {xr, g.Er1};
  Ro[3] = {xr, g.Er1 + g.Ur};
  if (t2 < 90) {
    Ro[4] = Plus(Ro[3], g.Ur, g.u2);
    Ro[5] = Plus(Ro[4], g.Er2, g.u2);
  } else {
    Ro[4] = {xr + s.R4, g.Er1 + s.R4};
    Ro[5] = {Ro[4].x + g.Er2, Ro[4].y};
  }
  g.Cl[1] = {s.S1, 0};
  g.Cl[2] = {s.S1, g.Ma};
  // F1 and F2 shift the upper part sideways with their sign, negative to the left. The heights add
  // up to Ma + (L1 - Ma - L2) + L2, so both tops stand at y = L1 whatever the S bends take.
  g.Cl[3] = {s.S1 + s.F1, g.Ma + g.F3};
  g.Cl[4] = {s.S1 + s.F1, g.Ma + g.F3 + s.L2};
  g.Cr[1] = {xr, 0};
  g.Cr[2] = {xr, g.Mb};
  g.Cr[3] = {xr + s.F2, g.Mb + g.F4};
  g.Cr[4] = {xr + s.F2, g.Mb + g.F4 + s.L3};
  return g;
}

namespace {

// The area of a bent leg: straight at 90, else its straights and the bend between them. Every angle
// below 90 takes the angled rule, whose terms stay defined right up to 90.
double Y3_Bent_Leg_Area(double S, double W, double H1, double H, double Ca, double Cb, double angle, double Rfit,
                        double D1, double D2, double t) {
  // P is the mean of the two end perimeters Ps and Pe. At 90 it is multiplied by the length along
  // the centre line: S = W = H1 = H = 200, Ca = Cb = 100 and t = 0 give 400 × 800 / 1000000 =
  // 0.32.
  const double P = S + W + H1 + H, Ps = 2 * (S + H1), Pe = 2 * (W + H);
  if (angle == 90) return static_cast<float>((Ca + Cb + W / 2 + S / 2 + t / 2) * P / 1000000);
  if (angle > 90) return 0;
  // g1 and g2 are the tangent lengths of the centre line on the two sides of the bend. With S = W
  // = 200, Rfit = 100 and angle 60 both are (200 / cos 60 - 200) × tan 30 = 115.47.
  const double g1 = Mul_Tan(Div_Cos(W / 2 + Rfit, angle) - (S / 2 + Rfit), 90 - angle);
  const double g2 = Mul_Tan(Div_Cos(S / 2 + Rfit, angle) - (W / 2 + Rfit), 90 - angle);
  // The sum is brought to single precision at each step, so regrouping the terms can change the
  // last digits.
  float a = static_cast<float>(Ps * D1 / 1000000);
  a = static_cast<float>(a + (g1 + g2 + t / 2) * P / 1000000);
  a = static_cast<float>(a + Pe * D2 / 1000000);
  return a;
}

}  // namespace

double Branch_3Mata_Left_Area(const Branch_3Mata_Sizes& s, const Branch_3Mata_Geometry& g, double t) {
  return Y3_Bent_Leg_Area(s.S1, s.W2, s.H1, s.H2, s.C1, s.C2, s.Sita1, s.Rf, g.Dl1, g.Dl2, t);
}

double Branch_3Mata_Right_Area(const Branch_3Mata_Sizes& s, const Branch_3Mata_Geometry& g, double t) {
  return Y3_Bent_Leg_Area(s.S3, s.W3, s.H1, s.H3, s.C3, s.C4, s.Sita2, g.Rf2, g.Dr1, g.Dr2, t);
}

double Branch_3Mata_Centre_Area(const Branch_3Mata_Sizes& s, const Branch_3Mata_Geometry& g, const std::string& kind,
                                double t) {
  // Where the two sides differ, the longer lower straight M and the longer upper straight L count.
  // For 芯ﾌﾚ with L1 = 1000, M = 200, L = 100, t = 0 and sections of 200 × 200, the part between
  // gives 700 × 800 / 1000000 = 0.56 and the straights 0.16 and 0.08, together 0.8.
  const double Pm = s.S2 + s.W4 + s.H1 + s.H4, M = Max_Of(g.Ma, g.Mb), L = Max_Of(s.L2, s.L3);
  float a = 0;
  if (kind == "芯ﾌﾚ")
    a = static_cast<float>((s.L1 - M - L + t / 2) * Pm / 1000000);
  else if (kind == "内ﾌﾚ" || kind == "外ﾌﾚ")
    a = static_cast<float>((s.L1 - M - L + Max_Of(std::fabs(s.F1), std::fabs(s.F2)) / 2 + t / 2) * Pm / 1000000);
  a = static_cast<float>(a + 2 * (s.S2 + s.H1) * M / 1000000);
  a = static_cast<float>(a + 2 * (s.W4 + s.H4) * L / 1000000);
  return a;
}

namespace {

// Parameters 1-42 in order; 43-47 have no slot. Cx goes to slot 25.
constexpr std::array<int16_t, 42> Y3_Slots = {28, 29, 30, 0,  1,  2,  3,  4,  5,  6,  7,  12, 13, 14,
                                              8,  9,  10, 11, 38, 39, 16, 17, 18, 19, 20, 21, 22, 23,
                                              31, 32, 33, 34, 35, 36, 37, 25, 45, 46, 47, 48, 49, 50};
constexpr Branch_Band_Row Y3_End_Bands[] = {
    {550, 60, 20},
    {650, 80, 30},
    {1200, 100, 30},
    {0, 200, 50},
};
// d1 to d4 are the distances at which the numbers of ends 1 to 4 stand from the outline.
struct Y3_Label_Row {
  double up_to, d1, d2, d3, d4;
};
constexpr Y3_Label_Row Y3_Label_Bands[] = {
    {300, 80, 50, 50, 50}, {550, 80, 60, 60, 50}, {1250, 100, 100, 100, 100},
    {1500, 150, 150, 150, 150}, {0, 180, 180, 180, 180},
};
struct Y3_Frame_Row {
  double up_to, o, o4;
};
constexpr Y3_Frame_Row Y3_Frame_Bands[] = {{550, 100, 100},  {650, 175, 175},  {800, 180, 180}, {1200, 220, 220},
                                           {1350, 320, 300}, {1500, 350, 350}, {0, 400, 400}};

template <class Row, std::size_t N>
const Row& Y3_Band(const Row (&rows)[N], float s) {
  // The first row that fits wins, so the rows must rise in up_to and the 0 row must stand last. A
  // scale of 600 in Y3_Frame_Bands passes the 550 row and takes the 650 row, 175.
  for (const Row& row : rows)
    if (row.up_to == 0 || s <= row.up_to) return row;
  return rows[N - 1];
}

bool Y3_Sheet() { return Print_Mode == vb::Text_True; }
void Y3_Line(Figure_Point p, Figure_Point q, int16_t pen = 2) { Pic_Line(p.x, p.y, q.x, q.y, pen); }
// A box or pair with its distances in picture units, by target: printed sheet first, entry form second.
void Y3_Fix(int sym, int16_t layout, Figure_Point p, Figure_Point q, int16_t sign, double a, double sheet_o,
            double form_o, double sheet_t, double form_t) {
  const bool sheet = Y3_Sheet();
  Pic_DimPairFix(Size_Box(sym), layout, p.x, p.y, q.x, q.y, sign, a, sheet ? sheet_o : form_o, sheet ? sheet_t : form_t);
}
void Y3_Scaled(int sym, int16_t layout, Figure_Point p, Figure_Point q, int16_t sign, double a, Branch_Bands b) {
  Pic_DimPair(Size_Box(sym), layout, p.x, p.y, q.x, q.y, sign, a, b.D, b.T);
}
void Y3_Text_Line(Figure_Point p, Figure_Point q, double a, double o, double t, const std::string& text) {
  Pic_DimTextFix(p.x, p.y, q.x, q.y, a, o, t, text);
}
// A length as the printed sheet writes it: its whole part, no leading blank.
std::string Y3_Whole(double x) { return vb::CStr(vb::Int(x)); }

// Holds references, so the sizes, the geometry and the kind must outlive it.
struct Y3_Run {
  const Branch_3Mata_Sizes& s;
  const Branch_3Mata_Geometry& g;
  const std::string& kind;
};

void Y3_Dimensions(const Y3_Run& r, Branch_Bands band) {
  const Branch_3Mata_Sizes& s = r.s;
  const Branch_3Mata_Geometry& g = r.g;
  // W1 is set farther out than S1, S2 and S3, 450 against 150 on the sheet and 650 against 200 on
  // the form, so the total and its shares stand in separate rows.
  Y3_Fix(Sym::W1, Dim_Pair, g.Li[1], {s.W1, 0}, 0, 270, 450, 650, -100, -100);
  Y3_Fix(Sym::S1, Dim_One, g.Li[1], g.Lo[1], No_Sign, 270, 150, 200, -100, -100);
  Y3_Fix(Sym::S2, Dim_One, g.Cl[1], {s.S1 + s.S2, 0}, No_Sign, 270, 150, 200, -100, -100);
  Y3_Fix(Sym::S3, Dim_One, g.Ro[1], {s.S1 + s.S2 + s.S3, 0}, No_Sign, 270, 150, 200, -100, -100);
  Y3_Scaled(Sym::W2, Dim_Pair, g.Li[5], g.Lo[5], 1, s.Sita1 + 90, band);
  Y3_Scaled(Sym::W3, Dim_Pair, g.Ri[5], g.Ro[5], 2, 90 - s.Sita2, band);
  Y3_Fix(Sym::W4, Dim_Pair, g.Cl[4], g.Cr[4], 3, 90, 450, 700, 100, -150);
  // The offsets are measured at the top from where the sides would stand without them, x = S1 and
  // x = S1 + S2. Y3_Outline draws guide lines at those two places.
  Y3_Fix(Sym::F1, Dim_One, g.Cl[4], {s.S1, g.Cl[4].y}, No_Sign, 90, 150, 250, -100, -100);
  Y3_Fix(Sym::F2, Dim_One, g.Cr[4], {s.S1 + s.S2, g.Cr[4].y}, No_Sign, 90, 150, 250, -100, -100);
}

// The lines that carry the inner straights and the centre leg's lengths: values on the printed sheet,
// names on the entry form.
struct Y3_Straight_Lines {
  Figure_Point c1a, c1b, c2a, c2b, c3a, c3b, c4a, c4b, l1a, l1b;
};
Y3_Straight_Lines Y3_Lines_Of(const Y3_Run& r) {
  const Branch_3Mata_Sizes& s = r.s;
  const Branch_3Mata_Geometry& g = r.g;
  const double xm = s.S1 + s.S2 / 2;
  // The list fills the fields in their declared order, c1a to l1b. The lines of C1 to C4 meet at
  // the corner points Li[3] and Ri[3] and reach 20 past the leg ends.
  return {{0, -20},      g.Li[3], g.Li[3], Plus(g.Li[5], 20, g.u1), {s.W1, -20}, g.Ri[3],
          g.Ri[3],       Plus(g.Ri[5], 20, g.u2), {xm, -20},        {xm, g.Cr[4].y + 20}};
}

void Y3_Sheet_Values(const Y3_Run& r, Branch_Bands band) {
  const Branch_3Mata_Sizes& s = r.s;
  const Branch_3Mata_Geometry& g = r.g;
  const double w = Print_F->Pic1.Width;
  Pic_TextXY(std::string("左角度") + "\r" + vb::Str(Round_Off(s.Sita1, -1)), 0, 0);
  Pic_TextXY("右角度", w - 670, 0);
  Pic_TextXY(vb::Str(Round_Off(s.Sita2, -1)), w - 540, 200);
  const Y3_Straight_Lines l = Y3_Lines_Of(r);
  // Below 90, C1 and C2 are written along the two directions of the leg. At 90 the second straight
  // lies level, so both become ordinary dimensions clear of the leg.
  if (s.Sita1 < 90) {
    Y3_Text_Line(l.c1a, l.c1b, 0, 0, 150, Y3_Whole(s.C1));
    Y3_Text_Line(l.c2a, l.c2b, s.Sita1, 0, 50, Y3_Whole(s.C2));
  } else {
    Y3_Scaled(Sym::C1, Dim_One, {g.Li[5].x, -20}, g.Li[5], No_Sign, 180, band);
    Y3_Fix(Sym::C2, Dim_One, g.Li[1], {g.Li[5].x + 20, 0}, No_Sign, 270, 450, 450, -100, -100);
  }
  if (s.Sita2 < 90) {
    Y3_Text_Line(l.c3a, l.c3b, 0, 0, -150, Y3_Whole(s.C3));
    Y3_Text_Line(l.c4a, l.c4b, s.Sita2, 0, 0, Y3_Whole(s.C4));
  } else {
    Y3_Scaled(Sym::C3, Dim_One, g.Ri[5], {g.Ri[5].x, -20}, No_Sign, 0, band);
    Y3_Fix(Sym::C4, Dim_One, g.Ri[1], {g.Ri[5].x + 20, 0}, No_Sign, 270, 450, 450, -100, -100);
  }
  Y3_Text_Line(l.l1a, l.l1b, 0, 0, 0, Y3_Whole(s.L1));
  if (s.L2 > 0) Y3_Text_Line(g.Cl[3], {g.Cl[4].x, g.Cl[4].y + 20}, 180, 100, 200, Y3_Whole(s.L2));
  if (r.kind == "芯ﾌﾚ" && s.L3 > 0) Y3_Text_Line(g.Cr[3], {g.Cr[4].x, g.Cr[4].y + 20}, 0, 100, 200, Y3_Whole(s.L3));
}

void Y3_Form_Values(const Y3_Run& r) {
  const Branch_3Mata_Sizes& s = r.s;
  const Branch_3Mata_Geometry& g = r.g;
  const double w = Input_F->Pic1.Width, X = w - 1100;
  const bool centre_kind = r.kind == "芯ﾌﾚ";
  Pic_TextAbs(200, 7300, Cap_LAngle);
  Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, 7100);
  Pic_TextAbs(200, 6700, Cap_RAngle);
  Pic_SizeBoxAbs(Size_Box(Sym::Sita2), 100, 6500);
  const int left_boxes[] = {Sym::C1, Sym::C2, Sym::R1, Sym::R2}, right_boxes[] = {Sym::C3, Sym::C4, Sym::R3, Sym::R4};
  for (int k = 0; k < 4; ++k) {
    // The boxes stand in fixed columns at the picture's sides, at 2300, 1900, 1500 and 1100; the
    // names written on the sketch tell which line a box belongs to.
    Pic_SizeBoxAbs(Size_Box(left_boxes[k]), 100, 2300 - 400.0 * k);
    Pic_SizeBoxAbs(Size_Box(right_boxes[k]), X, 2300 - 400.0 * k);
  }
  Pic_SizeBoxAbs(Size_Box(Sym::L1), X, 6000);
  Pic_SizeBoxAbs(Size_Box(Sym::L2), X, 5600);
  if (centre_kind) Pic_SizeBoxAbs(Size_Box(Sym::L3), X, 5200);

  const Y3_Straight_Lines l = Y3_Lines_Of(r);
  Y3_Text_Line(l.c1a, l.c1b, 0, 0, 150, "C1");
  Y3_Text_Line(l.c2a, l.c2b, s.Sita1, 0, 50, "C2");
  Y3_Text_Line(l.c3a, l.c3b, 0, 0, -150, "C3");
  Y3_Text_Line(l.c4a, l.c4b, s.Sita2, 0, 0, "C4");
  Y3_Text_Line(l.l1a, l.l1b, 0, 0, 0, "L1");
  const Figure_Point top_l{g.Cl[4].x, g.Cl[4].y + 20}, top_r{g.Cr[4].x, g.Cr[4].y + 20};
  // With L2 at 0, Cl[3] and Cl[4] coincide. Raising the start to the height of the end keeps the
  // overhang of 20 from showing as a length.
  Y3_Text_Line(s.L2 > 0 ? g.Cl[3] : Figure_Point{g.Cl[3].x, top_l.y}, top_l, 180, 100, 200, "L2");
  if (centre_kind) Y3_Text_Line(s.L3 > 0 ? g.Cr[3] : Figure_Point{g.Cr[3].x, top_r.y}, top_r, 0, 100, 200, "L3");

  // The radius names beside their arcs, moved clear of the lines at the steeper and flatter angles.
  auto inner = [](double R, double angle, Figure_Point p1, Figure_Point p5, Figure_Point p3, Figure_Point p4,
                  double out, const char* name) {
    const Figure_Point m = Mid(p1, p5);
    // m is the midpoint between the leg's two ends. A real radius has its name there from 80
    // degrees up, and below that at the corner of p4.x and p3.y. An R of 0 or 1 has no arc, so its
    // name stands 30 outward from m.
    if (R > 1 && angle >= 80)
      Pic_TextCenter(m.x, m.y, name);
    else if (R > 1)
      Pic_TextCenter(p4.x, p3.y, name);
    else
      Pic_TextCenter(m.x + out * 30, m.y, name);
  };
  auto outer = [](double angle, Figure_Point i2, Figure_Point o2, Figure_Point i4, Figure_Point o4, double out,
                  const char* name) {
    // Above 60 the name sits inside the bend, half way across the leg. From 60 down it goes below
    // o4, moved 50 towards the fitting's middle while the angle is over 40.
    if (angle > 60)
      Pic_TextCenter((i2.x + o2.x) / 2, (i4.y + o4.y) / 2, name);
    else if (angle > 40)
      Pic_TextCenter(o4.x - out * 50, o4.y - 90, name);
    else
      Pic_TextCenter(o4.x, o4.y - 80, name);
  };
  inner(s.R1, s.Sita1, g.Li[1], g.Li[5], g.Li[3], g.Li[4], -1, "R1");
  outer(s.Sita1, g.Li[2], g.Lo[2], g.Li[4], g.Lo[4], -1, "R2");
  inner(s.R3, s.Sita2, g.Ri[1], g.Ri[5], g.Ri[3], g.Ri[4], 1, "R3");
  outer(s.Sita2, g.Ri[2], g.Ro[2], g.Ri[4], g.Ro[4], 1, "R4");
}

void Y3_Outline(const Y3_Run& r) {
  const Branch_3Mata_Sizes& s = r.s;
  const Branch_3Mata_Geometry& g = r.g;
  const Figure_Point *Li = g.Li, *Lo = g.Lo, *Ri = g.Ri, *Ro = g.Ro, *Cl = g.Cl, *Cr = g.Cr;
  // One bent leg: `way` -1 turns left (arcs about centres to the left, 0° to θ), +1 turns right.
  auto leg = [](const Figure_Point* in, const Figure_Point* out, double Rin, double Rout, double angle, double way,
                double mark_x) {
    // The arc's centre lies level with point 2, one radius to the side the leg turns to. At 60
    // degrees the left arc runs from 0 to 60 and the right one from 120 to 180.
    const double a0 = way < 0 ? 0 : 180 - angle, a1 = way < 0 ? angle : 180;
    // Rin picks the corner: 1 replaces the whole inner side by one straight line from point 1 to
    // point 5, 0 gives a sharp corner through point 3, and a larger value gives an arc.
    if (Rin != 1) {
      Y3_Line(in[1], in[2]);
      Y3_Line(in[4], in[5]);
    }
    if (Rin > 0 && Rin != 1) Pic_Circle(in[2].x + way * Rin, in[2].y, Rin, a0, a1, 1, 2);
    if (Rin == 1) Y3_Line(in[1], in[5]);
    if (Rin == 0) {
      Y3_Line(in[2], in[3]);
      Y3_Line(in[3], in[4]);
    }
    Y3_Line(out[1], out[2]);
    Y3_Line(out[4], out[5]);
    // With Rout at 0 the outer tangent length is 0 too, so points 2, 3 and 4 coincide and the
    // straights meet without an arc.
    if (Rout > 0) Pic_Circle(out[2].x + way * Rout, out[2].y, Rout, a0, a1, 1, 2);
    Y3_Line(out[1], {mark_x, -20});
  };
  leg(Li, Lo, s.R1, s.R2, s.Sita1, -1, s.S1);
  leg(Ri, Ro, s.R3, s.R4, s.Sita2, 1, s.S1 + s.S2);

  Y3_Line(Cl[1], Cl[2]);
  Y3_Line(Cr[1], Cr[2]);
  Y3_Line(Cl[3], Cl[4]);
  Y3_Line(Cr[3], Cr[4]);
  Y3_Line(Cl[1], {s.S1, Cl[4].y + 70}, 26);
  Y3_Line(Cr[1], {s.S1 + s.S2, Cr[4].y + 70}, 26);

  // The S bends of the centre leg's sides: a first arc leaving the lower straight, a second arc
  // reaching the upper one. Towards -x the first centre lies left of the start; towards +x right.
  auto towards_minus = [](Figure_Point a, Figure_Point e, double Ra, double Rb, double a1, double a2) {
    Pic_Circle(a.x - Ra, a.y, Ra, 0, a1, 1, 2);
    Pic_Circle(e.x + Rb, e.y, Rb, 180.1, 180 + a2, 1, 2);
  };
  auto towards_plus = [](Figure_Point a, Figure_Point e, double Ra, double Rb, double a1, double a2, double end1,
                         double start2) {
    Pic_Circle(a.x + Ra, a.y, Ra, 180 - a1, end1, 1, 2);
    Pic_Circle(e.x - Rb, e.y, Rb, start2 - a2, 359.9, 1, 2);
  };
  // For 芯ﾌﾚ the left side leans towards -x and the right towards +x, and an offset of 0 makes that
  // side a plain line. The radii and angles are drawn as given, so they must already fit the
  // offsets and bend heights for the two arcs of a side to meet.
  if (r.kind == "芯ﾌﾚ") {
    if (s.F1 != 0)
      towards_minus(Cl[2], Cl[3], s.R5, s.R6, s.Alpha1, s.Alpha2);
    else
      Y3_Line(Cl[2], Cl[3]);
    if (s.F2 != 0)
      towards_plus(Cr[2], Cr[3], s.R7, s.R8, s.Alpha3, s.Alpha4, 180, 359.9);
    else
      Y3_Line(Cr[2], Cr[3]);
  } else if (r.kind == "内ﾌﾚ") {
    towards_minus(Cl[2], Cl[3], s.R5, s.R6, s.Alpha1, s.Alpha2);
    towards_minus(Cr[2], Cr[3], s.R7, s.R8, s.Alpha3, s.Alpha4);
  } else if (r.kind == "外ﾌﾚ") {
    towards_plus(Cl[2], Cl[3], s.R5, s.R6, s.Alpha1, s.Alpha2, 180.1, 360);
    towards_plus(Cr[2], Cr[3], s.R7, s.R8, s.Alpha3, s.Alpha4, 180.1, 360);
  }
}

void Y3_Labels(const Y3_Run& r) {
  const Branch_3Mata_Sizes& s = r.s;
  const Branch_3Mata_Geometry& g = r.g;
  const Y3_Label_Row& b = Y3_Band(Y3_Label_Bands, Scale_BaseSize);
  Pic_SetuNum(1, s.W1 + b.d1, 0, 270, b.d1);
  // The number turns with an angled leg: Sita1 = 60 gives 210.
  if (s.Sita1 < 90)
    Pic_SetuNum(2, g.Li[5].x - b.d2, g.Li[5].y, 270 - s.Sita1, b.d2);
  else
    Pic_SetuNum(2, g.Li[5].x - b.d2, g.Li[5].y, 270, 0.8 * b.d2);
  Pic_SetuNum(3, g.Cr[4].x + 1.2 * b.d3, g.Cr[4].y, 90, 2 * b.d3);
  if (s.Sita2 < 90)
    Pic_SetuNum(4, g.Ri[5].x + b.d4, g.Ri[5].y, 360 - s.Sita2, b.d4);
  else
    Pic_SetuNum(4, g.Ri[5].x + 1.3 * b.d4, g.Ri[5].y, 270, 0.8 * b.d4);
}

void Y3_Frames(const Y3_Run& r) {
  const Branch_3Mata_Sizes& s = r.s;
  const Branch_3Mata_Geometry& g = r.g;
  const Figure_Point *Li = g.Li, *Lo = g.Lo, *Ri = g.Ri, *Ro = g.Ro;
  const Y3_Frame_Row& b = Y3_Band(Y3_Frame_Bands, Scale_BaseSize);
  const double o = b.o;
  // Frames 1, 3 and 4 belong to the left, right and centre legs. At 90 the leg's end stands
  // upright, so the frame moves out beside it, takes a smaller distance and is marked 上 instead of
  // the side.
  if (s.Sita1 == 90)
    Pic_TenchiFrame(1, Li[5].x - 1.5 * o, Li[5].y, Lo[5].x - 1.5 * o, Lo[5].y, 90, 0.5 * o, "上");
  else
    Pic_TenchiFrame(1, Li[5].x, Li[5].y, Lo[5].x, Lo[5].y, 90, o, "左");
  if (s.Sita2 < 90)
    Pic_TenchiFrame(3, Ri[5].x, Ri[5].y, Ro[5].x, Ro[5].y, 90, o, "右");
  else
    Pic_TenchiFrame(3, Ri[5].x + 0.1 * o, Ri[5].y, Ro[5].x + 0.1 * o, Ro[5].y, 90, 0.3 * o, "上");
  Pic_TenchiFrame(4, g.Cl[4].x, g.Cl[4].y, g.Cr[4].x, g.Cr[4].y, 90, b.o4, "右");
  // A square inner corner of an angled leg takes no top/bottom setting for its end.
  if (s.R1 == 0 && s.Sita1 < 90) Input_F->F_Tenchi[0].Visible = false;
  if (s.R3 == 0 && s.Sita2 < 90) Input_F->F_Tenchi[2].Visible = false;
}

void Y3_Print_Texts(const Y3_Run& r) {
  const Branch_3Mata_Sizes& s = r.s;
  const Branch_3Mata_Geometry& g = r.g;
  const Figure_Point *Li = g.Li, *Lo = g.Lo, *Ri = g.Ri, *Ro = g.Ro;
  const double d1 = Y3_Band(Y3_Label_Bands, Scale_BaseSize).d1;
  const double k = s.W1 > 1000 ? 250 : 100, k3 = s.W1 > 1000 ? 300 : 150;
  // Twice d1, because Y3_Labels has already put the end's number at d1.
  Print_End_Code(1, s.W1 + 2 * d1, 0, 270, d1);
  if (s.Sita1 < 90)
    Print_End_Code(2, Li[5].x - k, Li[5].y - 100, 90, -50);
  else
    Print_End_Code(2, Lo[5].x - 100, Lo[5].y + 100, 90, 50);
  if (s.Sita2 < 90)
    Print_End_Code(4, Ri[5].x + k, Ri[5].y - 100, 90, -50);
  else
    Print_End_Code(4, Ro[5].x + 100, Ro[5].y + 100, 90, 50);
  Print_End_Code(3, g.Cr[4].x + k3, g.Cr[4].y + 100, 90, 50);
  const Figure_Point end2 = Mid(Li[5], Lo[5]), end4 = Mid(Ri[5], Ro[5]);
  // The texts are indexed by frame number less one, so 0, 2 and 3 are the left, right and centre
  // legs.
  if (s.Sita1 < 90)
    Print_Text(Print_Tenchi_Texts[0], end2.x - 40, end2.y, 360 - s.Sita1, 0);
  else
    Print_Text(Print_Tenchi_Texts[0], Li[5].x - 50, Li[5].y + s.W2 / 2, 0, 0);
  if (s.Sita2 < 90)
    Print_Text(Print_Tenchi_Texts[2], end4.x - 20, end4.y - 60, 180 - s.Sita2, 0);
  else
    Print_Text(Print_Tenchi_Texts[2], Ri[5].x - 50, Ri[5].y + s.W3 / 2, 180, 0);
  Print_Text(Print_Tenchi_Texts[3], (g.Cl[4].x + g.Cr[4].x) / 2 - 40, g.Cl[4].y, 270, 50);
}

void Y3_Tenchi_Offsets(const Branch_3Mata_Sizes& s) {
  // A default is asked for only where an end's height differs from the common H1. The defaults
  // come before the read, and the offsets after both.
  if (s.H1 != s.H2) Tenchi_Default(1);
  if (s.H1 != s.H3) Tenchi_Default(3);
  if (s.H1 != s.H4) Tenchi_Default(4);
  Tenchi_Read();
  // Pieces 1-3 (left, right, centre) from frames 1, 3 and 4.
  Tenchi_Offset(1, 1, s.H1, s.H2);
  Tenchi_Offset(2, 3, s.H1, s.H3);
  Tenchi_Offset(3, 4, s.H1, s.H4);
}

// The flange entries of every FG-type end; ends 1-4 in the order W1, W2, W4, W3.
void Y3_Accessories(const Branch_3Mata_Sizes& s) {
  Accessory_Clear();
  Accessory_Extra = 0;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  if (Accessory_FG_Count <= 0) return;
  const double W[4] = {s.W1, s.W2, s.W4, s.W3}, H[4] = {s.H1, s.H2, s.H4, s.H3};
  // The loop stops at the smallest of Setu_Count, the four ends and the number of names held, so a
  // short name list is not read past its end. Skipped ends leave Accessory_Pos alone, which keeps
  // the entries consecutive.
  for (int16_t i = 0; i < Setu_Count && i < 4 && i < static_cast<int16_t>(Setu_Names.size()); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    Accessory_End_W = W[i];
    Accessory_End_H = H[i];
    Accessory_Dir.clear();
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }
}

void Y3_Size_Lists(const Branch_3Mata_Sizes& s) {
  auto largest = [](std::initializer_list<double> values) {
    double element = 0;
    for (double v : values)
      if (!(element >= v)) element = v;
    return element;
  };
  MaxSize_List = {};
  // This list goes by piece, in the order left, right, centre, and takes the largest size of a
  // piece at its lower and upper ends. Leg_MaxSize below goes by end number instead, where the
  // centre comes before the right.
  MaxSize_List[0] = largest({s.S1, s.H1, s.W2, s.H2});
  MaxSize_List[1] = largest({s.S3, s.H1, s.W3, s.H3});
  MaxSize_List[2] = largest({s.S2, s.H1, s.W4, s.H4});
  Leg_MaxSize = {Max_Of(s.W1, s.H1), Max_Of(s.W2, s.H2), Max_Of(s.W4, s.H4), Max_Of(s.W3, s.H3)};
}

void Y3_Sheet_Area(const Branch_3Mata_Sizes& s, const Branch_3Mata_Geometry& g, const std::string& kind) {
  if (!Area_Follows_Sketch()) return;
  // Tenchi_Values is indexed by frame (0, 2, 3) but Heibei_Keisu by piece (0, 1, 2); mixing them
  // up would give a leg another leg's value.
  const float left = static_cast<float>(Branch_3Mata_Left_Area(s, g, Tenchi_Values[0]) * Heibei_Keisu[0]);
  const float right = static_cast<float>(Branch_3Mata_Right_Area(s, g, Tenchi_Values[2]) * Heibei_Keisu[1]);
  const float centre = static_cast<float>(Branch_3Mata_Centre_Area(s, g, kind, Tenchi_Values[3]) * Heibei_Keisu[2]);
  Item_Area = left + right + centre;
  Show_Area(Item_Area);
}

}  // namespace

namespace {
// From and As_Args both use this table, so an entry's place is its argument's place: S1 is 0 and
// Mb is 45. The first 42 entries run in the same order as `values` in Y3_Work_Out.
constexpr Size_Order<Branch_3Mata_Sizes, 46> Branch_3Mata_Order = {&Branch_3Mata_Sizes::S1, &Branch_3Mata_Sizes::S2,
    &Branch_3Mata_Sizes::S3, &Branch_3Mata_Sizes::W1, &Branch_3Mata_Sizes::H1, &Branch_3Mata_Sizes::W2,
    &Branch_3Mata_Sizes::H2, &Branch_3Mata_Sizes::W3, &Branch_3Mata_Sizes::H3, &Branch_3Mata_Sizes::W4,
    &Branch_3Mata_Sizes::H4, &Branch_3Mata_Sizes::L1, &Branch_3Mata_Sizes::L2, &Branch_3Mata_Sizes::L3,
    &Branch_3Mata_Sizes::F1, &Branch_3Mata_Sizes::F2, &Branch_3Mata_Sizes::F3, &Branch_3Mata_Sizes::F4,
    &Branch_3Mata_Sizes::Sita1, &Branch_3Mata_Sizes::Sita2, &Branch_3Mata_Sizes::R1, &Branch_3Mata_Sizes::R2,
    &Branch_3Mata_Sizes::R3, &Branch_3Mata_Sizes::R4, &Branch_3Mata_Sizes::R5, &Branch_3Mata_Sizes::R6,
    &Branch_3Mata_Sizes::R7, &Branch_3Mata_Sizes::R8, &Branch_3Mata_Sizes::C1, &Branch_3Mata_Sizes::C2,
    &Branch_3Mata_Sizes::C3, &Branch_3Mata_Sizes::C4, &Branch_3Mata_Sizes::C5, &Branch_3Mata_Sizes::C6,
    &Branch_3Mata_Sizes::C7, &Branch_3Mata_Sizes::Cx, &Branch_3Mata_Sizes::Alpha1, &Branch_3Mata_Sizes::Alpha2,
    &Branch_3Mata_Sizes::Alpha3, &Branch_3Mata_Sizes::Alpha4, &Branch_3Mata_Sizes::Rf, &Branch_3Mata_Sizes::Rm,
    &Branch_3Mata_Sizes::Rf2, &Branch_3Mata_Sizes::Rm2, &Branch_3Mata_Sizes::Ma, &Branch_3Mata_Sizes::Mb};
}  // namespace

Branch_3Mata_Sizes Branch_3Mata_Sizes::From(std::span<const double> args) {
  return Sizes_From(Branch_3Mata_Order, args);
}
std::array<double, 46> Branch_3Mata_Sizes::As_Args() const { return Sizes_As_Args(*this, Branch_3Mata_Order); }

namespace {

// One run of the figure: the offset kind of the centre leg and the points.
struct Y3_Work {
  std::string kind;
  Branch_3Mata_Geometry g;
};

// What the figure works out before it draws anything: the offset kind, the lengths it writes back, the
// size block, the 天地 frames the sizes show and their default, and the largest sizes. The frames stand
// on the sketch's scale and origin, which are set here for the drawing too.
Y3_Work Y3_Work_Out(Branch_3Mata_Sizes& s, Figure_Worked& item) {
  // The shared kind goes in as well as out, so what an earlier run left there is among the inputs.
  Fure_Kind = Branch_Fure_Kind(s.F1, s.F2, Fure_Kind);
  Y3_Work w{Fure_Kind, {}};
  w.g = Branch_3Mata_Compute(s, w.kind);
  const Branch_3Mata_Geometry& g = w.g;
  // The results go back into the caller's sizes before `values` is filled, because F3, F4 and Cx
  // are read from there.
  s.Rf2 = g.Rf2, s.Cx = g.Cx, s.Rm2 = g.Rm2, s.Ma = g.Ma, s.Mb = g.Mb, s.F3 = g.F3, s.F4 = g.F4;
  // Each position must match the same position in Y3_Slots, so a size added or moved here has to
  // be added or moved there too.
  const double values[42] = {s.S1, s.S2, s.S3, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.W4, s.H4, s.L1, s.L2, s.L3, s.F1,
                             s.F2, s.F3, s.F4, s.Sita1, s.Sita2, s.R1, s.R2, s.R3, s.R4, s.R5, s.R6, s.R7, s.R8, s.C1,
                             s.C2, s.C3, s.C4, s.C5, s.C6, s.C7, s.Cx, s.Alpha1, s.Alpha2, s.Alpha3, s.Alpha4, s.Rf,
                             s.Rm};
  const double dx = s.W1 <= 450 ? 1800 : s.W1 <= 800 ? 1700 : 1500;
  item = Branch_Set_Up(Y3_Slots, values, dx, -100,
                {g.Lo[5].y, std::fabs(g.Lo[5].x), g.Cr[4].y, s.W1, g.Ro[5].y, g.Ro[5].x});
  // Old frames are cleared before the new ones are placed, and the offsets follow the frames
  // because Y3_Frames may hide an end's setting.
  Tenchi_Clear();
  Y3_Frames({s, g, w.kind});
  Y3_Tenchi_Offsets(s);
  Y3_Size_Lists(s);
  return w;
}

}  // namespace

// Shares the work-out with Byouga_3Mata, so both return the same sizes. It still writes into s and
// the shared state although the sketch itself is not drawn.
Figure_Worked Branch_3Mata_Figure_Sizes(Branch_3Mata_Sizes& s) {
  Figure_Worked item;
  Y3_Work_Out(s, item);
  return item;
}

Figure_Worked Byouga_3Mata(Branch_3Mata_Sizes& s) {
  Figure_Worked item;
  const Y3_Work w = Y3_Work_Out(s, item);
  const Branch_3Mata_Geometry& g = w.g;
  Figure_Start(Scale_BaseSize);
  const Branch_Bands band = Branch_Band(Scale_BaseSize, Y3_End_Bands);
  const Y3_Run r{s, g, w.kind};
  Y3_Dimensions(r, band);
  if (Y3_Sheet())
    Y3_Sheet_Values(r, band);
  else
    Y3_Form_Values(r);
  Y3_Outline(r);
  Y3_Labels(r);
  if (Y3_Sheet()) Y3_Print_Texts(r);
  // The calls start at one corner of an end and run across its width in the given direction: end 1
  // from (W1, 0) back along 180, the right leg from Ro[5] along 360 - Sita2, which is 300 for 60.
  Setuzoku_Call(g.Ri[1].x, g.Ri[1].y, 180, s.W1, 1);
  Setuzoku_Call(g.Li[5].x, g.Li[5].y, s.Sita1, s.W2, 2);
  Setuzoku_Call(g.Ro[5].x, g.Ro[5].y, 360 - s.Sita2, s.W3, 4);
  Setuzoku_Call(g.Cl[4].x, g.Cl[4].y, 0, s.W4, 3);
  // These are piece numbers, set at the middle of the shares S1, S2 and S3. The right leg is piece
  // 2 although its end is number 4.
  Pic_NumLabel(s.S1 / 2, 25, 1);
  Pic_NumLabel(s.S1 + s.S2 / 2, 25, 3);
  Pic_NumLabel(s.W1 - s.S3 / 2, 25, 2);
  Y3_Accessories(s);
  Y3_Sheet_Area(s, g, w.kind);
  return item;
}

}  // namespace mrx6
