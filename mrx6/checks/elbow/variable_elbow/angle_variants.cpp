// The variable elbows whose bend is typed as an angle: 可変ｴﾙﾎﾞ_半径 (the leg distances L1, L2 from the
// bend centre), 可変ｴﾙﾎﾞ_内 (the inner edges C1, C2) and 可変ｴﾙﾎﾞ_芯 (the centre lines C3, C4). Each
// first block reads its pair, derives every other leg and the radii; each second block (not on silent
// runs) keeps every leg of the bend longer than 20 and tells the range in which the entered box does.
#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/elbow/work.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/elbow/variable_elbow/parts.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

constexpr int kAngleVariantError = vb::vbOKOnly + vb::vbExclamation;

bool Loud() { return Silent_Check == 0; }

// 可変ｴﾙﾎﾞ_芯, the centre lines.

// The centre line that leaves an inner radius of 300 (or the wider width for wide legs).
double Centre_Base() {
  const auto& w = Erubo_Work;
  const double m = Max_Of(w.W1, w.W2);
  return Round_Up(Mul_Tan(m <= 600 ? m / 2 + 300 : m, w.Sita1 / 2), 0);
}
double Centre_Default() { return Centre_Base() + (Max_Of(Erubo_Work.W1, Erubo_Work.W2) > 600 ? 10 : 0); }

void Centre_Derive() {
  auto& w = Erubo_Work;
  const double c = Cos_Deg(w.Sita1);
  const double t = Tan_Deg(w.Sita1);
  w.L1 = (w.C3 + w.C4 / c) / t - w.W1 / 2;
  w.L2 = (w.C4 + w.C3 / c) / t - w.W2 / 2;
  Khen_Legs(C3);
}

bool Centre_Lines_Stand(double c3, double c4, double angle, bool runs_held = false);

// A leg of the bend below 0: both centre lines back to a little more than their default, or, where that
// leaves an edge too short still (a small bend, ends of unlike widths), back to those the pass started
// from if they stand, else to the least that do: the default, refused in its turn, was refused each time
// it was typed back, and so were the widths beside it. Where none does (ends tens of metres apart in
// width, whose dropping plate no centre lines keep within its runs), the centre lines keep what they held
// and the focus goes to the wider width, which closed them: the default put back was refused again by
// every Enter.
void Centre_Reset(const Khen_Run& run) {
  auto& w = Erubo_Work;
  Check_MsgBox("内Rが取れません。C3・C4を長く入力して下さい！", vb::vbOKOnly);
  w.C3 = Centre_Base() + 10;
  w.C4 = w.C3;
  int focus = C3;
  // A silent run (a stored item, not registrable until corrected) keeps the default.
  if (Loud() && !Centre_Lines_Stand(w.C3, w.C4, w.Sita1)) {
    if (Centre_Lines_Stand(run.C3_Before, run.C4_Before, w.Sita1)) {
      w.C3 = run.C3_Before;
      w.C4 = run.C4_Before;
    } else {
      // Neither: the least whole centre lines, one length, that stand beside these widths.
      bool found = false;
      for (double c = w.C3 + 1; c <= w.C3 + Drop_Plate_Outer_Max && !found; ++c) {
        if (!Centre_Lines_Stand(c, c, w.Sita1, true)) continue;
        w.C3 = w.C4 = c;
        found = true;
      }
      if (!found) {
        w.C3 = run.C3_Before;
        w.C4 = run.C4_Before;
        focus = w.W1 >= w.W2 ? W1 : W2;
      }
    }
  }
  Centre_Derive();
  Khen_Show({L1, L2, C1, C2, C3, C4, C5, C6});
  Refuse(focus);
}

// The centre line must leave at least 50 for the inner radius.
bool Centre_Too_Short(double typed, double width) { return Div_Tan(typed, Erubo_Work.Sita1 / 2) < width / 2 + 50; }

// The centre line a refusal of one too short puts back: the one standing, or where a width or angle typed
// since leaves that one too short itself, the least whole one that leaves the inner radius its 50. Put
// back as it stood, it was refused again when typed back (W1 882 at 75°: C3 208 refused, 377 the least).
double Centre_Put_Back(double standing, double width) {
  if (!Centre_Too_Short(standing, width)) return standing;
  double least = std::ceil(Mul_Tan(width / 2 + 50, Erubo_Work.Sita1 / 2) - 1e-9);
  while (Centre_Too_Short(least, width)) ++least;
  return least;
}

// Whether centre lines C3, C4 stand at `angle` beside the widths: they pass their own tests and leave
// every edge of the bend above 20 and as long as its end's joint straight.
bool Centre_Lines_Stand(double c3, double c4, double angle, bool runs_held) {
  const auto& w = Erubo_Work;
  if (c3 <= 0 || c4 <= 0 || !Bend_Angle_Valid(angle)) return false;
  const double c = Cos_Deg(angle);
  const double t = Tan_Deg(angle);
  const double l1 = (c3 + c4 / c) / t - w.W1 / 2;
  const double l2 = (c4 + c3 / c) / t - w.W2 / 2;
  const double legs[] = {Leg_Length(l1, l2, angle), Leg_Length(l2, l1, angle), Leg_Length(l1 + w.W1, l2 + w.W2, angle),
                         Leg_Length(l2 + w.W2, l1 + w.W1, angle)};
  const auto too_short = [angle](double centre, double width) { return Div_Tan(centre, angle / 2) < width / 2 + 50; };
  bool stands = !too_short(c3, w.W1) && !too_short(c4, w.W2);
  for (int i = 0; i < 4; ++i) stands = stands && legs[i] > 20 && legs[i] >= End_Joint_Straight(i % 2 == 0 ? 1 : 2);
  // A dropping top or bottom plate is divided along its sides only up to their longest runs: centre lines
  // so long that the edges with the straights pass them (a bend of a few degrees) do not develop. The plate
  // drops beside two heights and beside an end 2 set higher or lower with equal heights alike. Centre
  // lines the check sets itself are held to them whatever the heights, which may drop afterwards.
  if (Khen_Plate_Rises() || runs_held) {
    stands = stands && legs[0] + legs[1] + w.F1 + w.F2 <= Drop_Plate_Inner_Max &&
             legs[2] + legs[3] + w.F1 + w.F2 <= Drop_Plate_Outer_Max;
  }
  return stands;
}

// The centre lines a pass at `angle` takes (the C3 box's, or the angle's default while it is empty; C4 as
// it is kept) and whether they stand there.
bool Centre_Stands_At(double angle) {
  auto& w = Erubo_Work;
  if (!Box_Empty(C3)) return Centre_Lines_Stand(Box_Value(C3), w.C4, angle);
  const double kept = w.Sita1;
  w.Sita1 = angle;
  const double c3 = Centre_Default();
  w.Sita1 = kept;
  return Centre_Lines_Stand(c3, c3, angle);
}

// A typed angle is tested against the centre lines as they stand: a small bend beside ends of unlike
// widths needs centre lines far longer than its default, and the centre lines, refused beside it, were
// set back to a default that stood no better and refused each time they were typed back. The angle is
// refused with the whole angles that keep them (the band from the least), or, where none does, with the
// message that asks for longer centre lines, and the angle before it is put back.
void Centre_Angle_Test(const Khen_Run& run) {
  auto& w = Erubo_Work;
  if (!Entered(Sita1) || Box_Empty(Sita1) || !Bend_Angle_Valid(w.Sita1) || Centre_Stands_At(w.Sita1)) return;
  const double before = run.Angle_Before;
  const bool before_stands = Centre_Stands_At(before);
  double lo = 0, hi = 0;
  for (int a = 1; a < 90; ++a) {
    if (!Centre_Stands_At(a)) {
      if (lo > 0) break;
      continue;
    }
    if (lo == 0) lo = a;
    hi = a;
  }
  if (lo == 0 && !before_stands) return;
  if (lo > 0) {
    Check_MsgBox("θ 入力エラー " + Num_Text(lo) + " ～ " + Num_Text(hi), kAngleVariantError);
  } else {
    Check_MsgBox("内Rが取れません。C3・C4を長く入力して下さい！", vb::vbOKOnly);
  }
  w.Sita1 = before_stands ? before : lo;
  Box_Show(Sita1, w.Sita1);
  Refuse(Sita1);
}

// The range of a width typed beside centre lines c3, c4: from the width at which the inner edge of its
// own end reaches 20 to the one at which the other end's does (the other end's L worked out from the
// centre lines and the other width, which the width typed does not move), from 30 at the least.
void Width_Range(int sym, double c3, double c4, double& lo, double& hi) {
  const auto& w = Erubo_Work;
  const double c = Cos_Deg(w.Sita1);
  const double t = Tan_Deg(w.Sita1);
  const bool end1 = sym == W1;
  const double other_w = end1 ? w.W2 : w.W1;
  const double own_c = end1 ? c3 : c4;
  const double other_l = end1 ? (c4 + c3 / c) / t - w.W2 / 2 : (c3 + c4 / c) / t - w.W1 / 2;
  lo = std::max(Whole(2 * ((other_w / 2 + other_l) / c - own_c * t - other_l / c + 20 * t) + 1), Khen_Width_Least);
  hi = Whole(2 * ((other_w / 2 + other_l) / c - own_c * t - (other_l + 20 * t) * c));
}

// Whether the width `value` in box `sym` stands beside centre lines c3, c4, held to the dropping plate's
// runs whatever the heights, as sizes the check sets itself are.
bool Width_Stands(int sym, double value, double c3, double c4) {
  auto& w = Erubo_Work;
  double& width = sym == W1 ? w.W1 : w.W2;
  const double kept = width;
  width = value;
  const bool stands = Centre_Lines_Stand(c3, c4, w.Sita1, true);
  width = kept;
  return stands;
}

// A width typed beside which the centre lines the first block left do not stand, or leave an inner edge
// of 20 or less: the range message, the width set to its lower bound, the legs and radii following it.
// Where that bound does not stand beside those centre lines (reset for the width refused, tens of metres
// long), it was put back and then refused by the development as too long to divide: the centre lines go back to those the pass started
// from, the range is told against them, from the least whole width that stands beside them to the last of
// the widths from it that do, and the width is set to its lower bound. Where no width stands beside them
// either (centre lines typed too long for the dropping plate's runs), a width that leaves the inner edges
// their 20 is taken with the centre lines the first block left, for the dropping plate's test to bring
// down; one that does not is put back to what it held beside the centre lines it held, and the focus goes
// to C3. Returns whether it refused.
bool Width_Refused(Khen_Run& run, int sym, bool inner_short) {
  auto& w = Erubo_Work;
  const std::string label = sym == W1 ? "W1 を " : "W2 を ";
  double& width = sym == W1 ? w.W1 : w.W2;
  double lo = 0, hi = 0;
  Width_Range(sym, w.C3, w.C4, lo, hi);
  int focus = sym;
  if (Width_Stands(sym, lo, w.C3, w.C4)) {
    Khen_Range_Message(label, lo, hi);
    width = lo;
  } else {
    double before_lo = 0, before_hi = 0;
    Width_Range(sym, run.C3_Before, run.C4_Before, before_lo, before_hi);
    // Widths are looked for over 100 m at the most: centre lines typed kilometres long state a range past
    // any duct, and a look over every whole width of it would hold the entry up.
    const double top = std::min(before_hi, before_lo + 100000);
    double least = 0, most = 0;
    for (double v = before_lo; v <= top; ++v) {
      if (Width_Stands(sym, v, run.C3_Before, run.C4_Before)) {
        least = most = v;
        break;
      }
    }
    if (least == 0 && !inner_short) return false;
    while (least > 0 && most + 1 <= top && Width_Stands(sym, most + 1, run.C3_Before, run.C4_Before)) ++most;
    w.C3 = run.C3_Before;
    w.C4 = run.C4_Before;
    if (least > 0) {
      Khen_Range_Message(label, least, most);
      width = least;
    } else {
      Khen_Range_Message(label, lo, hi);
      width = sym == W1 ? run.W1_Before : run.W2_Before;
      focus = C3;
    }
  }
  // The legs and the radii follow the width put back: left as the width refused had them, an inner radius
  // below 0 (taken as a sharp corner) moved H2 to H1 by the sharp corner's note.
  Box_Show(sym, width);
  Centre_Derive();
  Khen_Show({L1, L2, C1, C2, C3, C4, C5, C6});
  run.R1_Max = Khen_Radius_Max(w.C1, w.C2);
  Khen_R1_Rule(run);
  run.R2_Max = Khen_Radius_Max(w.C5, w.C6);
  Khen_R2_Rule(run);
  Refuse(focus);
  return true;
}

// 可変ｴﾙﾎﾞ_内, the inner edges.

void Joint_Message(double limit) { Check_MsgBox(Num_Text(limit) + "以上入力して下さい。", vb::vbOKOnly); }

// The least whole inner edge whose outer edge on the same end (the inner edge plus what the widths and the
// angle add, which may be below 0) holds the joint, is above 20 and keeps `past` beyond what the joint
// takes off it.
double Inner_Least_For_Outer(double inner, double outer, double joint, double past) {
  const double added = outer - inner;
  return std::max({std::ceil(joint - added - 1e-9), std::floor(20 - added + 1e-9) + 1, std::ceil(past - added - 1e-9)});
}

// An outer edge too short: its inner edge raised to the least that keeps it, the item refused at that box.
// An end without a straight of its own carrying the joint has the joint's straight laid from the outer
// corner offset, and the outer radius is laid on what is left: that rest holds a radius of 1's tangent
// (tan(θ / 2)) at least, short of which the radius shrank to a hair no arc is drawn with (C5 20.038
// beside 差込W's 20 left a radius of 0.13, and the top plate was open by 1.31, 4.41 mm).
void Inner_Outer_Legs(double j1, double j2) {
  auto& w = Erubo_Work;
  const double one = Tan_Deg(w.Sita1 / 2);
  const auto takes = [](double joint, double straight) { return straight > 0 && straight >= joint ? 0.0 : joint; };
  const auto fix = [&](double& inner, double outer, double joint, double straight) {
    const double past = joint > 0 ? takes(joint, straight) + one : 0;
    if (outer >= joint && outer > 20 && outer >= past) return false;
    const double least = Inner_Least_For_Outer(inner, outer, joint, past);
    Joint_Message(least);
    inner = least;
    return true;
  };
  const bool end1 = fix(w.C1, w.C5, j1, w.F1);
  const bool end2 = !end1 && fix(w.C2, w.C6, j2, w.F2);
  if (!end1 && !end2) return;
  const double c = Cos_Deg(w.Sita1);
  const double t = Tan_Deg(w.Sita1);
  w.L1 = (w.C1 + w.C2 / c) / t;
  w.L2 = (w.C2 + w.C1 / c) / t;
  Khen_Legs(C1);
  Khen_Show({L1, L2, C1, C2, C3, C4, C5, C6});
  Refuse(end1 ? C1 : C2);
}

// 可変ｴﾙﾎﾞ_半径, the leg distances.

// The smallest whole angle below 90 at which a leg passes `need`; 0 when none does (a leg distance of 0
// or less never does, and at 90 the leg formula has no value).
double Least_Angle(double own, double other, double need) {
  for (int a = 1; a < 90; ++a) {
    if (Leg_Length(own, other, a) > need) return a;
  }
  return 0;
}

// What a leg beside the joint of an end must pass: 20, and the joint's length by 5, which the shape
// test after the ranges holds every leg to.
double Radius_Leg_Need(int16_t joint) { return Max_Of(20, joint + 5.0); }

// The L2 a distance L1 typed past its range emptied, so that L2 follows L1 typed again, while the range
// told was worked out against it: an L1 typed inside that range (or the L1 it stood beside, typed back)
// then bent beside an L2 following it where its legs do not stand. Such an L1 takes that L2 back.
double L2_Emptied = 0;

bool Legs_Stand(double n1, double n2) {
  const auto& w = Erubo_Work;
  return w.C1 > n1 && w.C2 > n2 && w.C5 > n1 && w.C6 > n2;
}

}  // namespace

void Khen_Centre_First(Khen_Run& run) {
  auto& w = Erubo_Work;
  run.C3_Before = w.C3;
  run.C4_Before = w.C4;
  if (Loud()) Centre_Angle_Test(run);
  if (!Box_Empty(C3)) {
    const double typed = Box_Value(C3);
    if (typed == 0 && Loud()) {
      Check_MsgBox("0値です。", vb::vbOKOnly);
      Box_Show(C3, w.C3);
      Refuse(C3);
    } else if (Centre_Too_Short(typed, w.W1) && Loud()) {
      Check_MsgBox("内Rが取れません。C3を長く入力して下さい！", vb::vbOKOnly);
      w.C3 = Centre_Put_Back(w.C3, w.W1);
      Box_Show(C3, w.C3);
      Refuse(C3);
    } else {
      w.C3 = typed;
      if (Entered(C3)) {
        // A much wider leg 1 gets the longer centre line on leg 2. A C4 that leaves the bend standing where
        // the one C3 would give does not is kept: C3 typed back beside a C4 typed longer was refused.
        const double follow = std::fabs(w.W1 - w.W2) >= 150 && w.W1 > w.W2 ? w.C3 + 100 : w.C3;
        const bool keep = !Centre_Lines_Stand(w.C3, follow, w.Sita1) && Centre_Lines_Stand(w.C3, w.C4, w.Sita1);
        if (!keep || !Loud()) w.C4 = follow;
        Box_Show(C4, w.C4);
      }
    }
  } else {
    w.C3 = Centre_Default();
    w.C4 = w.C3;
    if (Entered(C3)) Khen_Show({C3, C4});
  }
  if (Entered(C4) && Box_Value(C4) >= 0) {
    const double typed = Box_Value(C4);
    if (Centre_Too_Short(typed, w.W2) && Loud()) {
      Check_MsgBox("内Rが取れません。C4を長く入力して下さい！", vb::vbOKOnly);
      w.C4 = Centre_Put_Back(w.C4, w.W2);
      Box_Show(C4, w.C4);
      Refuse(C4);
    } else {
      w.C4 = typed;
      Box_Show(C4, w.C4);
    }
  }
  Centre_Derive();
  Khen_Show({L1, L2, C1, C2, C5, C6});
  if ((w.C1 < 0 || w.C2 < 0) && Loud()) Centre_Reset(run);
  // The outer legs are reset on silent runs too (without a box): the item cannot be built otherwise.
  if (w.C5 < 0 || w.C6 < 0) Centre_Reset(run);
  // Every edge of the bend stays above 20 and as long as its end's joint straight at least, as the other
  // kinds keep theirs: a shorter edge leaves that end's joint straight running past the corner, and the
  // plates do not close. A width typed gets its range from the second block.
  const auto short_leg = [](double leg, int end) { return leg <= 20 || leg < End_Joint_Straight(end); };
  const bool short_legs = short_leg(w.C1, 1) || short_leg(w.C2, 2) || short_leg(w.C5, 1) || short_leg(w.C6, 2);
  if (short_legs && !Entered(W1) && !Entered(W2) && Loud()) Centre_Reset(run);
  run.R1_Max = Khen_Radius_Max(w.C1, w.C2);
  Khen_R1_Rule(run);
  // An inner radius below 1 is neither a sharp corner (0), a chamfer (1) nor a radius any plate is laid
  // with: sizes whose inner edge leaves no more (about half a millimetre of edge) are refused as centre
  // lines that leave an inner edge below 0 are, a width typed apart (its own range keeps the inner edges
  // above 20).
  if (w.R1 > 0 && w.R1 < 1 && !Entered(R1) && !Entered(W1) && !Entered(W2) && Loud()) {
    Centre_Reset(run);
    run.R1_Max = Khen_Radius_Max(w.C1, w.C2);
    Khen_R1_Rule(run);
  }
  run.R2_Max = Khen_Radius_Max(w.C5, w.C6);
  Khen_R2_Rule(run);
}

void Khen_Centre_Second(Khen_Run& run) {
  auto& w = Erubo_Work;
  const bool inner_short = w.C1 <= 20 || w.C2 <= 20;
  if (Entered(W1) && w.W1 == w.W2) {
    if (!inner_short) return;
    // The centre line of the short side and the angle at which it still leaves 20 of inner edge.
    const bool side1 = w.C1 <= 20;
    const double centre = side1 ? w.C3 : w.C4;
    const double width = side1 ? w.W1 : w.W2;
    const double phi = 90 - std::atan((w.R1 + width / 2) / centre) * 180 / PI;
    const double n = Whole(2 * (centre / Tan_Deg(phi) - 20 / Tan_Deg(phi)));
    Check_MsgBox("W1 入力エラー  ～ " + Num_Text(n), kAngleVariantError);
    Box_Clear(W2);
    Refuse(W1);
  } else if (Entered(W1) || Entered(W2)) {
    // A width typed beside which the centre lines the first block left do not stand is refused as one
    // that leaves an inner edge of 20 or less: such centre lines (reset for a width tens of metres wide)
    // were taken, and their plates could not be laid.
    if (!inner_short && Centre_Lines_Stand(w.C3, w.C4, w.Sita1)) return;
    Width_Refused(run, Entered(W1) ? W1 : W2, inner_short);
  }
}

void Khen_Inner_First(Khen_Run& run) {
  auto& w = Erubo_Work;
  const double j1 = run.Joint_Len1;
  const double j2 = run.Joint_Len2;
  // An edge at its joint's length beside a straight shorter than the joint, which takes the joint's
  // straight off the edge, leaves a sharp inner corner, for which no dropping top or bottom plate is made:
  // beside a plate that drops it is held past the joint as both edges at their joints are. A straight
  // that carries the joint keeps the edge whole.
  const auto sharp_on_drop = [&](double joint, double straight) {
    return joint > 0 && !(straight > 0 && straight >= joint) && Khen_Plate_Rises() && Loud();
  };
  // An inner radius of 300 (half of a wide leg 1).
  const double inner_default = Round_Up(Mul_Tan(w.W1 > 600 ? w.W1 / 2 : 300, w.Sita1 / 2), 0);
  if (!Box_Empty(C1)) {
    const double typed = Box_Value(C1);
    if (typed < j1 && Loud()) {
      Joint_Message(j1);
      w.C1 = j1;
      Box_Show(C1, w.C1);
      Refuse(C1);
    } else if (typed == j1 && (w.C2 == j2 || sharp_on_drop(j1, w.F1))) {
      // Both legs at their joint length leave nothing to bend; corrected on silent runs too.
      Joint_Message(j1 + 15);
      w.C1 = j1 + 15;
      Box_Show(C1, w.C1);
      Refuse(C1);
    } else {
      w.C1 = typed;
      if (Entered(C1)) {
        if (w.C1 > j1) {
          w.C2 = w.C1;
        } else if (w.C1 == j1) {
          w.C2 = inner_default;
        }
        Box_Show(C2, w.C2);
      }
    }
  } else {
    w.C1 = inner_default;
    w.C2 = w.C1;
    if (Entered(C1)) Khen_Show({C1, C2});
  }
  if (Entered(C2)) {
    const double typed = Box_Value(C2);
    if (typed < j2 && Loud()) {
      Joint_Message(j2);
      w.C2 = j2;
      Box_Show(C2, w.C2);
      Refuse(C2);
    } else if (typed == j2 && (w.C1 == j1 || sharp_on_drop(j2, w.F2))) {
      Joint_Message(j2 + 15);
      w.C2 = j2 + 15;
      Box_Show(C2, w.C2);
      Refuse(C2);
    } else {
      w.C2 = typed;
      Box_Show(C2, w.C2);
    }
  } else if (!Box_Empty(C2)) {
    w.C2 = Box_Value(C2);
    // An edge typed before its end's joint was chosen is held to that joint when the choice runs the
    // check again, as C1 is whenever it holds a value.
    if (w.C2 < j2 && Loud()) {
      Joint_Message(j2);
      w.C2 = j2;
      Box_Show(C2, w.C2);
      Refuse(C2);
    } else if (w.C2 == j2 && sharp_on_drop(j2, w.F2)) {
      Joint_Message(j2 + 15);
      w.C2 = j2 + 15;
      Box_Show(C2, w.C2);
      Refuse(C2);
    }
  } else if (!Box_Empty(C1)) {
    Box_Show(C2, w.C2);
  }
  const double c = Cos_Deg(w.Sita1);
  const double t = Tan_Deg(w.Sita1);
  w.L1 = (w.C1 + w.C2 / c) / t;
  w.L2 = (w.C2 + w.C1 / c) / t;
  Khen_Legs(C1);
  Khen_Show({L1, L2, C3, C4, C5, C6});
  // A typed width gets its range from the second block. Otherwise an outer edge must hold its joint and
  // stay above 20 as the inner edges do: below that the outer corner falls past the end of the plate
  // and the top and bottom plates cannot close. Only a bend between 0 and 90 has outer edges to keep.
  if (!Entered(W1) && !Entered(W2) && w.Sita1 > 0 && w.Sita1 < 90) Inner_Outer_Legs(j1, j2);
  run.R1_Max = w.C1 > j1 && w.C2 > j2 ? Khen_Radius_Max(w.C1, w.C2) : 0;
  Khen_R1_Rule(run);
  run.R2_Max = Khen_Radius_Max(w.C5, w.C6);
  Khen_R2_Rule(run);
}

void Khen_Inner_Second(Khen_Run&) {
  if (Entered(W1)) {
    Khen_Outer_Width_Test(W1, "W1 を", false);
  } else if (Entered(W2) && Input_Error == 0) {
    Khen_Outer_Width_Test(W2, "W2 を ", false);
  }
}

void Khen_Radius_First(Khen_Run& run) {
  auto& w = Erubo_Work;
  if (First_Pass == vb::Text_True) L2_Emptied = 0;
  if (!Box_Empty(L1)) {
    const double typed = Box_Value(L1);
    if (typed >= 50 || !Loud()) {
      w.L1 = typed;
    } else {
      Check_MsgBox("50以上を入力して下さい", vb::vbOKOnly);
      Box_Show(L1, w.L1);
      Refuse(L1);
    }
  } else {
    w.L1 = w.W1 > 600 ? w.W1 / 2 : 300;
    w.L2 = w.L1;
    if (Entered(W2)) Box_Show(L1, w.L1);
  }
  const bool l2_follows = Box_Empty(L2);
  if (!l2_follows) L2_Emptied = 0;
  if (l2_follows) {
    // An empty L2 box (a refused L1 empties it) follows L1, on every pass: the last L2, kept out of
    // sight, let a width through against it that the L1 typed back was then refused beside.
    w.L2 = w.L1;
    if (Entered(L1)) Box_Show(L2, w.L2);
  } else if (Entered(L2)) {
    w.L2 = Box_Value(L2);
    Box_Show(L2, w.L2);
  }
  if (Box_Value(L2) > 0) w.L2 = Box_Value(L2);
  Khen_Legs();
  if (l2_follows && L2_Emptied > 0 && Entered(L1)) {
    const double n1 = Radius_Leg_Need(run.Joint_Len1);
    const double n2 = Radius_Leg_Need(run.Joint_Len2);
    if (!Legs_Stand(n1, n2)) {
      w.L2 = L2_Emptied;
      Khen_Legs();
      if (Legs_Stand(n1, n2)) {
        Box_Show(L2, w.L2);
      } else {
        w.L2 = w.L1;
        Khen_Legs();
      }
    }
  }
  Khen_Show({C1, C2, C3, C4, C5, C6});
  run.R1_Max = Khen_Radius_Max(w.C1, w.C2);
  Khen_R1_Rule(run);
  run.R2_Max = Khen_Radius_Max(w.C5, w.C6);
  Khen_R2_Rule(run);
}

void Khen_Radius_Second(Khen_Run& run) {
  auto& w = Erubo_Work;
  const double c = Cos_Deg(w.Sita1);
  const double t = Tan_Deg(w.Sita1);
  // Every range keeps all four legs above what they need: the inner ones are set by the leg distances and
  // the angle, the outer ones by the widths too, so that a distance typed past an outer leg's range is
  // refused as one past an inner leg's is, and no leg is left for the shape test after the ranges (whose
  // focus on the angle box then refused the angle it stands at, typed back) to find too short.
  const double n1 = Radius_Leg_Need(run.Joint_Len1);
  const double n2 = Radius_Leg_Need(run.Joint_Len2);
  const bool short_legs = w.C1 <= n1 || w.C2 <= n2 || w.C5 <= n1 || w.C6 <= n2;
  bool shape_told = false;
  // The angle is tested beside an empty L2 box too, which follows L1.
  if (Entered(Sita1) && !Box_Empty(L1)) {
    if (short_legs) {
      const double a1 = Least_Angle(w.L1, w.L2, n1);
      const double a2 = Least_Angle(w.L2, w.L1, n2);
      const double a5 = Least_Angle(w.L1 + w.W1, w.L2 + w.W2, n1);
      const double a6 = Least_Angle(w.L2 + w.W2, w.L1 + w.W1, n2);
      if (a1 > 0 && a2 > 0 && a5 > 0 && a6 > 0) {
        const double m = Max_Of(Max_Of(a1, a2), Max_Of(a5, a6));
        Check_MsgBox("θ 入力エラー " + Num_Text(m) + " ～ ", kAngleVariantError);
        w.Sita1 = m;
        Box_Show(Sita1, m);
      } else {
        // No bend below 90 degrees makes every leg long enough: the distances must change.
        Check_MsgBox("形状が成立しません！", vb::vbOKOnly, "");
        shape_told = true;
      }
      Refuse(Sita1);
    }
  } else if (Entered(L1) && w.L1 == w.L2 && Input_Error == 0) {
    if (short_legs) {
      // Both distances L: the inner legs are L · tan(θ/2), each outer one that and what the widths add.
      const double half = Tan_Deg(w.Sita1 / 2);
      const double added5 = (w.W2 / c - w.W1) / t;
      const double added6 = (w.W1 / c - w.W2) / t;
      const double least = Max_Of(Max_Of(n1, n2), Max_Of(n1 - added5, n2 - added6)) / half;
      Check_MsgBox("L1 入力エラー " + Num_Text(Whole(least + 1)) + " ～ ", kAngleVariantError);
      Box_Clear(L2);
      Refuse(L1);
    }
  } else if (Entered(L1) && w.L1 != w.L2 && !Box_Empty(L2) && Input_Error == 0) {
    if (short_legs) {
      const double lo = Max_Of((n2 * t + w.L2) * c, (n2 * t + w.L2 + w.W2) * c - w.W1);
      const double hi = Min_Of(w.L2 / c - n1 * t, (w.L2 + w.W2) / c - n1 * t - w.W1);
      Check_MsgBox("L1 入力エラー " + Num_Text(Whole(lo + 1)) + " ～ " + Num_Text(Whole(hi)), kAngleVariantError);
      L2_Emptied = w.L2;
      Box_Clear(L2);
      Refuse(L1);
    }
  } else if (Entered(L2) && Input_Error == 0) {
    if (short_legs) {
      const double lo = Whole(Max_Of((n1 * t + w.L1) * c, (n1 * t + w.L1 + w.W1) * c - w.W2) + 1);
      const double hi = Whole(Min_Of(w.L1 / c - n2 * t, (w.L1 + w.W1) / c - n2 * t - w.W2));
      Check_MsgBox("L2 入力エラー " + Num_Text(lo) + " ～ " + Num_Text(hi), kAngleVariantError);
      w.L2 = lo;
      Box_Show(L2, lo);
      Refuse(L2);
    }
  } else if (Entered(W1) && Input_Error == 0) {
    Khen_Outer_Width_Test(W1, "W1 を ", true, n1, n2);
  } else if (Entered(W2) && Input_Error == 0) {
    Khen_Outer_Width_Test(W2, "W2 を ", false, n1, n2);
  }
  // Every leg must stay longer than its joint. A box refused above keeps the focus its refusal gave it:
  // taken to the angle box, the user left the refused distance in its box (and L2's emptied) and the
  // angle, tested there against that distance and the L2 before it, was refused when typed back.
  const double m1 = run.Joint_Len1 + 5;
  const double m2 = run.Joint_Len2 + 5;
  // The legs are refused, not only told: a joint chosen after the sizes (ﾒｯﾂ's 30 beside an inner leg of
  // 28) was told of and let through, and its dropping plate's inner side, which the joint's straight takes
  // off that leg, had none and did not close.
  if (!shape_told && Input_Error == 0 && (w.C1 <= m1 || w.C2 <= m2 || w.C5 <= m1 || w.C6 <= m2)) {
    Check_MsgBox("形状が成立しません！", vb::vbOKOnly, "");
    Refuse(Sita1);
  }
}

}  // namespace mrx6
