#include "mrx6/figures/s_pipe/2div_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace skan2 {

// The size block's slot of each argument, in argument order, then the outer radii of the two bends and
// the eight tangent lengths of this run's own solver call.
constexpr std::array<int16_t, 36> Slots = {0,  1,  2,  3,  4,  5,  12, 13, 14, 15, 28, 29,
                                           8,  9,  16, 17, 49, 50, 41, 42, 43, 44, 31, 32,
                                           33, 34, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

// The bend values from its radius code r, the end width w and the joint width W3. A radius below 0 leaves
// them 0; a sharp corner keeps the whole inner tangents as straights and its outer straights unlimited.
void Bend_Values(SKan2_Bend& b, double r, double w, double W3, double t) {
  b.Rmax = t > 0 ? std::min(b.To_e, b.To_m) / t : 0;
  if (r < 0) return;
  if (r > 0) {
    b.Ro = r + w >= b.Rmax ? b.Rmax : r + w;
  } else {
    b.Ro = std::min(w, W3);
  }
  b.Tout = b.Ro * t;
  b.Tin = r * t;
  b.So_e = b.To_e - b.Tout;
  b.So_m = b.To_m - b.Tout;
  b.Si_e = b.Ti_e - b.Tin;
  b.Si_m = b.Ti_m - b.Tin;
  if (r > 0) {
    for (double* v : {&b.So_e, &b.So_m, &b.Si_e, &b.Si_m}) *v = std::max(*v, 0.0);
  }
}

bool Arc_Code(double r) { return r > 1; }
bool Known_Code(double r) { return r > 1 || r == 1 || r == 0; }

}  // namespace skan2

SKan2_Geometry SKan2_Compute(const SKan2_Sizes& s) {
  using namespace skan2;
  SKan2_Geometry g;
  // The solver's eight inner and outer tangent lengths; a size that leaves no bend gives zeros.
  double R = 0, th = 0, a[6] = {}, b[6] = {};
  try {
    SKan_2Bunkatu_Calc(s.W1, s.W2, s.W3, s.F1, s.L2, R, th, a[0], a[1], a[2], a[3], a[4], a[5], b[0], b[1], b[2],
                       b[3], b[4], b[5]);
    // The pieces are cut to the item's angle, which the check keeps to 0.01: the lengths are those of the
    // pipe of that angle over the same run, so that each piece's walls end on its joint.
    if (R > 0 && s.A != th) {
      double L[12] = {};
      SKan_2Bunkatu_At_Angle(s.W1, s.W2, s.W3, s.L2, s.A, R, L);
      std::copy(L, L + 6, a);
      std::copy(L + 6, L + 12, b);
    }
  } catch (const MathError&) {
    std::fill(std::begin(a), std::end(a), 0.0);
    std::fill(std::begin(b), std::end(b), 0.0);
  }
  // The solver's first and third groups lie along the ends, the second and fourth along the middle leg;
  // each group gives the inner, centre and outer wall in that order.
  SKan2_Bend& b1 = g.bend[0];
  SKan2_Bend& b2 = g.bend[1];
  b1.Ti_e = a[0], b1.To_e = a[2], b1.Ti_m = a[3], b1.To_m = a[5];
  b2.Ti_e = b[0], b2.To_e = b[2], b2.Ti_m = b[3], b2.To_m = b[5];

  const double A = s.A;
  const double rad = A * PI / 180;
  g.t = std::tan(rad / 2);
  const double ca = std::cos(rad), sa = std::sin(rad);
  g.u = {-sa, ca};
  Bend_Values(b1, s.R1, s.W1, s.W3, g.t);
  Bend_Values(b2, s.R2, s.W2, s.W3, g.t);

  // Wall A, bend 1 (its inner wall).
  SKan2_Wall& wa = g.A;
  SKan2_Wall& wb = g.B;
  const double R1 = s.R1, R2 = s.R2;
  // A straight inner side takes its corner from a radius of 1.
  const double Si1e = R1 == 1 ? b1.Ti_e - g.t : b1.Si_e;
  const double Y0 = s.S1 + Si1e;
  const Figure_Point a3{s.F1, Y0};
  wa.Set(1, {s.F1, 0});
  Figure_Point a5;
  if (R1 == 1) {
    wa.Set(4, Plus(a3, b1.Ti_m - 20, g.u));
    a5 = Plus(a3, b1.Ti_m, g.u);
  } else if (R1 == 0) {
    wa.Set(2, {s.F1, s.S1});
    wa.Set(3, a3);
    a5 = Plus(a3, b1.Si_m, g.u);
  } else {
    // A true radius, or a code with no inner wall whose joint point still stands where an arc would put it.
    const Figure_Point a4{a3.x + R1 * (ca - 1), a3.y + R1 * sa};
    a5 = Plus(a4, b1.Si_m, g.u);
    if (Arc_Code(R1)) {
      wa.Set(2, {s.F1, s.S1});
      wa.Set(3, a3);
      wa.Set(4, a4);
      g.centre[1] = {s.F1 - R1, Y0};
      g.centre_set[1] = true;
    }
  }
  wa.Set(5, a5);

  // Wall B, bend 1 (its outer wall).
  const double xb = s.F1 + s.W1;
  wb.Set(1, {xb, 0});
  wb.Set(2, {xb, s.S1});
  const Figure_Point b3{xb, s.S1 + b1.So_e};
  wb.Set(3, b3);
  const Figure_Point b4{b3.x + b1.Ro * (ca - 1), b3.y + b1.Ro * sa};
  wb.Set(4, b4);
  wb.Set(5, Plus(b4, b1.So_m, g.u));
  g.centre[3] = {xb - b1.Ro, s.S1 + b1.So_e};
  g.centre_set[3] = true;

  // Wall A, bend 2 (its outer wall).
  wa.Set(6, Plus(a5, b2.So_m, g.u));
  wa.Set(7, {0, s.L1 - s.S2 - b2.So_e});
  wa.Set(8, {0, s.L1 - s.S2});
  wa.Set(9, {0, s.L1});
  g.centre[4] = {b2.Ro, s.L1 - s.S2 - b2.So_e};
  g.centre_set[4] = true;

  // Wall B, bend 2 (its inner wall).
  const Figure_Point b5 = wb[5];
  if (R2 == 1) {
    wb.Set(6, Plus(b5, 20, g.u));
  } else if (R2 == 0 || Arc_Code(R2)) {
    wb.Set(6, Plus(b5, b2.Si_m, g.u));
    wb.Set(8, {s.W2, s.L1 - s.S2});
  }
  if (Arc_Code(R2)) {
    wb.Set(7, {s.W2, s.L1 - s.S2 - b2.Si_e});
    g.centre[2] = {s.W2 + R2, s.L1 - s.S2 - b2.Si_e};
    g.centre_set[2] = true;
  }
  wb.Set(9, {s.W2, s.L1});
  return g;
}

Figure_Point SKan2_Place(const SKan2_Sizes& s, bool right, Figure_Point p) {
  return right ? Figure_Point{s.F1 + s.W1 - p.x, p.y} : p;
}

SKan2_Steps SKan2_Height_Steps(std::string_view n, double H1, double H3, double H2, double T0, double B0) {
  SKan2_Steps st;
  if (n == Stored_Tenchi_Middle) {
    st = {(H1 - H3) / 2, (H3 - H2) / 2, (H3 - H1) / 2, (H2 - H3) / 2};
  } else if (n == Stored_Bot_Even) {
    st = {H1 - H3, H3 - H2, 0, 0};
  } else if (n == Stored_Top_Even) {
    st = {0, 0, H3 - H1, H2 - H3};
  } else if (n == Stored_Bot_Up) {
    st = {B0 / 2 + H1 - H3, B0 / 2 + H3 - H2, B0 / 2, B0 / 2};
  } else if (n == Stored_Bot_Down) {
    st = {H1 - (std::fabs(B0 / 2) + H3), H3 - (std::fabs(B0 / 2) + H2), B0 / 2, B0 / 2};
  } else if (n == Stored_Top_Up) {
    st = {T0 / 2, T0 / 2, T0 / 2 + H3 - H1, T0 / 2 + H2 - H3};
  } else if (n == Stored_Top_Down) {
    st = {T0 / 2, T0 / 2, H3 - (std::fabs(T0 / 2) + H1), H2 - (std::fabs(T0 / 2) + H3)};
  }
  return st;
}

namespace skan2 {

struct Run {
  const SKan2_Sizes& s;
  const SKan2_Geometry& g;
  bool right = false;
  bool printed = false;
  double U = 0, S = 0;

  Figure_Point P(Figure_Point p) const { return SKan2_Place(s, right, p); }
  // The left-hand and right-hand lists: wall A on the left for 左, on the right for 右.
  const SKan2_Wall& Left() const { return right ? g.B : g.A; }
  const SKan2_Wall& Right() const { return right ? g.A : g.B; }
  Figure_Point L(int k) const { return P(Left()[k]); }
  Figure_Point R(int k) const { return P(Right()[k]); }

  void Line(const SKan2_Wall& w, int i, int j) const {
    if (!w.Has(i) || !w.Has(j)) return;
    const Figure_Point a = P(w[i]), b = P(w[j]);
    Pic_Line(a.x, a.y, b.x, b.y, 2);
  }
  // An arc drawn 左 from `from` to `to` degrees about a 左 centre; 右 draws it from 180 - to to 180 - from,
  // taken into 0 to 360 so that bend 2 runs from 360 - A to 360.
  void Arc(int centre, double r, double from, double to) const {
    if (!g.centre_set[static_cast<std::size_t>(centre)]) return;
    const Figure_Point c = P(g.centre[static_cast<std::size_t>(centre)]);
    if (!right) {
      Pic_Circle(c.x, c.y, r, from, to, 1, 2);
    } else {
      const double turn = to > 180 ? 360 : 0;
      Pic_Circle(c.x, c.y, r, 180 - to + turn, 180 - from + turn, 1, 2);
    }
  }
};

}  // namespace skan2

void SKan2_Offsets(float base, double& U, double& S) {
  if (base <= 550) U = 60, S = 20;
  else if (base <= 800) U = 80, S = 30;
  else if (base <= 1200) U = 100, S = 30;
  else if (base <= 1500) U = 150, S = 40;
  else U = 250, S = 100;
}

namespace skan2 {

// The dimension lines with their entry boxes (printed: their values), the radius boxes and the angle.
void Dimensions(const Run& r) {
  const SKan2_Sizes& s = r.s;
  const double U = r.U, S = r.S;
  const bool p = r.printed;
  Pic_DimLine(Size_Box(Sym::L1), 0, 0, -20, 0, s.L1 + 20, 99, 180, p ? U : U + 100);
  const double end_offset = p ? 1.5 * U : 1.5 * U + 100;
  if (s.S1 >= 0) Pic_DimLine(Size_Box(Sym::S1), 0, 0, -20, 0, s.S1 > 0 ? s.S1 : -20, 99, 180, end_offset);
  if (s.S2 >= 0)
    Pic_DimLine(Size_Box(Sym::S2), 0, 0, s.L1 + 20, 0, s.S2 > 0 ? s.L1 - s.S2 : s.L1 + 20, 99, 180, end_offset);
  const Figure_Point l1 = r.L(1), r1 = r.R(1), l9 = r.L(9), r9 = r.R(9);
  Pic_DimPair(Size_Box(Sym::W1), 1, l1.x, l1.y, r1.x, r1.y, 0, 270, 100, S);
  Pic_DimPair(Size_Box(Sym::W2), 1, l9.x, l9.y, r9.x, r9.y, 1, 90, 100, p ? -1.7 * S : S);
  const double xj = s.F1 + s.W1;
  Pic_DimPair(Size_Box(Sym::W3), 1, xj, s.L1 / 2, xj, s.L1 / 2, 2, 0, p ? U / 2 : 0, p ? S / 2 : S);
  if (r.right) Pic_DimLine(Size_Box(Sym::F1), 0, s.W1, 0, s.F1 + s.W1, 0, 99, 270, 100);
  else Pic_DimLine(Size_Box(Sym::F1), 0, 0, 0, s.F1, 0, 99, 270, 100);

  // R1 sits on wall A beside the start of bend 1, R2 on wall B beside the end of bend 2.
  const auto box = [&](int sym, double radius, int arc_point, int corner_point, int straight_point,
                       double dy, bool on_left) {
    int k = 0;
    if (radius > 1) k = arc_point;
    else if (radius == 0) k = corner_point;
    else if (radius == 1) k = straight_point;
    if (k == 0) return;
    if (on_left) {
      const Figure_Point q = r.L(k);
      Pic_SizeBox(Size_Box(sym), q.x - 2.8 * S, q.y + dy, "左");
    } else {
      const Figure_Point q = r.R(k);
      Pic_SizeBox(Size_Box(sym), q.x + 1.3 * S, q.y + dy, "右");
    }
  };
  box(Sym::R1, s.R1, 3, 2, 1, 50, !r.right);
  box(Sym::R2, s.R2, 7, 8, 9, 0, r.right);

  if (!p && Size_Box_Filled(Sym::L1)) Pic_TextAbs(100, 1100, Cap_Angle + vb::Str(Round_Off(s.A, -1)));
}

// The outline of both walls, pen 2.
void Outline(const Run& r) {
  const SKan2_Sizes& s = r.s;
  const SKan2_Geometry& g = r.g;
  const SKan2_Bend& b1 = g.bend[0];
  const SKan2_Bend& b2 = g.bend[1];
  const SKan2_Wall& A = g.A;
  const SKan2_Wall& B = g.B;
  const double a = s.A;
  if (s.S1 > 0) {
    if (s.R1 != 1) r.Line(A, 1, 2);
    r.Line(B, 1, 2);
  }
  if (s.S2 > 0) {
    r.Line(A, 8, 9);
    if (s.R2 != 1) r.Line(B, 8, 9);
  }
  // Bend 1: wall A inside, wall B outside.
  if (s.R1 > 1) {
    if (b1.Si_e > 0) r.Line(A, 2, 3);
    r.Arc(1, s.R1, 0, a);
    if (b1.Si_m > 0) r.Line(A, 4, 5);
  } else if (s.R1 == 1) {
    r.Line(A, 1, 4);
    r.Line(A, 4, 5);
  } else if (s.R1 == 0) {
    if (b1.Si_e > 0) r.Line(A, 1, 3);
    if (b1.Si_m > 0) r.Line(A, 3, 5);
  }
  if (b1.So_e > 0) r.Line(B, 2, 3);
  r.Arc(3, b1.Ro, 0, a);
  if (b1.So_m > 0) r.Line(B, 4, 5);
  // Bend 2: wall A outside, wall B inside.
  if (b2.So_m > 0) r.Line(A, 5, 6);
  r.Arc(4, b2.Ro, 180, 180 + a);
  if (b2.So_e > 0) r.Line(A, 7, 8);
  if (s.R2 > 1) {
    if (b2.Si_m > 0) r.Line(B, 5, 6);
    r.Arc(2, s.R2, 180, 180 + a);
    if (b2.Si_e > 0) r.Line(B, 7, 8);
  } else if (s.R2 == 1) {
    r.Line(B, 5, 6);
    r.Line(B, 6, 9);
  } else if (s.R2 == 0) {
    if (b2.Si_m > 0) r.Line(B, 5, 6);
    if (b2.Si_e > 0) r.Line(B, 6, 8);
  }
}

// The centre line, pen 21, through the two bend corners and the middle of the joint, with its lengths.
void Centre_Line(const Run& r) {
  const SKan2_Sizes& s = r.s;
  const Figure_Point u = r.right ? Figure_Point{-r.g.u.x, r.g.u.y} : r.g.u;
  const double x1 = r.right ? s.W1 / 2 : s.F1 + s.W1 / 2;
  const double x4 = r.right ? s.F2 + s.W2 / 2 : s.W2 / 2;
  const Figure_Point P0{x1, -20}, P1{x1, s.S1 + s.Cc1};
  const Figure_Point P2 = Plus(P1, s.Cc2, u), P3 = Plus(P2, s.Cc3, u), P4{x4, s.L1 + 20};
  Pic_Line(P0.x, P0.y, P1.x, P1.y, 21);
  Pic_Line(P1.x, P1.y, P2.x, P2.y, 21);
  Pic_Line(P2.x, P2.y, P3.x, P3.y, 21);
  Pic_Line(P3.x, P3.y, P4.x, P4.y, 21);

  const Figure_Point at[4] = {{P1.x, (s.S1 + s.Cc1) / 2}, Mid(P1, P2), Mid(P2, P3), {P4.x, s.L1 - s.Cc4 / 2}};
  const double len[4] = {s.S1 + s.Cc1, s.Cc2, s.Cc3, s.S2 + s.Cc4};
  if (r.printed) {
    for (int k = 0; k < 4; ++k) Pic_TextCenter(at[k].x, at[k].y, vb::Str(vb::Int(len[k])));
    Pic_TextXY(Cap_Angle + "\r" + vb::Str(vb::Int(s.A * 10) / 10), 0, 0);
  } else if (Size_Box_Number(Sym::L1) > 0 && Size_Box_Number(Sym::F1) > 0) {
    for (int k = 0; k < 4; ++k) Pic_TextCenter(at[k].x, at[k].y, vb::Str(vb::Int(len[k] * 10 + 0.5) / 10));
  }
}

// The division's records: the division method end 1's joint gives and, on the entry form for an FG
// joint, the joint's size for the accessory list. The list is sized for the two pieces; the division count
// the rest of the entry reads stays 1.
void Division_Records(const SKan2_Sizes& s, int16_t kind, bool printed) {
  Division_Method_Of_End1();
  constexpr int16_t Pieces = 2;
  if (!printed && kind == 2) {
    Div_Joint_Sizes.assign(static_cast<std::size_t>(Pieces), Div_Joint_Size{});
    Div_Joint_Count = static_cast<int16_t>(Pieces - 1);
    Div_Joint_Sizes[0] = {s.W3, s.H3};
  }
  Bunkatu_Su[0] = 1;
}

// The frames of the two ends and the height steps of the two pieces, on the entry form and on a sheet.
void Height_Steps(const Run& r, bool directed) {
  const SKan2_Sizes& s = r.s;
  Tenchi_Clear();
  if (s.R1 == 0 || s.R2 == 0) {
    // A sharp inner corner cannot take a rise or drop.
    Input_F->F_Tenchi[0].Visible = false;
    Input_F->F_Tenchi[1].Visible = false;
  } else if (directed) {
    const Figure_Point l1 = r.L(1), r1 = r.R(1), l9 = r.L(9), r9 = r.R(9);
    Pic_TenchiFrame(1, l1.x, l1.y, r1.x, r1.y, 270, 130, r.right ? "左" : "右");
    Pic_TenchiFrame(2, l9.x, l9.y, r9.x, r9.y, 90, 100, "左");
  }
  if (s.H1 != s.H2) Tenchi_Default(1);
  Tenchi_Read();
  Tenchi_Offset(1, 1, s.H2, s.H1);
  const SKan2_Steps st = SKan2_Height_Steps(Tenchi_Names[0], s.H1, s.H3, s.H2, Tenchi_Top[0], Tenchi_Bottom[0]);
  Tenchi_Top[1] = st.top1, Tenchi_Top[2] = st.top2;
  Tenchi_Bottom[1] = st.bottom1, Tenchi_Bottom[2] = st.bottom2;
}

// The pipe seen from its side beside the plan: heights across (x, the top at the smaller x), length
// along (y as in the plan). The oblique joint shows as a band between its two wall points.
void Side_View(const Run& r) {
  const SKan2_Sizes& s = r.s;
  Figure_Origin_X = 0.75 * Input_F->Pic1.Width;
  Figure_Origin_Y = Figure_Base_Y - 400;
  const double limit = Scale_BaseSize > 1000 ? 1000 : 600;
  const double Hmax = s.H1 >= s.H2 ? s.H1 : s.H2;
  const double k = Hmax > limit ? limit / Hmax : 1;
  const double h1 = k * s.H1, h2 = k * s.H2, h3 = k * s.H3;
  const double T0 = Tenchi_Top[0], B0 = Tenchi_Bottom[0];
  const SKan2_Steps st = SKan2_Height_Steps(Tenchi_Names[0], h1, h3, h2, T0, B0);
  const double s0 = T0 < 0 ? -T0 : 0;
  const double jt = s0 + st.top1, jb = s0 + h1 + st.bottom1;
  const double et = jt + st.top2, eb = jb + st.bottom2;
  const double yR = r.R(5).y, yL = r.L(5).y;
  const auto line = [](double x1, double y1, double x2, double y2, int16_t pen) {
    if (pen > 0) Pic_Line(x1, y1, x2, y2, pen);
  };
  if (r.right || Muki_LR3 == "左") {
    const bool R = r.right;
    line(jt, yR, jt + h3, yR, 2);
    line(jt, yL, jt + h3, yL, 6);
    line(jt, yR, jt, yL, R ? (T0 < 0 ? 6 : 2) : (T0 > 0 ? 6 : 2));
    line(jt + h3, yR, jt + h3, yL, R ? (B0 > 0 ? 6 : 2) : (B0 < 0 ? 6 : 2));
    line(jt, yR, jt + h3, yL, 6);
    line(jt, yL, jt + h3, yR, 6);
    line(s0, 0, jt, yR, 2);
    line(s0, 0, jt, yL, R ? (T0 >= 0 ? 2 : 0) : (T0 >= 0 ? 6 : 2));
    line(s0 + h1, 0, jb, yR, 2);
    line(s0 + h1, 0, jb, yL, R ? (B0 < 0 ? 2 : 0) : (B0 >= 0 ? 2 : 6));
    line(jt, yR, et, s.L1, 2);
    line(jb, yR, eb, s.L1, 2);
    line(jt, yL, et, s.L1, R ? (T0 >= 0 ? 2 : 6) : (T0 < 0 ? 2 : 0));
    line(jb, yL, eb, s.L1, R ? (B0 >= 0 ? 6 : 2) : (B0 >= 0 ? 2 : 0));
  }
  Setuzoku_Call(s0 + h1, 0, 180, h1, 1);
  Setuzoku_Call(et, s.L1, 0, h2, 2);
  Pic_TenchiLabel(1, 0, 0, 0, s.L1);
  Pic_SetuNum(1, s0 + h1 / 2, 0, 270, r.U);
  Pic_SetuNum(2, et + h2 / 2, s.L1, 90, r.U);
}

// The shorter inner wall of the two pieces, for the seam-length check.
double Inner_Wall(double radius, double A, double Si_a, double Si_b, double S, Figure_Point p, Figure_Point q) {
  if (radius > 1) return Arc_Len(radius, A) + Si_a + Si_b + S;
  if (radius == 0) return Si_a + Si_b + S;
  if (radius == 1) return std::hypot(q.x - p.x, q.y - p.y);
  return 0;
}

// One run of the figure: the geometry, its hand, the offsets of its size band and the division joint's code.
struct Work {
  SKan2_Geometry g;
  bool right = false, directed = false;
  double U = 0, S = 0;
  int16_t joint = 0;
  Figure_Worked item;  // the sizes the run leaves in the item
};

// What the figure works out before it draws anything: the working lists of the development, the options
// the shape allows, the sizes it leaves in the item, the division's records, the 天地 frames the sizes show with their
// default and the pieces' height steps, and the largest sizes and seam length the completion and the
// job-spec check read. The frames stand on the sketch's scale and origin, which are set here for the
// drawing too.
Work Work_Out(const SKan2_Sizes& s) {
  const bool printed = Print_Mode == vb::Text_True;
  Work w;
  Bunkatu_Work_Clear();
  w.g = SKan2_Compute(s);
  const SKan2_Geometry& g = w.g;
  if (printed) Muki_LR3 = Muki_LR;
  w.right = Muki_LR3 == "右";
  w.directed = w.right || Muki_LR3 == "左";
  const Run r{s, g, w.right, printed};

  // The working lists keep this run's points and bend values (left-hand list, right-hand list, centres).
  if (w.directed) {
    for (int k = 1; k <= 9; ++k) {
      const SKan2_Wall& L = r.Left();
      const SKan2_Wall& R = r.Right();
      if (L.Has(k)) Bunkatu_Work.Points[0][k] = r.L(k).x, Bunkatu_Work.Points[1][k] = r.L(k).y;
      if (R.Has(k)) Bunkatu_Work.Points[2][k] = r.R(k).x, Bunkatu_Work.Points[3][k] = r.R(k).y;
    }
    for (std::size_t c = 1; c <= 4; ++c) {
      if (!g.centre_set[c]) continue;
      const Figure_Point q = r.P(g.centre[c]);
      Bunkatu_Work.Points[4][c] = q.x, Bunkatu_Work.Points[5][c] = q.y;
    }
  }
  for (std::size_t k = 0; k < 2; ++k) {
    const SKan2_Bend& b = g.bend[k];
    Bunkatu_Work.Radius[k] = b.Ro;
    Bunkatu_Work.Tangent[k] = b.Tout;
    const double straights[4] = {b.So_e, b.So_m, b.Si_e, b.Si_m};
    for (std::size_t j = 0; j < 4; ++j) Bunkatu_Work.Straight[4 * k + j] = straights[j];
  }

  Bunkatu_Enable = -1;
  YokoHo_Enable = 0;
  TateHo_Enable = 0;

  const SKan2_Bend& b1 = g.bend[0];
  const SKan2_Bend& b2 = g.bend[1];
  w.item = Sizes_Worked(Slots, {s.W1,     s.H1,     s.W2,   s.H2,   s.W3,   s.H3,   s.L1,   s.L2,   s.R,
                                s.R_copy, s.S1,     s.S2,   s.F1,   s.F2,   s.R1,   s.R2,   s.R1_Max, s.R2_Max,
                                s.A,      s.A,      s.A,    s.A,    s.Cc1,  s.Cc2,  s.Cc3,  s.Cc4,  b1.Ro,
                                b2.Ro,    b1.Ti_e,  b1.Ti_m, b1.To_e, b1.To_m, b2.Ti_m, b2.Ti_e, b2.To_m, b2.To_e});

  Scale_BaseSize = Scale_Base_Of({s.F1 + s.W1, s.F2 + s.W2, s.L1});
  if (Print_Mode == vb::Text_False) {
    Figure_Origin_X = Figure_Base_X + 100;
    Figure_Origin_Y = Figure_Base_Y - 400;
  } else if (printed) {
    Figure_Origin(0);
  }
  SKan2_Offsets(Scale_BaseSize, w.U, w.S);

  w.joint = Division_Joint_Code(2);
  Division_Records(s, w.joint, printed);
  Height_Steps(r, w.directed);

  Figure_Outputs out = Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2);
  const double piece1 = Inner_Wall(s.R1, s.A, b1.Si_e, b1.Si_m, s.S1, r.R(1), r.R(5));
  const double piece2 = Inner_Wall(s.R2, s.A, b2.Si_m, b2.Si_e, s.S2, r.R(5), r.R(9));
  out.Inner_Length(vb::CLng(std::min(piece1, piece2)));
  Publish_Figure_Outputs(out);
  return w;
}

}  // namespace skan2

Figure_Worked SKan2_Figure_Sizes(const SKan2_Sizes& s) { return skan2::Work_Out(s).item; }

Figure_Worked Byouga_SKan_2Bun(const SKan2_Sizes& s) {
  using namespace skan2;
  Work w = Work_Out(s);
  const bool printed = Print_Mode == vb::Text_True;
  const bool right = w.right, directed = w.directed;
  Run r{s, w.g, right, printed, w.U, w.S};
  Figure_Start(Scale_BaseSize);

  if (directed) {
    Dimensions(r);
    Outline(r);
    Centre_Line(r);
    if (right) {
      Setuzoku_Call(s.W1, 0, 180, s.W1, 1);
      Setuzoku_Call(s.F2, s.L1, 0, s.W2, 2);
    } else {
      Setuzoku_Call(s.F1 + s.W1, 0, 180, s.W1, 1);
      Setuzoku_Call(0, s.L1, 0, s.W2, 2);
    }
  }
  const Figure_Point l5 = r.L(5), r5 = r.R(5);
  Bunkatu_Mark_LR(l5.x, l5.y, r5.x, r5.y, s.A, w.joint);
  Elbow_Accessories(s.W1, s.H1, s.W2, s.H2);

  if (printed && directed) {
    const Figure_Point r1 = r.R(1);
    Print_End_Code(1, r1.x, r1.y, 0, r.U);
    if (right) Print_End_Code(2, r.L(9).x, r.L(9).y + r.U, 180, r.U / 2);
    else Print_End_Code(2, r.R(9).x, r.R(9).y, 0, r.U / 2);
    Print_End_Code(3, l5.x, l5.y, 180, r.U / 3);
  }
  if (printed && directed) Print_Text(Print_Tenchi_Texts[0], s.F1 + s.W1, 0, 90, -350);

  if (right) {
    Pic_NumLabel(s.W1 / 4, 30, 1);
    Pic_NumLabel(s.F2 + s.W2 - s.W2 / 4, s.L1 - 30, 2);
  } else {
    Pic_NumLabel(s.F1 + s.W1 - s.W1 / 4, 30, 1);
    Pic_NumLabel(s.W2 / 4, s.L1 - 30, 2);
  }

  if (Print_Mode == vb::Text_False) Side_View(r);

  if (Area_Follows_Sketch()) {
    const double m = s.F1 < s.F2 ? s.F1 : s.F2;
    const double length = s.L1 + m / 2 + Tenchi_Values[0] / 2;
    Item_Area = static_cast<float>((s.W1 + s.W2 + s.H1 + s.H2) * length / 1000000);
    Item_Area = Item_Area * Heibei_Keisu[0];
    Show_Area(Item_Area);
  }
  return std::move(w.item);
}

void Register_SKan2_Figure() {
  // The check hands over 26 sizes; a stored item adds its error flag, which is not read.
  const auto sizes_of = [](Figure_Args a) {
    SKan2_Sizes s;
    double* const v[26] = {&s.W1, &s.H1, &s.W2,     &s.H2,     &s.W3, &s.H3,  &s.L1,  &s.L2,  &s.R,
                           &s.R_copy, &s.S1, &s.S2, &s.F1,     &s.F2, &s.R1,  &s.R2,  &s.R1_Max, &s.R2_Max,
                           &s.A,  &s.A,  &s.A,      &s.A,      &s.Cc1, &s.Cc2, &s.Cc3, &s.Cc4};
    // The four angles are one value; the first is the one the inner arc of bend 1 takes.
    for (std::size_t k = 0; k < 26; ++k)
      if (k < 19 || k > 21) *v[k] = a[k];
    return s;
  };
  Register_Figure("S管_2分割", std::span<const int16_t>(skan2::Slots).first(26), [sizes_of](Figure_Args a) { return Byouga_SKan_2Bun(sizes_of(a)); });
  Register_Figure_Sizes("S管_2分割", [sizes_of](Figure_Args a) { return SKan2_Figure_Sizes(sizes_of(a)); });
}

}  // namespace mrx6
