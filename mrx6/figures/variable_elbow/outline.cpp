// The variable elbow's body: the undivided and the divided outline, the offset lines, the
// reinforcements and the view of the heights.
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/elbow/side_view.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/variable_elbow/drawing.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

using Pt = KhenEru_Point;

constexpr int16_t Outline_Pen = 2;
constexpr int16_t Tate_Pen = 16;

void Line(Pt a, Pt b, int16_t pen = Outline_Pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

// An arc swept from a0 to a1 in the 左 sketch; 右 sweeps the mirror image (a becomes 180 - a).
void Arc(const KhenEru_Geometry& g, Pt c, double r, double a0, double a1) {
  if (g.right) Pic_Circle(c.x, c.y, r, 180 - a1, 180 - a0, 1, Outline_Pen);
  else Pic_Circle(c.x, c.y, r, a0, a1, 1, Outline_Pen);
}

// The quarter ellipse of the elevation view from end 1's level x1 (at y = F1) to a corner c of end 2.
void Level_Curve(double x1, double F1, Pt c, int16_t pen) {
  const double rx = std::fabs(x1 - c.x), ry = c.y - F1;
  const bool end1_higher = x1 > c.x;
  Pic_Circle(c.x, F1, rx, end1_higher ? 0 : 90, end1_higher ? 90 : 180, Side_Aspect(ry, rx), pen);
}

}  // namespace

void KhenEru_Outline(const KhenEru_Sizes& s, const KhenEru_Geometry& g) {
  if (!g.left && !g.right) return;
  Line(g.E1i, g.B1i);
  Line(g.E1o, g.B1o);
  Line(g.B2i, g.E2i);
  Line(g.B2o, g.E2o);
  Line(g.B1o, g.A2s);
  Line(g.B2o, g.A2e);
  Arc(g, g.Co, s.R2, 0, s.Sita1);
  if (s.R1 > 1 || s.R1 == 0) {
    Line(g.B1i, g.A1s);
    Line(g.B2i, g.A1e);
    Arc(g, g.Ci, s.R1, 0, s.Sita1);
  } else if (s.R1 == 1) {
    Line(g.B1i, g.B2i);
  }
}

void KhenEru_Transition(const KhenEru_Geometry& g) {
  const double TT = Tenchi_Top[0], TB = Tenchi_Bottom[0];
  int16_t pen1 = 0, pen2 = 0;
  if (TT > 0) pen1 = 5, pen2 = 1;
  else if (TT < 0) pen1 = 1, pen2 = 5;
  else if (TB > 0) pen1 = 26, pen2 = 25;
  else if (TB < 0) pen1 = 25, pen2 = 26;
  else return;
  Line(g.E1i, g.M, pen1);
  Line(g.E2i, g.M, pen2);
}

void KhenEru_Division_Outline(const KhenEru_Sizes& s, const KhenEru_Geometry& g, const KhenEru_Division& d) {
  if (!g.left && !g.right) return;
  const double phi = s.Sita1 / 2;
  const auto& Po = d.Po;
  // The joint: its width as a whole number, and the mark of a 共板 or FG joint.
  const std::string& joint = Setu_Names.size() > 2 ? Setu_Names[2] : std::string();
  const int16_t code = joint == Stored_TFD ? 1 : joint == Stored_FG ? 2 : 0;
  Pic_Text(g.left ? Po[5].x : Po[5].x - 100, Po[5].y + 100, vb::CStr(vb::Int(d.Wm)));
  if (code != 0) Bunkatu_Mark_LR(d.P1.x, d.P1.y, d.P2.x, d.P2.y, g.left ? phi : 180 - phi, code);

  if (s.R1 > 1) {
    Arc(g, g.Ci, s.R1, 0, s.Sita1);
    if (d.d1 > 0 || s.F1 > 0) Line(g.E1i, {g.E1i.x, g.D1 + d.d1});
    if (d.d2 > 0 || s.F2 > 0) Line(d.Pi4, d.Pi3e);
  } else if (s.R1 == 0) {
    Line(g.E1i, d.Pi1);
    Line(d.Pi1, d.Pi2);
    Line(d.Pi2, d.J1);
    Line(d.P1, d.Pi3);
    Line(d.Pi3, d.Pi4);
  } else if (s.R1 == 1) {
    Line(g.E1i, d.Pi2);
    Line(d.Pi2, d.J1);
    Line(d.P1, d.J2);
    Line(d.J2, d.Pi4);
  }
  if (s.R2 > 0) {
    Line(Po[1], Po[2]);
    Arc(g, d.Arc1, d.r1, 0, phi);
    Line(Po[4], Po[5]);
    Line(Po[5], Po[6]);
    Arc(g, d.Arc2, d.r2, phi, s.Sita1);
    Line(Po[8], Po[9]);
  } else if (s.R2 == 0) {
    Line(Po[1], Po[3]);
    Line(Po[3], Po[5]);
    Line(Po[5], Po[7]);
    Line(Po[7], Po[9]);
  }
  Pic_NumLabel(s.W1 / 2, 50, 1);
  Pic_NumLabel(d.Pi4.x + (Po[9].x - d.Pi4.x) / 2 + 20, d.Pi4.y + (Po[9].y - d.Pi4.y) / 2 - 80, 2);
}

void KhenEru_Draw_Yoko(const KhenEru_Sizes& s, const KhenEru_Geometry& g) {
  if (!Yoko_Hokyo_Wanted()) return;
  const double spacing = Yoko_Hokyo[1];
  if (!(Hokyo_RefLen > spacing) || s.R2 != s.R2_Max || s.W1 != s.W2) return;
  Yoko_Hokyo_Su = 0;
  Yoko_Hokyo_List.clear();
  const std::vector<KhenEru_Yoko> plan = KhenEru_Yoko_Plan(s, Hokyo_RefLen, spacing);
  for (const KhenEru_Yoko& y : plan)
    if (g.left || g.right) Bunkatu_Mark_R(g.Ci.x, g.Ci.y, s.R1, g.left ? y.Angle : 180 - y.Angle, y.Length);
  YokoHo_Bara_Check(s.W1, s.W2, s.H1, s.H2);
  // One entry per reinforcement drawn: the marks span the whole bend whatever the division count, so
  // the list holds no blank entries for pieces that have none of their own.
  for (const KhenEru_Yoko& y : plan) Yoko_Hokyo_List.push_back(Yoko_Hokyo_Entry(Yoko_Hokyo_Kind, y.Length, y.Height));
  Yoko_Hokyo_Su = static_cast<int16_t>(Yoko_Hokyo_List.size());
}

void KhenEru_Draw_Tate(const KhenEru_Sizes& s, const KhenEru_Geometry& g) {
  if (!Tate_Hokyo_Wanted()) return;
  // The sketch may draw long straights short; the lengths take the straights as entered.
  const double long_straights = (s.F1 - g.D1) + (s.F2 - g.D2);
  const int16_t c = TateHo_Num_Of(0);
  if (c > 0) {
    Tate_Hokyo_Su = c;
    double total = 0;
    for (int16_t k = 1; k <= c; ++k) {
      // A reinforcement across the width at the fraction f: up leg 1 to its bend point, then along leg 2.
      const double f = static_cast<double>(k) / (c + 1);
      const Pt e1 = {g.E1i.x + f * (g.E1o.x - g.E1i.x), 0};
      const Pt e2 = {g.E2i.x + f * (g.E2o.x - g.E2i.x), g.E2i.y + f * (g.E2o.y - g.E2i.y)};
      Pt bend = g.Kc;
      if (c != 1 && g.u2.x != 0) bend = {e1.x, e2.y + (e1.x - e2.x) / g.u2.x * g.u2.y};
      if (c == 1 && (g.left || g.right)) {
        Line(g.E1c, g.Kc, Tate_Pen);
        Line(g.Kc, g.E2c, Tate_Pen);
      } else if (g.left || g.right) {
        Line(e1, bend, Tate_Pen);
        Line(bend, e2, Tate_Pen);
      }
      const Pt end2 = c == 1 ? g.E2c : e2;
      total += bend.y + std::hypot(end2.x - bend.x, end2.y - bend.y) + long_straights;
    }
    Tate_Hokyo_Len[0] = total;
  }
  const int16_t c2 = TateHo_Num_Of(1);
  const double outer = g.A2s.y + std::hypot(g.E2o.x - g.A2e.x, g.E2o.y - g.A2e.y) + 2 * s.R2 * PI * s.Sita1 / 360;
  Tate_Hokyo_Len2 = (outer + long_straights) * c2;
}

void KhenEru_Draw_Elevation(const KhenEru_Sizes& s, const KhenEru_Geometry& g) {
  Figure_Origin_X = Input_F->Pic1.Width * 2.1 / 3;
  Figure_Origin_Y = Figure_Base_Y - 300;
  if (!g.left && !g.right) return;
  const bool L = g.left;
  const double TT = Tenchi_Top[0], TB = Tenchi_Bottom[0];
  const KhenEru_Elevation v = KhenEru_Elevation_Compute(s, g, TT);
  const auto& Q = v.Q;
  const double em = v.e_minus, ep = v.e_plus;
  auto pen = [L](int16_t p) -> int16_t { return L ? p : 2; };

  Draw_End_Face(em, em + v.h2, g.E2i.y, g.E2o.y, L, TT < 0 ? 6 : 2, TB > 0 ? 6 : 2);
  Line(Q[1], Q[4]);
  Line(Q[5], Q[8]);
  // The two surfaces from end 1's straight to end 2's corners, curved where the level changes. The
  // inner straight (R1 = 1) runs straight to the near corners.
  auto surface = [&](double offset, Pt from, Pt near, Pt far, int16_t near_pen) {
    if (offset == 0) {
      Line(from, near);
      return;
    }
    if (s.R1 == 1) Line(from, near, near_pen);
    else Level_Curve(from.x, s.F1, near, near_pen);
    Level_Curve(from.x, s.F1, far, 2);
  };
  surface(TT, Q[4], Q[2], Q[3], pen(TT > 0 ? 2 : 6));
  surface(TB, Q[8], Q[6], Q[7], pen(TB > 0 ? 6 : 2));
  if (s.R1 == 0) Line({em, g.Ki.y}, {em + v.h2, g.Ki.y}, L ? 6 : 1);
  if (s.R2 == 0) Line({em, g.Ko.y}, {em + v.h2, g.Ko.y}, L ? 1 : 6);

  Pic_TenchiLabel(1, 0, 0, 0, g.E2o.y);
  Pic_SetuNum(2, em + v.h2 / 2, g.E2o.y, 90, 50);
  Pic_SetuNum(1, ep + v.h1 / 2, 0, 270, 80);
  Setuzoku_Call(Q[5].x, Q[5].y, 180, v.h1, 1);

  const int16_t c2 = TateHo_Num_Of(1);
  if (!Tate_Hokyo_Wanted() || c2 < 1) return;
  for (int16_t k = 1; k <= c2; ++k) {
    const double f = static_cast<double>(k) / (c2 + 1);
    const double x1 = ep + f * v.h1, x2 = em + f * v.h2;
    if (x1 == x2) {
      Line({x1, 0}, {x2, g.E2o.y}, Tate_Pen);
    } else {
      const double r = std::fabs(x1 - x2);
      Pic_Circle(x2, 0, r, x1 < x2 ? 90 : 0, x1 < x2 ? 180 : 90, Side_Aspect(g.E2i.y, r), Tate_Pen);
    }
  }
}

}  // namespace mrx6
