// The variable elbows without an angle box: 可変ｴﾙﾎﾞ_高さ gives the bend by the heights S1, S2 of end 2's
// corners above the face line of end 1 and the offset S3 along it; 可変ｴﾙﾎﾞ_対角 by the diagonals S1, S2
// and the outer chord S3 between the corners of the two ends. Both derive the angle, the leg distances,
// the legs and the radii from them.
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

bool Height_Loud() { return Silent_Check == 0; }

bool Entered_Any(std::initializer_list<int> syms) {
  for (int sym : syms) {
    if (Entered(sym)) return true;
  }
  return false;
}

// The four corners of the diagonal variant, with the outer corner of end 1 (P1o) as origin, x along
// end 1's face towards its inner corner (P1i), y towards the legs.
struct Corners {
  double a1 = 0;  // angle at P1i between end 1's face and S1
  double a2 = 0;  // angle at P1o between end 1's face and S3
  double beta = 0;  // direction of S2 from P1o
  double xo = 0, yo = 0;  // outer corner of end 2 (P2o)
  double xi = 0, yi = 0;  // inner corner of end 2 (P2i)
};

void End2_Corners(Corners& k) {
  const auto& w = Erubo_Work;
  k.beta = k.a2 - Cos_Law_Deg(w.S2, w.S3, w.W2);
  k.xo = Mul_Cos(w.S3, k.a2);
  k.yo = Mul_Sin(w.S3, k.a2);
  k.xi = Mul_Cos(w.S2, k.beta);
  k.yi = Mul_Sin(w.S2, k.beta);
}

// False when the lengths make no triangle (a side longer than the other two together), which has no
// corner at all.
bool Corners_Of(Corners& k) {
  const auto& w = Erubo_Work;
  try {
    k.a1 = Cos_Law_Deg(w.W1, w.S1, w.S3);
    k.a2 = Cos_Law_Deg(w.W1, w.S3, w.S1);
    End2_Corners(k);
  } catch (const MathError&) {
    return false;
  }
  return true;
}

// The two legs along one line of the bend, each 0 where the pair makes no leg. Both legs are above 0 only
// where both distances from the bend centre are (C1 > 0 and C2 > 0 give L1 > L2 cos θ > L1 cos² θ), and the
// calc takes the first distance's tangent run as a square root, which loses its sign: beside an end 2
// whose inner corner lies behind end 1's face (L1 -18, L2 -330 at 84°) it gave end 1 an inner leg of 13 in
// place of -330, the shape was let through and its plates did not close.
void Diagonal_Pair(double own, double other, double angle, double& leg1, double& leg2) {
  if (own > 0 && other > 0) {
    KoukakuErubo_Calc(own, other, angle, leg1, leg2);
  } else {
    leg1 = leg2 = 0;
  }
}

// From the corners: the angle, the leg distances and the legs; the height of P2o above end 1's face.
double Diagonal_Legs(const Corners& k) {
  auto& w = Erubo_Work;
  const double ho = Mul_Sin(w.S1, k.a1);
  w.Sita1 = std::fabs(Atn_Deg(k.yo - k.yi, k.xi - k.xo));
  w.L2 = Div_Sin(ho, w.Sita1) - w.W2;
  if (w.L2 + w.W2 > ho && ho < w.S3) {
    w.L1 = std::sqrt(w.S3 * w.S3 - ho * ho) + std::sqrt((w.L2 + w.W2) * (w.L2 + w.W2) - ho * ho) - w.W1;
  } else {
    w.L1 = -w.W1;
  }
  Diagonal_Pair(w.L1, w.L2, w.Sita1, w.C1, w.C2);
  Diagonal_Pair(w.L1 + w.W1 / 2, w.L2 + w.W2 / 2, w.Sita1, w.C3, w.C4);
  Diagonal_Pair(w.L1 + w.W1, w.L2 + w.W2, w.Sita1, w.C5, w.C6);
  return ho;
}

double Hypot_Round(double x, double y) { return Round_Off(std::sqrt(x * x + y * y), 0); }

// The diagonals of a bend with both leg distances at `a` and the angle `angle`: the defaults' bend.
void Diagonals_Of_Bend(double a, double angle) {
  auto& w = Erubo_Work;
  w.S1 = Round_Off(Cos_Law_Side(a, a + w.W2, angle), 0);
  w.S3 = Hypot_Round((a + w.W1) - Mul_Cos(a + w.W2, angle), Mul_Sin(a + w.W2, angle));
  w.S2 = Hypot_Round((a + w.W1) - Mul_Cos(a, angle), Mul_Sin(a, angle));
}

// Whether the diagonals of the working values make the shape: their corners exist, end 2's face stands
// below 90 degrees, and every edge is longer than its end's joint by 5.
bool Diagonals_Stand(const Khen_Run& run, Corners& k) {
  const auto& w = Erubo_Work;
  if (!Corners_Of(k) || Round_Off(k.xo, -3) >= Round_Off(k.xi, -3)) return false;
  const double ho = Diagonal_Legs(k);
  const double m1 = run.Joint_Len1 + 5;
  const double m2 = run.Joint_Len2 + 5;
  return ho >= k.yi && w.C1 > m1 && w.C2 > m2 && w.C5 > m1 && w.C6 > m2;
}

// The defaults assume both leg distances at `a` but take S1 at the start angle and S3 and S2 at the
// angle a long S1 corrects it to, so that ends of very different widths (W1 406, W2 1058: S1 1145 at
// 40 degrees, S3 1418 and S2 718 at 80) give diagonals of no bend, which the shape test refused again
// each time they were typed back. Such defaults are replaced by those of one bend, at the whole angle
// nearest the start angle whose diagonals make the shape and which each diagonal's box takes when typed
// back (S1 above 200, S3 above 100, S2 at least W1 + 50). Returns false, the defaults kept, where no
// angle does.
bool Standing_Defaults(const Khen_Run& run, double a, double start, Corners& k) {
  auto& w = Erubo_Work;
  const double s1 = w.S1, s2 = w.S2, s3 = w.S3;
  if (Diagonals_Stand(run, k)) return true;
  for (int step = 0; step < 90; ++step) {
    for (const double angle : {start + step, start - step - 1}) {
      if (angle < 1 || angle > 89) continue;
      Diagonals_Of_Bend(a, angle);
      if (w.S1 > 200 && w.S3 > 100 && w.S2 >= w.W1 + 50 && Diagonals_Stand(run, k)) return true;
    }
  }
  w.S1 = s1, w.S2 = s2, w.S3 = s3;
  return false;
}

// A diagonal box: its default after a box it depends on, the typed value otherwise unless the typed
// value is too short (then the default, with a notice).
void Diagonal_Box(int sym, double& value, double fallback, std::initializer_list<int> resets, bool too_short,
                  const char* notice, int refill_after) {
  if (Box_Empty(sym)) {
    value = fallback;
    if (Entered(refill_after)) Box_Show(sym, value);
  } else if (Entered_Any(resets)) {
    value = fallback;
    Box_Show(sym, value);
  } else if (!Entered(sym) || !too_short) {
    value = Box_Value(sym);
  } else {
    Check_MsgBox(notice, vb::vbOKOnly, "");
    value = fallback;
    Box_Show(sym, value);
    Next_Size_Index = Box_Index(sym);
  }
}

// A diagonal radius box: the default after a size box, the typed value unless above its largest.
void Diagonal_Radius(int sym, double& r, double r_max, std::initializer_list<int> resets, int refill_after) {
  if (Box_Empty(sym)) {
    if (Entered(refill_after)) Box_Show(sym, r);
    return;
  }
  if (Entered_Any(resets)) {
    Box_Show(sym, r);
    return;
  }
  const double typed = Box_Value(sym);
  if (Entered(sym) && typed > r_max) {
    Check_MsgBox("R値が大きすぎます。", vb::vbOKOnly, "");
    r = r_max;
    Box_Show(sym, r);
    Refuse(sym);
  } else {
    r = typed;
  }
}

// The offsets S3 may take at the bend `angle` with end 2's inner corner at the leg distance `l2`: each
// inner edge at 40 at least (C2 = S3 / sin θ; C1 shortens as S3 grows) between `min` and `max`, and, so
// that the outer corner does not fall past an end of the plate, each outer edge above 20 and longer than
// its joint's straight (C6 grows with S3, C5 shortens) between `above` and `below`.
struct Offset_Range {
  double base_l1 = 0;  // L1 less S3
  double min = 0, max = 0, above = 0, below = 0;
  double Lo() const { return Whole(Max_Of(min, above)) + 1; }
  double Hi() const { return Min_Of(Whole(max), std::ceil(below) - 1); }
  // Whether a whole S3 keeps both the inner and the outer edges.
  bool Keeps_Outer() const { return Lo() <= Hi(); }
};

// What an inner edge needs at an end: 40, or past the straight of the end's joint where the straight typed
// is shorter than it and the joint's straight comes off the legs (ﾊｾﾞ抜き's 50 beside an inner edge of 46
// left the dropping plate's inner side no leg, and the plate did not close).
double Inner_Edge_Need(int end) {
  const auto& w = Erubo_Work;
  const double typed = end == 1 ? w.F1 : w.F2;
  const double joint = End_Joint_Straight(end);
  const bool kept = typed > 0 && typed >= joint;
  return Max_Of(40, kept ? 0 : Outer_Straight_Need(end));
}

Offset_Range Height_Offsets(double angle, double l2) {
  const auto& w = Erubo_Work;
  Offset_Range r;
  r.base_l1 = Round_Down(Mul_Cos(l2, angle), -3);
  r.min = Mul_Sin(Inner_Edge_Need(2), angle);
  r.max = Div_Cos(l2, angle) - Mul_Cos(l2, angle) - Mul_Tan(Inner_Edge_Need(1), angle);
  const double outer_need1 = Max_Of(Outer_Straight_Need(1), 20);
  const double outer_need2 = Max_Of(Outer_Straight_Need(2), 20);
  r.above = Mul_Cos(l2 + w.W2 + Mul_Tan(outer_need2, angle), angle) - r.base_l1 - w.W1;
  r.below = Div_Cos(l2 + w.W2, angle) - r.base_l1 - w.W1 - Mul_Tan(outer_need1, angle);
  return r;
}

// The test S2's box makes of a height `v` of end 2's outer corner: the outer edges at the angle it gives
// (each end's corner at the leg distance S1 sets) at 0 or more, and an offset S3 left that keeps every
// edge. Outer edges of 0 or a little more let S2 through where no S3 kept them above 20 (W1 208, W2 389,
// S1 77, S2 380: at most 1.4 mm of outer edge whatever S3), and the top and bottom plates laid from such
// sizes did not close. A height that gives no bend below 90 degrees is left to the box's limits.
bool Height_Outer_Edges_Hold(double v) {
  const auto& w = Erubo_Work;
  if (!(w.S1 + w.W2 > v && v > w.S1)) return true;
  const double trial = Round_Off(Asin_Deg(v - w.S1, w.W2), -3);
  const double lt = Round_Down(Div_Sin(w.S1, trial), -3);
  if (Leg_Length(lt + w.W1, lt + w.W2, trial) < 0 || Leg_Length(lt + w.W2, lt + w.W1, trial) < 0) return false;
  return Height_Offsets(trial, lt).Keeps_Outer();
}

// The S2 proposed after S1 or a width: the whole height at the start angle, or, where the outer edges
// do not hold there (widths far apart: W1 1087 beside W2 400 on S1 212 leaves an outer edge below 0 at
// 52 degrees) and S2's own test would refuse it, the nearest whole height within S2's limits, above it
// first, that holds them. Returns the height shown.
double Height_S2_Proposal(double proposed) {
  const auto& w = Erubo_Work;
  const double least = Round_Up(w.S1 + Mul_Sin(w.W2, 1), 0);
  const double most = Round_Down(w.S1 + Mul_Sin(w.W2, 89), 0);
  const double shown = Whole(proposed);
  if (Height_Outer_Edges_Hold(shown)) return shown;
  for (double v = shown + 1; v <= most; ++v)
    if (Height_Outer_Edges_Hold(v)) return v;
  for (double v = shown - 1; v >= least; --v)
    if (Height_Outer_Edges_Hold(v)) return v;
  return shown;
}

// A refused S2 of the height variant: the box shows the kept S2 as a whole number while the sizes typed
// since leave it within S2's limits and its outer edges holding, else the nearest whole height within
// them that holds them. The kept S2 alone was refused again by the Enter that confirmed it once S1 or a
// width had moved past it. Where no height holds them (W1 99999 beside W2 400), no S2 Enter takes is
// left to put back, and neither is an S1: its Enter proposes an S2 the same way and is refused again. The
// widths far apart closed them, so S2 keeps its size and the focus goes to the wider width.
void Height_Refuse_S2(const std::string& text, double least, double most) {
  auto& w = Erubo_Work;
  Check_MsgBox(text, vb::vbOKOnly);
  const double kept = Whole(w.S2);
  double shown = kept;
  bool holds = false;
  if (least <= most) {
    const double from = Held_Within(kept, least, most);
    for (double v = from; !holds && v <= most; ++v)
      if (Height_Outer_Edges_Hold(v)) shown = v, holds = true;
    for (double v = from - 1; !holds && v >= least; --v)
      if (Height_Outer_Edges_Hold(v)) shown = v, holds = true;
  }
  if (!holds) {
    Box_Show(S2, kept);
    Refuse(w.W1 >= w.W2 ? W1 : W2);
    return;
  }
  w.S2 = shown;
  Box_Show(S2, shown);
  Refuse(S2);
}

}  // namespace

void Khen_Height_First(Khen_Run& run) {
  auto& w = Erubo_Work;
  const double aux = w.W1 > 600 ? w.W1 / 2 : 300;
  const bool wide_step = std::fabs(w.W1 - w.W2) >= 200;
  if (Box_Value(S2) == 0) w.Sita1 = wide_step ? 50 : 45;

  if (!Box_Empty(S1)) {
    const double typed = Box_Value(S1);
    if (typed >= 70 || !Height_Loud()) {
      w.S1 = typed;
      if (Entered_Any({S1, W2, W1})) {
        w.Sita1 = wide_step ? 52 : 45;
        w.S2 = w.S1 + Mul_Sin(w.W2, w.Sita1);
        const double shown = Height_S2_Proposal(w.S2);
        if (shown != Whole(w.S2)) w.S2 = shown;
        Box_Show(S2, shown);
      }
    } else {
      Check_MsgBox("70以上入力して下さい。", vb::vbOKOnly);
      Box_Show(S1, w.S1);
      Refuse(S1);
    }
  } else {
    w.S1 = Round_Down(Mul_Sin(aux, w.Sita1), -3);
    if (Entered(W2)) Box_Show(S1, Whole(w.S1));
  }

  // End 2 between 1 and 89 degrees.
  const double s2_min = Round_Up(w.S1 + Mul_Sin(w.W2, 1), 0);
  const double s2_max = Round_Down(w.S1 + Mul_Sin(w.W2, 89), 0);
  if (!Box_Empty(S2)) {
    const double typed = Box_Value(S2);
    if (typed > s2_max && Height_Loud()) {
      Height_Refuse_S2("S2 " + Num_Text(Whole(s2_max)) + "以下の入力して下さい。", s2_min, s2_max);
    } else if (typed >= s2_min || !Height_Loud()) {
      // The outer legs at the angle the typed S2 would give.
      if (typed < s2_min || Height_Outer_Edges_Hold(typed) || !Height_Loud()) {
        w.S2 = typed;
      } else {
        Height_Refuse_S2("形状成立しません。S2値かS1値を修正して下さい！", s2_min, s2_max);
      }
    } else {
      Height_Refuse_S2("S2 " + Num_Text(s2_min) + "以上の入力して下さい。", s2_min, s2_max);
    }
  } else {
    w.S2 = w.S1 + Mul_Sin(w.W2, w.Sita1);
    if (Entered(S2)) {
      // The box emptied and left with Enter takes the height the shape starts from, as one S1 proposes,
      // and shows it: left empty, it was stored as 0 beside the bend the check worked out from the start
      // angle, and the top and bottom plates did not close.
      const double shown = Height_S2_Proposal(w.S2);
      if (shown != Whole(w.S2)) w.S2 = shown;
      Box_Show(S2, shown);
    } else if (Entered(S1)) {
      Box_Show(S2, Whole(w.S2));
    }
  }

  if (Box_Value(S1) > 0 && Box_Value(S2) > 0) {
    // A rise of 0, of the whole width W2 or beyond has no bend below 90 degrees; only stored sizes get
    // here (the limits above refuse such entries), and they keep the start angle and are refused.
    const double rise = w.S2 - w.S1;
    const double angle = rise > 0 && rise < w.W2 ? Round_Off(Asin_Deg(rise, w.W2), -3) : 0;
    if (Bend_Angle_Valid(angle)) {
      w.Sita1 = angle;
    } else {
      Refuse(S2);
    }
  }
  w.L2 = Round_Down(Div_Sin(w.S1, w.Sita1), -3);

  // S3 keeps the inner and the outer edges (Height_Offsets). Where no S3 keeps the outer edges, the ends and
  // heights do not make the shape (S2's own test refuses them) and S3 is held to the inner edges alone.
  Offset_Range range = Height_Offsets(w.Sita1, w.L2);
  if (!range.Keeps_Outer()) {
    range.above = range.min - 1;
    range.below = range.max + 1;
  }
  const double base_l1 = range.base_l1;
  const double s3_lo = range.Lo();
  const double s3_hi = range.Hi();
  const auto s3_fits = [&](double v) {
    return v >= range.min && v <= range.max && v > range.above && v < range.below;
  };
  // The offset the shape starts from, brought inside the range when there is one.
  double s3_default = Round_Down(w.L2 - Mul_Cos(w.L2, w.Sita1), -3);
  if (s3_lo <= s3_hi && !s3_fits(s3_default)) s3_default = s3_default < s3_lo ? s3_lo : s3_hi;
  if (Box_Empty(S3)) {
    w.S3 = s3_default;
    if (Entered(S2)) Box_Show(S3, Whole(w.S3));
  } else if (Entered_Any({S1, S2, W1, W2})) {
    w.S3 = s3_default;
    Box_Show(S3, Whole(w.S3));
  } else if (Entered(S3)) {
    const double typed = Box_Value(S3);
    if (s3_fits(typed) || !Height_Loud()) {
      w.S3 = typed;
    } else {
      Check_MsgBox("S3は､" + Num_Text(s3_lo) + "～" + Num_Text(s3_hi) + "の間で入力して下さい。", vb::vbOKOnly);
      w.S3 = s3_lo <= s3_hi ? Min_Of(Max_Of(Whole(s3_default), s3_lo), s3_hi) : Whole(s3_default);
      Box_Show(S3, w.S3);
      Refuse(S3);
    }
  } else if (Height_Loud() && s3_lo <= s3_hi && !s3_fits(w.S3)) {
    // An offset typed before an end's joint or straight was chosen is held to what they leave the inner
    // edges when the choice runs the check again.
    Check_MsgBox("S3は､" + Num_Text(s3_lo) + "～" + Num_Text(s3_hi) + "の間で入力して下さい。", vb::vbOKOnly);
    w.S3 = Min_Of(Max_Of(Whole(w.S3), s3_lo), s3_hi);
    Box_Show(S3, w.S3);
    Refuse(S3);
  }
  w.L1 = base_l1 + w.S3;
  Khen_Legs();
  run.R1_Max = Khen_Radius_Max(w.C1, w.C2, false);
  Khen_R1_Rule(run);
  run.R2_Max = Khen_Radius_Max(w.C5, w.C6);
  Khen_R2_Rule(run);
}

void Khen_Height_Second(Khen_Run&) {
  if (Input_Error != 0) return;
  if (Entered(W1)) {
    Khen_Outer_Width_Test(W1, "W1 を ", true);
  } else if (Entered(W2)) {
    Khen_Outer_Width_Test(W2, "W2 を ", false);
  }
}

void Khen_Diagonal_First(Khen_Run& run) {
  auto& w = Erubo_Work;
  // The defaults are the diagonals of a bend with both leg distances at `aux` and the start angle.
  const double aux = w.W1 > 600 ? w.W1 / 2 : 300;
  const double start0 = std::fabs(w.W1 - w.W2) >= 100 ? 40 : 45;
  double start = start0;
  // The diagonals of the last pass, which a diagonal typed past the shape puts back.
  const double s1_before = w.S1, s2_before = w.S2, s3_before = w.S3;
  const double s1_def = Round_Off(Cos_Law_Side(aux, aux + w.W2, start), 0);
  Diagonal_Box(S1, w.S1, s1_def, {W1, W2}, Box_Value(S1) <= 200, "S1が短すぎます。", W2);

  // A longer S1 is a wider bend.
  if (w.S1 > aux + w.W1 + 100) {
    start = 80;
  } else if (w.S1 > aux + w.W1) {
    start = 65;
  } else if ((aux + w.W1) - w.S1 >= 250) {
    start = 60;
  }
  const double s3_def =
      Hypot_Round((aux + w.W1) - Mul_Cos(aux + w.W2, start), Mul_Sin(aux + w.W2, start));
  Diagonal_Box(S3, w.S3, s3_def, {W1, W2, S1}, Box_Value(S3) <= 100, "S3が短すぎます。", S1);

  const double s2_def = Hypot_Round((aux + w.W1) - Mul_Cos(aux, start), Mul_Sin(aux, start));
  if (Box_Empty(S2)) {
    w.S2 = s2_def;
    if (Entered(S3)) Box_Show(S2, w.S2);
  } else if (Entered_Any({W1, W2, S1, S3})) {
    w.S2 = s2_def;
    Box_Show(S2, w.S2);
  } else if (Entered(S2) && w.W1 + 50 > Box_Value(S2)) {
    Check_MsgBox("S2が短すぎます。" + Num_Text(w.W1 + 50) + "以上入力して下さい！", vb::vbOKOnly, "");
    Box_Show(S2, w.S2);
    Next_Size_Index = Box_Index(S2);
  } else {
    w.S2 = Box_Value(S2);
  }

  // A diagonal typed moves those that follow it (S3 and S2 after S1, S2 after S3) to their defaults. Where
  // the defaults make no shape beside it and the diagonals that stood do, those stay: S1 typed back as
  // it stood otherwise moved S3 and S2 past the shape, and was answered with the shape's messages.
  if ((Entered(S1) || Entered(S3)) && Input_Error == 0) {
    Corners trial;
    const double s2_proposed = w.S2, s3_proposed = w.S3;
    if (!Diagonals_Stand(run, trial)) {
      if (Entered(S1)) w.S3 = s3_before;
      w.S2 = s2_before;
      if (Diagonals_Stand(run, trial)) {
        Box_Show(S3, w.S3);
        Box_Show(S2, w.S2);
      } else {
        w.S2 = s2_proposed;
        w.S3 = s3_proposed;
      }
    }
  }

  Corners k;
  bool stands = Corners_Of(k);
  if (stands && Round_Off(k.xo, -3) >= Round_Off(k.xi, -3)) {
    // End 2's face would stand at 90 degrees or more: S2 at least the diagonal that leaves it below.
    const double y90 = Round_Off(k.yo - w.W2, -3);
    const double d = Round_Off(std::sqrt(k.xo * k.xo + y90 * y90), -3);
    const double n = Round_Off(d + 5, 0);
    Check_MsgBox("90°を超えます。" + Num_Text(n) + "以上入力して下さい！", vb::vbOKOnly, "");
    // Put back no shorter than the W1 + 50 the S2 box takes: the diagonal the face asks for beside a
    // wide end 1 (170 beside W1 281) was refused as too short by the next Enter.
    w.S2 = Max_Of(n, w.W1 + 50);
    Box_Show(S2, w.S2);
    Next_Size_Index = Box_Index(S2);
    stands = Corners_Of(k);
  }
  const double ho = stands ? Diagonal_Legs(k) : 0;
  const double m1 = run.Joint_Len1 + 5;
  const double m2 = run.Joint_Len2 + 5;
  stands = stands && ho >= k.yi && w.C1 > m1 && w.C2 > m2 && w.C5 > m1 && w.C6 > m2;
  if (!stands) {
    Check_MsgBox("形状が成立しません！S2かS3を修正して下さい。", vb::vbOKOnly, "");
    Next_Size_Index = Box_Index(S2);
    // A diagonal typed past the shape is refused and the diagonals it moved (S3 and S2 follow S1, S2
    // follows S3) are put back to the ones that stood, where they still do: going back to the defaults
    // left the other diagonals changed by the refusal, and the S2 the box had, typed back, was refused
    // again beside them.
    w.S1 = s1_before;
    w.S2 = s2_before;
    w.S3 = s3_before;
    if (!Entered_Any({S1, S2, S3}) || !Diagonals_Stand(run, k)) {
      w.S1 = s1_def;
      w.S2 = s2_def;
      w.S3 = s3_def;
      if (!Standing_Defaults(run, aux, start0, k)) {
        // No bend's diagonals make the shape beside the ends (end 2 a millimetre wide): any diagonal put
        // back was refused by the next Enter. The diagonals keep what they held, and the focus goes to
        // the end width that leaves them none.
        w.S1 = s1_before;
        w.S2 = s2_before;
        w.S3 = s3_before;
        Next_Size_Index = Box_Index(W2);
      }
    }
    Box_Show(S1, w.S1);
    Box_Show(S2, w.S2);
    Box_Show(S3, w.S3);
    if (Corners_Of(k)) Diagonal_Legs(k);
  }
  w.S4 = Round_Off(Cos_Law_Side(w.W1, w.S2, k.beta), 0);

  run.R1_Max = Round_Off(Div_Tan(Min_Of(w.C1, w.C2), w.Sita1 / 2), 0);
  run.R2_Max = Round_Off(Div_Tan(Min_Of(w.C5, w.C6), w.Sita1 / 2), 0);
  // A bend too tight for an inner radius of 10 gets a straight inner side (内直).
  w.R1 = run.R1_Max >= 10 ? run.R1_Max : 1;
  Diagonal_Radius(R1, w.R1, run.R1_Max, {W1, W2, S1, S2, S3}, S3);
  if (w.R1 != 0) {
    w.R2 = run.R2_Max >= 10 ? run.R2_Max : 1;
  } else if (run.R2_Max < 10) {
    w.R2 = 1;
  } else {
    w.R2 = Min_Of(Min_Of(w.W1, w.W2), run.R2_Max);
  }
  Diagonal_Radius(R2, w.R2, run.R2_Max, {W1, W2, S1, S2, S3, R1}, R1);
}

}  // namespace mrx6
