// The checks of the two-way branches whose leg 1 is an angled elbow (KR): ２又_KR-S, whose leg 2 is an offset
// leg bent by one of the leg fits, and ２又_R-C, whose leg 2 is a straight leg that the check measures itself.
// Both read end 1 split into S1 and S2, the angle θ, the straight lengths C1 and C2 of leg 1's inner side,
// its radii and the third end, and both end with their figure in every run.
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/branch/branch_checks.h"
#include "mrx6/checks/branch/leg_fits.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

// A tangent or straight length cut (not rounded) to three decimals, as the sketches cut it too.
double Kr_Cut3(double x) { return Round_Down(x, -3); }

// The starting sizes of a new item.
void First_Sizes(NumSet_M& w) {
  w.W1 = 600;
  w.W2 = 400;
  w.W3 = 200;
  w.H1 = 300;
  w.H2 = 300;
  w.H3 = 300;
  w.L1 = 600;
  w.L2 = 450;
  w.C1 = 120;
  w.C2 = 120;
  w.S1 = 300;
  w.S2 = 300;
}

// A box without a rule of its own: an empty one shows its size again when its trigger was entered.
void Plain_Box(int sym, double& value, int trigger) {
  if (Filled(sym)) {
    value = Box_Value(sym);
  } else if (Entered(trigger)) {
    Box_Show(sym, value);
  }
}

// The least straight the straight rule takes beside end joints of `least` (the flange's) and `joint` (the
// straight the development lays at that end, 0 before the end is classified).
double Straight_Least(int32_t least, double joint) { return joint > 0 ? Max_Of(least, joint + 1) : least; }

// A typed straight length below `least` is refused, the size keeping its value where the rule takes it. One
// that the joint of its end takes up whole (`joint`, the straight the development lays at that end) is
// refused too, and the box takes the least length past it: the leg laid from it would run back past its
// joint and its plates would not close. Else the size takes it. A value held below what the rule takes (a
// joint chosen since it was entered raised its least) is not put back: the box takes the least instead, so
// that the next Enter takes what the refusal left.
void Straight_At_Least(int sym, double& value, int32_t least, double joint, std::string_view name) {
  const double typed = Box_Value(sym);
  const double bound = Straight_Least(least, joint);
  const double fallback = value >= bound ? value : bound;
  if (typed < least) {
    Branch_Error_Box(std::string(name) + "は" + Num_Text(least) + "以上を入力して下さい");
    Branch_Fallback(sym, value, fallback);
  } else if (typed < bound) {
    Branch_Error_Box(std::string(name) + "は" + Num_Text(bound) + "以上を入力して下さい");
    Branch_Fallback(sym, value, bound);
  } else {
    value = typed;
  }
}

// H3 follows H1 while its box is empty.
void End3_Height(NumSet_M& w) {
  if (Filled(H3)) {
    w.H3 = Box_Value(H3);
  } else {
    w.H3 = w.H1;
    if (Entered(H1)) Box_Show(H3, w.H3);
  }
}

// The straight length C1 of leg 1's inner side before its corner, by the angle and the split width.
double C1_Rule(const NumSet_M& w) {
  if (w.Sita1 == 90) {
    const double m = Min_Of(w.S1, w.W2);
    return m <= 300 ? 150 : m / 2;
  }
  if (w.Sita1 > 90) return w.C1;
  if (w.S1 <= 400) return 125;
  if (w.S1 <= 500) return 150;
  if (w.S1 <= 700) return 175;
  if (w.S1 <= 900) return 225;
  return 275;
}

// Ends 1 and 2 and the angled elbow of leg 1: boxes W1 to C2, the largest radii and the outer-side lengths,
// their cross checks, and the radii R1 and R2. `w2_sources`: the boxes that derive W2 anew.
void Angled_Leg(NumSet_M& w, std::initializer_list<int> w2_sources) {
  const int32_t fg1 = Flange_Least(1);
  const int32_t fg2 = Flange_Least(2);
  double& R1_Max = Leg_RinMax[1];
  double& R2_Max = Leg_RoutMax[1];
  // The sizes as the last run left them, to put leg 1 back to when a size typed now leaves its outer
  // sides no room that the angle's default gives back.
  const NumSet_M held = w;

  Plain_Box(W1, w.W1, H1);
  Plain_Box(H1, w.H1, H1);

  switch (Branch_Case_By(S1, {W1, S2})) {
    case Box_Case::Empty:
      w.S1 = w.W1 / 2;
      if (Entered(H1)) Box_Show(S1, w.S1);
      break;
    case Box_Case::Derive:
      w.S1 = Entered(W1) ? w.W1 / 2 : w.W1 - w.S2;
      Box_Show(S1, w.S1);
      break;
    case Box_Case::Own:
      if (Box_Value(S1) > w.W1 - 50) {
        Split_S1_Refused(w.S1, w.W1);
      } else {
        w.S1 = Box_Value(S1);
      }
      break;
    case Box_Case::Read:
      w.S1 = Box_Value(S1);
      break;
  }
  switch (Branch_Case_By(S2, {W1, S1})) {
    case Box_Case::Empty:
      w.S2 = w.W1 - w.S1;
      if (Entered(H1)) Box_Show(S2, w.S2);
      break;
    case Box_Case::Derive:
      w.S2 = w.W1 - w.S1;
      Box_Show(S2, w.S2);
      break;
    case Box_Case::Own:
      if (Box_Value(S2) != w.W1 - w.S1) {
        Branch_Plain_Box("W1ｻｲｽﾞと合いません！ S2かS1・W1を修正して下さい。");
        Branch_Fallback(S2, w.S2, w.S2);
      } else {
        w.S2 = Box_Value(S2);
      }
      break;
    case Box_Case::Read:
      w.S2 = Box_Value(S2);
      break;
  }

  switch (Branch_Case_By(W2, w2_sources)) {
    case Box_Case::Empty:
      w.W2 = Round_UpTo(w.S1, 50) + 50;
      if (Entered(H1)) Box_Show(W2, w.W2);
      break;
    case Box_Case::Derive:
      w.W2 = Round_UpTo(w.S1, 50) + 50;
      Box_Show(W2, w.W2);
      break;
    default:
      w.W2 = Box_Value(W2);
      break;
  }
  switch (Branch_Case_By(H2, {})) {
    case Box_Case::Empty:
      w.H2 = w.H1;
      if (Entered(H1)) Box_Show(H2, w.H2);
      break;
    case Box_Case::Own:
      // A square inner corner cannot take a drop between the ends. A right-angled leg takes a square corner
      // typed beside a drop: there the height held is taken again when typed back, only a new one refused.
      if (Filled(R1) && w.R1 == 0 && Box_Value(H2) != w.H1 && !(w.Sita1 == 90 && Box_Value(H2) == held.H2)) {
        Branch_Plain_Box("内角の時、落ち付できません。");
        Branch_Fallback(H2, w.H2, Drop_Fallback(held.H2, w.H1, w.Sita1));
      } else {
        w.H2 = Box_Value(H2);
      }
      break;
    default:
      w.H2 = Box_Value(H2);
      break;
  }

  switch (Branch_Case_By(Sita1, {W1, S1, W2})) {
    case Box_Case::Empty:
      w.Sita1 = Branch_Angle(w.W2, w.S1);
      if (Entered(W2)) Box_Show(Sita1, w.Sita1);
      break;
    case Box_Case::Derive:
      w.Sita1 = Branch_Angle(w.W2, w.S1);
      Box_Show(Sita1, w.Sita1);
      break;
    case Box_Case::Own: {
      const double typed = Box_Value(Sita1);
      if (typed > 90) {
        Branch_Error_Box("角度入力エラー 90° 以下にして下さい");
        Branch_Fallback(Sita1, w.Sita1, 90);
      } else if (typed <= 0) {
        Branch_Error_Box("角度入力エラー 0値です再度角度入力して下さい");
        Branch_Fallback(Sita1, w.Sita1, w.Sita1);
      } else {
        w.Sita1 = typed;
      }
      break;
    }
    case Box_Case::Read:
      w.Sita1 = Box_Value(Sita1);
      break;
  }

  const double c1 = C1_Rule(w);
  if (Branch_Size(C1, w.C1, c1, Entered(W2), Entered_Any({W1, S1, W2, H2, Sita1}), c1) == Box_Case::Own)
    Straight_At_Least(C1, w.C1, fg1, End_Joint_Straight(1), "C1");
  if (Branch_Size(C2, w.C2, w.C1, Entered(C1), Entered_Any({W1, S1, W2, H2, Sita1, C1}), w.C1) == Box_Case::Own)
    Straight_At_Least(C2, w.C2, fg2, End_Joint_Straight(2), "C2");
  // The joints may be chosen after the straights were typed: a straight held that its joint now takes up,
  // or that is shorter than the joint's flange asks, is refused on any run, as one typed, and takes the
  // least its own Enter takes. The straight is the one the item's classification gave the end: a flange
  // margin alone, before any classification, is left to the flange rule, which tests what is typed.
  for (const auto& [sym, value, joint, fg, name] :
       {std::tuple<int, double*, double, int32_t, const char*>{C1, &w.C1, TyokuSun_W1, fg1, "C1"},
        {C2, &w.C2, TyokuSun_W2, fg2, "C2"}}) {
    if (Entered(sym) || !Filled(sym) || !(joint > 0)) continue;
    const double bound = Straight_Least(fg, joint);
    if (*value >= bound) continue;
    Branch_Error_Box(std::string(name) + "は" + Num_Text(bound) + "以上を入力して下さい");
    Branch_Fallback(sym, *value, bound);
  }

  // The largest radii the straight lengths allow, and the outer side of leg 1 before and after its corner.
  // Above 90° the last run's values stand.
  const auto limits = [&] {
    if (!(w.Sita1 <= 90)) return;
    const Leg_Corner_Limits l = Leg_Corner_Radius_Limits(w.C1, w.C2, w.W2, w.S1, w.Sita1);
    R1_Max = l.inner_max;
    R2_Max = l.outer_max;
    w.Leg1_Straight = l.side_a;
    w.Leg2_Straight = l.side_b;
  };
  limits();

  // An outer side shorter than its flange needs takes no outer radius: the angle goes back to its default,
  // once for each short side, and the limits follow the angle it goes back to, so that no radius is
  // derived from an outer side shorter than 0.
  bool refused = false;
  for (const bool short_side : {w.Leg1_Straight < fg1, w.Leg2_Straight < fg2}) {
    if (!short_side) continue;
    Branch_Error_Box("外Rが取れません W2・C1・C2・Sita1のいずれかを変更して下さい");
    Branch_Fallback(Sita1, w.Sita1, Branch_Angle(w.W2, w.S1));
    refused = true;
  }
  if (refused) limits();
  // The angle's default does not always give the outer sides their room back (an outlet much wider than
  // S1 at 60°, the straights C1 and C2 far apart): the size typed that took it is refused, and leg 1 goes
  // back to the sizes it stood at, where those had the room (the angle's box keeps the focus the refusal
  // gave it). Else the item would stand on sizes whose every angle, its default too, is refused again when
  // typed back.
  if (refused && (w.Leg1_Straight < fg1 || w.Leg2_Straight < fg2)) {
    const Leg_Corner_Limits before = Leg_Corner_Radius_Limits(held.C1, held.C2, held.W2, held.S1, held.Sita1);
    const bool had_room = held.Sita1 > 0 && held.Sita1 <= 90 && before.side_a >= fg1 && before.side_b >= fg2;
    struct Leg_Size {
      int sym;
      double NumSet_M::*size;
    };
    const Leg_Size sizes[] = {{W1, &NumSet_M::W1}, {S1, &NumSet_M::S1},       {S2, &NumSet_M::S2},
                              {W2, &NumSet_M::W2}, {Sita1, &NumSet_M::Sita1}, {C1, &NumSet_M::C1},
                              {C2, &NumSet_M::C2}};
    for (const Leg_Size& typed : sizes) {
      if (!had_room || !Entered(typed.sym)) continue;
      for (const Leg_Size& l : sizes) {
        w.*l.size = held.*l.size;
        if (Filled(l.sym) || l.sym == typed.sym) Box_Show(l.sym, w.*l.size);
      }
      limits();
      break;
    }
  }
  // Sizes no size of the leg typed now took the room from (a joint chosen since, whose flange asks a longer
  // outer side, or the sizes held already short) are left no room by the default either: the angle goes up
  // to the least whole degree, at most 90, at which both outer sides have it (at 90 they are C1 + W2 and
  // C2 + S1, each past its straight's least), and the radii follow it as they follow an angle typed. Else
  // the item would stand on sizes every pass refuses, complete, and its plates would not close. A size of
  // the leg typed is refused as above, its box keeping the focus.
  bool angle_raised = false;
  if (refused && Silent_Check == 0 && w.Sita1 < 90 && !Entered_Any({W1, S1, S2, W2, Sita1, C1, C2}) &&
      (w.Leg1_Straight < fg1 || w.Leg2_Straight < fg2)) {
    for (double a = std::floor(w.Sita1) + 1; a <= 90; ++a) {
      const Leg_Corner_Limits l = Leg_Corner_Radius_Limits(w.C1, w.C2, w.W2, w.S1, a);
      if (l.side_a < fg1 || l.side_b < fg2 || !(l.outer_max > 1)) continue;
      Branch_Fallback(Sita1, w.Sita1, a);
      limits();
      angle_raised = true;
      break;
    }
  }
  const bool angle_moved = angle_raised || Entered(Sita1);

  switch (Branch_Case_By(R1, {})) {
    case Box_Case::Empty:
      w.R1 = vb::Int(R1_Max);
      if (Filled(C2)) Box_Show(R1, w.R1);
      break;
    case Box_Case::Own: {
      const double typed = Box_Value(R1);
      if (typed > R1_Max) {
        Branch_Error_Box("内Rが大きすぎます " + Num_Text(R1_Max) + "以下で入力して下さい");
        Branch_Fallback(R1, w.R1, vb::Int(R1_Max));
      } else if (typed == 0 && w.Sita1 != 90 && w.H1 != w.H2) {
        Branch_Error_Box("落ちがある時は内角できません！ 内RにするかH1・H2を修正して下さい。");
        Branch_Fallback(R1, w.R1, vb::Int(R1_Max));
      } else {
        w.R1 = typed;
      }
      break;
    }
    default:
      // S1 given anew (W1 or S2 typed split end 1 again) moves the leg as S1 typed does.
      if (angle_moved || Entered_Any({W1, S1, S2, W2, C1, C2})) {
        // A radius (code above 1) follows the new limit; the corner codes 0 and 1 stay.
        if (w.R1 > 1) w.R1 = vb::Int(R1_Max);
        Box_Show(R1, w.R1);
      } else {
        w.R1 = Box_Value(R1);
      }
      break;
  }

  const double narrow = Min_Of(w.W2, w.S1);
  // Sizes that leave the outer side no room for an arc (a largest outer radius not above 1, which the cross
  // check has just refused) give no outer radius: R2 keeps what it holds, so that it follows the sizes again
  // once they are mended instead of keeping a radius below 0 as the corner codes are kept.
  const bool arc_room = R2_Max > 1;
  // At 90° the outer arc must also stay clear of the inner one (a square inner corner, codes 0 and 1, is a
  // point): the straights alone let a narrow leg take an outer radius whose walls cross in the bend. The
  // bound is the square bend's, as ｴﾙﾎﾞ holds it; below 90° the walls meet at another angle and the bound
  // would take another form, which no leg here has been found to need: those limits are the straights'.
  const double outer_most =
      w.Sita1 == 90 && w.W2 > 0 && w.S1 > 0
          ? Min_Of(R2_Max, Outer_Radius_Clearing_Inner(w.R1 > 1 ? w.R1 : 0, w.W2, w.S1))
          : R2_Max;
  switch (Branch_Case_By(R2, {})) {
    case Box_Case::Empty:
      // An inner radius of 1 asks for the largest outer radius, as a leg too wide for the inner one does.
      if (w.R1 + w.S1 > R2_Max || w.R1 == 1) {
        if (arc_room) w.R2 = outer_most;
      } else if (w.R1 > 1) {
        w.R2 = w.R1 + w.S1;
      } else if (w.R1 == 0) {
        w.R2 = narrow;
      }
      if (Filled(R1)) Box_Show(R2, w.R2);
      break;
    case Box_Case::Own:
      if (Box_Value(R2) > R2_Max && !arc_room) {
        // No limit to fall back to: a radius below 0 would be kept and not develop. The sizes that
        // took the room are named, and the radius held stays until they are mended.
        Branch_Error_Box("外Rが取れません W2・C1・C2・Sita1のいずれかを変更して下さい");
        Branch_Refuse(R2, w.R2);
      } else if (Box_Value(R2) > outer_most) {
        Branch_Error_Box("外Rが大きすぎます " + Num_Text(outer_most) + "以下で入力して下さい");
        Branch_Fallback(R2, w.R2, vb::Int(outer_most));
      } else {
        w.R2 = Box_Value(R2);
      }
      break;
    default:
      if (angle_moved || Entered_Any({W1, S1, S2, W2, C1, C2, R1})) {
        if (w.R1 + w.S1 <= R2_Max && w.R2 > 1) {
          if (w.R1 > 1) {
            w.R2 = w.R1 + narrow;
          } else if (w.R1 == 0) {
            w.R2 = narrow;
          } else if (w.R1 == 1) {
            w.R2 = outer_most;
          }
        } else if (w.R1 + w.S1 > R2_Max && w.R2 > 1 && arc_room) {
          w.R2 = outer_most;
        }
        Box_Show(R2, w.R2);
      } else {
        w.R2 = Box_Value(R2);
      }
      break;
  }
}

// The split offset of a new leg 2: centred on its split part, none below 10.
double F1_Rule(const NumSet_M& w) {
  const double f = w.S2 + (w.W3 - w.S2) / 2 - w.W3;
  return std::fabs(f) < 10 ? 0 : f;
}

}  // namespace

void NumSet_2Mata_KRS() {
  NumSet_M& w = Check_Sizes;
  if (First_Pass == vb::Text_True) First_Sizes(w);
  Angled_Leg(w, {W1, S1, S2});
  if (First_Pass == vb::Text_True) {
    w.W3 = 450;
    w.H3 = 300;
    w.C4 = 0;
  }

  const int32_t fg1 = Flange_Least(1);
  const int32_t fg2 = Flange_Least(2);
  const double outer_tangent = Kr_Cut3(Mul_Tan(w.R2, w.Sita1 / 2));
  const double leg1_run = Kr_Cut3(w.Leg1_Straight - outer_tangent);
  const double rise = vb::Int((std::fabs(w.C1 - w.C2) + Kr_Cut3(Mul_Sin(Leg_RinMax[1] + w.W2, w.Sita1)) + 9) / 10) * 10;

  switch (Branch_Case_By(W3, {S2})) {
    case Box_Case::Empty:
      w.W3 = Round_UpTo(w.S2, 50) + 100;
      if (Entered(S2)) Box_Show(W3, w.W3);
      break;
    case Box_Case::Derive:
      w.W3 = Round_UpTo(w.S2, 50) + 100;
      Box_Show(W3, w.W3);
      break;
    case Box_Case::Own: {
      const double typed = Box_Value(W3);
      // The same size as its split part, or wide enough to take the offsets.
      if (typed < w.S2 + 5 && typed != w.S2) {
        Branch_Outlet_Box(w.S2);
        Branch_Fallback(W3, w.W3, w.S2 + 100);
      } else {
        w.W3 = typed;
      }
      break;
    }
    case Box_Case::Read:
      w.W3 = Box_Value(W3);
      // A W3 held while S2 grew past it (W1 or S1 typed, split again) no longer takes the split part: it
      // is refused as when typed so narrow, the bound named and S2 + 100 left in its box.
      if (w.W3 < w.S2 + 5 && w.W3 != w.S2) {
        Branch_Outlet_Box(w.S2);
        Branch_Fallback(W3, w.W3, w.S2 + 100);
      }
      break;
  }
  End3_Height(w);

  const double f1 = F1_Rule(w);
  if (Branch_Size(F1, w.F1, f1, Entered(W3) && Box_Value(W3) > 0, Entered(W3), f1) == Box_Case::Own) {
    const double typed = Box_Value(F1);
    if (typed != 0 && std::fabs(typed) < 5) {
      Branch_Error_Box("5以上を入力して下さい！");
      Branch_Fallback(F1, w.F1, 0);
    } else {
      w.F1 = typed;
    }
  }
  const double f2 = w.F1 + w.W3 - w.S2;
  if (Branch_Size(F2, w.F2, f2, Entered(W3), Entered_Any({W3, F1}), f2) == Box_Case::Own) {
    const double typed = Box_Value(F2);
    if (typed != 0 && std::fabs(typed) < 5 && Silent_Check == 0) {
      Branch_Error_Box("5以上を入力して下さい！");
      Branch_Fallback(F2, w.F2, 0);
      w.F1 = w.S2 - w.W3;
      Box_Show(F1, w.F1);
    } else if (const double f1_left = typed + w.S2 - w.W3; f1_left != 0 && std::fabs(f1_left) < 5) {
      // Side A follows side B across the fixed widths, and is held to what a typed F1 is: an offset of 1
      // to 4 bends it by an S of almost no angle, whose arcs cannot be cut. Side A goes straight instead.
      Branch_Error_Box("5以上を入力して下さい！");
      w.F1 = 0;
      Box_Show(F1, w.F1);
      Branch_Fallback(F2, w.F2, w.W3 - w.S2);
    } else {
      // Side A follows side B across the fixed widths.
      w.F2 = typed;
      w.F1 = w.F2 + w.S2 - w.W3;
      Box_Show(F1, w.F1);
    }
  }
  // Offsets held while S2 or W3 changed: side B follows side A across the new widths, so that leg 2
  // spans from its split part to W3 (S2 + F2 - F1 = W3) and its plates meet their ends.
  if (w.F2 != w.F1 + w.W3 - w.S2) {
    w.F2 = w.F1 + w.W3 - w.S2;
    Box_Show(F2, w.F2);
  }

  // How far leg 2 must reach before side A clears the outer bend of leg 1. A bend too small for the offset
  // has no such point: the reach stays 0.
  double reach = 0;
  auto clearance = [&](double rise_by) {
    const double q = w.R2 * w.R2 - (w.R2 - rise_by) * (w.R2 - rise_by);
    return q >= 0 ? std::sqrt(q) : -1.0;
  };
  if (w.F1 == 0 && w.F2 == 0) {
    const double root = clearance(50);
    if (root >= 0) reach = root + leg1_run;
  } else if (w.Leg1_Straight >= fg1 && w.Leg2_Straight >= fg2) {
    const double root = clearance(std::fabs(w.F1));
    if (root >= 0) reach = root + leg1_run + 30;
  }

  // The offset kind chooses the fit of the offset leg; the four bend angles are this run's alone.
  double angles[4] = {0, 0, 0, 0};
  const std::string_view kind = Offset_Kind(w.F1, w.F2);
  if (kind.empty()) {
    // S2 has grown past W3 (F1 > 0 with F2 <= 0, or F1 = 0 with F2 < 0): no offset kind fits these sizes, and
    // the kind and leg sizes of an earlier item must not stand for them. W3 is to be widened.
    Branch_Outlet_Box(w.S2);
    Refuse(W3);
  } else {
    Fure_Kind = std::string(kind);
    std::vector<double> v = {w.W1,    w.W2,    w.W3,  w.S1, w.S2,     w.F1, w.F2, w.C1, w.C2,
                             w.R2,    w.Sita1, reach, rise, leg1_run, w.L1, w.C3, w.C4, w.Run_A,
                             w.Run_B, w.R3,    w.R4,  w.R5, w.R6,     0,    0,    0,    0};
    const S_Leg_Fit& fit = kind == "芯ﾌﾚ" ? Mata_SKan_Shin : kind == "外ﾌﾚ" ? Mata_SKan_Soto : Mata_SKan_Uchi;
    if (fit) fit(v);
    std::size_t k = 14;
    for (double* d : {&w.L1, &w.C3, &w.C4, &w.Run_A, &w.Run_B, &w.R3, &w.R4, &w.R5, &w.R6, &angles[0], &angles[1],
                      &angles[2], &angles[3]})
      *d = v[k++];
  }

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .W3 = w.W3, .H3 = w.H3, .F1 = w.F1,
                           .F2 = w.F2, .L1 = w.L1, .R1 = w.R1, .R2 = w.R2, .R3 = w.R3, .R4 = w.R4, .R5 = w.R5,
                           .R6 = w.R6, .S1 = w.S1, .S2 = w.S2, .C1 = w.C1, .C2 = w.C2, .C3 = w.C3, .C4 = w.C4,
                           .Sita1 = w.Sita1, .R1_Max = Leg_RinMax[1], .R2_Max = Leg_RoutMax[1],
                           .Error = static_cast<double>(Input_Error), .Leg1_Straight = w.Leg1_Straight,
                           .Leg2_Straight = w.Leg2_Straight, .Common_Run = leg1_run, .Run_A = w.Run_A,
                           .Run_B = w.Run_B, .Offset_Angle1 = angles[0], .Offset_Angle2 = angles[1],
                           .Offset_Angle3 = angles[2], .Offset_Angle4 = angles[3]});
}

void NumSet_2Mata_RC() {
  NumSet_M& w = Check_Sizes;
  if (First_Pass == vb::Text_True) First_Sizes(w);
  Angled_Leg(w, {S1});

  switch (Branch_Case_By(W3, {S1, S2})) {
    case Box_Case::Empty:
      w.W3 = Round_UpTo(w.S2, 50) + 50;
      if (Entered(S2)) Box_Show(W3, w.W3);
      break;
    case Box_Case::Derive:
      w.W3 = Round_UpTo(w.S2, 50) + 50;
      Box_Show(W3, w.W3);
      break;
    default:
      w.W3 = Box_Value(W3);
      break;
  }
  End3_Height(w);

  // Leg 2 is straight: its near side may only move away from leg 1.
  const double f1_rule = w.W3 >= w.S2 ? 0 : (w.S2 - w.W3) / 2;
  switch (Branch_Case_By(F1, {S2, W3})) {
    case Box_Case::Empty:
      w.F1 = f1_rule;
      if (Entered(W3)) Box_Show(F1, w.F1);
      break;
    case Box_Case::Derive:
      w.F1 = f1_rule;
      Box_Show(F1, w.F1);
      break;
    case Box_Case::Own:
      if (Box_Value(F1) < 0) {
        Branch_Plain_Box("ﾏｲﾅｽ値の入力はできません。");
        Branch_Fallback(F1, w.F1, 0);
      } else {
        w.F1 = Box_Value(F1);
      }
      break;
    case Box_Case::Read:
      w.F1 = Box_Value(F1);
      break;
  }
  switch (Branch_Case_By(F2, {F1, W3, S2})) {
    case Box_Case::Empty:
      w.F2 = w.F1 + w.W3 - w.S2;
      if (Entered(W3)) Box_Show(F2, w.F2);
      break;
    case Box_Case::Derive:
      w.F2 = w.F1 + w.W3 - w.S2;
      Box_Show(F2, w.F2);
      break;
    case Box_Case::Own: {
      const double typed = Box_Value(F2);
      if (w.S2 + typed - w.W3 < 0) {
        Branch_Plain_Box("F1がﾏｲﾅｽ値にならないようにして下さい！");
        Branch_Fallback(F2, w.F2, w.F1 + w.W3 - w.S2);
      } else {
        w.F2 = typed;
        w.F1 = w.F2 + w.S2 - w.W3;
        Box_Show(F1, w.F1);
      }
      break;
    }
    case Box_Case::Read:
      w.F2 = Box_Value(F2);
      // W1 or S1 may have moved S2 while W3 and the offsets stood: F2 follows F1 again, or leg 2's
      // widths would differ by other than its offsets and its plates would not close.
      if (w.F2 != w.F1 + w.W3 - w.S2) {
        w.F2 = w.F1 + w.W3 - w.S2;
        Box_Show(F2, w.F2);
      }
      break;
  }

  // Leg 2 must reach past the outer side of leg 1 unless its near side stands well clear of it.
  const double base = w.Leg1_Straight + Mul_Cos(w.Leg2_Straight, w.Sita1);
  switch (Branch_Case_By(L1, {W3, S2})) {
    case Box_Case::Empty:
      w.L1 = Round_UpTo(base + 100, 50);
      if (Entered(W3)) Box_Show(L1, w.L1);
      break;
    case Box_Case::Derive:
      w.L1 = Round_UpTo(base + 100, 50);
      Box_Show(L1, w.L1);
      break;
    case Box_Case::Own: {
      const double typed = Box_Value(L1);
      // The least as its message shows it: a length typed as shown is taken.
      const double least = w.Sita1 == 90 ? 300 : Text_Round(base);
      // Nor may it be shorter than the straight ends leg 2 holds and the 50 between them, or they would
      // pass the leg and its plates would not close.
      const double ends = (Box_Empty(C3) ? 0 : Box_Value(C3)) + (Box_Empty(C4) ? 0 : Box_Value(C4));
      if (w.F1 < 30 && typed < least) {
        Branch_Plain_Box(w.Sita1 == 90 ? std::string("300以上を入力してください。")
                                       : Num_Text(base) + "以上を入力してください。");
        Branch_Fallback(L1, w.L1, Max_Of(Round_UpTo(base + 50, 50), ends > 0 ? ends + 50 : 0));
      } else if (ends > 0 && typed < ends + 50 && Silent_Check == 0) {
        Branch_Plain_Box(Num_Text(ends + 50) + "以上を入力してください。");
        Branch_Fallback(L1, w.L1, ends + 50);
      } else {
        w.L1 = typed;
      }
      break;
    }
    case Box_Case::Read:
      w.L1 = Box_Value(L1);
      break;
  }

  // The straight ends of leg 2 leave at least 50 of its length between them.
  auto straight_end = [&](int sym, double& value, double other) {
    switch (Branch_Case_By(sym, {})) {
      case Box_Case::Empty:
        value = 0;
        if (Entered(L1)) Box_Show(sym, value);
        break;
      case Box_Case::Own: {
        const double most = w.L1 - (other + 50);
        if (Box_Value(sym) > most) {
          Branch_Plain_Box(Num_Text(most) + "以下を入力してください。");
          Branch_Fallback(sym, value, 0);
        } else {
          value = Box_Value(sym);
        }
        break;
      }
      default:
        value = Box_Value(sym);
        break;
    }
  };
  straight_end(C3, w.C3, w.C4);
  straight_end(C4, w.C4, w.C3);
  // A length worked out again from W3 or S2 may leave less than the straight ends held: they give way,
  // the second end first, so that 50 of the leg stays between them.
  if (w.C3 + w.C4 > w.L1 - 50) {
    w.C4 = Max_Of(0, w.L1 - 50 - w.C3);
    w.C3 = Max_Of(0, w.L1 - 50 - w.C4);
    if (!Box_Empty(C3)) Box_Show(C3, w.C3);
    if (!Box_Empty(C4)) Box_Show(C4, w.C4);
  }

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .W3 = w.W3, .H3 = w.H3, .F1 = w.F1,
                           .F2 = w.F2, .L1 = w.L1, .R1 = w.R1, .R2 = w.R2, .S1 = w.S1, .S2 = w.S2, .C1 = w.C1,
                           .C2 = w.C2, .C3 = w.C3, .C4 = w.C4, .Sita1 = w.Sita1, .R1_Max = Leg_RinMax[1],
                           .R2_Max = Leg_RoutMax[1], .Leg1_Straight = w.Leg1_Straight,
                           .Leg2_Straight = w.Leg2_Straight});
}

}  // namespace mrx6
