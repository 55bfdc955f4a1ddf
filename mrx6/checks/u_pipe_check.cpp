#include "mrx6/checks/u_pipe_check.h"

#include <cmath>
#include <functional>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

double C_Default(double H, double angle) {
  if (angle == 90) return H > 300 ? H / 2 : 150;
  if (H <= 400) return 125;
  if (H <= 500) return 150;
  if (H <= 700) return 175;
  if (H <= 900) return 225;
  return 275;
}

namespace {

using namespace Sym;

constexpr int kIcon = Frame_Exclaim;

double RO3(double x) { return Round_Off(x, -3); }
double RD3(double x) { return Round_Down(x, -3); }

// A bend angle: above 0 and at most 90. Above 90 is refused in every pass.
void Uji_Angle(int sym, double& a) {
  if (Filled(sym)) {
    const double v = Box_Value(sym);
    if (v > 0 && v <= 90) {
      a = v;
    } else if (v > 90) {
      Frame_Replace(sym, a, 90, "角度入力エラー 90° 以下にして下さい", kIcon);
    } else if (v == 0 && Entered(sym)) {
      Frame_Replace(sym, a, 45, "角度入力エラー 0値です再度角度入力して下さい", kIcon);
    }
  } else if (Entered(sym)) {
    Box_Show(sym, a);
  }
}

// The first straight of a bend (C1 or C3): typed at least 40, otherwise proposed from the leg height.
void Uji_First_Straight(int sym, int partner, double& c, double& c_partner, double proposal, int angle_box,
                        std::initializer_list<int> keys, const char* message) {
  if (Filled(sym)) {
    const double v = Box_Value(sym);
    if (Entered(sym)) {
      if (v < 40) {
        Frame_Refuse(sym, c, message, kIcon);
      } else {
        c = v;
        Box_Show(sym, c);
        if (!Filled(partner)) c_partner = c;
      }
    } else if (Entered_Any(keys)) {
      c = proposal;
      Box_Show(sym, c);
    } else {
      c = v;
    }
  } else {
    c = proposal;
    if (Entered(angle_box)) Box_Show(sym, c);
  }
}

// The second straight of a bend (C2 or C4): follows the first until typed.
void Uji_Second_Straight(int sym, int first, double& c, double c_first, std::initializer_list<int> keys,
                         const char* message) {
  if (Filled(first) && !Filled(sym)) {
    c = c_first;
    Box_Show(sym, c);
  } else if (Filled(sym)) {
    const double v = Box_Value(sym);
    if (Entered(sym)) {
      if (v < 40) {
        Frame_Refuse(sym, c, message, kIcon);
      } else {
        c = v;
        Box_Show(sym, c);
      }
    } else if (Entered_Any(keys)) {
      c = c_first;
      Box_Show(sym, c);
    } else {
      c = v;
    }
  }
}

// A leg's inner straight (C1 on leg 1, C4 on leg 2) holds the straight the leg's joint lays and more: the
// development takes the joint's straight out of it, and one no longer than that left the plate open by
// twice the joint's straight less the leg's (C1 45 beside a ﾊｾﾞ抜き straight of 50 was 55 open), whether
// it was typed short or the joint chosen after it. It takes the length the joint needs.
void Uji_Leg_Holds_Joint(int sym, double& c, int end, const std::string& name) {
  const double need = Outer_Straight_Need(end);
  if (c >= need || Silent_Check != 0) return;
  Frame_Replace(sym, c, need, name + "は" + Num_Text(need) + "以上を入力して下さい", kIcon);
}

// The largest radii and the outer straights of one bend, seen from its leg: c_leg and h_leg are the
// inner straight and the height of the leg, c_mid and h_mid those of the middle part. Out_a is the outer
// straight on the leg, Out_b the one on the middle part. The outer radius is cut to three decimals at
// the first bend and rounded at the second. A degenerate bend gives zeros.
struct Bend_Limits {
  double Rin_max = 0, Out_a = 0, Out_b = 0, Rout_max = 0;
  // What the longer inner straight adds beyond its arc to the outer straight on its side.
  double Extra_a = 0, Extra_b = 0;
};
Bend_Limits Uji_Bend_Limits(double a, double c_leg, double c_mid, double h_leg, double h_mid, bool round_outer) {
  Bend_Limits b;
  try {
    const double m = Min_Of(c_leg, c_mid);
    b.Extra_a = c_leg - m, b.Extra_b = c_mid - m;
    if (a == 90) {
      b.Rin_max = m;
      b.Out_a = h_mid + c_leg;
      b.Out_b = c_mid + h_leg;
      b.Rout_max = Min_Of(h_leg, h_mid) + m;
    } else {
      b.Rin_max = RO3(Div_Tan(m, a / 2));
      b.Out_a = (c_leg - m) + RO3(Mul_Tan(Div_Cos(b.Rin_max + h_mid, a) - (b.Rin_max + h_leg), 90 - a));
      b.Out_b = (c_mid - m) + RO3(Mul_Tan(Div_Cos(b.Rin_max + h_leg, a) - (b.Rin_max + h_mid), 90 - a));
      const double r = Div_Tan(Min_Of(b.Out_a, b.Out_b), a / 2);
      b.Rout_max = round_outer ? RO3(r) : RD3(r);
    }
  } catch (const MathError&) {
    b = Bend_Limits{};
  }
  return b;
}

// A typed radius above the largest its bend allows (a figure to three decimals) is too large, even by a
// fraction of a millimetre: the bend would not close with it.
bool Above_Largest(double r, double rmax) { return r > rmax; }

// A radius of no drawing rule (below 0, or between 0 and 1) typed into its box is refused.
bool Uji_Radius_Allowed(int sym, double& r, double v) {
  if (v < 0 || (v > 0 && v < 1)) {
    Frame_Refuse(sym, r, "Rは 0(角)・1(直)・1を超える値 のいずれかを入力して下さい", kIcon);
    return false;
  }
  return true;
}

bool Uji_Inner_Straight_Case(double other_r) {
  const NumSet_M& s = Check_Sizes;
  return s.L1 == 0 && s.Sita1 == 90 && s.Sita2 == 90 && other_r == 1;
}

// An inner radius (R1 or R3): at most the bend's largest, 1 when the other bend is a straight inner
// side of a U without middle straight.
void Uji_Inner_Radius(int sym, double& r, double rmax, double other_r, std::initializer_list<int> keys,
                      const std::string& straight_message, bool empty_rule) {
  if (Filled(sym)) {
    const double v = Box_Value(sym);
    if (Entered(sym)) {
      if (!Uji_Radius_Allowed(sym, r, v)) return;
      r = v;
      if (Above_Largest(r, rmax))
        Frame_Replace(sym, r, vb::Int(rmax), "内Rが大きすぎます " + Num_Text(rmax) + "以下で入力して下さい", kIcon);
      if (r > 1 && Uji_Inner_Straight_Case(other_r)) Frame_Replace(sym, r, 1, straight_message, kIcon);
    } else if (Entered_Any(keys)) {
      r = v;
      if (r > 1) {
        r = rmax;
      } else if (r != 0 && r != 1 && Uji_Inner_Straight_Case(other_r)) {
        r = 1;
      }
      Box_Show(sym, r);
    } else {
      r = v;
      // A radius no longer inside its bend (another box changed the bend, or a radius the check worked
      // out below 0 on a bend it has since repaired) is the bend's largest again.
      if (r < 0 || (r > 1 && Above_Largest(r, rmax))) {
        r = rmax;
        Box_Show(sym, r);
      }
    }
  } else {
    r = rmax;
    if (empty_rule && Uji_Inner_Straight_Case(other_r)) r = 1;
  }
}

// An outer radius (R2 or R4).
void Uji_Outer_Radius(int sym, double& r, double rmax, double r_in, double h_leg, double h_min,
                      std::initializer_list<int> keys, bool leg_plus_radius) {
  if (Filled(sym)) {
    const double v = Box_Value(sym);
    if (Entered(sym)) {
      if (!Uji_Radius_Allowed(sym, r, v)) return;
      r = v;
      if (Above_Largest(r, rmax))
        Frame_Replace(sym, r, vb::Int(rmax), "外Rが大きすぎます " + Num_Text(rmax) + "以下で入力して下さい", kIcon);
    } else if (Entered_Any(keys)) {
      r = v;
      if (r_in == 0) {
        r = h_min;
      } else if (r > 1) {
        // An inner radius of 1 asks for the largest, as a leg too wide for the inner one does.
        if (r_in + h_leg > rmax || r_in == 1) r = rmax;
        else if (r_in > 1) r = h_min + r_in;
      }
      Box_Show(sym, r);
    } else {
      r = v;
      // As the inner radius: one outside its bend as it now stands is the bend's largest again.
      if (rmax >= 0 && (r < 0 || Above_Largest(r, rmax))) {
        r = rmax;
        Box_Show(sym, r);
      }
    }
  } else {
    if (r_in + h_leg > rmax || r_in == 1) r = rmax;
    else if (r_in > 1) r = leg_plus_radius ? r_in + h_leg : h_min + r_in;
    else if (r_in == 0) r = h_min;
  }
  // A largest radius below 1 (an outer straight of a fraction of a millimetre) has no drawing rule, as
  // such a radius typed has not: the corner is laid sharp.
  if (r > 0 && r < 1) {
    r = 0;
    if (Filled(sym)) Box_Show(sym, r);
  }
}

constexpr const char* kLeftStraight = "L1=0・R3=1・90度・片側内直の時は、内直・内角にして下さい！";
constexpr const char* kRightStraight = "L1=0・R1=1・90度・片側内直の時は、内直・内角にして下さい！";

// The corner repair of one bend (angle `angle`, `leg` the height of the leg it turns from) whose outer
// radius has no room: for each of its two outer straights that comes out below what it must hold, the
// height `sym` across the bend is refused and set back to a size that leaves room, `first` tested before
// `second`. The first bend repairs H3, the second, seen from leg 2, H2. `limits` works the bend out again
// from the sizes as they stand: after a repair the largest radii and the outer straights are those of the
// repaired height, so that no radius this run proposes is taken from a height the check has just refused
// (from such a height the largest outer radius comes out below 0).
// The outer straight on a leg runs to the item's end, where the joint takes its straight: it must leave
// at least 1 mm beyond it (`need_first`, `need_second`; 0 for the straight on the middle part), or the
// development would lay that straight as long as the joint's while the inner side keeps its own length,
// and the plate would not close. A repair for a joint aims 1 mm further still, so that the cut heights
// and the rounding of the outer straights keep it.
void Uji_Outer_Corner(int sym, double& height, const char* text, double leg, double angle,
                      double Bend_Limits::*first, double Bend_Limits::*second, double Bend_Limits::*extra_first,
                      double Bend_Limits::*extra_second, double need_first, double need_second,
                      const std::function<Bend_Limits()>& limits, Bend_Limits& bend,
                      const std::function<void(double)>& follow = nullptr) {
  const auto deficit = [&bend](double need, double Bend_Limits::*extra) {
    return need > 0 ? Max_Of(need + 1 - bend.*extra, 0) : 0.0;
  };
  // The heights with which both straights hold what they must: `first` grows with the height, `second`
  // shrinks. On a flat bend (an angle of a few degrees) the window is a few millimetres wide and the
  // design's set-backs (10 up, 5 down) overshoot it: a repair then stops at the window's edge.
  bool window = false;
  double lo = 0, hi = 0;
  try {
    const double margin_f = need_first > 0 ? 1 : 0, margin_s = need_second > 0 ? 1 : 0;
    lo = std::ceil(Mul_Cos(bend.Rin_max + leg + Mul_Tan(need_first + margin_f - bend.*extra_first, angle), angle) -
                   bend.Rin_max);
    hi = std::floor(Div_Cos(bend.Rin_max + leg, angle) - bend.Rin_max -
                    Mul_Tan(need_second + margin_s - bend.*extra_second, angle));
    window = lo <= hi;
  } catch (const MathError&) {
    window = false;
  }
  // The height put back is one whose bend both straights hold: the repair above is worked out on the
  // bend of the height refused (its inner radius moves with the height, and the straights the height
  // proposes with it), and where that leaves a straight short, the nearest whole height that holds both,
  // with the straights it proposes, is taken (H2 505 over the C3 = C4 150 it proposes put back 435, which
  // proposes 150 too and whose bend left the outer straight short: refused again by the next Enter).
  const auto nearest_held = [&] {
    const double from = height;
    const auto holds = [&](double h) {
      height = h;
      if (follow) follow(h);
      const Bend_Limits b = limits();
      return b.*first >= need_first && b.*second >= need_second;
    };
    for (int k = 0; k <= 5000; ++k) {
      if (holds(from - k)) return;
      if (from + k >= 50 && holds(from + k)) return;
    }
    height = from;
    if (follow) follow(from);
  };
  if (bend.*first < need_first) {
    try {
      const double x = deficit(need_first, extra_first);
      height = vb::Int(Mul_Cos(bend.Rin_max + leg + 10 + (x > 0 ? Mul_Tan(x, angle) : 0), angle) - bend.Rin_max);
    } catch (const MathError&) {
      height = 0;
    }
    if (window) height = Min_Of(Max_Of(height, lo), hi);
    nearest_held();
    Frame_Refuse(sym, height, text, kIcon);
    bend = limits();
  }
  if (bend.*second < need_second) {
    try {
      const double x = deficit(need_second, extra_second);
      height = vb::Int(Div_Cos(bend.Rin_max + leg, angle) - bend.Rin_max - 5 - (x > 0 ? Mul_Tan(x, angle) : 0));
    } catch (const MathError&) {
      height = 0;
    }
    if (window) height = Min_Of(Max_Of(height, lo), hi);
    nearest_held();
    Frame_Refuse(sym, height, text, kIcon);
    bend = limits();
  }
}

}  // namespace

void NumSet_UjiKan() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass == "True") {
    s.W1 = 300, s.H1 = 200, s.H2 = 200, s.H3 = 200, s.L1 = 300;
    s.C1 = s.C2 = s.C3 = s.C4 = 125;
    s.Sita1 = s.Sita2 = 45;
  }
  const char* kFifty = "50以上入力して下さい。";
  // The widths and heights, in their box order.
  Accept_Or_Silent(W1, s.W1, 50, kFifty, Frame_No_Icon);
  if (!Filled(W1) && Entered(W1)) Box_Show(W1, s.W1);
  Accept_Or_Silent(H1, s.H1, 50, kFifty, Frame_No_Icon);
  if (!Filled(H1) && Entered(H1)) Box_Show(H1, s.H1);
  if (Filled(H2)) {
    Accept_Or_Silent(H2, s.H2, 50, kFifty, Frame_No_Icon);
  } else {
    s.H2 = s.H1;
    if (Entered(H2) && Box_Value(H1) > 0) Box_Show(H2, s.H2);
  }
  if (Filled(H3)) {
    Accept_Or_Silent(H3, s.H3, 50, kFifty, Frame_No_Icon);
  } else {
    s.H3 = s.H2;
    if (Entered(H3) && Box_Value(H2) > 0) Box_Show(H3, s.H3);
  }

  // The first bend.
  Uji_Angle(Sita1, s.Sita1);
  const double a = s.Sita1;
  Uji_First_Straight(C1, C2, s.C1, s.C2, C_Default(s.H1, a), Sita1, {H1, H2, H3, L1, Sita1}, "C1は40以上を入力して下さい");
  Uji_Second_Straight(C2, C1, s.C2, s.C1, {H1, H2, H3, L1, Sita1, C1}, "C2は40以上を入力して下さい");
  Uji_Leg_Holds_Joint(C1, s.C1, 1, "C1");
  const auto left_limits = [&s, a] { return Uji_Bend_Limits(a, s.C1, s.C2, s.H1, s.H3, false); };
  Bend_Limits left = left_limits();
  Uji_Outer_Corner(H3, s.H3, "外Rが取れません H3・C1・C2のいずれかを変更して下さい", s.H1, a,
                   &Bend_Limits::Out_a, &Bend_Limits::Out_b, &Bend_Limits::Extra_a, &Bend_Limits::Extra_b,
                   a < 90 ? Outer_Straight_Need(1) : 0, 0, left_limits, left);
  s.R1max = left.Rin_max, s.Outer_C1 = left.Out_a, s.Outer_C2 = left.Out_b, s.R2max = left.Rout_max;
  Uji_Inner_Radius(R1, s.R1, s.R1max, s.R3, {Sita1, H1, H3, L1, C1, C2}, kLeftStraight, false);
  if (!Filled(R1) && Filled(C2)) Box_Show(R1, s.R1);
  Uji_Outer_Radius(R2, s.R2, s.R2max, s.R1, s.H1, Min_Of(s.H1, s.H3), {Sita1, H1, H3, C1, C2, R1}, true);
  if (!Filled(R2) && Filled(R1)) Box_Show(R2, s.R2);

  // The middle straight.
  if (Filled(L1)) s.L1 = Box_Value(L1);
  else if (Entered(L1)) Box_Show(L1, s.L1);

  // The second bend.
  Uji_Angle(Sita2, s.Sita2);
  const double b = s.Sita2;
  Uji_First_Straight(C3, C4, s.C3, s.C4, C_Default(s.H2, b), Sita2, {H1, H2, H3, L1, Sita1, C1, C2, Sita2},
                     "C3は40以上を入力して下さい");
  Uji_Second_Straight(C4, C3, s.C4, s.C3, {H1, H2, H3, L1, Sita1, C1, C2, Sita2, C3}, "C4は40以上を入力して下さい");
  Uji_Leg_Holds_Joint(C4, s.C4, 2, "C4");
  // The second bend seen from leg 2: its leg straight is C4, its middle straight C3.
  const auto right_limits = [&s, b] { return Uji_Bend_Limits(b, s.C4, s.C3, s.H2, s.H3, true); };
  Bend_Limits right = right_limits();
  Uji_Outer_Corner(H2, s.H2, "外Rが取れません H2・C3・C4のいずれかを変更して下さい", s.H3, b,
                   &Bend_Limits::Out_b, &Bend_Limits::Out_a, &Bend_Limits::Extra_b, &Bend_Limits::Extra_a, 0,
                   b < 90 ? Outer_Straight_Need(2) : 0, right_limits, right, [&s, b](double h) {
                     // H2 typed proposes the straights of its bend, as the next Enter on it does.
                     if (!Entered(H2)) return;
                     s.C3 = s.C4 = C_Default(h, b);
                     if (Filled(C3)) Box_Show(C3, s.C3);
                     if (Filled(C4)) Box_Show(C4, s.C4);
                   });
  s.R3max = right.Rin_max, s.Outer_C4 = right.Out_a, s.Outer_C3 = right.Out_b, s.R4max = right.Rout_max;
  Uji_Inner_Radius(R3, s.R3, s.R3max, s.R1, {Sita1, H1, H3, L1, C1, C2, R1, R2, Sita2, C3, C4}, kRightStraight,
                   true);
  if (!Filled(R3) && Filled(C4)) Box_Show(R3, s.R3);
  Uji_Outer_Radius(R4, s.R4, s.R4max, s.R3, s.H2, Min_Of(s.H2, s.H3),
                   {Sita1, H1, H3, L1, C1, C2, R1, R2, Sita2, C3, C4, R3}, false);
  if (!Filled(R4) && Filled(R3)) Box_Show(R4, s.R4);

  // The item keeps the outer sides in C5, C6, C7 and R8 and the largest radii in R1_Max, R2_Max, R9 and
  // R10.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .H2 = s.H2, .H3 = s.H3, .L1 = s.L1, .R1 = s.R1, .R2 = s.R2,
                           .R3 = s.R3, .R4 = s.R4, .R8 = s.Outer_C4, .R9 = s.R3max, .R10 = s.R4max, .C1 = s.C1,
                           .C2 = s.C2, .C3 = s.C3, .C4 = s.C4, .C5 = s.Outer_C1, .C6 = s.Outer_C2,
                           .C7 = s.Outer_C3, .Sita1 = s.Sita1, .Sita2 = s.Sita2, .R1_Max = s.R1max,
                           .R2_Max = s.R2max});
}

void Register_U_Pipe_Checks() {
  Register_Check("NumSet_UjiKan", NumSet_UjiKan);
}

}  // namespace mrx6
