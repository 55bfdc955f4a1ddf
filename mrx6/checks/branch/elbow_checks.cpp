// The two-way branches with elbow legs: ２又_R-R (both legs elbows) and ２又_R-S (leg 1 an elbow, leg 2 an
// S-shaped offset piece settled by the S-leg fit of its offset kind).
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/branch/branch_checks.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

bool Lying() { return Muki_Tate == "横"; }
bool Standing() { return Muki_Tate == "立上げ" || Muki_Tate == "立下げ"; }

// The default straight part of a leg whose turning side is `side`: half of it above 300, else 150.
double Straight_Default(double side) { return side > 300 ? side / 2 : 150; }

// A straight part typed into its own box must be at least `least`; an accepted one is written back.
// `plain` picks the message form.
void Typed_Straight(int sym, double& value, double least, bool plain) {
  const double typed = Box_Value(sym);
  if (typed < least) {
    const std::string text = std::string(Size_Symbol_Name(sym)) + "は" + Num_Text(least) + "以上を入力して下さい";
    if (plain) {
      Branch_Plain_Box(text);
    } else {
      Branch_Error_Box(text);
    }
    Branch_Refuse(sym, value);
  } else {
    value = typed;
    Box_Show(sym, value);
  }
}

// The largest outer radius of an elbow leg on legs `w_a` and `w_b` wide in the plane it turns in: the
// straights' bound, held to the outer arc staying clear of the inner one (a square inner corner, codes 0
// and 1, is a point). The straights alone let a narrow leg beside long straights take an outer radius
// whose walls cross in the bend. The bound is the square bend's, as ｴﾙﾎﾞ holds it.
double Elbow_Outer_Most(double straights, double inner, double w_a, double w_b) {
  if (w_a <= 0 || w_b <= 0) return straights;
  return Min_Of(straights, Outer_Radius_Clearing_Inner(inner > 1 ? inner : 0, w_a, w_b));
}

// A straight of an elbow leg and the end whose joint it carries.
struct Leg_Straight {
  int sym;
  double& value;
  int end;
};

// Each elbow leg's straight carries the joint of its end: the development takes the joint's straight off
// it, and a straight no longer than that leaves the bend no inner radius, so its plates are not laid (a
// dropping plate is refused, a flat one does not close). A shorter straight is brought to a millimetre
// beyond the joint's, told as a straight entered below its least. Checked once the joints are chosen,
// whichever box was entered.
void Leg_Straights_Hold(std::initializer_list<Leg_Straight> straights) {
  if (Silent_Check != 0) return;
  for (const Leg_Straight& f : straights) {
    const double joint = End_Joint_Straight(f.end);
    if (joint <= 0 || f.value > joint) continue;
    const double least = joint + 1;
    Branch_Plain_Box(std::string(Size_Symbol_Name(f.sym)) + "は" + Num_Text(least) + "以上を入力して下さい");
    f.value = least;
    Branch_Refuse(f.sym, f.value);
  }
}

}  // namespace

void NumSet_2Mata_RR() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass == vb::Text_True) {
    s.W1 = 600;
    s.H1 = 300;
  }
  Branch_Inlet(Split_Rule::A);
  const bool h1 = Entered(H1);
  const bool s1 = Entered(S1);

  if (Branch_Size(W2, s.W2, Round_UpTo(s.S1, 50) + 100, h1, false, 0) == Box_Case::Own) s.W2 = Box_Value(W2);
  if (Branch_Size(H2, s.H2, s.H1, h1, false, 0) == Box_Case::Own) s.H2 = Box_Value(H2);

  // A rising or falling branch turns one leg in the vertical plane: Muki_LR2 names the leg that stays
  // horizontal.
  const bool leg1_vertical = Muki_LR2 != "左" && !Lying();
  const bool leg2_vertical = Muki_LR2 != "右" && !Lying();

  const double side1 = leg1_vertical ? s.H2 : s.W2;
  if (Branch_Size(F1, s.F1, Straight_Default(side1), s1, false, 0) == Box_Case::Own) {
    Typed_Straight(F1, s.F1, 40, true);
    if (Box_Empty(F2)) s.F2 = s.F1;
  }
  if (Branch_Size(F2, s.F2, s.F1, s1, false, 0) == Box_Case::Own) Typed_Straight(F2, s.F2, 40, true);

  const Elbow_Leg leg1{1, F1, F2, R1, R2, s.F1, s.F2, s.W2, s.S1,
                       leg1_vertical ? Min_Of(s.H1, s.H2) : Min_Of(s.S1, s.W2)};
  Leg_RoutMax[1] = Min_Of(s.F1, s.F2) + leg1.width;
  Elbow_Leg_Values(leg1);
  Elbow_Inner_Radius(leg1, s.R1, Entered_Any({W2, F1, F2}), Entered(R1));
  // The outer radius can only be lowered from what the inner radius gives. A lying branch's legs turn on
  // their split and outlet widths; a rising or falling branch keeps the straights' bound for both legs.
  const double r2_most = Lying() ? Elbow_Outer_Most(Leg_RoutMax[1], s.R1, s.S1, s.W2) : Leg_RoutMax[1];
  const double r2_limit = Elbow_Outer_Default(leg1, s.R1, r2_most);
  Elbow_Outer_Radius(leg1, s.R1, s.R2, Entered_Any({S1, W1, W2, F1, F2, R1}), r2_limit, r2_most);

  if (Branch_Size(W3, s.W3, Round_UpTo(s.S2, 50) + 100, h1, false, 0) == Box_Case::Own) s.W3 = Box_Value(W3);
  if (Branch_Size(H3, s.H3, s.H1, h1, false, 0) == Box_Case::Own) s.H3 = Box_Value(H3);

  const double side2 = leg2_vertical ? s.H3 : s.W3;
  if (Branch_Size(F3, s.F3, Straight_Default(side2), Entered(W3), false, 0) == Box_Case::Own) {
    Typed_Straight(F3, s.F3, 40, true);
    if (Box_Empty(F4)) s.F4 = s.F3;
  }
  if (Branch_Size(F4, s.F4, s.F3, s1, false, 0) == Box_Case::Own) Typed_Straight(F4, s.F4, 40, true);

  const Elbow_Leg leg2{2, F3, F4, R3, R4, s.F3, s.F4, s.W3, s.S2,
                       leg2_vertical ? Min_Of(s.H1, s.H3) : Min_Of(s.S2, s.W3)};
  Elbow_Leg_Values(leg2);
  // The code-1 outer radius of leg 2 goes by the orientation alone.
  if (Lying()) {
    Leg_RoutMax[2] = Min_Of(s.F3, s.F4) + Min_Of(s.S2, s.W3);
  } else if (Standing()) {
    Leg_RoutMax[2] = Min_Of(s.F3, s.F4) + Min_Of(s.H1, s.H3);
  }
  Elbow_Inner_Radius(leg2, s.R3, Entered_Any({W3, F3, F4}), Entered(R3));
  const double r4_most = Lying() ? Elbow_Outer_Most(Leg_RoutMax[2], s.R3, s.S2, s.W3) : Leg_RoutMax[2];
  const double r4_limit = Elbow_Outer_Default(leg2, s.R3, r4_most);
  Elbow_Outer_Radius(leg2, s.R3, s.R4, Entered_Any({S2, W3, H3, F3, F4, R3}), r4_limit, r4_most);

  // F1 and F3 carry end 1's joint, F2 end 2's, F4 end 3's.
  Leg_Straights_Hold({{F1, s.F1, 1}, {F2, s.F2, 2}, {F3, s.F3, 1}, {F4, s.F4, 3}});

  if (Silent_Check == 0 && (Lying() || Standing())) {
    if (s.R1 > s.F1 || s.R1 > s.F2) Limit_Refuse(R1, s.R1, Min_Of(s.F1, s.F2), Bound::At_Most);
    if (s.R3 > s.F3 || s.R3 > s.F4) Limit_Refuse(R3, s.R3, Min_Of(s.F3, s.F4), Bound::At_Most);
  }

  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.F3, .F4 = s.F4, .R1 = s.R1, .R2 = s.R2, .R3 = s.R3, .R4 = s.R4,
                           .S1 = s.S1, .S2 = s.S2, .Error = static_cast<double>(Input_Error)});
  if (Silent_Check == 0 && s.R1 == 0) {
    MRX_Reason = "内角　の時";
    MRX_NG = -1;
  }
}

namespace {

// The clearances of the elbow leg that the S-leg fit keeps its bends from: the reach X2, the start of
// the outer arc X1 and the clearance X3 at the offset of the S leg's near side.
struct Elbow_Clearance {
  double X1 = 0, X2 = 0, X3 = 0;
};

Elbow_Clearance RS_Clearance(const NumSet_M& s) {
  Elbow_Clearance c;
  if (!Standing()) {
    c.X2 = s.F1 + s.W2;
    c.X1 = s.F1 + s.W2 - s.R2;
    const double a = s.F3 == 0 ? s.R2 - 50 : s.R2 - std::abs(s.F3) - 50;
    // Past the outer arc (|F3| above 2·R2 - 50, or R2 under 25 with F3 at 0) the near side clears the
    // arc at its start.
    const double q = s.R2 * s.R2 - a * a;
    c.X3 = c.X1 + (q > 0 ? std::sqrt(q) : 0);
  } else {
    c.X2 = s.F1 + s.H2;
    c.X1 = s.F1 + s.H2;
    c.X3 = c.X1 + 150;
  }
  return c;
}

}  // namespace

void NumSet_2Mata_RS() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass == vb::Text_True) {
    s.W1 = 600;
    s.H1 = 300;
  }
  Branch_Inlet(Split_Rule::B);
  const bool h1 = Entered(H1);

  if (Branch_Size(W2, s.W2, Round_UpTo(s.S1, 50) + 100, h1, false, 0) == Box_Case::Own) s.W2 = Box_Value(W2);
  if (Branch_Size(H2, s.H2, s.H1, h1, false, 0) == Box_Case::Own) s.H2 = Box_Value(H2);

  const bool vertical = Standing();
  const double side = vertical ? s.H2 : s.W2;
  switch (Branch_Size(F1, s.F1, Straight_Default(side), Entered(W2), false, 0)) {
    case Box_Case::Empty:
      s.F2 = s.F1;
      break;
    case Box_Case::Own:
      Typed_Straight(F1, s.F1, 20, false);
      if (Box_Empty(F2)) s.F2 = s.F1;
      break;
    default:
      break;
  }
  if (Box_Empty(F2)) {
    s.F2 = s.F1;
    if (!Box_Empty(F1)) Box_Show(F2, s.F2);
  } else if (Entered(F2)) {
    Typed_Straight(F2, s.F2, 20, false);
  } else {
    s.F2 = Box_Value(F2);
  }

  const Elbow_Leg leg1{1, F1, F2, R1, R2, s.F1, s.F2, s.W2, s.S1,
                       vertical ? Min_Of(s.H1, s.H2) : Min_Of(s.S1, s.W2)};
  Elbow_Leg_Values(leg1);
  Leg_RoutMax[1] = Min_Of(s.F1, s.F2) + leg1.width;
  Elbow_Inner_Radius(leg1, s.R1, Entered_Any({S1, W2, F1, F2}), Entered_Any({R1, R2}));
  // A lying leg turns on its split and outlet widths, a rising or falling one on its heights.
  const double r2_most = Lying()      ? Elbow_Outer_Most(Leg_RoutMax[1], s.R1, s.S1, s.W2)
                         : vertical ? Elbow_Outer_Most(Leg_RoutMax[1], s.R1, s.H1, s.H2)
                                    : Leg_RoutMax[1];
  Elbow_Outer_Radius(leg1, s.R1, s.R2, Entered_Any({S1, W2, F1, F2, H1, H2, R1}), r2_most, r2_most);
  // The elbow leg runs from end 1 (F1) to end 2 (F2).
  Leg_Straights_Hold({{F1, s.F1, 1}, {F2, s.F2, 2}});
  if (Entered(R2) && !Box_Empty(R2) && s.R2 == 0) {
    Branch_Error_Box("0は入力できません");
    s.R2 = r2_most;
    Branch_Refuse(R2, s.R2);
  }
  const Elbow_Clearance x = RS_Clearance(s);

  Branch_Outlet_W3(s);
  if (Branch_Size(H3, s.H3, s.H1, h1, false, 0) == Box_Case::Own) s.H3 = Box_Value(H3);

  // The near side runs straight when the outlet is less than 20 wider than the split part.
  double f3 = (s.S2 - s.W3) / 2;
  if (std::abs(f3) < 10) f3 = 0;
  const bool w3 = Entered(W3);
  if (Branch_Size(F3, s.F3, f3, w3 && Box_Value(W3) > 0, w3, f3) == Box_Case::Own) {
    const double typed = Box_Value(F3);
    if (std::abs(typed) > 0 && std::abs(typed) < 5) {
      Branch_Error_Box("5以上を入力して下さい！");
      s.F3 = 0;
      Branch_Refuse(F3, s.F3);
    } else if (!Lying() && typed + s.W3 < s.S2) {
      Branch_Error_Box("立上・立下の時は、内ﾌﾚできません！");
      s.F3 = s.S2 - s.W3;
      Branch_Refuse(F3, s.F3);
    } else {
      s.F3 = typed;
    }
  }
  const double f4 = s.F3 + s.W3 - s.S2;
  if (Branch_Size(F4, s.F4, f4, w3, Entered_Any({W3, F3}), f4) == Box_Case::Own) {
    const double typed = Box_Value(F4);
    const bool small = std::abs(typed) > 0 && std::abs(typed) < 5 && Silent_Check == 0;
    const bool inward = !small && typed < 0 && !Lying();
    // The near side follows, and is held to what a typed F3 is: an offset of 1 to 4 bends it by an S of
    // almost no angle, whose arcs cannot be cut. The near side goes straight instead.
    const double f3_left = typed + s.S2 - s.W3;
    if (!small && !inward && Silent_Check == 0 && f3_left != 0 && std::abs(f3_left) < 5) {
      Branch_Error_Box("5以上を入力して下さい！");
      s.F3 = 0;
      Box_Show(F3, s.F3);
      Branch_Fallback(F4, s.F4, s.W3 - s.S2);
    } else if (small || inward) {
      Branch_Error_Box(small ? "5以上を入力して下さい！" : "立上・立下の時は、内ﾌﾚできません！");
      s.F4 = 0;
      s.F3 = s.S2 - s.W3;
      Box_Show(F3, s.F3);
      Branch_Refuse(F4, s.F4);
      if (inward) Next_Size_Index = Box_Index(F3);
    } else {
      s.F4 = typed;
      s.F3 = s.F4 + s.S2 - s.W3;
      Box_Show(F3, s.F3);
    }
  }
  Branch_Far_Offset_Follows(s, !Lying());

  // No fit serves offsets of no kind: the S leg would keep the sizes of the split before.
  std::string_view kind = Offset_Kind(s.F3, s.F4);
  if (kind.empty()) kind = Branch_Outlet_Widened(s);
  if (!kind.empty()) {
    Fure_Kind = std::string(kind);
    const bool outer = kind == "外ﾌﾚ";
    const bool tate = kind == "芯ﾌﾚ" && !Lying();
    std::vector<double> v = {s.W1, s.W2, s.W3, s.S1, s.S2, s.F3, s.F4, outer ? s.F2 : s.F1, outer ? s.F1 : s.F2,
                             s.R2, 90, x.X3, x.X2, x.X1, s.L1, s.C1, s.C2, s.C3, s.C4};
    if (tate) v.push_back(s.C5);
    for (double d : {s.R3, s.R4, s.R5, s.R6, s.Leg2_Angle[1], s.Leg2_Angle[2], s.Leg2_Angle[3], s.Leg2_Angle[4]})
      v.push_back(d);
    const S_Leg_Fit& fit = tate              ? Mata_SKan_Shin_Tate
                           : kind == "芯ﾌﾚ" ? Mata_SKan_Shin
                           : outer          ? Mata_SKan_Soto
                                            : Mata_SKan_Uchi;
    if (fit) fit(v);
    std::size_t i = 14;
    for (double* d : {&s.L1, &s.C1, &s.C2, &s.C3, &s.C4}) *d = v[i++];
    if (tate) s.C5 = v[i++];
    for (double* d : {&s.R3, &s.R4, &s.R5, &s.R6, &s.Leg2_Angle[1], &s.Leg2_Angle[2], &s.Leg2_Angle[3],
                      &s.Leg2_Angle[4]})
      *d = v[i++];
    if (!tate) s.C5 = s.C2;
  }

  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.F3, .F4 = s.F4, .L1 = s.L1, .R1 = s.R1, .R2 = s.R2, .R3 = s.R3,
                           .R4 = s.R4, .R5 = s.R5, .R6 = s.R6, .S1 = s.S1, .S2 = s.S2, .C1 = s.C1, .C2 = s.C2,
                           .C3 = s.C3, .C4 = s.C4, .C5 = s.C5, .Error = static_cast<double>(Input_Error),
                           .Split_Length = x.X1, .Offset_Angle1 = s.Leg2_Angle[1], .Offset_Angle2 = s.Leg2_Angle[2],
                           .Offset_Angle3 = s.Leg2_Angle[3], .Offset_Angle4 = s.Leg2_Angle[4]});
}

}  // namespace mrx6
