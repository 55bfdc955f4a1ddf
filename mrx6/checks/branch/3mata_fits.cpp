// The centre leg of the three-way branch ３又: its length L1, the straight ends L2 and L3 of its two sides and
// the S bend of each side, for the centre offset and for the inner and outer offsets. All their messages are
// plain boxes; only a side A that has no straight run left marks the run as failed.
#include <cmath>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/branch/leg_fits.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using namespace Sym;

const char* const kLengthUp = "L1値を大きくして入力して下さい";

// The straight run beside the arc of a side bent by `offset` over `run`, and its bend angle.
void Side_Bend(double run, double offset, double radius, double& straight, double& angle) {
  double total = 0;
  Bend_Straight(run, std::fabs(offset), radius, straight, angle, total);
}

// The radius of the two equal arcs of an S bend of `offset` over `run` beside a side `width` wide, cut to a
// whole number. The offset enters as its magnitude.
double SBend_Whole(double run, double offset, double width) {
  const double f = std::fabs(offset);
  return vb::Int((run * run + f * f - 2 * width * f) / (4 * f));
}

// A refused length: the plain box, the fallback shown, the focus there; the run is not marked as failed.
void Refuse_Length(int sym, double& value, double fallback, const char* text) {
  Branch_Plain_Box(text);
  value = fallback;
  Branch_Refuse(sym, value, false);
}

}  // namespace

void Fit_3Mata_Shin(Centre_Leg_Run& run) {
  NumSet_M& w = Check_Sizes;
  const bool silent = Silent_Check != 0;
  // A right side without offset takes nothing of its bent leg; the run keeps the bent leg's own rest.
  double rest2 = run.Bend2_Rest;

  // L1 must take the longer of the two bent legs' rises, and leave the centre leg clear of both outer arcs.
  const double d1 = w.C1 > w.C2 ? run.Bend1_Rise + (w.C1 - w.C2) + 50 : run.Bend1_Rise + 150;
  const double d2 = w.C3 > w.C4 ? run.Bend2_Rise + (w.C3 - w.C4) + 50 : run.Bend2_Rise + 150;
  const double least = Max_Of(run.Bend1_Rest, rest2);
  // What a refused L1 goes back to is itself taken: no shorter than the reach past both arcs.
  const double fallback = Max_Of(Max_Of(d1, d2), Max_Of(std::ceil(run.Clear_Need), vb::Int(least) + 1));
  if (Filled(L1)) {
    const double typed = Box_Value(L1);
    if ((typed > least || silent) && (typed >= run.Clear_Need || silent)) {
      w.L1 = typed;
    } else {
      Refuse_Length(L1, w.L1, fallback, kLengthUp);
    }
  } else {
    w.L1 = fallback;
    if (Entered(W4)) Box_Show(L1, w.L1);
  }

  // First runs and the straight ends they ask for.
  w.F3 = w.L1 - run.Bend1_Rest;
  w.F4 = w.L1 - rest2;
  if (w.F1 != 0) {
    w.R5 = w.R2;
    Side_Bend(w.F3, w.F1, w.R5, w.R6, run.Offset_Angle2);
    w.L2 = End_Straight_Ladder(w.R6);
    w.F3 = w.L1 - run.Bend1_Rest - w.L2;
  } else {
    w.R5 = w.R6 = 0;
    run.Offset_Angle2 = 0;
    w.L2 = 0;
    w.F3 = w.L1 - run.Bend1_Rest;
  }
  if (w.F2 != 0) {
    w.R7 = w.R4;
    Side_Bend(w.F4, w.F2, w.R7, w.R8, run.Offset_Angle4);
    w.L3 = End_Straight_Ladder(w.R8);
    w.F4 = w.L1 - rest2 - w.L3;
  } else {
    // A right side without offset runs straight from end 1: nothing of the bent leg is taken from it.
    w.R7 = w.R8 = 0;
    run.Offset_Angle4 = 0;
    w.L3 = 0;
    w.F4 = w.L1;
    rest2 = 0;
  }

  if (Filled(L2)) {
    const double typed = Box_Value(L2);
    if (typed <= w.L1 - run.Bend1_Clear || silent) {
      // A side without offset has no straight end.
      w.L2 = w.F1 == 0 ? 0 : typed;
      if (w.F1 == 0) Box_Show(L2, w.L2);
    } else {
      Refuse_Length(L2, w.L2, 0, "L2値が大きすぎます。");
    }
  } else if (Entered(L1)) {
    Box_Show(L2, w.L2);
  }
  if (Filled(L3)) {
    const double typed = Box_Value(L3);
    if (w.F2 == 0) {
      w.L3 = 0;
      Box_Show(L3, w.L3);
    } else if (typed <= w.L1 - run.Bend2_Clear) {
      // Unlike L2 this limit holds for a stored item too.
      w.L3 = typed;
    } else {
      Refuse_Length(L3, w.L3, 0, "L3値が大きすぎます。");
    }
  } else if (Entered(L1)) {
    Box_Show(L3, w.L3);
  }

  w.F3 = w.L1 - run.Bend1_Rest - w.L2;
  w.F4 = w.L1 - rest2 - w.L3;
  if (w.F1 != 0) {
    Side_Bend(w.F3, w.F1, w.R5, w.R6, run.Offset_Angle2);
    run.Offset_Angle1 = run.Offset_Angle2;
  } else {
    w.R5 = w.R6 = 0;
    run.Offset_Angle1 = run.Offset_Angle2 = 0;
  }
  if (w.F2 != 0) {
    Side_Bend(w.F4, w.F2, w.R7, w.R8, run.Offset_Angle4);
    run.Offset_Angle3 = run.Offset_Angle4;
  } else {
    w.R7 = w.R8 = 0;
    run.Offset_Angle3 = run.Offset_Angle4 = 0;
  }
}

void Fit_3Mata_UchiSoto(Leg_Fit_3Mata_Values& v) {
  const bool silent = Silent_Check != 0;
  const int leg_b_box = Fure_Kind == "外ﾌﾚ" ? Sym::L3 : Sym::L2;
  const double fallback = v.Rise + 200;

  if (Filled(Sym::L1)) {
    const double typed = Box_Value(Sym::L1);
    if (typed > v.Rest || silent) {
      v.L1 = typed;
    } else {
      Refuse_Length(Sym::L1, v.L1, fallback, kLengthUp);
    }
  } else {
    v.L1 = fallback;
    if (Entered(Sym::W4)) Box_Show(Sym::L1, v.L1);
  }

  // Side A bends over the whole run on the given radius; without a straight run beside its arc the length
  // must grow.
  v.Run_A = v.Run_B = v.L1 - v.Rest;
  v.Radius_A = v.Radius;
  Side_Bend(v.Run_A, v.Offset_A, v.Radius, v.Straight_A, v.Angle_A2);
  if (v.Straight_A > 10) {
    v.Leg_B_Length = 0;
  } else if (!silent && Entered(Sym::L1)) {
    Branch_Plain_Box("Rが取れません、L1を修正して下さい。");
    v.L1 = fallback;
    Branch_Refuse(Sym::L1, v.L1);
  }

  if (Filled(leg_b_box)) {
    v.Leg_B_Length = Box_Value(leg_b_box);
  } else {
    v.Leg_B_Length = 0;
    if (Entered(Sym::L1)) Box_Show(leg_b_box, v.Leg_B_Length);
  }
  v.Run_A = v.Run_B = v.L1 - v.Rest - v.Leg_B_Length;

  // Side B bends on the S-bend radius of its own run; it needs a straight run of more than 50 beside it.
  if (Entered(Sym::L1) || Entered(leg_b_box)) {
    v.Radius_B = SBend_Whole(v.Run_B, v.Offset_B, v.W4);
    Side_Bend(v.Run_B, v.Offset_B, v.Radius_B, v.Straight_B, v.Angle_B1);
    if (v.Straight_B <= 50) {
      Branch_Plain_Box("Rがとれません\rL1・L2のいずれかを修正して下さい");
      v.L1 = fallback;
      v.Leg_B_Length = 0;
      Box_Show(Sym::L1, v.L1);
      Box_Show(leg_b_box, v.Leg_B_Length);
      Next_Size_Index = Box_Index(Sym::L1);
    }
  }

  // Side B's S-bend radius must stay above 0 beside a centre leg as wide as W4: its run must exceed
  // √(4·F + 2·W4·F − F²), else the S has no arcs to bend on. Side A, on the bent leg's outer radius, must run
  // further than its offset, else its two arcs turn past 90° and the joint of its end cannot be cut. Both
  // hold whatever was typed last (a wider W4 or a larger offset after L1): L1 goes back to a length that
  // gives both runs with no straight end.
  // Side A is laid on the radius the elbow lays, after its straight, and where the elbow's legs hold that
  // radius below the box's the straight is longer and the run shorter than the box's give. An S starting
  // on that radius leaves its second arc a radius above 0 only over a run past √(F·(2·radius − F)): a
  // shorter one bends the arc backwards and the side plate does not close. The centre leg lays its S between
  // the straights its joints take, at end 1 and at its own end: where either is longer than the straight
  // beside it (the elbow's outer straight, the straight end) the S runs that much shorter.
  if (!silent) {
    const double run = v.L1 - v.Rest - v.Leg_B_Length;
    const double fa = std::fabs(v.Offset_A), fb = std::fabs(v.Offset_B);
    const bool b_bends = fb != 0 && SBend_Whole(run, v.Offset_B, v.W4) <= 0;
    const bool a_turns = fa != 0 && run <= fa;
    const bool laid = v.Laid_Radius > 0;
    const double laid_need = laid ? Least_S_Run(fa, v.Laid_Radius, 0) : 0;
    const double laid_start = Max_Of(v.Laid_Rest, End_Joint_Straight(1));
    const double joint_centre = End_Joint_Straight(3);
    const bool a_laid = laid && fa != 0 && v.L1 - laid_start - Max_Of(v.Leg_B_Length, joint_centre) <= laid_need;
    if (b_bends || a_turns || a_laid) {
      Branch_Plain_Box("Rがとれません\rL1・L2のいずれかを修正して下さい");
      const double need_b = fb != 0 ? std::sqrt(Max_Of(0, 4 * fb + 2 * v.W4 * fb - fb * fb)) : 0;
      v.L1 = Max_Of(fallback, std::ceil(v.Rest + Max_Of(need_b, fa)) + 1);
      if (laid && fa != 0) v.L1 = Max_Of(v.L1, std::ceil(laid_start + laid_need + joint_centre) + 1);
      v.Leg_B_Length = 0;
      Box_Show(Sym::L1, v.L1);
      Box_Show(leg_b_box, v.Leg_B_Length);
      Next_Size_Index = Box_Index(Sym::L1);
    }
  }

  v.Run_A = v.L1 - v.Rest - v.Leg_B_Length;
  v.Radius_A = v.Radius;
  Side_Bend(v.Run_A, v.Offset_A, v.Radius, v.Straight_A, v.Angle_A2);
  v.Angle_A1 = v.Angle_A2;
  v.Run_B = v.Run_A;
  v.Radius_B = SBend_Whole(v.Run_B, v.Offset_B, v.W4);
  Side_Bend(v.Run_B, v.Offset_B, v.Radius_B, v.Straight_B, v.Angle_B1);
  v.Angle_B2 = v.Angle_B1;
}

}  // namespace mrx6
