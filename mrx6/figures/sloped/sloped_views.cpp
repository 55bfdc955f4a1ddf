// The pieces the end views of the sloped shapes share, and the view along end 2 with its edge table:
// which edge between the ends is seen and which lies behind the face, by where end 1's points fall
// against end 2's corners.
#include "mrx6/figures/sloped/sloped_views.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace sloped_views {
namespace {

using P_ = Figure_Point;

void Line(P_ a, P_ b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

// View 2's edges run from a face corner F to a point E of end 1's line, about (F.x, 0): up from the left
// when E lies left of F, from the right when it lies right, a straight line when they line up.
void Edge2(P_ F, P_ E, int16_t pen) {
  if (E.x == F.x) {
    Line(E, F, pen);
  } else if (E.x < F.x) {
    Sloped_Quarter({F.x, 0}, F.x - E.x, std::fabs(F.y), 90, 180, pen);
  } else {
    Sloped_Quarter({F.x, 0}, E.x - F.x, std::fabs(F.y), 0, 90, pen);
  }
}
// A hidden edge that starts 20 below end 1's line, so that it reads apart from that line.
void Edge2_Below(P_ F, P_ E, bool arc, int16_t pen) {
  const P_ start{E.x, -20};
  if (!arc || E.x == F.x) {
    Line(start, F, pen);
    return;
  }
  const double rx = std::fabs(E.x - F.x), ry = std::fabs(F.y);
  const double aspect = ry / rx;
  const double r = std::max(rx, ry) + 20;
  const double from = E.x < F.x ? 90 : 0, to = E.x < F.x ? 180 : 90;
  Pic_Circle(F.x, -20, r, from, to, aspect, pen);
}

}  // namespace
}  // namespace sloped_views

Sloped_Reduced Sloped_Reduce(double H1, double H2, double UP, double limit) {
  using namespace sloped_views;
  Sloped_Reduced r;
  r.TT = Tenchi_Top[0];
  r.TB = Tenchi_Bottom[0];
  double E;
  if (r.TT < 0 && r.TB < 0) {
    E = std::fabs(r.TT) + H1 + UP;
  } else if (r.TT >= 0 && r.TB >= 0) {
    E = r.TB + H1 + UP;
  } else {
    E = std::max(H1, H2) + UP;
  }
  if (E > limit) r.k = limit / E;
  r.h1 = Round_Off(r.k * H1, -3);
  r.h2 = Round_Off(r.k * H2, -3);
  r.t = Round_Off(r.k * r.TT, -3);
  r.b = Round_Off(r.k * r.TB, -3);
  r.up = Round_Off(r.k * UP, -3);
  if (r.t == 0 && r.b != 0) r.b = r.TB < 0 ? -std::fabs(r.h1 - r.h2) : std::fabs(r.h1 - r.h2);
  return r;
}

void Sloped_Quarter(Figure_Point c, double rx, double ry, double from, double to, int16_t pen) {
  using namespace sloped_views;
  if (rx <= 0 || ry <= 0) {
    if (rx <= 0 && ry <= 0) return;
    Line({c.x + rx * Cos_Deg(from), c.y + ry * Sin_Deg(from)}, {c.x + rx * Cos_Deg(to), c.y + ry * Sin_Deg(to)},
         pen);
    return;
  }
  Pic_Circle(c.x, c.y, std::max(rx, ry), from, to, ry / rx, pen);
}

void Sloped_Edge2_At(Figure_Point F, Figure_Point E, double from, double to, int16_t pen) {
  using namespace sloped_views;
  Sloped_Quarter({F.x, 0}, std::fabs(E.x - F.x), std::fabs(F.y), from, to, pen);
}

void Sloped_Top_Edges(Figure_Point Q1, Figure_Point Q2, Figure_Point Q5, double b, bool right) {
  using namespace sloped_views;
  if (b == 0) {
    Line(Q2, Q5, 2);
  } else if (b > 0) {
    Sloped_Edge2_At(Q1, Q5, 90, 180, right ? 6 : 2);
    Sloped_Edge2_At(Q2, Q5, 90, 180, 2);
  } else {
    Sloped_Edge2_At(Q1, Q5, 0, 90, 2);
    Sloped_Edge2_At(Q2, Q5, 0, 90, right ? 2 : 6);
  }
}

bool Sloped_Texts_Shown() {
  return Print_Mode == vb::Text_True || !Input_F->Size[Size_Box(Sym::R2)].Text.get().empty();
}

std::string Sloped_Whole(double v) { return vb::Str(vb::Int(v)); }

void Sloped_Side_View(const std::array<Figure_Point, 8>& Q, const Sloped_Heights& H, const Sloped_Heights& h,
                      const Sloped_Reduced& r, double TG, double DO) {
  using namespace sloped_views;
  const bool left = Muki_LR == "左", right = Muki_LR == "右";
  if (left || right) {
    // Face of end 2; 左 sees the far side of it, so the edges behind are dotted.
    const auto pen = [&](int16_t pen_left) { return right ? int16_t{2} : pen_left; };
    Line(Q[3], Q[1], 2);
    Line(Q[4], Q[2], pen(6));
    Line(Q[1], Q[2], pen(r.b >= 0 ? 2 : 6));
    int16_t bottom = r.t > 0 ? 6 : 2;
    if (r.t == 0) bottom = Q[4].x == Q[3].x || Q[7].x < Q[6].x ? 6 : 2;
    Line(Q[3], Q[4], pen(bottom));
    Line(Q[4], Q[1], pen(6));
    Line(Q[3], Q[2], pen(6));
    // Top edges.
    Sloped_Top_Edges(Q[1], Q[2], Q[5], r.b, right);
    // Bottom edges: the outer one from Q7 to Q3, the inner one from Q6 to Q4.
    const double o = Q[7].x, i = Q[6].x, c3 = Q[3].x, c4 = Q[4].x;
    const auto outer_arc = [&](int16_t p) { Edge2(Q[3], Q[7], p); };
    const auto outer_line = [&](int16_t p) { Line(Q[7], Q[3], p); };
    const auto inner_arc = [&](int16_t p) { Edge2(Q[4], Q[6], p); };
    const auto inner_line = [&](int16_t p) { Line(Q[6], Q[4], p); };
    const auto inner_below = [&](bool arc, int16_t p) { Edge2_Below(Q[4], Q[6], arc, p); };
    if (o < i) {
      if (o < c3) {
        outer_arc(2);
        if (left) inner_below(c4 != i, 6);
        else if (c4 != i) inner_arc(2);
        else inner_below(false, 2);
      } else if (o == c3) {
        outer_line(2);
        inner_below(false, left ? 6 : 2);
      } else {
        outer_arc(left ? 2 : 6);
        if (left) inner_below(true, 6);
        else inner_arc(2);
      }
    } else if (o > i) {
      if (o < c3) {
        outer_arc(left ? 2 : 6);
        inner_arc(left ? 6 : 2);
      } else if (o == c3) {
        outer_line(left ? 2 : 6);
        if (c4 < c3) inner_line(2);
        else if (c4 == c3) inner_arc(2);
      } else {
        outer_arc(left ? 2 : 6);
        if (left) {
          if (i == c4) inner_line(2);
          else inner_arc(2);
        } else if (i > c4) {
          inner_arc(2);
        } else if (i == c4) {
          inner_line(2);
        }
      }
    } else if (c3 != c4) {
      if (o < c3) {
        outer_arc(2);
        if (c3 > c4) {
          if (left) {
            if (c4 != i) inner_arc(6);
            else inner_line(2);
          } else if (c4 > i) {
            inner_arc(2);
          } else if (c4 == i) {
            inner_line(6);
          }
        } else if (i < c4) {
          inner_arc(left ? 6 : 2);
        } else if (i == c4) {
          inner_line(left ? 6 : 2);
        }
      } else {
        // 右 sees end 1's outer point beyond the face corner: dotted, unless both lie level.
        const int16_t outer_pen = left || (o == c3 && c3 < c4) ? 2 : 6;
        if (o == c3) outer_line(outer_pen);
        else outer_arc(outer_pen);
        if (c3 > c4) {
          Sloped_Edge2_At(Q[4], Q[6], 0, 90, 2);
        } else if (i > c4) {
          if (left) inner_arc(2);
          else Sloped_Edge2_At(Q[4], Q[6], 0, 90, 2);
        } else if (i == c4) {
          inner_line(2);
        } else if (right) {
          Sloped_Edge2_At(Q[4], Q[6], 90, 180, 2);
        }
      }
    }
    // End 1 seen edge-on.
    Setuzoku_Call(Q[5].x, Q[5].y, 180, h.o1, 1);
    if (right || Q[6].x < Q[7].x) Setuzoku_Call(Q[5].x, Q[5].y, 180, h.i1, 1);
  }
  Pic_TextCenter(std::min({Q[3].x, Q[4].x, Q[7].x}) - 8 * TG, (Q[3].y - Q[7].y) / 2, Drawn_Word(Cap_TopRight, "天側→"));
  if (Sloped_Texts_Shown()) {
    Pic_DimTextFix(Q[5].x, Q[5].y, Q[7].x, Q[7].y, 270, 380, 180, vb::CStr(H.o1));
    if (Q[6].x != Q[7].x) Pic_DimTextFix(Q[5].x, Q[5].y, Q[6].x, Q[6].y, 270, 650, 180, vb::CStr(H.i1));
    Pic_TextCenter(Q[2].x - h.i2 / 2, Q[2].y - TG, Sloped_Whole(H.i2));
    Pic_TextCenter(Q[1].x - h.o2 / 2, Q[1].y + 2.5 * TG, Sloped_Whole(H.o2));
  }
  Pic_SetuNum(1, std::min(Q[6].x, Q[7].x), Q[7].y, 180, DO);
  Pic_SetuNum(2, std::min(Q[3].x, Q[4].x), Q[3].y, 180, DO);
}

}  // namespace mrx6
