// The developed length of S管_R, which the specification check divides the item by, the division joint
// marked across the pipe where the two bends meet, and the horizontal reinforcements laid out on the
// middle line and on the bisectors of the bends.
#include <cmath>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/s_pipe/drawing.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace spipe_length {

// A radius as its text shows it: rounded to 15 significant digits, so that a radius worked out as a
// hair above the sum it is compared with counts as equal.
double As_Shown(double r) { return vb::Val(vb::CStr(r)); }

// The length along the bisector at `half` from the inner arc (radius r_in) to the outer arc, whose
// centre lies `d` across from the inner arc's centre; `fallback` when the outer centre lies beyond.
double Bisector_Length(double r_in, double width, double r_out, double half, double fallback) {
  const double d = r_in + width - r_out;
  if (!(r_in + width >= As_Shown(r_out))) return fallback;
  const double across = d * Sin_Deg(half);
  return d * Cos_Deg(half) + std::sqrt(r_out * r_out - across * across) - r_in;
}

}  // namespace spipe_length

void SPipe_Length_And_Joints(const SPipe_Sizes& s, bool right) {
  const SPipe_Middle_Line m = SPipe_Middle(s, right);
  const SPipe_Lengths a = SPipe_Arc_Lengths(s);
  if (Item_Length.empty()) Item_Length.resize(1);
  Item_Length[0] = a.longer_wall;

  const int16_t divisions = Bunkatu_Su[0];
  if (divisions > 1 && Print_Mode != vb::Text_True && Bunkatu_Kouhou[0] == 2) {
    // The first joint is the one across the middle line; the heights step evenly from H1 to H2.
    Div_Joint_Count = static_cast<int16_t>(divisions - 1);
    Div_Joint_Sizes.assign(static_cast<std::size_t>(Div_Joint_Count), Div_Joint_Size{});
    Div_Joint_Sizes[0].W = m.length;
    Div_Positions(s.H1, s.H2, Div_Joint_Count);
  }
}

void SPipe_Division_And_Reinforcement(const SPipe_Sizes& s, bool right) {
  const SPipe_Middle_Line m = SPipe_Middle(s, right);
  const SPipe_Lengths a = SPipe_Arc_Lengths(s);
  const int16_t divisions = Bunkatu_Su[0];
  if (divisions > 1) Bunkatu_Mark_LR(m.P1.x, m.P1.y, m.P2.x, m.P2.y, m.angle, Bunkatu_Kouhou[0]);

  if (!Yoko_Hokyo_Wanted()) return;
  Yoko_Hokyo_Len = divisions < 2 ? Item_Length[0] : (a.aR2 >= a.aR4 ? a.aR2 : a.aR4);
  const int16_t n = SPipe_Yoko_Count(a, Yoko_Hokyo_Len, divisions, Yoko_Hokyo[1]);
  // Reinforcements of a pipe whose width changes are not laid out here.
  if (s.W1 != s.W2) return;

  const double l0 = m.length;
  if (n == 1 || n == 3) Bunkatu_Mark(m.P1.x, m.P1.y, m.P2.x, m.P2.y, m.angle);
  double l1 = 0, l2 = 0;
  if (n == 2 || n == 3) {
    const double e = s.SitaR1, h = s.SitaR3;
    l1 = spipe_length::Bisector_Length(s.R1, s.W1, s.R2, e / 2, (l0 + s.W1) / 2);
    l2 = spipe_length::Bisector_Length(s.R3, s.W2, s.R4, h / 2, (l0 + s.W1) / 2);
    if (right) {
      Bunkatu_Mark_R(s.W1 + s.R1, s.S1, s.R1, 180 - e / 2, l1);
      Bunkatu_Mark_R(s.F2 - s.R3, s.L1 - s.S2, s.R3, 360 - h / 2, l2);
    } else {
      Bunkatu_Mark_R(s.F1 - s.R1, s.S1, s.R1, e / 2, l1);
      Bunkatu_Mark_R(s.W2 + s.R3, s.L1 - s.S2, s.R3, 180 + h / 2, l2);
    }
  }
  YokoHo_Bara_Check(s.W1, s.W2, s.H1, s.H2);
  Yoko_Hokyo_Su = n;
  const double rise = s.H2 - s.H1;
  const Yoko_Hokyo_Rec middle = Yoko_Hokyo_Entry(Yoko_Hokyo_Kind, l0, s.H1 + rise / 2);
  const Yoko_Hokyo_Rec bend1 = Yoko_Hokyo_Entry(Yoko_Hokyo_Kind, l1, s.H1 + rise / 4);
  const Yoko_Hokyo_Rec bend2 = Yoko_Hokyo_Entry(Yoko_Hokyo_Kind, l2, s.H1 + 3 * rise / 4);
  if (n == 1)
    Yoko_Hokyo_List = {middle};
  else if (n == 2)
    Yoko_Hokyo_List = {bend1, bend2};
  else if (n == 3)
    Yoko_Hokyo_List = {middle, bend1, bend2};
}

}  // namespace mrx6
