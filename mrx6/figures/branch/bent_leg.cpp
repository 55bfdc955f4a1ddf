#include "mrx6/figures/branch/bent_leg.h"

#include <array>

#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"

namespace mrx6 {

Inner_Corner Inner_Corner_Of(double code) {
  if (code == 0) return Inner_Corner::Square;
  if (code == 1) return Inner_Corner::Diagonal;
  if (code > 1) return Inner_Corner::Arc;
  return Inner_Corner::None;
}

namespace bent_leg_sketch {

// What the plan shows of a turned leg's folds: the quarter ellipse of the inner fold (about ic), that of
// the heel fold (about hc), and the straight fold lines.
enum class Fold : uint8_t { Inner_Arc, Heel_Arc, A1_M, M_C0, M_C1, A1_C0, H_A0 };
struct Fold_Item {
  Fold what;
  int16_t pen;
};
// One row per inner corner and end width against the share, with the items of a leg that goes up and
// of one that goes down, in drawing order. A leg that goes up shows its heel fold only where its end is
// narrower than its share.
struct Fold_Row {
  Inner_Corner corner;
  int cmp;
  std::array<Fold_Item, 5> up;
  int up_count;
  std::array<Fold_Item, 5> down;
  int down_count;
};
using F = Fold;
constexpr Fold_Row Fold_Rows[] = {
    {Inner_Corner::Arc, -1, {{{F::Inner_Arc, 2}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 3,
     {{{F::Inner_Arc, 6}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 3},
    {Inner_Corner::Arc, 0, {{{F::A1_C0, 2}}}, 1, {{{F::A1_C0, 2}}}, 1},
    {Inner_Corner::Arc, 1, {{{F::Inner_Arc, 2}}}, 1, {{{F::Inner_Arc, 2}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 3},
    {Inner_Corner::Square, -1, {{{F::A1_M, 2}, {F::M_C0, 2}, {F::M_C1, 1}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 5,
     {{{F::A1_M, 6}, {F::M_C0, 6}, {F::M_C1, 6}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 5},
    {Inner_Corner::Square, 0, {{{F::A1_C0, 2}}}, 1, {{{F::A1_C0, 2}}}, 1},
    {Inner_Corner::Square, 1, {{{F::A1_M, 2}}}, 1,
     {{{F::A1_M, 2}, {F::M_C0, 2}, {F::M_C1, 1}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 5},
    {Inner_Corner::Diagonal, -1, {{{F::A1_C0, 2}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 3,
     {{{F::A1_C0, 6}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 3},
    {Inner_Corner::Diagonal, 0, {{{F::A1_C0, 2}}}, 1, {{{F::A1_C0, 2}}}, 1},
    {Inner_Corner::Diagonal, 1, {{{F::A1_C0, 2}}}, 1, {{{F::A1_C0, 2}, {F::Heel_Arc, 2}, {F::H_A0, 2}}}, 3},
};

void Line(Figure_Point p, Figure_Point q, int16_t pen) { Pic_Line(p.x, p.y, q.x, q.y, pen); }

}  // namespace bent_leg_sketch

void Draw_Turned_Leg(const Turned_Leg_Plan& t) {
  using bent_leg_sketch::Fold_Item;
  using bent_leg_sketch::Fold_Row;
  using bent_leg_sketch::Fold_Rows;
  using bent_leg_sketch::Line;
  using F = bent_leg_sketch::Fold;
  const Inner_Corner corner = Inner_Corner_Of(t.code);
  // The quarter ellipses lie on the side of the end that is wider than the other.
  const bool low_quarter = (t.cmp > 0) != t.mirrored;
  const double a_start = low_quarter ? 0 : 90, a_end = low_quarter ? 90 : 180;
  for (const Fold_Row& row : Fold_Rows) {
    if (row.corner != corner || row.cmp != t.cmp) continue;
    const int n = t.up ? row.up_count : row.down_count;
    for (int i = 0; i < n; ++i) {
      const Fold_Item& it = (t.up ? row.up : row.down)[static_cast<std::size_t>(i)];
      switch (it.what) {
        case F::Inner_Arc: Pic_Circle(t.ic.x, t.ic.y, t.r, a_start, a_end, t.k_inner, it.pen); break;
        case F::Heel_Arc: Pic_Circle(t.hc.x, t.hc.y, t.r, a_start, a_end, t.k_heel, it.pen); break;
        case F::A1_M: Line(t.a1, t.m, it.pen); break;
        case F::M_C0: Line(t.m, t.c0, it.pen); break;
        case F::M_C1: Line(t.m, t.c1, it.pen); break;
        case F::A1_C0: Line(t.a1, t.c0, it.pen); break;
        case F::H_A0: Line(t.h, t.a0, it.pen); break;
      }
    }
  }
  // The end rectangle: seen from above when the leg goes up; when it goes down its lower edge and
  // diagonals lie below the branch, and the outer edge too where the end is narrower than its share.
  if (t.up) {
    Line(t.c0, t.c1, 2);
    Line(t.c1, t.c2, 2);
    Line(t.c0, t.c3, 2);
    Line(t.c3, t.c2, 2);
    if (t.wall_to) Line(t.c3, *t.wall_to, 2);
    Line(t.c0, t.c2, 1);
    Line(t.c1, t.c3, 1);
  } else {
    Line(t.c0, t.c1, t.cmp < 0 ? int16_t{6} : int16_t{2});
    Line(t.c1, t.c2, 2);
    Line(t.c0, t.c3, 6);
    Line(t.c3, t.c2, t.c3c2_down_pen);
    if (t.wall_to) Line(t.c3, *t.wall_to, 2);
    Line(t.c0, t.c2, 6);
    Line(t.c1, t.c3, 6);
  }
  if (t.to_b0) Line(t.c3, t.b0, 2);
}

void Draw_Elbow_Side(const Elbow_Side_View& v) {
  using bent_leg_sketch::Line;
  const double rise_from = v.up ? -20 : v.p4.x + 20;
  Pic_DimPair(v.rise_box, 0, rise_from, 0, v.p1.x, v.p1.y, 0, 270, v.D, v.T);
  const Figure_Point mid = Mid(v.p2, v.p3);
  // Both directions put the inner radius box at the middle of the corner, a leg that goes up 100 to the
  // left of it, where its heel box does not stand.
  Pic_SizeBox(v.inner_box, v.up ? mid.x - 100 : mid.x, mid.y - 20, v.up ? "左" : "右");
  Pic_SizeBox(v.heel_box, v.up ? v.q1.x : v.q1.x - 150, v.q3.y, v.up ? "左" : "右");
  const Inner_Corner corner = Inner_Corner_Of(v.Ri);
  if (corner != Inner_Corner::Diagonal) {
    Line(v.p1, v.p2, 2);
    Line(v.p3, v.p4, 2);
  }
  Line(v.q1, v.q2, 2);
  Line(v.q3, v.q4, 2);
  const double d = v.up ? -1 : 1;
  if (v.Ri > 0 && corner != Inner_Corner::Diagonal)
    Pic_Circle(v.p2.x + d * v.Ri, v.p2.y, v.Ri, v.up ? 0 : 90, v.up ? 90 : 180, 1, 2);
  else if (corner == Inner_Corner::Diagonal)
    Line(v.p1, v.p4, 2);
  else if (corner == Inner_Corner::Square) {
    Line(v.p1, v.pc, 2);
    Line(v.pc, v.p4, 2);
  }
  Pic_Circle(v.q2.x + d * v.Ro, v.q2.y, v.Ro, v.up ? 0 : 90, v.up ? 90 : 180, 1, 2);
  if (v.up) {
    Setuzoku_Call(v.q1.x, v.q1.y, 180, v.H1, 1);
    Setuzoku_Call(v.p4.x, v.p4.y, 90, v.Hn, v.end);
  } else {
    Setuzoku_Call(v.p1.x, v.p1.y, 180, v.H1, 1);
    Setuzoku_Call(v.q4.x, v.q4.y, 270, v.Hn, v.end);
  }
  Pic_TenchiLabel(1, -50, v.p4.y, -50, v.q4.y);
}

void Draw_S_Bend(S_Bend_Way way, Figure_Point p, Figure_Point q, double Ra, double Rb, double a1, double a2,
                 double end1, double start2_base) {
  using bent_leg_sketch::Line;
  switch (way) {
    case S_Bend_Way::Minus_X:
      Pic_Circle(p.x - Ra, p.y, Ra, 0, a1, 1, 2);
      Pic_Circle(q.x + Rb, q.y, Rb, 180.1, 180 + a2, 1, 2);
      break;
    case S_Bend_Way::Plus_X:
      Pic_Circle(p.x + Ra, p.y, Ra, 180 - a1, end1, 1, 2);
      Pic_Circle(q.x - Rb, q.y, Rb, start2_base - a2, 359.9, 1, 2);
      break;
    case S_Bend_Way::Straight:
      Line(p, q, 2);
      break;
    case S_Bend_Way::None:
      break;
  }
}

}  // namespace mrx6
