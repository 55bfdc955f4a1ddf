#include "mrx6/checks/branch/3mata_check.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/branch/leg_fits.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double C1_Def = 0, C2_Def = 0, C3_Def = 0, C4_Def = 0, R1_Def = 0, R3_Def = 0;

namespace {

using namespace Sym;

// A tangent or straight length cut (not rounded) to three decimals, as the sketch cuts it too.
double Cut3(double x) { return Round_Down(x, -3); }

// A refusal of this check: the plain box, the fallback into the size and its box, the focus on `focus`. Only
// the angle of the left leg marks the run as failed.
void Refuse_To(int sym, double& value, double fallback, std::string_view text, int focus, bool sets_error = false) {
  Branch_Plain_Box(text);
  value = fallback;
  Box_Show(sym, value);
  Next_Size_Index = Box_Index(focus);
  if (sets_error) Input_Error = 1;
}

// One limit of a box tested on every run.
enum class Breaks { Above, Below, Not_Above };
struct Box_Limit {
  Breaks breaks;
  double limit;
  const char* text;
  double fallback;
};

// A box without sources whose limits hold on every run, whichever box was entered: an empty box takes
// `empty_value` (shown when `trigger` was entered); a filled one is refused by the first limit it breaks.
void Always_Tested(int sym, double& value, double empty_value, int trigger, std::initializer_list<Box_Limit> limits,
                   bool sets_error = false) {
  if (Box_Empty(sym)) {
    value = empty_value;
    if (Entered(trigger)) Box_Show(sym, value);
    return;
  }
  const double typed = Box_Value(sym);
  for (const Box_Limit& l : limits) {
    const bool broken = l.breaks == Breaks::Above ? typed > l.limit
                        : l.breaks == Breaks::Below ? typed < l.limit
                                                    : typed <= l.limit;
    if (broken) {
      Refuse_To(sym, value, l.fallback, l.text, sym, sets_error);
      return;
    }
  }
  value = typed;
}

// An outlet end's width: as wide as its part of W1 rounded up to 50, plus 100.
double Outlet_Default(double part) { return Round_UpTo(part, 50) + 100; }

// An outlet end's height: it follows H1; a drop between the ends cannot be made on a square inner corner.
// A right-angled leg takes a square corner typed beside a drop: there the height held is taken again when
// typed back, only a new one being refused.
void Outlet_Height(int sym, double& value, double H1, int trigger, int inner_box, double inner_held, double sita) {
  const double held = value;
  switch (Branch_Case(sym, false)) {
    case Box_Case::Empty:
      value = H1;
      if (Entered(trigger)) Box_Show(sym, value);
      break;
    case Box_Case::Own: {
      value = Box_Value(sym);
      if (Filled(inner_box) && inner_held == 0 && value != H1 && !(sita == 90 && value == held)) {
        Refuse_To(sym, value, Drop_Fallback(held, H1, sita), "内角の時、落ち付できません。", sym);
      }
      break;
    }
    default:
      value = Box_Value(sym);
      break;
  }
}

// ---- The two bent legs run one sequence; a row gives the boxes and texts of each.
struct Leg_Row {
  int sita, outlet, c_a, c_b, r_in, r_out;
  // The connection end whose joint the development lays at the outlet: the right leg's outlet W3 × H3 is
  // end 4 (end 3 is the centre leg's W4 × H4).
  int outlet_joint;
  bool keeps_held;  // a short straight is refused as an input error and keeps the value it held
  const char* c_a_text;
  const char* c_b_text;
  const char* short_text;
  const char* drop_text;
  std::array<int, 8> inner_sources;  // boxes whose entry sets the inner radius anew (-1 unused)
  std::array<int, 9> outer_sources;  // the same for the outer radius
};
constexpr Leg_Row kLeft = {Sita1, W2, C1, C2, R1, R2, 2, false, "C1は", "C2は",
                           "外Rが取れません W2・C1・C2のいずれかを変更して下さい",
                           "落ちがある時は内角できません！ 内RにするかH1・H2を修正して下さい。",
                           {Sita1, S1, W2, C1, C2, -1, -1, -1},
                           {Sita1, W1, S1, W2, C1, C2, R1, -1, -1}};
constexpr Leg_Row kRight = {Sita2, W3, C3, C4, R3, R4, 4, true, "C3は", "C4は",
                            "外Rが取れません W3・C3・C4のいずれかを変更して下さい",
                            "落ちがある時は内角できません！ 内RにするかH1・H3を修正して下さい。",
                            {Sita2, W1, S1, S2, S3, W3, C3, C4},
                            {Sita2, W1, S1, S2, S3, W3, C3, C4, R3}};

template <std::size_t N>
bool Entered_In(const std::array<int, N>& syms) {
  for (int sym : syms)
    if (sym >= 0 && Entered(sym)) return true;
  return false;
}

// The sizes one bent leg works on, by reference into the held sizes.
struct Leg_Work {
  double& sita;
  double& split;   // its part of W1
  double& outlet;  // the outlet width
  double& h_out;   // the outlet height
  double& c_a;
  double& c_b;
  double& r_in;
  double& r_out;
  double& r_in_max;
  double& r_out_max;
  double& leg_a;  // the outer side from end 1 to its corner
  double& leg_b;  // and from the corner to the outlet
  double& c_a_def;
  double& c_b_def;
  double& r_def;
  double& rest;
  double& rise;
};

// The end-1 side straight of a leg bent by less than 90, by the width of its part of W1.
double Straight_By_Split(double split) {
  if (split <= 400) return 125;
  if (split <= 500) return 150;
  if (split <= 700) return 175;
  if (split <= 900) return 225;
  return 275;
}

void Straight_Box(const Leg_Row& row, int sym, double& value, double proposal, int trigger, int32_t least,
                  const char* text) {
  switch (Branch_Case(sym, Entered(row.sita))) {
    case Box_Case::Empty:
      value = proposal;
      if (Entered(trigger)) Box_Show(sym, value);
      break;
    case Box_Case::Derive:
      value = proposal;
      Box_Show(sym, value);
      break;
    case Box_Case::Own: {
      const double typed = Box_Value(sym);
      if (typed >= least) {
        value = typed;
      } else if (row.keeps_held) {
        Branch_Error_Box(text + Num_Text(least) + "以上を入力して下さい");
        Branch_Refuse(sym, value, false);
      } else {
        Refuse_To(sym, value, proposal, text + Num_Text(least) + "以上を入力して下さい", sym);
      }
      break;
    }
    case Box_Case::Read:
      value = Box_Value(sym);
      break;
  }
}

// The development lays a leg's inner sides from the straight its joint takes at each end on (直寸法 of the
// end): a straight C no longer than that leaves the leg's elbow an inner leg of 0 or below, which it cannot
// lay ("R付きの落ちｴﾙﾎﾞの板は両方のR・幅・辺の長さ・落ちを0より大きくしてください。", or the square corner's
// plate open by the straight). The check's flange rule holds C only to the flange margin and 10, short of
// a ﾊｾﾞ抜き's straight of 50. C is held to the joint's straight and the same 10, in whole millimetres: typed
// shorter, or left so by a joint chosen after it, it takes that least with the check's message. A silent
// run takes the sizes as they stand.
void Joint_Straight_Hold(int sym, double& value, int joint_end, const char* text) {
  const double need = Joint_Straight_Need(joint_end, 10);
  if (!(need > 0) || Silent_Check != 0) return;
  const double least = std::ceil(need - 1e-9);
  if (value >= least) return;
  Refuse_To(sym, value, least, text + Num_Text(least) + "以上を入力して下さい", sym);
}

// A bent leg's own sizes as the last run left them.
struct Leg_Held {
  double sita, outlet, c_a, c_b, split;
};

// Whether a leg on these sizes leaves its outer sides room for their flanges and an outer radius.
bool Leg_Has_Room(const Leg_Held& l, int32_t least_a, int32_t least_b) {
  if (!(l.sita > 0 && l.sita <= 90)) return false;
  const Leg_Corner_Limits c = Leg_Corner_Radius_Limits(l.c_a, l.c_b, l.outlet, l.split, l.sita);
  return c.side_a >= least_a && c.side_b >= least_b && c.outer_max > 0;
}

// `left_short` is set where the outlet's proposal leaves the leg's outer sides without their room.
void Bent_Leg(const Leg_Row& row, const Leg_Work& v, const Leg_Held& held, double H1, int32_t least_a,
              int32_t least_b, bool& left_short) {
  // The straight lengths of the inner side, each long enough for the flange of its end.
  if (v.sita == 90) {
    v.c_a_def = v.outlet <= 300 ? 150 : v.outlet / 2;
  } else {
    v.c_a_def = Straight_By_Split(v.split);
  }
  Straight_Box(row, row.c_a, v.c_a, v.c_a_def, row.outlet, least_a, row.c_a_text);
  Joint_Straight_Hold(row.c_a, v.c_a, 1, row.c_a_text);
  v.c_b_def = v.sita > 50 ? v.c_a : v.c_a + 200;
  Straight_Box(row, row.c_b, v.c_b, v.c_b_def, row.c_a, least_b, row.c_b_text);
  Joint_Straight_Hold(row.c_b, v.c_b, row.outlet_joint, row.c_b_text);

  // The largest radii the straights allow, and the outer side before and after its corner.
  const auto limits = [&] {
    const Leg_Corner_Limits l = Leg_Corner_Radius_Limits(v.c_a, v.c_b, v.outlet, v.split, v.sita);
    v.r_in_max = l.inner_max;
    v.r_out_max = l.outer_max;
    v.leg_a = l.side_a;
    v.leg_b = l.side_b;
  };
  limits();

  // An outer side too short for its flange leaves no room for an outer radius: the outlet goes back to its
  // proposal, once for each short side, and the limits follow the outlet it goes back to, so that no
  // radius is derived from an outer side shorter than 0.
  bool refused = false;
  for (const bool short_side : {v.leg_a < least_a, v.leg_b < least_b}) {
    if (!short_side) continue;
    Refuse_To(row.outlet, v.outlet, Outlet_Default(v.split), row.short_text, row.outlet);
    refused = true;
  }
  if (refused) limits();
  left_short = left_short || (refused && (v.leg_a < least_a || v.leg_b < least_b));
  // The outlet's proposal does not always give the outer sides their room back (an angle typed small, the
  // straights going to their proposals 200 apart): the angle, outlet or straight typed that took it is
  // refused, and the leg goes back to the sizes it stood at, where those had the room (the outlet's box
  // keeps the focus the refusal gave it). Else the item would stand on sizes whose outlet, its proposal
  // too, is refused again when typed back.
  if (refused && (v.leg_a < least_a || v.leg_b < least_b) &&
      Entered_Any({row.sita, row.outlet, row.c_a, row.c_b}) && held.split == v.split && held.sita > 0 &&
      held.sita <= 90) {
    if (Leg_Has_Room(held, least_a, least_b)) {
      int typed = row.sita;
      for (const int sym : {row.sita, row.outlet, row.c_a, row.c_b})
        if (Entered(sym)) typed = sym;
      v.sita = held.sita;
      v.outlet = held.outlet;
      v.c_a = held.c_a;
      v.c_b = held.c_b;
      for (const auto& [sym, value] : {std::pair<int, double>{row.sita, v.sita}, {row.outlet, v.outlet},
                                       {row.c_a, v.c_a}, {row.c_b, v.c_b}})
        if (Filled(sym) || sym == typed) Box_Show(sym, value);
      limits();
    }
  }
  // Straight parts far apart at a small angle can leave an outer side below 0 whatever the outlet: no outer
  // radius can be made, so the straight parts go back to their proposals as well, and the radii follow.
  bool straights_reset = false;
  if (v.leg_a < 0 || v.leg_b < 0 || v.r_out_max <= 0) {
    if (!refused) Refuse_To(row.outlet, v.outlet, v.outlet, row.short_text, row.c_a);
    v.c_a = v.c_a_def;
    v.c_b = v.sita > 50 ? v.c_a : v.c_a + 200;
    Box_Show(row.c_a, v.c_a);
    Box_Show(row.c_b, v.c_b);
    limits();
    straights_reset = true;
    left_short = true;
  }

  // The inner radius: the largest one, 50 less at 90 when the outer sides leave less than 50 between them.
  v.r_def = vb::Int(v.r_in_max);
  if (v.sita == 90 && (v.c_a + v.outlet) - (v.c_b + v.split) < 50) v.r_def = vb::Int(v.r_in_max) - 50;
  // Straights shorter than 50 leave no radius 50 inside the largest: the corner is proposed square.
  if (v.r_def < 0) v.r_def = 0;
  if (Box_Empty(row.r_in)) {
    v.r_in = v.r_def;
    if (Filled(row.c_b)) Box_Show(row.r_in, v.r_in);
  } else if (Entered(row.r_in)) {
    const double typed = Box_Value(row.r_in);
    if (typed > v.r_in_max) {
      Refuse_To(row.r_in, v.r_in, v.r_def, "内Rが大きすぎます " + Num_Text(v.r_in_max) + "以下で入力して下さい",
                row.r_in);
    } else if (typed < 0) {
      Refuse_To(row.r_in, v.r_in, v.r_def, "内R 0以上を入力して下さい", row.r_in);
    } else if (typed == 0 && v.sita != 90 && H1 != v.h_out) {
      Refuse_To(row.r_in, v.r_in, v.r_def, row.drop_text, row.r_in);
    } else {
      v.r_in = typed;
    }
  } else if (Entered_In(row.inner_sources) || straights_reset ||
             (Box_Value(row.r_in) > v.r_in_max && Box_Value(row.r_in) > 1) || Box_Value(row.r_in) < 0) {
    // A radius follows the new limit (also one held past the limit the sizes now give); the corner codes
    // 0 (square) and 1 (chamfer) stay.
    if (v.r_in > 1 || v.r_in < 0) v.r_in = v.r_def;
    Box_Show(row.r_in, v.r_in);
  } else {
    v.r_in = Box_Value(row.r_in);
  }

  // The outer radius: the inner radius plus the leg's width, within the largest. At 90° the outer arc must
  // also stay clear of the inner one (a square inner corner, codes 0 and 1, is a point): the straights alone
  // let a narrow leg take an outer radius whose walls cross in the bend. The bound is the square bend's, as
  // ｴﾙﾎﾞ holds it; at other angles the walls meet otherwise and the bound would take another form, which no
  // leg here has been found to need: those limits are the straights'.
  const double narrow = Min_Of(v.outlet, v.split);
  const double outer_most =
      v.sita == 90 && v.outlet > 0 && v.split > 0
          ? Min_Of(v.r_out_max, Outer_Radius_Clearing_Inner(v.r_in > 1 ? v.r_in : 0, v.outlet, v.split))
          : v.r_out_max;
  if (Box_Empty(row.r_out)) {
    // An inner radius of 1 asks for the largest outer radius, as a leg too wide for the inner one does.
    if (v.r_in + v.split > v.r_out_max || v.r_in == 1) {
      v.r_out = outer_most;
    } else if (v.r_in > 1) {
      v.r_out = v.r_in + v.split;
    } else if (v.r_in == 0) {
      v.r_out = narrow;
    }
    if (Filled(row.r_in)) Box_Show(row.r_out, v.r_out);
  } else if (Entered(row.r_out)) {
    const double typed = Box_Value(row.r_out);
    if (typed > outer_most) {
      Refuse_To(row.r_out, v.r_out, vb::Int(outer_most),
                "外Rが大きすぎます " + Num_Text(outer_most) + "以下で入力して下さい", row.r_out);
    } else {
      v.r_out = typed;
    }
  } else if (Entered_In(row.outer_sources) || straights_reset || Box_Value(row.r_out) < 0) {
    // Also an outer radius held below 0 from sizes that left no room for it is worked out again.
    if (Box_Value(row.r_out) < 0) v.r_out = v.r_out_max;
    if (v.r_in + v.split <= v.r_out_max && v.r_out > 1) {
      if (v.r_in > 1) {
        v.r_out = v.r_in + narrow;
      } else if (v.r_in == 0) {
        v.r_out = narrow;
      } else if (v.r_in == 1) {
        v.r_out = outer_most;
      }
    } else if (v.r_in + v.split > v.r_out_max && v.r_out > 1) {
      v.r_out = outer_most;
    }
    Box_Show(row.r_out, v.r_out);
  } else {
    v.r_out = Box_Value(row.r_out);
  }

  // What the bend leaves the centre leg: the straight run on the end-1 side beyond the tangent of the outer
  // arc, and the rise of the bend rounded up to 10.
  v.rest = Cut3(v.leg_a - Cut3(Mul_Tan(v.r_out, v.sita / 2)));
  v.rise = vb::Int((std::fabs(v.c_a - v.c_b) + Cut3(Mul_Sin(v.r_in_max + v.outlet, v.sita)) + 9) / 10) * 10;
}

// The outer radius a leg bent at 90° is laid on: its elbow takes each inner leg as its straight less the
// straight the joint takes at that end (end 1, and the outlet's end), and holds the outer radius to the
// shorter of them and the narrower width. Below 90° the leg is a variable elbow, whose side the centre leg
// does not start on an arc of that radius: 0, nothing to hold.
double Laid_Outer_Radius(double sita, double c_a, double c_b, double outlet, double split, double r_out,
                         int outlet_end) {
  if (sita != 90) return 0;
  return Right_Elbow_Outer_Radius(c_a - End_Joint_Straight(1), c_b - End_Joint_Straight(outlet_end), outlet, split,
                                  r_out);
}

// A leg bent below 90 with a sharp inner corner turns both its side plates at one point, which only ends
// of one height can share: the boxes that let such a corner through one by one (a radius typed 0 at 90,
// then the angle lowered; H1 changed beside a sharp corner) leave an item that cannot be developed. It is
// refused on every run, as the variable elbow refuses its own, and the outlet's box shows H1 again.
void Sharp_Corner_Heights(double sita, double r_in, double h1, int h_sym, double h_out, const char* text) {
  if (!(sita < 90) || r_in != 0 || h_out == h1) return;
  Tenkai_NG_Text = text;
  Box_Show(h_sym, h1);
  Next_Size_Index = Box_Index(h_sym);
  Tenkai_NG = -1;
}

// How far the centre leg must reach to pass the outer arc of radius `r` that it is set in by `d`: the
// chord half-length at that depth, plus what the bend takes from L1. A side set in as deep as the arc or
// deeper bends over no less a run than its offset: the two arcs of its S would otherwise turn past 90° and
// the joint of its end could not be cut, or, for an offset past the arc's diameter (where no chord exists),
// its run would go below 0 and its plate would not close.
double Arc_Clearance(double r, double d, double rest, double extra) {
  const double chord = d < r ? std::sqrt(r * r - (r - d) * (r - d)) : d;
  return chord + rest + extra;
}

// How far the centre leg must reach, as it is laid between its joints, to pass the outer arc of a bent leg
// (outer radius `r_out` at `sita`, outer sides `side_a` from end 1 and `side_b` to its outlet) that it is set
// in by `d`. The bent leg lays its outer arc between the straights its joints take at end 1 (`joint1`) and
// at its outlet (`joint_out`), so a tangent running into either is shortened to it, the radius with it, and
// the straight at end 1 takes what the tangent gives up; the centre leg then bends from there on that
// radius, after the straight its own joint takes at end 1. The reach is that straight, the bent leg's
// straight and the chord (or the offset, as for the arc itself) of the radius it is laid with, that radius
// taken 10 larger so that the second arc of the S keeps a radius of 10.
double Laid_Clearance(double r_out, double sita, double side_a, double side_b, double d, double joint1,
                      double joint_out) {
  const double tangent = Min_Of(Mul_Tan(r_out, sita / 2), Min_Of(side_a - joint1, side_b - joint_out));
  if (!(tangent > 0)) return 0;
  constexpr double kLeastArc = 10;
  return Arc_Clearance(Div_Tan(tangent, sita / 2) + kLeastArc, d, side_a - tangent, joint1);
}

// The shift of the centre leg's left side that centres end 4 on S2; none below 10.
double Centred_Shift(const NumSet_M& w) {
  const double f = w.S2 + (w.W4 - w.S2) / 2 - w.W4;
  return std::fabs(f) < 10 ? 0 : f;
}

// The boxes an inlet put back restores as the user left them.
constexpr int kBoxes3Mata[] = {W1, H1, S1, S2, S3, W2, H2, Sita1, C1, C2, R1, R2, W3, H3, Sita2, C3, C4, R3, R4,
                               W4, H4, F1, F2, L1, L2, L3, F3, F4, R5, R6, R7, R8};
bool k3Mata_Again = false;  // the check is running again on the inlet put back

}  // namespace

void NumSet_3Mata() {
  NumSet_M& w = Check_Sizes;
  Centre_Leg_Run run;
  if (First_Pass == vb::Text_True) {
    w.W1 = 900;
    w.W2 = 400;
    w.W3 = 400;
    w.W4 = 450;
    w.H1 = w.H2 = w.H3 = w.H4 = 300;
    w.S1 = w.S2 = w.S3 = 300;
  }
  // The sizes as the last run left them, to put a bent leg back to (see Bent_Leg).
  const NumSet_M held = w;
  const bool first_pass = First_Pass == vb::Text_True;
  std::string texts[std::size(kBoxes3Mata)];
  for (std::size_t i = 0; i < std::size(kBoxes3Mata); ++i) texts[i] = Box(kBoxes3Mata[i]).Text.get();
  bool left_short = false;
  const int32_t least1 = Flange_Least(1);
  const int32_t least2 = Flange_Least(2);
  const int32_t least3 = Flange_Least(3);

  // The angles, end 1 and its split. An angle is no other size's result, and its boxes stand apart in the
  // sketch's corner: a chain of Enter begun at W1, where a shop begins, never reaches them, and Enter in the
  // first one would propose nothing until the second was entered. An empty angle box shows its 90 on the
  // entry of any box, so the item is complete once its sizes are.
  if (!first_pass && Size_Index >= 0 && Size_Index <= 25)
    for (const int sita : {Sita1, Sita2})
      if (Box_Empty(sita)) Box_Show(sita, 90);
  const char* const kAngleHigh = "角度は90° 以下にして下さい";
  const char* const kAngleLow = "角度は0値以下の入力はできません";
  Always_Tested(Sita1, w.Sita1, 90, Sita2,
                {{Breaks::Above, 90, kAngleHigh, 90}, {Breaks::Not_Above, 0, kAngleLow, 90}}, true);
  Always_Tested(Sita2, w.Sita2, 90, Sita2,
                {{Breaks::Above, 90, kAngleHigh, 90}, {Breaks::Not_Above, 0, kAngleLow, 90}});
  Always_Tested(W1, w.W1, w.W1, H1,
                {{Breaks::Below, 75, "W1 75以上を入力して下さい", 900},
                 {Breaks::Above, 6000, "W1 6000以下を入力して下さい", 900}});
  Always_Tested(H1, w.H1, w.H1, H1,
                {{Breaks::Below, 30, "H1 30以上を入力して下さい", 300},
                 {Breaks::Above, 6000, "H1 6000以下を入力して下さい", 900}});

  const bool h1_entered = Entered(H1);
  // The inlet or a split typed back as it stood splits end 1 as it stood: by its rule it would split anew
  // (W1 in thirds, S3 after S1), which can leave a leg no room where the parts held had it.
  bool as_it_stood = false;
  if (!first_pass)
    for (const auto& [sym, stood] : {std::pair<int, double>{W1, held.W1}, {S1, held.S1}, {S2, held.S2}, {S3, held.S3}})
      if (Entered(sym) && !Box_Empty(sym) && Box_Value(sym) == stood) as_it_stood = true;
  const double third = vb::Int(w.W1 / 3);
  if (Branch_Size(S1, w.S1, third, h1_entered, Entered(W1) && !as_it_stood, third) == Box_Case::Own) {
    const double typed = Box_Value(S1);
    if (typed > w.W1 - 50) {
      Refuse_To(S1, w.S1, third, "S1は" + Num_Text(w.W1 - 50) + "以下を入力して下さい", S1);
    } else {
      w.S1 = typed;
    }
  }
  // S3 follows S1, or what S2 (as it stood) leaves of W1.
  const double s3_derived = Entered(S2) ? w.W1 - w.S1 - w.S2 : w.S1;
  const Box_Case s3_case =
      Branch_Size(S3, w.S3, w.S1, h1_entered, Entered_Any({S1, W1, S2}) && !as_it_stood, s3_derived);
  if (s3_case == Box_Case::Own) {
    const double typed = Box_Value(S3);
    // A refused S3 goes back to S1 where S1 leaves the centre part 20 beside it, else to what does: an S1
    // past half of W1 put into S3 left the centre part below 0, refused again on the next Enter.
    // Never below the 20 S3 takes: an S1 under 20 left a put-back refused again. S1 leaves W1 at least 50,
    // so 20 always leaves the centre part its 20 beside.
    const double fits = Max_Of(20, Min_Of(w.S1, w.W1 - w.S1 - 20));
    if (typed + w.S1 + 20 > w.W1) {
      // Too wide for the centre leg: the centre part is the one to look at.
      Refuse_To(S3, w.S3, fits, "S3ｻｲｽﾞが大きすぎます", S2);
    } else if (typed < 20) {
      Refuse_To(S3, w.S3, fits, "S3 20以上を入力して下さい", S3);
    } else {
      w.S3 = typed;
    }
  } else if (s3_case != Box_Case::Read && w.W1 - w.S1 - w.S3 < 20) {
    // An S3 following a wide S1 would leave the centre part less than 20, or below 0: the two share
    // what S1 leaves of W1.
    w.S3 = vb::Int((w.W1 - w.S1) / 2);
    if (!Box_Empty(S3)) Box_Show(S3, w.S3);
  }
  const double s2_rest = w.W1 - w.S1 - w.S3;
  if (Branch_Size(S2, w.S2, s2_rest, h1_entered, Entered_Any({W1, S1, S3}) && !as_it_stood, s2_rest) ==
      Box_Case::Own) {
    const double typed = Box_Value(S2);
    if (typed > w.W1 - w.S1 - 20) {
      // Taken from the right part, it would leave S3 less than 20, or below 0.
      // The bound is left in the box, the right part at its least beside it.
      Refuse_To(S2, w.S2, w.W1 - w.S1 - 20, "S2は" + Num_Text(w.W1 - w.S1 - 20) + "以下を入力して下さい", S2);
      w.S3 = 20;
      Box_Show(S3, w.S3);
    } else if (w.S3 + w.S1 + typed > w.W1) {
      // A wider centre part is taken from the right part, without a word.
      w.S3 = w.W1 - w.S1 - typed;
      Box_Show(S3, w.S3);
      w.S2 = typed;
    } else if (typed >= 20) {
      w.S2 = typed;
    } else {
      Refuse_To(S2, w.S2, vb::Int((w.W1 - w.S1) / 2), "S2 20以上を入力して下さい", S2);
    }
  }

  // End 2 and the left leg.
  const double w2_default = Outlet_Default(w.S1);
  Always_Tested(W2, w.W2, w2_default, S1,
                {{Breaks::Below, 20, "20以上を入力して下さい", w2_default},
                 {Breaks::Above, 3000, "3000以下を入力して下さい", w2_default}});
  Outlet_Height(H2, w.H2, w.H1, S1, R1, w.R1, w.Sita1);
  Bent_Leg(kLeft,
           {w.Sita1, w.S1, w.W2, w.H2, w.C1, w.C2, w.R1, w.R2, Leg_RinMax[1], Leg_RoutMax[1], w.Leg1_Straight,
            w.Leg2_Straight, C1_Def, C2_Def, R1_Def, run.Bend1_Rest, run.Bend1_Rise},
           {held.Sita1, held.W2, held.C1, held.C2, held.S1}, w.H1, least1, least2, left_short);

  // End 3 and the right leg.
  const double w3_default = Outlet_Default(w.S3);
  Always_Tested(W3, w.W3, w3_default, S3,
                {{Breaks::Below, 20, "20以上を入力して下さい", w3_default},
                 {Breaks::Above, 3000, "3000以下を入力して下さい", w3_default}});
  Outlet_Height(H3, w.H3, w.H1, S3, R3, w.R3, w.Sita2);
  Bent_Leg(kRight,
           {w.Sita2, w.S3, w.W3, w.H3, w.C3, w.C4, w.R3, w.R4, Leg_RinMax[2], Leg_RoutMax[2], w.Leg3_Straight,
            w.Leg4_Straight, C3_Def, C4_Def, R3_Def, run.Bend2_Rest, run.Bend2_Rise},
           {held.Sita2, held.W3, held.C3, held.C4, held.S3}, w.H1, least1, least3, left_short);

  // An inlet or split typed that leaves a leg's outer sides no room, which its outlet's proposal does not
  // give back, is refused as an angle, outlet or straight typed so is: the item goes back to the sizes it
  // stood at, where both legs had the room, and the check runs on them again with no box entered, so that
  // each keeps what it held. Else the leg's own outlet, typed back as it stood, is refused.
  if (left_short && !k3Mata_Again && !first_pass && Silent_Check == 0 &&
      Leg_Has_Room({held.Sita1, held.W2, held.C1, held.C2, held.S1}, least1, least2) &&
      Leg_Has_Room({held.Sita2, held.W3, held.C3, held.C4, held.S3}, least1, least3)) {
    // S2's entry gives S3 what W1 and S1 leave beside the S2 it replaces: where the parts held do not
    // make up W1 (S2's own refusal proposes half of what S1 leaves, S3 standing), that S3 is not the one
    // the user typed S2 beside, and S2 is not put back. One typed back as it stood moves no part (above),
    // and is not refused.
    const bool parts_make_w1 = std::fabs(held.S1 + held.S2 + held.S3 - held.W1) < 1e-6;
    for (const int sym : {W1, S1, S2, S3}) {
      const double stood = sym == W1 ? held.W1 : sym == S1 ? held.S1 : sym == S2 ? held.S2 : held.S3;
      if (!Entered(sym) || Box_Value(sym) == stood || (sym == S2 && !parts_make_w1)) continue;
      w = held;
      for (std::size_t i = 0; i < std::size(kBoxes3Mata); ++i) Box(kBoxes3Mata[i]).Text = texts[i];
      Box_Show(sym, stood);
      const int16_t entered = Size_Index;
      Size_Index = -1;
      k3Mata_Again = true;
      NumSet_3Mata();
      k3Mata_Again = false;
      Size_Index = entered;
      Next_Size_Index = Box_Index(sym);
      return;
    }
  }

  // End 4: as wide as S2, or at least 5 wider so that its sides can shift.
  const double w4_default = Outlet_Default(w.S2);
  if (Box_Empty(W4)) {
    w.W4 = w4_default;
    if (Entered(S2)) Box_Show(W4, w.W4);
  } else {
    const double typed = Box_Value(W4);
    if (typed < w.S2 + 5 && typed != w.S2) {
      Refuse_To(W4, w.W4, w4_default, "同径にするか" + Num_Text(w.S2 + 5) + "以上を入力して下さい", W4);
    } else {
      w.W4 = typed;
    }
  }
  // Refused, H4 goes back to H1 within the 3000 it takes: H1 takes up to 6000.
  const double h4_back = Min_Of(w.H1, 3000);
  Always_Tested(H4, w.H4, w.H1, S2,
                {{Breaks::Below, 20, "20以上を入力して下さい", h4_back},
                 {Breaks::Above, 3000, "3000以下を入力して下さい", h4_back}});

  // The shifts of end 4's sides; F2 always follows from F1, and a typed F2 moves F1.
  const double centred = Centred_Shift(w);
  if (Branch_Size(F1, w.F1, centred, Entered(W4) && Box_Value(W4) > 0, Entered_Any({W1, W4, S1, S2, S3}), centred) ==
      Box_Case::Own) {
    const double typed = Box_Value(F1);
    if (typed != 0 && std::fabs(typed) < 5) {
      Refuse_To(F1, w.F1, 0, "5以上を入力して下さい！", F1);
    } else {
      w.F1 = typed;
    }
  }
  const double f2 = w.F1 + w.W4 - w.S2;
  if (Branch_Size(F2, w.F2, f2, Entered(W4), Entered_Any({W1, W4, F1, S1, S2, S3}), f2) == Box_Case::Own) {
    const double typed = Box_Value(F2);
    const double f1_left = typed + w.S2 - w.W4;
    if (Silent_Check == 0 && typed != 0 && std::fabs(typed) < 5) {
      Refuse_To(F2, w.F2, 0, "5以上を入力して下さい！", F2);
      w.F1 = w.S2 - w.W4;
    } else if (Silent_Check == 0 && f1_left != 0 && std::fabs(f1_left) < 5) {
      // The left side follows, and is held to what a typed F1 is: an offset of 1 to 4 bends it by an S of
      // almost no angle, whose arcs cannot be cut. The left side goes straight instead.
      Refuse_To(F2, w.F2, w.W4 - w.S2, "5以上を入力して下さい！", F2);
      w.F1 = 0;
    } else {
      w.F2 = typed;
      w.F1 = w.F2 + w.S2 - w.W4;
    }
    Box_Show(F1, w.F1);
  }

  // How far the centre leg must reach to clear the outer arcs of both bent legs.
  if (w.F1 == 0 && w.F2 == 0) {
    run.Bend1_Clear = Arc_Clearance(w.R2, 50, run.Bend1_Rest, 0);
    run.Bend2_Clear = Arc_Clearance(w.R4, 50, run.Bend2_Rest, 0);
  } else {
    // The margin of 30 past the arc is not always what the centre leg laid between its joints needs: a
    // side set in beside an outer arc shortened to its joints bends on less room. Each side takes the
    // larger, and L1 besides the straight the joint of the centre leg's end takes where the straight end
    // is shorter (the joints run the check again once chosen).
    const double joint1 = End_Joint_Straight(1);
    const double joint_centre = Max_Of(End_Joint_Straight(3), End_Joint_Straight(4));
    double laid1 = 0, laid2 = 0;
    if (w.Leg1_Straight >= least1 && w.Leg2_Straight >= least2) {
      run.Bend1_Clear = Arc_Clearance(w.R2, std::fabs(w.F1), run.Bend1_Rest, 30);
      if (w.F1 != 0) {
        laid1 = Laid_Clearance(w.R2, w.Sita1, w.Leg1_Straight, w.Leg2_Straight, std::fabs(w.F1), joint1,
                               End_Joint_Straight(2));
        run.Bend1_Clear = Max_Of(run.Bend1_Clear, laid1);
      }
    }
    if (w.Leg3_Straight >= least1 && w.Leg4_Straight >= least3) {
      run.Bend2_Clear = Arc_Clearance(w.R4, std::fabs(w.F2), run.Bend2_Rest, 30);
      if (w.F2 != 0) {
        laid2 = Laid_Clearance(w.R4, w.Sita2, w.Leg3_Straight, w.Leg4_Straight, std::fabs(w.F2), joint1,
                               joint_centre);
        run.Bend2_Clear = Max_Of(run.Bend2_Clear, laid2);
      }
    }
    run.Clear_Need = Max_Of(laid1, laid2) > 0 ? Max_Of(laid1, laid2) + joint_centre : 0;
  }
  run.Clear_Need = Max_Of(run.Clear_Need, Max_Of(run.Bend1_Clear, run.Bend2_Clear));

  // The offset kind chooses the fit of the centre leg; the outer kind is the inner one seen from the right.
  const std::string_view kind = Offset_Kind(w.F1, w.F2);
  if (!kind.empty()) Fure_Kind = std::string(kind);
  if (kind == "芯ﾌﾚ") {
    Fit_3Mata_Shin(run);
  } else if (kind == "内ﾌﾚ") {
    // Side A is the left side.
    const double laid = Laid_Outer_Radius(w.Sita1, w.C1, w.C2, w.W2, w.S1, w.R2, kLeft.outlet_joint);
    Leg_Fit_3Mata_Values v{.S2 = w.S2, .W4 = w.W4, .Offset_A = w.F1, .Offset_B = w.F2, .Angle = w.Sita1,
                           .Straight1 = w.C1, .Straight2 = w.C2, .Radius = w.R2, .Clear_Need = run.Clear_Need,
                           .Rise = run.Bend1_Rise, .Rest = run.Bend1_Rest, .Laid_Radius = laid,
                           .Laid_Rest = run.Bend1_Rest + w.R2 - laid};
    Fit_3Mata_UchiSoto(v);
    w.L1 = v.L1;
    w.L2 = v.Leg_B_Length;
    w.F3 = v.Run_A;
    w.F4 = v.Run_B;
    w.R5 = v.Radius_A;
    w.R6 = v.Straight_A;
    w.R7 = v.Straight_B;
    w.R8 = v.Radius_B;
    run.Offset_Angle1 = v.Angle_A1;
    run.Offset_Angle2 = v.Angle_A2;
    run.Offset_Angle3 = v.Angle_B1;
    run.Offset_Angle4 = v.Angle_B2;
    w.L3 = w.L2;
    Box_Show(L3, w.L3);
  } else if (kind == "外ﾌﾚ") {
    // Side A is the right side.
    const double laid = Laid_Outer_Radius(w.Sita2, w.C3, w.C4, w.W3, w.S3, w.R4, kRight.outlet_joint);
    Leg_Fit_3Mata_Values v{.S2 = w.S2, .W4 = w.W4, .Offset_A = w.F2, .Offset_B = w.F1, .Angle = w.Sita2,
                           .Straight1 = w.C3, .Straight2 = w.C4, .Radius = w.R4, .Clear_Need = run.Clear_Need,
                           .Rise = run.Bend2_Rise, .Rest = run.Bend2_Rest, .Laid_Radius = laid,
                           .Laid_Rest = run.Bend2_Rest + w.R4 - laid};
    Fit_3Mata_UchiSoto(v);
    w.L1 = v.L1;
    w.L3 = v.Leg_B_Length;
    w.F4 = v.Run_A;
    w.F3 = v.Run_B;
    w.R7 = v.Radius_A;
    w.R8 = v.Straight_A;
    w.R5 = v.Straight_B;
    w.R6 = v.Radius_B;
    run.Offset_Angle3 = v.Angle_A1;
    run.Offset_Angle4 = v.Angle_A2;
    run.Offset_Angle1 = v.Angle_B1;
    run.Offset_Angle2 = v.Angle_B2;
    w.L2 = w.L3;
    Box_Show(L3, w.L3);
  }

  Sharp_Corner_Heights(w.Sita1, w.R1, w.H1, H2, w.H2, "内角の時 \r H1とH2ｻｲｽﾞ違いはできません");
  Sharp_Corner_Heights(w.Sita2, w.R3, w.H1, H3, w.H3, "内角の時 \r H1とH3ｻｲｽﾞ違いはできません");

  // The sketch, handed its sizes by name.
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .W3 = w.W3, .H3 = w.H3, .W4 = w.W4,
                           .H4 = w.H4, .F1 = w.F1, .F2 = w.F2, .F3 = w.F3, .F4 = w.F4, .L1 = w.L1, .L2 = w.L2,
                           .L3 = w.L3, .R1 = w.R1, .R2 = w.R2, .R3 = w.R3, .R4 = w.R4, .R5 = w.R5, .R6 = w.R6,
                           .R7 = w.R7, .R8 = w.R8, .S1 = w.S1, .S2 = w.S2, .S3 = w.S3, .C1 = w.C1, .C2 = w.C2,
                           .C3 = w.C3, .C4 = w.C4, .Sita1 = w.Sita1, .Sita2 = w.Sita2, .R1_Max = Leg_RinMax[1],
                           .R2_Max = Leg_RoutMax[1], .Error = static_cast<double>(Input_Error),
                           .Leg1_Straight = w.Leg1_Straight, .Leg2_Straight = w.Leg2_Straight,
                           .Leg3_Straight = w.Leg3_Straight, .Leg4_Straight = w.Leg4_Straight,
                           .Offset_Angle1 = run.Offset_Angle1, .Offset_Angle2 = run.Offset_Angle2,
                           .Offset_Angle3 = run.Offset_Angle3, .Offset_Angle4 = run.Offset_Angle4,
                           .R3_Max = Leg_RinMax[2], .R4_Max = Leg_RoutMax[2], .Bend1_Rest = run.Bend1_Rest,
                           .Bend2_Rest = run.Bend2_Rest});
}

void Reset_Branch_3Mata_State() { C1_Def = C2_Def = C3_Def = C4_Def = R1_Def = R3_Def = 0; }

}  // namespace mrx6
