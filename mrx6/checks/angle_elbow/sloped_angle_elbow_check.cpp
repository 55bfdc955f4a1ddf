// The sloped angle elbow joins end 1 (W1 × H1) to end 2 (W2 × H2) with a bend of θ, straights F1 and F2
// at the ends, the inner radius R1 (0 an inner corner, 1 a straight inner side) and the outer radius R2;
// UP raises the marked H. Only the θ, F1 and F2 tests are lifted in silent runs: every other test, the W
// range rule included, corrects a stored item too.
#include "mrx6/checks/angle_elbow/sloped_angle_elbow_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace sloped_angle_elbow {

constexpr const char* kTitle = "入力ｴﾗｰ";

void Refuse_Titled(int sym, double shown, const std::string& message) {
  Later_Refuse(sym, shown, message, kTitle, Later_No_Icon);
}

// A placing length (C1, C2 or L1, L2): its own box takes a value of 50 or more; one of the `rewrite`
// boxes entered sets it back to the derived value; an empty box takes the derived value and shows it when
// H2 was entered.
void Placing(int sym, double& value, double derived, std::initializer_list<int> rewrite) {
  if (Box_Empty(sym)) {
    value = derived;
    Empty_Show(sym, value, Entered(H2));
  } else if (Entered_Any(rewrite)) {
    value = derived;
    Box_Show(sym, value);
  } else if (Entered(sym)) {
    const double v = Box_Value(sym);
    if (Unmarked(v >= 50)) {
      value = v;
    } else {
      value = derived;
      Refuse_Titled(sym, value, "50以上入力して下さい。");
    }
  } else {
    value = Box_Value(sym);
  }
}

// A straight at an end: none typed in its own box while the inner side is straight (R1 1 as the last run
// left it).
void End_Straight(int sym, double& value) {
  if (Box_Empty(sym)) {
    value = 0;
    Empty_Show(sym, value, Entered(H2));
    return;
  }
  const double v = Box_Value(sym);
  if (Entered(sym) && !Lifted(!(v > 0 && FT_Work.R1 == 1))) {
    value = 0;
    Later_Refuse_Plain(sym, value, "内直の時は入力できません！");
  } else {
    value = v;
  }
}

// The largest radius whose tangents fit both corner offsets, when both clear their joint bases. Below 1
// it is no radius (1 stands for the straight inner side): the corner variant's whole limit comes out 0
// there, and the R variant's, kept as found, is 0 there too. A limit of 0.30 beside L1 72 and L2 51 (C1
// 0.125 past a base of 0) was taken into R1 and the top plate was refused at development.
//
// What an end's joint takes off the legs its corner offsets give the bend: an end whose own straight is
// shorter than its joint's has the joint's straight laid from the offset, and the development shrinks a
// radius whose tangent does not fit on what is left. A leg past the joint that holds no radius of 1 (its
// tangent tan(θ / 2)) leaves the bend no radius either: C1 50.007 beside a ﾊｾﾞ抜き's 50 left it 0.017, and
// the top plate was open by 2.34, 5.64 mm.
double Joint_Takes(bool end1) {
  const FT_Num_Set_Values& w = FT_Work;
  const double straight = end1 ? w.F1 : w.F2, base = end1 ? w.a1 : w.a2;
  return straight > 0 && straight >= base ? 0 : base;
}

// The least corner offset at an end whose leg past the joint holds a radius of 1.
double Radius_Of_One_Need(bool end1) {
  const FT_Num_Set_Values& w = FT_Work;
  return Joint_Takes(end1) + std::tan(w.Sita * PI / 360);
}

double R_Limit(double a, double b, bool whole) {
  const FT_Num_Set_Values& w = FT_Work;
  if (!(a > w.a1 && b > w.a2)) return 0;
  if (a < Radius_Of_One_Need(true) || b < Radius_Of_One_Need(false)) return 0;
  const double r = Div_Tan(Min_Of(a, b), w.Sita / 2);
  if (whole) return Round_Down(r, 0);
  return r < 1 ? 0 : r;
}

// What an inner corner offset at end 1 (C1) or end 2 (C2) must pass: its end's joint base, and the
// tangent of a radius of 1 (tan(θ / 2)) past what the joint takes off it, short of which the inner R
// limit is 0.
double Inner_Need(bool end1) {
  const FT_Num_Set_Values& w = FT_Work;
  return std::max(end1 ? w.a1 : w.a2, Radius_Of_One_Need(end1));
}

// The outer radius that goes with the inner one, within the outer limit.
double R2_Default() {
  const FT_Num_Set_Values& w = FT_Work;
  const double lim = w.R_Outer_Limit;
  if (w.R1 > 1) return w.R1 + w.W1 <= lim ? w.R1 + w.W1 : lim;
  if (w.R1 == 0) return Min_Of(w.W1, w.W2) <= lim ? Min_Of(w.W1, w.W2) : lim;
  if (w.R1 == 1) return lim;
  return w.R2;
}

// What the outer corner offset at end 1 (C5) or end 2 (C6) must pass: 20, its end's joint base, and a
// radius of 1's tangent past what the joint takes off it (short of that the outer R limit is 0). The
// outer radius's tangents start past the base: an offset left inside it (an end joined ﾊｾﾞ抜き or ﾒｯﾂ,
// whose bases are 50 and 30 on a new installation, chosen after a width that kept the offset above 20
// only) gave an outer radius of 0 beside a straight that ran past the corner, and the top plate missed
// its start by up to 600 mm.
double Outer_Need(bool end1) {
  const FT_Num_Set_Values& w = FT_Work;
  return std::max({20.0, end1 ? w.a1 : w.a2, Radius_Of_One_Need(end1)});
}

// The bounds of W1 (or W2, `w1` false) that leave both outer corner offsets past what they need with the
// placing lengths the run holds, and the message that tells them: "W1 を 174 ～ 599の範囲で入力するか、…".
// W1's lower bound is the one at which C6 reaches its need and its upper bound the one at which C5 does;
// W2's the other way round.
std::string Range_Message(bool w1, double& low, double& high) {
  const FT_Num_Set_Values& w = FT_Work;
  const double t = std::tan(w.Sita * PI / 180), c = Cos_Deg(w.Sita);
  const double near_l = w1 ? w.L1 : w.L2, far_l = w1 ? w.L2 : w.L1, far_w = w1 ? w.W2 : w.W1;
  const double near_need = Outer_Need(w1), far_need = Outer_Need(!w1);
  low = std::floor((far_l + far_w + far_need * t) * c - near_l) + 1;
  high = std::floor((far_l + far_w) / c - near_need * t - near_l);
  return std::string(w1 ? "W1 を" : "W2 を ") + Num_Text(low) + " ～ " + Num_Text(high) + "の範囲で入力するか、" +
         "\r" + "角度を入力するか修正して下さい！";
}

// Whether an outer corner offset is `least` or less: at 0 or less the outer side runs backwards (its
// development would fold onto itself).
bool Outer_Too_Short(double least) {
  const FT_Num_Set_Values& w = FT_Work;
  // The bounds divide by cos θ: an angle a stored item carries past the lifted θ test has none.
  return w.Sita > 0 && w.Sita < 90 && (w.C5 <= least || w.C6 <= least);
}

// Whether an outer corner offset is not past what it needs (the range rule keeps both past it).
bool Outer_Short_Of_Need() {
  const FT_Num_Set_Values& w = FT_Work;
  return w.Sita > 0 && w.Sita < 90 && (w.C5 <= Outer_Need(true) || w.C6 <= Outer_Need(false));
}

// A width refused by the range rule, told once its correction has settled.
struct Range_Told {
  bool refused = false;
  int sym = 0;          // W1 or W2
  bool pending = false; // corrected in this run: the next run takes the correction
  std::string message;  // the range as the last run found it
  double low = 0, high = 0;
};

// The range rule for the width entered: the width becomes the lower bound and its box shows it. The
// placing lengths follow the widths (L1 = W1 / 2 above 600), so the bounds found with the lengths of the
// width typed are not those of the bound: the caller takes the correction again until it stands.
void Range_Rule(Range_Told& told) {
  FT_Num_Set_Values& w = FT_Work;
  const bool w1 = Entered(W1), w2 = Entered(W2);
  if (!(w1 || w2) || !Outer_Short_Of_Need()) return;
  told.refused = true;
  told.sym = w1 ? W1 : W2;
  told.message = Range_Message(w1, told.low, told.high);
  told.pending = true;
  (w1 ? w.W1 : w.W2) = told.low;
  Box_Show(told.sym, told.low);
}

// Whether the box of `sym` was entered with a value other than the one the pass started from: only such a
// box is given back the size it held. A box entered with the size it held (the focus left in it while a
// joint is chosen, whose base then moves under the corner offsets) has nothing to give back, and the
// joint base rule below sets a placing length that stands.
bool Typed_Anew(int sym, double now, double held) { return Entered(sym) && now != held; }

// The angle or a placing length typed into a bend that it leaves with no outer side (an outer corner
// offset of 0 or less) is refused with the W1 range its sizes would need, and its box gets back the size
// it held: the widths were taken for the bend as it stood, and such a bend cannot be developed. The R
// variant takes a short outer side above 0 here (its corner rule below holds the offsets to their joint
// bases); the corner variant refuses one at its joint base or 20. True when the box was refused.
bool Bend_Rule(const FT_Num_Set_Values& before, bool by_corner) {
  FT_Num_Set_Values& w = FT_Work;
  struct Placed {
    int sym;
    double FT_Num_Set_Values::*value;
  };
  const Placed corner[] = {{Sita1, &FT_Num_Set_Values::Sita}, {C1, &FT_Num_Set_Values::C1}, {C2, &FT_Num_Set_Values::C2}};
  const Placed straight[] = {{Sita1, &FT_Num_Set_Values::Sita}, {L1, &FT_Num_Set_Values::L1}, {L2, &FT_Num_Set_Values::L2}};
  // The corner variant has no rule of its own for its outer offsets: its outer radius needs them past
  // their joint bases and above 20 as the W range rule keeps them, else it is 0, a corner.
  const bool corner_short = by_corner && w.Sita > 0 && w.Sita < 90 &&
                            (w.C5 <= std::max(20.0, w.a1) || w.C6 <= std::max(20.0, w.a2));
  if (!Outer_Too_Short(0) && !corner_short) return false;
  for (const Placed& p : by_corner ? corner : straight) {
    if (!Typed_Anew(p.sym, w.*p.value, before.*p.value)) continue;
    double low = 0, high = 0;
    const std::string msg = Range_Message(true, low, high);
    w.*p.value = before.*p.value;
    Later_Refuse_Plain(p.sym, w.*p.value, msg);
    return true;
  }
  return false;
}

// A placing length or the angle typed into the radius variant that leaves a corner offset inside its
// joint base (C1 <= a1 or C2 <= a2 inside) or an outer one at 20 or below or inside its joint base (C5,
// C6) is refused and its box gets back the size it held: the radius there would be 0, a corner, which a
// sloped top plate has no way to be developed with, and an outer offset of 20 or less, which the W range
// rule keeps the widths from, leaves the outer radius's tangent inside the joint's straight once the
// joint is chosen (W1 363, W2 183, θ 55 and L1 = L2 = 89 gave C5 15.56, taken before the joints were
// chosen, and the plate missed its start by 15 mm). The message gives the whole lengths of the box typed
// that keep all four offsets clear: L2 follows an L1 typed, so both move together and only a least
// bounds them; an L2 typed moves alone between a least and a most. True when the box was refused.
// Whether the R variant's four corner offsets clear what they need: the inner ones past their joint
// bases (an inner radius limit above 0), the outer ones past theirs and 20 with an outer limit above 0.
bool Corners_Clear() {
  const FT_Num_Set_Values& w = FT_Work;
  return w.R_Inner_Limit > 0 && w.R_Outer_Limit > 0 && !Outer_Short_Of_Need();
}

// The least whole placing length L1 = L2 = x that keeps the four corner offsets clear: with both alike
// C1 = C2 = x k / tan θ, C5 = (x k + W2 / cos θ - W1) / tan θ and C6 likewise, k = 1 / cos θ - 1; at least 50.
double Both_Lengths_Least() {
  const FT_Num_Set_Values& w = FT_Work;
  const double t = std::tan(w.Sita * PI / 180), c = Cos_Deg(w.Sita);
  const double o1 = Outer_Need(true), o2 = Outer_Need(false);
  const double k = 1 / c - 1;
  const double least = std::max({std::max(Inner_Need(true), Inner_Need(false)) * t / k, (o1 * t + w.W1 - w.W2 / c) / k,
                                 (o2 * t + w.W2 - w.W1 / c) / k});
  return std::max(50.0, std::floor(least) + 1);
}

// The whole L2 beside the L1 held that keep the four corner offsets clear, from `low` to `high` (none
// where low > high). With C1 = (L2 / cos θ - L1) / tan θ, C2 = (L1 / cos θ - L2) / tan θ and C5, C6 the
// same of the outer sides (L + W): C1 past its need and C5 bound L2 from below, C2 past its
// need and C6 from above.
void L2_Range(double& low, double& high) {
  const FT_Num_Set_Values& w = FT_Work;
  const double t = std::tan(w.Sita * PI / 180), c = Cos_Deg(w.Sita);
  const double o1 = Outer_Need(true), o2 = Outer_Need(false);
  const double least = std::max((Inner_Need(true) * t + w.L1) * c, (o1 * t + w.L1 + w.W1) * c - w.W2);
  const double most = std::min(w.L1 / c - Inner_Need(false) * t, (w.L1 + w.W1) / c - w.W2 - o2 * t);
  low = std::max(50.0, std::floor(least) + 1);
  high = std::ceil(most) - 1;
}

bool Corner_Rule(const FT_Num_Set_Values& before, bool by_corner) {
  FT_Num_Set_Values& w = FT_Work;
  if (by_corner || !(w.Sita > 0 && w.Sita < 90) || Corners_Clear()) return false;
  struct Placed {
    int sym;
    double FT_Num_Set_Values::*value;
  };
  const Placed straight[] = {{Sita1, &FT_Num_Set_Values::Sita}, {L1, &FT_Num_Set_Values::L1}, {L2, &FT_Num_Set_Values::L2}};
  for (const Placed& p : straight) {
    if (!Typed_Anew(p.sym, w.*p.value, before.*p.value)) continue;
    std::string msg = w.R_Inner_Limit > 0 ? "外Rが取れません！" : "内Rが取れません！";
    if (p.sym == L1) {
      msg += "L1を " + Num_Text(Both_Lengths_Least()) + "以上入力して下さい！";
    } else if (p.sym == L2) {
      double low = 0, high = 0;
      L2_Range(low, high);
      if (low <= high) msg += "L2を " + Num_Text(low) + " ～ " + Num_Text(high) + "の範囲で入力して下さい！";
      else msg += "角度を修正して下さい！";
    } else {
      msg += "角度を修正して下さい！";
    }
    w.*p.value = before.*p.value;
    Refuse_Titled(p.sym, w.*p.value, msg);
    return true;
  }
  return false;
}

// A pass that finds a corner offset inside what it needs while no width was typed and the rules above gave
// nothing back (a joint chosen, whose base moved under the offsets, with the focus in another box or in
// a placing length or the angle unchanged): the item was registered with a radius of 0 beside a straight
// running past the corner, whose top plate did not close. The placing length that brings the
// offsets clear is set and refused with the lengths that do, the focus in its box, so that the next Enter
// takes it: in the R variant L2 beside the L1 held (the one nearest the L2 it had), or where none does
// both lengths at their least; in the corner variant an inner offset raised, which raises the outer
// offset of its end as much. True when a length was set.
bool Joint_Base_Rule(bool by_corner) {
  FT_Num_Set_Values& w = FT_Work;
  if (Silent_Check != 0 || !(w.Sita > 0 && w.Sita < 90)) return false;
  // A width typed has the range rule, and its placing lengths clear the inner bases.
  if (Entered(W1) || Entered(W2)) return false;
  if (by_corner) {
    if (!Outer_Short_Of_Need()) return false;
    const double t = std::tan(w.Sita * PI / 180), c = Cos_Deg(w.Sita);
    // C5 = C1 + (W2 / cos θ - W1) / tan θ and C6 = C2 + (W1 / cos θ - W2) / tan θ.
    const bool end1 = w.C5 <= Outer_Need(true);
    const double added = end1 ? (w.W2 / c - w.W1) / t : (w.W1 / c - w.W2) / t;
    const double base = end1 ? w.a1 : w.a2;
    const double least = std::max({50.0, std::floor(base + 1e-9) + 1, std::floor(Outer_Need(end1) - added + 1e-9) + 1});
    (end1 ? w.C1 : w.C2) = least;
    Refuse_Titled(end1 ? C1 : C2, least, Num_Text(least) + "以上入力して下さい。");
    return true;
  }
  if (Corners_Clear()) return false;
  const std::string msg = w.R_Inner_Limit > 0 ? "外Rが取れません！" : "内Rが取れません！";
  double low = 0, high = 0;
  L2_Range(low, high);
  if (low <= high) {
    w.L2 = std::min(std::max(w.L2, low), high);
    Refuse_Titled(L2, w.L2, msg + "L2を " + Num_Text(low) + " ～ " + Num_Text(high) + "の範囲で入力して下さい！");
    return true;
  }
  w.L1 = w.L2 = Both_Lengths_Least();
  Box_Show(L2, w.L2);
  Refuse_Titled(L1, w.L1, msg + "L1を " + Num_Text(w.L1) + "以上入力して下さい！");
  return true;
}

// The corner variant places its bend by the inner corner offsets C1 and C2 themselves, and its inner
// radius needs both past what they need (their joint bases, and a radius of 1's tangent past what the joint
// takes): short of that the radius is 0, a corner, which a sloped top plate cannot be developed with. An
// offset left there, typed or derived (a small angle places C1 = 300 tan(θ / 2) inside the joint), is
// raised to the least whole value past the need, and at least the 50 a
// typed offset takes, shown in its box with the focus there, so that the next Enter takes it.
void Inner_Offset_Rule(int sym, double& inner, double base) {
  if (!(FT_Work.Sita > 0 && FT_Work.Sita < 90) || Unmarked(inner > base)) return;
  inner = std::max(50.0, std::floor(base + 1e-9) + 1);
  Refuse_Titled(sym, inner, Num_Text(inner) + "以上入力して下さい。");
}

// The placing length a width typed into the R variant gives both lengths: the one offered (300, or half of
// W1 past 600), but at a small angle no shorter than places the inner corner offsets (L tan(θ / 2) with both
// lengths alike) past their joint bases. The angle and the lengths typed have their corner rule; a width
// took the lengths back to the one offered, an inner offset then lay inside its joint and the inner radius
// came out 0, a corner, which a sloped top plate cannot be developed with.
double Width_Placed_Length(double offered) {
  const FT_Num_Set_Values& w = FT_Work;
  if (!(w.Sita > 0 && w.Sita < 90)) return offered;
  const double need = std::max(Inner_Need(true), Inner_Need(false)) / std::tan(w.Sita * PI / 360);
  return std::max(offered, std::floor(need + 1e-9) + 1);
}

}  // namespace sloped_angle_elbow

using namespace sloped_angle_elbow;

namespace {

// One run of the check; `again` for a run that takes a box a refusal put back or corrected.
void KoubaiErubo_Run(bool again, Range_Told& told) {
  FT_Num_Set_Values& w = FT_Work;
  const FT_Num_Set_Values before = w;
  const bool by_corner = Shape_Name == "勾配角度ｴﾙﾎﾞ_内";
  if (First_Pass == "True") w.W1 = 350, w.W2 = 350, w.Sita = 45, w.UP = 30;
  w.a1 = vb::CInt(FG_Siro[1].FG_W);
  w.a2 = vb::CInt(FG_Siro[2].FG_W);

  // ---- The common boxes.
  Take_Or_Show(W1, w.W1, Entered(H1));
  if (Box_Empty(H1)) {
    w.H1 = w.W1 <= 300 ? 150 : w.W1 <= 1500 ? Round_UpTo(w.W1 / 2, 50) : 1000;
    Empty_Show(H1, w.H1, Entered(H1));
  } else {
    w.H1 = Box_Value(H1);
  }
  Later_Second_End(w);
  if (Box_Empty(Sita1)) {
    Empty_Show(Sita1, w.Sita, Entered(H1));
  } else {
    const double v = Box_Value(Sita1);
    if (!Entered(Sita1)) {
      w.Sita = v;
    } else if (!Lifted(v >= 2)) {
      w.Sita = 45;
      Later_Refuse_Plain(Sita1, w.Sita, "2以上を入力して下さい！");
    } else if (!Lifted(v < 90)) {
      w.Sita = 45;
      Later_Refuse_Plain(Sita1, w.Sita, "90未満を入力して下さい！");
    } else {
      w.Sita = v;
    }
  }
  End_Straight(F1, w.F1);
  End_Straight(F2, w.F2);

  // ---- The bend's placing lengths and the inner radius, by the variant.
  const double th = w.Sita;
  const bool drop = Tenchi_Top[0] != 0 || Tenchi_Bottom[0] != 0;
  // Named lists, so that their boxes live as long as the list chosen from them.
  const std::initializer_list<int> corner_boxes = {W1, W2, C1, C2, Sita1};
  const std::initializer_list<int> straight_boxes = {W1, W2, L1, L2, Sita1};
  const std::initializer_list<int>& re_radius = by_corner ? corner_boxes : straight_boxes;
  const int radius_trigger = by_corner ? C2 : L1;
  if (by_corner) {
    Placing(C1, w.C1, Round_Up(Mul_Tan(w.W1 > 600 ? w.W1 / 2 : 300, th / 2), 0), {W1});
    Inner_Offset_Rule(C1, w.C1, Inner_Need(true));
    Placing(C2, w.C2, w.C1, {W1});
    Inner_Offset_Rule(C2, w.C2, Inner_Need(false));
    w.L1 = Div_Tan(Div_Cos(w.C2, th) + w.C1, th);
    w.L2 = Div_Tan(Div_Cos(w.C1, th) + w.C2, th);
  } else {
    const double offered = Max_Of(w.W1, w.W2) <= 600 ? 300 : w.W1 / 2;
    Placing(L1, w.L1, Entered(W1) || Entered(W2) ? Width_Placed_Length(offered) : offered, {W1, W2});
    Placing(L2, w.L2, w.L1, {W1, W2, L1});
    w.C1 = Div_Tan(Div_Cos(w.L2, th) - w.L1, th);
    w.C2 = Div_Tan(Div_Cos(w.L1, th) - w.L2, th);
  }
  w.C3 = Div_Tan(Div_Cos(w.W2 / 2 + w.L2, th) - (w.W1 / 2 + w.L1), th);
  w.C4 = Div_Tan(Div_Cos(w.W1 / 2 + w.L1, th) - (w.W2 / 2 + w.L2), th);
  w.C5 = Div_Tan(Div_Cos(w.L2 + w.W2, th) - (w.L1 + w.W1), th);
  w.C6 = Div_Tan(Div_Cos(w.L1 + w.W1, th) - (w.L2 + w.W2), th);
  w.R_Inner_Limit = R_Limit(w.C1, w.C2, by_corner);

  if (Box_Empty(R1)) {
    w.R1 = w.R_Inner_Limit;
    Empty_Show(R1, w.R1, Entered(radius_trigger));
  } else if (Entered_Any(re_radius)) {
    w.R1 = w.R_Inner_Limit;
    Box_Show(R1, w.R1);
  } else if (Entered(R1)) {
    const double v = Box_Value(R1);
    if (by_corner) {
      const double lim = w.R_Inner_Limit;
      std::string msg;
      if (!Unmarked(v != 0)) msg = "内角はできません！";
      else if (!Unmarked(v >= 5 || v == 1)) msg = "内Rは5以上を入力してください！";
      else if (!Unmarked(v <= lim)) msg = "内Rは" + Num_Text(lim) + "以下を入力してください！";
      w.R1 = msg.empty() ? v : lim;
      if (!msg.empty()) Later_Refuse_Plain(R1, w.R1, msg);
    } else {
      if (!Unmarked(!(v == 0 && drop))) Refuse_Titled(R1, w.R1, "落ちがある時は、内角できません！");
      else if (!Unmarked(v >= 5 || v == 1)) Refuse_Titled(R1, w.R1, "内Rは5以上を入力してください！");
      else w.R1 = v;
    }
  } else {
    w.R1 = Box_Value(R1);
  }

  // ---- The outer radius.
  w.R_Outer_Limit = R_Limit(w.C5, w.C6, by_corner);
  w.R2 = R2_Default();
  if (Box_Empty(R2)) {
    Empty_Show(R2, w.R2, Entered(radius_trigger));
  } else if (Entered_Any(re_radius)) {
    Box_Show(R2, w.R2);
  } else if (Entered(R2)) {
    const double v = Box_Value(R2);
    if (by_corner) {
      if (!Unmarked(v != 0)) {
        Later_Refuse_Plain(R2, w.R2, "外角はできません！");
      } else if (!Unmarked(v >= 5)) {
        Later_Refuse_Plain(R2, w.R2, "5以上を入力してください！");
      } else if (!Unmarked(v <= w.R_Outer_Limit)) {
        w.R2 = w.R_Outer_Limit;
        Later_Refuse_Plain(R2, w.R2, "外Rは" + Num_Text(w.R_Outer_Limit) + "以下を入力してください！");
      } else {
        w.R2 = v;
      }
    } else {
      if (!Unmarked(!(v == 0 && drop))) Refuse_Titled(R2, w.R2, "落ちがある時は、外角できません！");
      else if (!Unmarked(v >= 5)) Refuse_Titled(R2, w.R2, "5以上を入力してください！");
      else w.R2 = v;
    }
  } else {
    w.R2 = Box_Value(R2);
  }

  Range_Rule(told);
  // The box put back is taken once more, so that every size derived from it is the bend's as it stood.
  if (!again && !told.pending &&
      (Bend_Rule(before, by_corner) || Corner_Rule(before, by_corner) || Joint_Base_Rule(by_corner))) {
    KoubaiErubo_Run(true, told);
    return;
  }

  // ---- The rise, tested on every run whichever box was entered.
  if (Box_Empty(UP)) {
    Empty_Show(UP, w.UP, Entered(H2));
  } else {
    const double v = Box_Value(UP);
    if (!Unmarked(std::fabs(v) >= 5)) Later_Refuse_Plain(UP, w.UP, "UPは、 5以上の入力をして下さい！");
    else if (!Unmarked(std::fabs(v) <= 100)) Later_Refuse_Plain(UP, w.UP, "UPは、 100以下の入力をして下さい！");
    else w.UP = v;
  }

  // The radii's limits are kept in R1_Max and R2_Max.
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1,
                           .L2 = w.L2, .R1 = w.R1, .R2 = w.R2, .C1 = w.C1, .C2 = w.C2, .C3 = w.C3, .C4 = w.C4,
                           .C5 = w.C5, .C6 = w.C6, .Sita1 = w.Sita, .UP = w.UP, .R1_Max = w.R_Inner_Limit,
                           .R2_Max = w.R_Outer_Limit});
}

}  // namespace

void NumSet_KoubaiErubo() {
  const FT_Num_Set_Values before = FT_Work;
  Range_Told told;
  KoubaiErubo_Run(false, told);
  // A corrected width is taken again, with the placing lengths it gives, until the range found holds it
  // (the lengths change only where a width crosses 600, so a few runs settle it).
  for (int k = 0; told.pending && k < 3; ++k) {
    told.pending = false;
    KoubaiErubo_Run(true, told);
  }
  if (!told.refused) return;
  // No width of the range is a width (none above 0, or the range empty): the box gets back the width it
  // held, with which the bend stood.
  if (told.pending || told.low < 1 || told.low > told.high) {
    const double held = told.sym == W1 ? before.W1 : before.W2;
    Box_Show(told.sym, held);
    Range_Told again;
    KoubaiErubo_Run(true, again);
  }
  Later_Refuse_Plain(told.sym, told.sym == W1 ? FT_Work.W1 : FT_Work.W2, told.message);
}

void Register_Angle_Elbow_Checks() { Register_Check("NumSet_KoubaiErubo", NumSet_KoubaiErubo); }

}  // namespace mrx6
