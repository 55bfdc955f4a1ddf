// The two small end views of the sloped elbows on the entry form. View 1 looks along end 1 (its face
// with both diagonals, end 2 edge-on as a vertical line) below the plan; view 2 looks along end 2,
// turned so that heights run to the right, beside the plan. Heights are reduced to a view limit and the
// edges between the ends drawn as quarter ellipses, hidden ones dotted; the texts give the true sizes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/sloped/sloped_figures.h"
#include "mrx6/figures/sloped/sloped_views.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace sloped_elbow_end {
namespace {

using P_ = Figure_Point;

void Line(P_ a, P_ b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

// The heights of end 1 and end 2 on their outer and inner sides, as the raised sides give them.
using Heights = Sloped_Heights;
Heights Side_Heights(int16_t code, double h1, double h2, double up) {
  switch (code) {
    case 0: return {h1 + up, h1, h2 + up, h2};
    case 1: return {h1, h1 + up, h2, h2 + up};
    case 2: return {h1, h1, h2 + up, h2};
    case 3: return {h1, h1, h2, h2 + up};
    case 4: return {h1, h1 + up, h2, h2};
    case 5: return {h1 + up, h1, h2, h2};
    default: return {};
  }
}

// The hand's arcs of view 1: 右 has end 2 on the right and every arc mirrored.
struct View1_Hand {
  bool right = false;
  double dx(double d) const { return right ? -d : d; }
  void Arc(P_ c, double rx, double ry, double from, double to, int16_t pen) const {
    if (right) {
      const double f = 180 - to, t = 180 - from;
      Sloped_Quarter(c, rx, ry, f < 0 ? f + 360 : f, f < 0 ? t + 360 : t, pen);
    } else {
      Sloped_Quarter(c, rx, ry, from, to, pen);
    }
  }
  // The arc about c that joins a and b, its semi-axes their distances apart.
  void Join(P_ c, P_ a, P_ b, double from, double to, int16_t pen) const {
    Arc(c, std::fabs(a.x - b.x), std::fabs(a.y - b.y), from, to, pen);
  }
};

void View1_Origin() {
  if (Muki_LR == "左") {
    Figure_Origin_X = Figure_Base_X + 400;
  } else if (Muki_LR == "右") {
    Figure_Origin_X = Figure_Base_X;
  } else {
    return;
  }
  Figure_Origin_Y = Figure_Base_Y + 1000;
}

void View2_Origin() {
  Figure_Origin_X = Figure_Base_X + 6000;
  Figure_Origin_Y = Figure_Base_Y - 2200;
}

}  // namespace
}  // namespace sloped_elbow_end

double Sloped_View_Limit(double b, bool upright) {
  if (b <= 300) return 250;
  if (b <= 450) return 350;
  if (upright && b <= 600) return 450;
  if (b <= 900) return upright ? 500 : 450;
  if (b <= 1500) return 750;
  if (b <= 2100) return 1000;
  // The largest elbows come back to the middle band, as the shop's views always had them.
  return 450;
}

void Byouga_EruboK_End(const Sloped_Elbow_Sizes& s, const Sloped_Layout& lay) {
  using namespace sloped_elbow_end;
  const Sloped_Reduced r = Sloped_Reduce(s.H1, s.H2, s.UP, Sloped_View_Limit(Scale_BaseSize, false));
  const int16_t code = Koubai_Muki;
  const Heights H = Side_Heights(code, s.H1, s.H2, s.UP);
  const Heights h = Side_Heights(code, r.h1, r.h2, r.up);
  const bool left = Muki_LR == "左", right = Muki_LR == "右";
  const double TG = lay.Text_Gap, DO = lay.Dim_Offset;

  // View 1.
  View1_Origin();
  std::array<P_, 8> P{};
  const double y0 = r.TB < 0 ? std::fabs(r.b) : 0;
  if (left || right) {
    const double xi = right ? s.W1 : s.F1, xo = right ? 0 : s.F1 + s.W1, x2 = right ? s.W1 + s.F1 : 0;
    P[1] = {xi, r.b + y0};
    P[2] = {xo, r.b + y0};
    P[3] = {xi, P[1].y + h.i1};
    P[4] = {xo, P[2].y + h.o1};
    P[5] = {x2, y0};
    P[6] = {x2, y0 + h.i2};
    P[7] = {x2, y0 + h.o2};
  }
  for (auto [a, b] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 4}, {3, 2}}) Line(P[a], P[b], 2);
  if (left || right) {
    const View1_Hand m{right};
    // Bottom edge.
    if (P[5].y == P[1].y) {
      Line(P[1], P[5], 2);
    } else if (P[5].y > P[1].y) {
      m.Join({P[5].x, P[1].y}, P[1], P[5], 0, 90, 2);
    } else {
      m.Join({P[5].x, P[1].y}, P[5], P[1], 270, 360, 2);
      m.Join({P[5].x, P[2].y}, P[5], P[2], 270, 360, 2);
    }
    // Inner top edge.
    if (P[6].y == P[3].y) {
      Line(P[3], P[6], 2);
    } else if (P[6].y > P[3].y) {
      m.Join({P[6].x, P[3].y}, P[3], P[6], 0, 90, 2);
    } else {
      m.Join({P[6].x, P[3].y}, P[3], P[6], 270, 360, 2);
    }
    // Outer top edge: dotted where the inner side stands in front of it.
    const P_ beyond{P[7].x - m.dx(20), P[7].y};
    if (r.t == 0) {
      if (P[7].y < P[6].y && P[4].y < P[3].y) {
        Line(beyond, P[4], 6);
      } else if (P[7].y < P[6].y) {
        Line(beyond, P[3], 6);
        Line(P[4], {P[3].x - m.dx(20), P[3].y + r.up / 2}, 2);
      } else if (P[4].y > P[3].y) {
        Line(P[7], P[4], 2);
      } else if (P[4].y == P[3].y) {
        m.Join({P[7].x, P[4].y}, P[4], P[7], 0, 90, 2);
      } else {
        Line(P[7], P[4], 6);
      }
    } else if (r.t < 0) {
      if (P[7].y < P[6].y) {
        const double run = std::fabs(P[4].x - P[7].x);
        const double rx = run + 20, ry = run > 0 ? rx * std::fabs(P[7].y - P[4].y) / run : 0;
        m.Arc({P[7].x - m.dx(20), P[4].y}, rx, ry, 0, 90, 6);
      } else if (P[7].y > P[4].y) {
        m.Join({P[7].x, P[4].y}, P[4], P[7], 0, 90, 2);
      } else if (P[7].y == P[4].y) {
        Line(P[7], P[4], 2);
      }
    } else {
      if (P[7].y <= P[6].y) {
        m.Arc({P[7].x - m.dx(20), P[4].y}, std::fabs(P[4].x - P[7].x) + 20, std::fabs(P[4].y - P[7].y), 270, 360, 6);
      } else if (P[7].y < P[4].y) {
        m.Join({P[7].x, P[4].y}, P[4], P[7], 270, 360, 6);
      } else if (P[7].y == P[4].y) {
        Line(P[7], P[4], 2);
      }
    }
    // End 2 seen edge-on: its inner height, and its outer height where that stands higher.
    if (left) {
      Setuzoku_Call(P[5].x, P[5].y, 90, h.i2, 2);
      if (P[6].y < P[7].y) Setuzoku_Call(P[5].x, P[5].y, 90, h.o2, 2);
    } else {
      Setuzoku_Call(P[6].x, P[6].y, 270, h.i2, 2);
      if (P[6].y < P[7].y) Setuzoku_Call(P[7].x, P[7].y, 270, h.o2, 2);
    }
  }
  Pic_TextCenter(P[6].x + DO, std::max({P[3].y, P[4].y, P[6].y, P[7].y}) + DO, Drawn_Word(Cap_TopDown, "↓天側"));
  if (Sloped_Texts_Shown() && (left || right)) {
    const double a2 = left ? 180 : 0, a1 = left ? 0 : 180;
    const auto end2 = [&] {
      if (P[6].y != P[7].y) Pic_DimTextFix(P[5].x, P[5].y, P[7].x, P[7].y, a2, 750, 180, vb::CStr(H.o2));
      Pic_DimTextFix(P[5].x, P[5].y, P[6].x, P[6].y, a2, 300, 180, vb::CStr(H.i2));
    };
    const auto end1 = [&] {
      if (P[3].y != P[4].y) Pic_DimTextFix(P[2].x, P[2].y, P[4].x, P[4].y, a1, 650, 200, vb::CStr(H.o1));
      Pic_DimTextFix(P[2].x, P[2].y, P[2].x, P[3].y, a1, 200, 200, vb::CStr(H.i1));
    };
    if (left) {
      end2();
      end1();
    } else {
      end1();
      end2();
    }
  }

  // View 2: x the height, y across end 2.
  View2_Origin();
  std::array<P_, 8> Q{};
  const double x0 = r.TT > 0 ? r.t : 0;
  Q[1] = {x0 + h.o2, s.F2 + s.W2};
  Q[2] = {Q[1].x, s.F2};
  Q[3] = {x0, s.F2 + s.W2};
  Q[4] = {Q[2].x - h.i2, s.F2};
  Q[5] = {Q[2].x - r.b, 0};
  Q[6] = {Q[5].x - h.i1, 0};
  Q[7] = {Q[5].x - h.o1, 0};
  Sloped_Side_View(Q, H, h, r, TG, DO);
}

void Byouga_EruboKTate_End(const Sloped_Elbow_Sizes& s, const Sloped_Layout& lay) {
  using namespace sloped_elbow_end;
  Sloped_Reduced r = Sloped_Reduce(s.H1, s.H2, s.UP, Sloped_View_Limit(Scale_BaseSize, true));
  // The widened plates keep their width: UP is never reduced here.
  r.up = s.UP;
  const int16_t code = Koubai_Muki;
  const bool left = Muki_LR == "左", right = Muki_LR == "右";
  const bool known = code >= 0 && code <= 3;
  const double TG = lay.Text_Gap, DO = lay.Dim_Offset, UP = s.UP;
  // The true widths of the two edges of each end's face.
  double TA = 0, TC = 0, TB = 0, TD = 0;
  switch (code) {
    case 0: TA = s.W1, TC = s.W1, TB = s.W2 + UP, TD = s.W2; break;
    case 1: TA = s.W1, TC = s.W1, TB = s.W2, TD = s.W2 + UP; break;
    case 2: TA = s.W1 + UP, TC = s.W1, TB = s.W2 + UP, TD = s.W2; break;
    case 3: TA = s.W1, TC = s.W1 + UP, TB = s.W2, TD = s.W2 + UP; break;
    default: break;
  }

  // View 1.
  View1_Origin();
  std::array<P_, 7> P{};
  const double y0 = r.TB < 0 ? std::fabs(r.b) : 0;
  const double x2 = right ? s.W1 + s.F1 : 0;
  if (known) {
    const double xi = right ? s.W1 : s.F1, dir = right ? -1 : 1;
    P[1] = {xi, r.b + y0};
    P[2] = {P[1].x + dir * TA, P[1].y};
    P[3] = {P[1].x, P[1].y + r.h1};
    P[4] = {P[1].x + dir * TC, P[2].y + r.h1};
  }
  P[5] = {x2, y0};
  P[6] = {x2, y0 + r.h2};
  for (auto [a, b] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 4}, {3, 2}}) Line(P[a], P[b], 2);
  if (left || right) {
    const View1_Hand m{right};
    if (P[5].y == P[1].y) {
      Line(P[1], P[5], 2);
    } else if (P[5].y > P[1].y) {
      m.Join({P[5].x, P[1].y}, P[1], P[5], 0, 90, 2);
      m.Join({P[5].x, P[1].y}, P[2], P[5], 0, 90, 6);
    } else {
      m.Join({P[5].x, P[1].y}, P[5], P[1], 270, 360, 2);
      m.Join({P[5].x, P[2].y}, P[5], P[2], 270, 360, 2);
    }
    if (P[6].y == P[3].y) {
      Line(P[3], P[6], 2);
    } else if (P[6].y > P[3].y) {
      m.Join({P[6].x, P[3].y}, P[3], P[6], 0, 90, 2);
    } else {
      m.Join({P[6].x, P[3].y}, P[3], P[6], 270, 360, 2);
    }
    if (P[6].y > P[4].y) {
      m.Join({P[6].x, P[4].y}, P[4], P[6], 0, 90, 2);
    } else if (P[6].y < P[4].y) {
      m.Join({P[6].x, P[4].y}, P[4], P[6], 270, 360, 6);
    }
    if (left) Setuzoku_Call(P[5].x, P[5].y, 90, r.h2, 2);
    else Setuzoku_Call(P[6].x, P[6].y, 270, r.h2, 2);
    Pic_TextCenter(P[6].x + m.dx(DO), std::max({P[3].y, P[4].y, P[6].y}) + DO, Drawn_Word(Cap_TopDown, "↓天側"));
    if (Sloped_Texts_Shown()) {
      Pic_TextCenter((P[1].x + P[2].x) / 2, P[1].y - 0.5 * TG, Sloped_Whole(TA));
      Pic_TextCenter((P[3].x + P[4].x) / 2, P[3].y + 2.5 * TG, Sloped_Whole(TC));
    }
  }

  // View 2.
  View2_Origin();
  std::array<P_, 7> Q{};
  const double x0 = r.TT > 0 ? r.t : 0;
  if (known) {
    Q[1] = {x0 + r.h2, s.F2 + TB};
    Q[2] = {x0 + r.h2, s.F2};
    Q[3] = {x0, s.F2 + TD};
    Q[4] = {x0, s.F2};
  }
  Q[5] = {Q[2].x - r.b, 0};
  Q[6] = {Q[5].x - r.h1, 0};
  if (left || right) {
    const auto pen = [&](int16_t pen_left) { return right ? int16_t{2} : pen_left; };
    Line(Q[3], Q[1], 2);
    Line(Q[4], Q[2], pen(6));
    Line(Q[1], Q[2], pen(r.b >= 0 ? 2 : 6));
    Line(Q[3], Q[4], pen(r.t < 0 ? 2 : 6));
    Line(Q[4], Q[1], pen(6));
    Line(Q[3], Q[2], pen(6));
    Sloped_Top_Edges(Q[1], Q[2], Q[5], r.b, right);
    // End 1 has a single bottom point, so both bottom edges start from Q6.
    if (r.t == 0) {
      Line(Q[3], Q[6], 2);
    } else if (r.t > 0) {
      Sloped_Edge2_At(Q[3], Q[6], 90, 180, 2);
      Sloped_Edge2_At(Q[4], Q[6], 90, 180, right ? 2 : 6);
    } else {
      Sloped_Edge2_At(Q[3], Q[6], 0, 90, right ? 6 : 2);
      Sloped_Edge2_At(Q[4], Q[6], 0, 90, 2);
    }
    Setuzoku_Call(Q[5].x, Q[5].y, 180, r.h1, 1);
  }
  // The slope arrow stands below the middle of end 1's line, with the box of UP under it.
  const P_ A{Q[6].x + r.h1 / 2, 100};
  vb::PictureBox& incline = Input_F->PBox_Incline;
  incline.Visible = true;
  incline.Left = static_cast<float>(Figure_Origin_X + Figure_ScaleX(A.x));
  incline.Top = static_cast<float>(Figure_Origin_Y + Figure_ScaleY(100));
  Pic_SizeBox(Size_Box(Sym::UP), A.x, 100 - 1.7 * DO, "下");
  const double mark = lay.Mark_Radius;
  if (code == 0 || code == 2) Pic_FullCircle(Q[1].x, Q[1].y, mark, 12);
  if (code == 1 || code == 3) Pic_FullCircle(Q[3].x, Q[3].y, mark, 12);
  if (code == 2) Pic_FullCircle(Q[5].x, -20, mark, 12);
  if (code == 3) Pic_FullCircle(Q[6].x, -20, mark, 12);
  Pic_TextCenter(-8 * TG, Q[3].y / 2, Drawn_Word(Cap_TopRight, "天側→"));
  if (Sloped_Texts_Shown()) {
    const double half = (Q[3].y - Q[4].y) / 2;
    Pic_TextCenter(Q[1].x + 1.5 * TG, Q[1].y - half, Sloped_Whole(TB));
    Pic_TextCenter(Q[3].x - 2.5 * TG, Q[3].y - half, Sloped_Whole(TD));
  }
}

}  // namespace mrx6
