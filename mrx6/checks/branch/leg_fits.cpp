#include "mrx6/checks/branch/leg_fits.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <initializer_list>
#include <span>
#include <string>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using namespace Sym;

struct Shape_Roles {
  const char* shape;
  Fit_Roles roles;
};
// main width, split 1, split 2, width 2, width 3, offset A, offset B, reference 1, reference 2, branch
// length, leg B start, end straight, radius boxes 1 and 2, elbow radii of the centre fit, elbow radii of the
// inner fit, angle box of the inner fit.
constexpr Shape_Roles kRoles[] = {
    {"２又_KR-S", {W1, S1, S2, W2, W3, F1, F2, C1, C2, L1, C3, C4, R5, R6, R1, R2, R1, R2, Sita1}},
    {"２又_R-S", {W1, S1, S2, W2, W3, F3, F4, F1, F2, L1, C1, C2, R5, R6, R1, R2, R1, R2, W1}},
    {"２又_S-S", {W1, S1, S2, W2, W3, F3, F4, C1, C2, L2, C3, C4, R7, R8, W1, W1, R1, No_Role, W1}},
};

// Whether one of the roles' boxes was just entered; a role the shape lacks never was.
bool Entered_Role(std::initializer_list<int> roles) {
  for (int role : roles)
    if (role != No_Role && Entered(role)) return true;
  return false;
}

const char* const kNoRoom = "Rがとれません\rL1・C3・C4のいずれかを修正して下さい";
const char* const kLegLengthUp = "L1値を大きくして入力して下さい";

// The radius of the two equal arcs of an S bend over the run that carries the side by the offset (its
// magnitude), less the width beside it, cut to a whole number.
double SBend_Radius(double run, double offset, double side) {
  return vb::Int((run * run + offset * offset - 2 * offset * side) / (4 * offset));
}

// A run too short for its offset gives an S-bend radius at or below 0, no arc at all: a centre leg's side B
// then bends on the elbow's radius, and a run that cannot take that is refused as having no room.
double Arc_Or_Elbow(double sbend_radius, double elbow_radius) {
  return sbend_radius > 0 ? sbend_radius : elbow_radius;
}

// The straight end a side needs for the straight run of its S bend (centre offset).
double End_Straight_For(double straight) {
  if (straight < 3500) return 0;
  return straight <= 4500 ? 100 : 150;
}

// The straight run beside the arc of a side bent over `run` by `offset`.
double Straight_Of(double run, double offset, double radius) {
  double straight = 0, angle = 0, total = 0;
  Bend_Straight(run, std::fabs(offset), radius, straight, angle, total);
  return straight;
}

// What the two arcs of an S turning by one angle add up to over `body`, carrying a side by `offset`.
double Arcs_Span(double offset, double body) { return (offset * offset + body * body) / (2 * offset); }

// Where an elbow leg's outer arc, as its development lays it, leaves the main run on the side next to the
// S leg, with the radius it is laid with (0 where it has none): both sides of the S leg start their S there.
struct Laid_Elbow_Arc {
  double radius = 0, start = 0;
};

// ２又_KR-S's angled leg (θ below 90) lays its outer arc between its joints: its tangent R2 tan(θ / 2) shrunk
// to the shorter outer side less its joint's straight, after the joint's straight at end 1 and the
// straight that arc leaves on the outer side. The S leg is handed that straight and lays it past the
// joint's, so its sides start where the arc begins.
Laid_Elbow_Arc Laid_Angled_Arc() {
  const NumSet_M& w = Check_Sizes;
  if (!(w.Sita1 < 90) || !(w.Sita1 > 0)) return {};
  const double j1 = End_Joint_Straight(1), j2 = End_Joint_Straight(2);
  const Bend_On_Legs outer = Bend_Within_Legs(w.Leg1_Straight - j1, w.Leg2_Straight - j2, w.R2, w.Sita1);
  if (!(outer.tangent > 0)) return {};
  return {outer.radius, j1 + outer.straight1};
}

// The largest radius the far side of an inward S leg is bent with and keeps a second arc of 10: the S
// leg lays that side between its end straights, each cut by its joint's straight (a straight shorter than
// its joint's is laid as the joint's), the first arc on the radius in the box and the second on what the
// run leaves. 0 where no body is left.
double Laid_Inward_Most_Radius(double offset, double start, double end_straight, double length) {
  constexpr double kLeastArc = 10;
  const double j1 = End_Joint_Straight(1), j3 = End_Joint_Straight(3);
  const double body = length - Max_Of(start, j1) - Max_Of(end_straight, j3);
  if (!(body > 0) || !(offset > 0)) return 0;
  return Arcs_Span(offset, body) - kLeastArc;
}

// The largest radius of side B of ２又_S-S's centre leg that its hopper, laid between the joints' straights,
// bends with a second arc of 10 at least. The hopper lays each side's S over the length less the longer of
// each end's straight part and its joint's straight; the two arcs turn by one angle over that body, their
// radii adding up to the body over its sine. A side whose straight part at end 1 the joint takes up whole
// starts its first arc where the joint's straight ends, as far along as an arc of this radius on the angle
// of leg 1's S reaches (the hopper is handed that angle, of either side of leg 1), and the second arc takes
// what is left; such a side's radius may be no larger than what leaves that second arc its least. Nor, on
// an S steeper than leg 1's, larger than the two arcs' span less the least: a start reached that far
// along leaves the second arc nothing, and the side misses its end.
double Laid_Most_Radius(double offset, double first, double second, double length) {
  constexpr double kLeastArc = 10;
  const double j1 = End_Joint_Straight(1), j3 = End_Joint_Straight(3);
  const double body = length - Max_Of(first, j1) - Max_Of(second, j3);
  if (!(body > 0)) return 0;
  const double sine = 2 * offset * body / (offset * offset + body * body);  // of 2 atan(offset / body)
  const double both = Arcs_Span(offset, body);                               // body / sine, kept exact
  if (first > j1) return both - kLeastArc;
  const double leg1 = Max_Of(std::fabs(Mul_Sin(1, Check_Sizes.Sita1)), std::fabs(Mul_Sin(1, Check_Sizes.Sita2)));
  if (!(leg1 > 0)) return both - kLeastArc;
  return Min_Of(((both - kLeastArc) * sine + j1) / leg1, both - kLeastArc);
}

// The least branch length over which ２又_KR-S's hopper lays side A, beside the angled leg, with a second
// arc of 10 at least. The hopper bends that side on the radius the angled leg's outer arc is laid with,
// from where that arc begins (Laid_Angled_Arc), and ends the bend at the longer of the end straight and its
// joint's straight. The two arcs of the S turn by one angle over the run between, their radii adding up to
// (run² + offset²) / (2 offset), so the second keeps its least over a run of √(offset (2 (radius + 10) -
// offset)); an offset past twice that needs no more than a run. The arc shrinks with the joints' straights
// (their choice runs the check again), so the length is only known once the joints give their straights:
// 0 before, and when the leg is not angled or its outer arc has no room.
double Laid_Least_Length(double offset, double end_straight) {
  constexpr double kLeastArc = 10;
  if (!(End_Joint_Straight(1) > 0 || End_Joint_Straight(2) > 0 || End_Joint_Straight(3) > 0)) return 0;
  const Laid_Elbow_Arc arc = Laid_Angled_Arc();
  if (!(offset > 0) || !(arc.radius > 0)) return 0;
  return arc.start + Least_S_Run(offset, arc.radius, kLeastArc) + Max_Of(end_straight, End_Joint_Straight(3));
}

// ２又_S-S's leg 1 is laid as an S pipe over L1 between its joints' straights (the longer of C1 and end 1's,
// of C2 and end 2's), the arc of side 2 at end 1 concentric with side 1's R1 across the split S1 where a
// straight is left between side 2's arcs, else the arc that meets R3 without one, whose radii add up to
// (run² + F2²) / (2 F2). The centre leg's side A is bent on that arc. The check's own reverse radius,
// worked out over L1 - C1 - C2 on the arcs' shared span alone, is never the smaller.
double Laid_Reverse_Radius(double radius) {
  const NumSet_M& m = Check_Sizes;
  const double run = m.L1 - Max_Of(m.C1, End_Joint_Straight(1)) - Max_Of(m.C2, End_Joint_Straight(2));
  if (!(m.F2 > 0) || !(run > 0)) return radius;
  const double laid = Min_Of(m.R1 + m.S1, Arcs_Span(m.F2, run) - m.R3);
  return laid > 0 ? Min_Of(laid, radius) : radius;
}

// The run ２又_S-S's hopper lays side A over: the branch length between the straight it starts beside (C1,
// as leg 1's) and its end straight, each at least its joint's straight.
double Laid_Side_A_Run(const Leg_Fit_Values& v) {
  return v.Branch_Length - Max_Of(v.Leg1_Run, End_Joint_Straight(1)) - Max_Of(v.End_Straight, End_Joint_Straight(3));
}

// ２又_R-S's elbow is laid on the outer radius R2 shrunk to its legs F1 and F2 less their joints' straights,
// with the narrower of W2 and S1, and its arc leaves the main run at W2 + F1 less that radius (C1 shows it).
// The check's own arc start takes R2 unshrunk, so it would hold the S leg to a longer run and a larger span
// than the one laid.
Laid_Elbow_Arc Laid_Elbow_Start(const Leg_Fit_Values& v) {
  if (!(v.Radius > 0)) return {};
  const double radius = Right_Elbow_Outer_Radius(v.Reference1 - End_Joint_Straight(1),
                                                 v.Reference2 - End_Joint_Straight(2), v.W2, v.S1, v.Radius);
  if (!(radius > 0)) return {};
  return {radius, Max_Of(v.W2 + v.Reference1 - radius, End_Joint_Straight(1))};
}

// The least branch length over which an S leg, set inwards or centred, lays the side beside its elbow leg
// with a second arc of 10 at least: that side is bent on the radius the elbow leg's outer arc is laid with,
// from where the arc leaves the main run, and ends at the longer of the end straight and its joint's
// straight.
double Laid_Elbow_Side_Least_Length(const Leg_Fit_Values& v, const Laid_Elbow_Arc& arc) {
  constexpr double kLeastArc = 10;
  const double offset = std::fabs(v.Offset_A);
  if (!(offset > 0) || !(arc.radius > 0)) return 0;
  return arc.start + Least_S_Run(offset, arc.radius, kLeastArc) + Max_Of(v.End_Straight, End_Joint_Straight(3));
}

// The start of side B the centre offset derives when its length is entered: C1 for ２又_S-S, the elbow
// leg's run for the others.
double Shin_Start(const Leg_Fit_Values& v) {
  return Shape_Name == "２又_S-S" ? v.Reference1 : vb::Int(v.Leg1_Run);
}

// The straight end the centre offset derives for the runs of its sides, both bent on the elbow's radius:
// side A's straight run asks for one, side B's decides when it asks for more; none without side B.
double Shin_End_Default(const Leg_Fit_Values& v, double run_a, double run_b) {
  double end = v.End_Straight, straight = 0, angle = 0, total = 0;
  if (v.Offset_A != 0) {
    Bend_Straight(run_a, std::fabs(v.Offset_A), v.Radius, straight, angle, total);
    end = End_Straight_For(straight);
  }
  if (v.Offset_B == 0) return 0;
  Bend_Straight(run_b, std::fabs(v.Offset_B), v.Radius, straight, angle, total);
  return straight >= 3500 ? End_Straight_For(straight) : end;
}

// Whether a side bent by `offset` over `run` keeps a straight past 50 between its arcs (a side not offset
// always does): what the length's box asks of each side.
bool Side_Has_Room(double run, double offset, double radius) {
  return offset == 0 || Straight_Of(run, offset, radius) > 50;
}

// The least length the box takes past the reach the other leg asks for.
double Shin_Reach_Least(const Leg_Fit_Values& v) { return vb::Int(v.Offset_Reach) + 5; }

}  // namespace

bool Shin_Length_Taken(const Leg_Fit_Values& v, double length) {
  if (length <= v.Leg1_Run || length < Shin_Reach_Least(v)) return false;
  const double start = Shin_Start(v);
  const double end = Shin_End_Default(v, length - v.Leg1_Run, length - start);
  if (!Side_Has_Room(length - start - end, v.Offset_B, v.Radius) ||
      !Side_Has_Room(length - v.Leg1_Run - end, v.Offset_A, v.Radius))
    return false;
  if (Shape_Name == "２又_KR-S" && v.Offset_A != 0) {
    const double laid = Laid_Least_Length(std::fabs(v.Offset_A), end);
    if (laid > 0 && length < laid) return false;
  }
  // Side B bent on the radius the length's entry derives for it (held to what its hopper lays), and
  // ２又_S-S's side A on leg 1's arc as laid, each keep a straight of 0 at least.
  const Fit_Roles* roles = Fit_Roles_Of(Shape_Name);
  if (roles == nullptr) return true;
  if (v.Offset_B > 0) {
    const double b = v.Offset_B, run_a = length - v.Leg1_Run - end;
    double radius = !Filled(roles->radius_box1) && v.Offset_A != 0
                        ? vb::Int(v.Radius)
                        : vb::Int(Min_Of(Arc_Or_Elbow(SBend_Radius(run_a, b, v.S2), v.Radius), v.Radius));
    if (Shape_Name == "２又_S-S" || start > End_Joint_Straight(1)) {
      const double most = vb::Int(Laid_Most_Radius(b, start, end, length));
      if (most >= 5 && radius > most) radius = most;
    }
    if (Straight_Of(length - start - end, b, radius) < 0) return false;
  }
  if (Shape_Name == "２又_S-S" && v.Offset_A != 0) {
    Leg_Fit_Values laid = v;
    laid.Branch_Length = length;
    laid.End_Straight = end;
    if (Straight_Of(Laid_Side_A_Run(laid), v.Offset_A, Laid_Reverse_Radius(v.Radius)) < 0) return false;
  }
  return true;
}

double Shin_Least_Length_Taken(const Leg_Fit_Values& v, double from, double step) {
  // The tests only grow easier with the length (a longer run leaves its sides more straight): the first
  // step taken is found by doubling the steps past `from`, then halving between.
  const auto taken = [&](double steps) { return Shin_Length_Taken(v, from + steps * step); };
  if (taken(0)) return from;
  double lo = 0, hi = 1;
  while (!taken(hi)) {
    lo = hi;
    hi *= 2;
    if (hi * step > 1e6) return from;  // no length of a duct takes it
  }
  while (hi - lo > 1) {
    const double mid = std::floor((lo + hi) / 2);
    (taken(mid) ? hi : lo) = mid;
  }
  return from + hi * step;
}

void Shin_No_Room_Box() { Branch_Error_Box(kNoRoom); }

double End_Straight_Ladder(double straight) {
  if (straight < 3500) return 0;
  if (straight <= 4500) return 150;
  if (straight <= 5500) return 200;
  if (straight <= 6500) return 300;
  return 350;
}

int16_t Branch_Angle(double a, double b) {
  const double m = Min_Of(a, b);
  const double d = std::fabs(a - b);
  double t = 500;
  if (m <= 150) {
    t = 100;
  } else if (m <= 300) {
    t = 150;
  } else if (m <= 500) {
    t = 300;
  } else if (m <= 850) {
    t = 400;
  }
  return d > t ? 60 : 45;
}

// The list holds the members in their order.
Leg_Fit_Values Leg_Fit_Values::From(std::span<const double> a) {
  return {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
          a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26]};
}
void Leg_Fit_Values::Into(std::span<double> a) const {
  const double out[] = {Branch_Length, Leg_B_Start, End_Straight, Run_A, Run_B, Result1, Result2, Result3, Result4,
                        Angle_A1, Angle_A2, Angle_B1, Angle_B2};
  std::copy(std::begin(out), std::end(out), a.begin() + 14);
}
Leg_Fit_Tate_Values Leg_Fit_Tate_Values::From(std::span<const double> a) {
  return {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
          a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24], a[25], a[26], a[27]};
}
void Leg_Fit_Tate_Values::Into(std::span<double> a) const {
  const double out[] = {L1, C1, C2, Run_B, Run_A, C5, Radius_A, Straight_A, Radius_B, Straight_B,
                        Angle_A1, Angle_A2, Angle_B1, Angle_B2};
  std::copy(std::begin(out), std::end(out), a.begin() + 14);
}

void Install_Leg_Fits() {
  // The checks hand their 27 values (28 for the turned leg) as one list; the fit reads 1-14 and writes 15 on
  // back into it.
  auto list = [](void (*fit)(Leg_Fit_Values&)) {
    return [fit](std::span<double> values) {
      if (values.size() < 27) return;
      Leg_Fit_Values v = Leg_Fit_Values::From(values);
      fit(v);
      v.Into(values);
    };
  };
  Mata_SKan_Shin = list(Fit_2Mata_Shin);
  Mata_SKan_Soto = list(Fit_2Mata_Soto);
  Mata_SKan_Uchi = list(Fit_2Mata_Uchi);
  Mata_SKan_Shin_Tate = [](std::span<double> values) {
    if (values.size() < 28) return;
    Leg_Fit_Tate_Values v = Leg_Fit_Tate_Values::From(values);
    Fit_2Mata_ShinTate(v);
    v.Into(values);
  };
}

const Fit_Roles* Fit_Roles_Of(std::string_view shape_name) {
  for (const Shape_Roles& row : kRoles)
    if (shape_name == row.shape) return &row.roles;
  return nullptr;
}

void Fit_2Mata_Shin(Leg_Fit_Values& v) {
  const Fit_Roles* found = Fit_Roles_Of(Shape_Name);
  if (found == nullptr) return;
  const Fit_Roles& r = *found;
  const bool s_s = Shape_Name == "２又_S-S";
  const bool kr_s = Shape_Name == "２又_KR-S", r_s = Shape_Name == "２又_R-S";
  double& Radius_A = v.Result1;
  double& Straight_A = v.Result2;
  double& Radius_B = v.Result3;
  double& Straight_B = v.Result4;
  double total = 0;

  // The branch length the rise and the two straight lengths of the elbow leg ask for.
  const double beyond = v.Reference1 > v.Reference2 ? v.Rise + (v.Reference1 - v.Reference2) + 50 : v.Rise + 150;
  // A length proposed is one its box takes when typed back: the rule's, or the least past it in steps of
  // 50 whose sides keep their straights (a wide offset over the rule's length bends no side).
  const bool proposes_taken = s_s || kr_s;
  const auto taken_from = [&](double rule) {
    return proposes_taken ? Shin_Least_Length_Taken(v, rule, 50) : rule;
  };
  const double D = taken_from(s_s ? v.Rise + 100 : beyond);
  // The length and straight end the last run left, which a length refused may keep (see no_room).
  const double held_length = v.Branch_Length, held_end = v.End_Straight;
  bool length_refused = false;
  switch (Branch_Case_By(r.branch_length, {r.width3, r.reference1, r.reference2})) {
    case Box_Case::Empty:
      v.Branch_Length = D;
      if (Entered(r.width3)) Box_Show(r.branch_length, v.Branch_Length);
      break;
    case Box_Case::Derive:
      v.Branch_Length = D;
      Box_Show(r.branch_length, v.Branch_Length);
      break;
    case Box_Case::Own: {
      const double typed = Box_Value(r.branch_length);
      const double least = Shin_Reach_Least(v);
      if (typed <= v.Leg1_Run && Silent_Check == 0) {
        Branch_Error_Box(kLegLengthUp);
        Branch_Fallback(r.branch_length, v.Branch_Length, v.Offset_Reach + 50);
        length_refused = true;
      } else if (typed < least && Silent_Check == 0) {
        Branch_Error_Box(Num_Text(least) + "以上を入力して下さい");
        Branch_Fallback(r.branch_length, v.Branch_Length, least);
        length_refused = true;
      } else {
        v.Branch_Length = typed;
      }
      break;
    }
    case Box_Case::Read:
      v.Branch_Length = Box_Value(r.branch_length);
      break;
  }

  const double start = s_s ? v.Reference1 : vb::Int(v.Leg1_Run);
  switch (Branch_Case_By(r.leg_b_start, {r.main_width, r.split1, r.split2, r.width3, r.offset_a, r.offset_b,
                                         r.branch_length, r.reference1})) {
    case Box_Case::Empty:
      v.Leg_B_Start = start;
      if (Entered(r.branch_length)) Box_Show(r.leg_b_start, v.Leg_B_Start);
      break;
    case Box_Case::Derive:
      v.Leg_B_Start = start;
      Box_Show(r.leg_b_start, v.Leg_B_Start);
      break;
    default:
      v.Leg_B_Start = Box_Value(r.leg_b_start);
      break;
  }

  v.Run_A = v.Branch_Length - v.Leg1_Run;
  v.Run_B = v.Branch_Length - v.Leg_B_Start;
  Radius_A = Radius_B = v.Radius;

  const double end_default = Shin_End_Default(v, v.Run_A, v.Run_B);
  const bool end_source = Entered_Role(
      {r.main_width, r.split1, r.split2, r.width3, r.offset_a, r.offset_b, r.branch_length, r.leg_b_start});
  if (Filled(r.end_straight)) {
    if (!end_source) {
      v.End_Straight = Box_Value(r.end_straight);
    } else {
      v.End_Straight = end_default;
      Box_Show(r.end_straight, v.End_Straight);
    }
  } else {
    v.End_Straight = end_default;
    if (Entered(r.branch_length)) Box_Show(r.end_straight, v.End_Straight);
  }
  v.Run_A = v.Branch_Length - v.Leg1_Run - v.End_Straight;
  v.Run_B = v.Branch_Length - v.Leg_B_Start - v.End_Straight;

  // Side A as its hopper lays it, to the straight end held: ２又_KR-S's beside the angled leg's outer arc
  // (before the joints give their straights nothing is), ２又_R-S's beside the elbow's outer arc, laid
  // shrunk to the elbow's legs less their joints' straights and leaving the main run that much later. The
  // least length that lays it, 0 where it has no such arc.
  const auto side_a_least = [&](double end) {
    if (v.Offset_A == 0) return 0.0;
    if (kr_s) return Laid_Least_Length(std::fabs(v.Offset_A), end);
    if (!r_s) return 0.0;
    Leg_Fit_Values laid = v;
    laid.End_Straight = end;
    return Laid_Elbow_Side_Least_Length(laid, Laid_Elbow_Start(v));
  };
  // Whether `length` is too short for it.
  const auto side_a_short = [&](double length, double end) {
    const double laid = side_a_least(end);
    return laid > 0 && length < laid;
  };
  // ２又_KR-S's length typed beside a side A not offset derives the straight end held: a length refused
  // there keeps the end it was typed beside where the length held was taken beside it, so that that
  // length is taken again when typed back (beside the 100 put back it could have no room).
  const auto keeps_end = [&] {
    if (!kr_s || v.Offset_A != 0 || !Entered(r.branch_length) || held_end == 100) return false;
    Leg_Fit_Values stood = v;
    stood.End_Straight = held_end;
    return Shin_Length_Taken(stood, held_length);
  };
  auto no_room = [&] {
    Branch_Error_Box(kNoRoom);
    v.Leg_B_Start = vb::Int(v.Leg1_Run);
    v.End_Straight = keeps_end() ? held_end : 100;
    v.Branch_Length = taken_from(beyond);
    // The straight end put back is 100 whatever the length's entry derives: the length proposed lays
    // side A to it too, in steps of 50 from the rule's.
    if (side_a_short(v.Branch_Length, v.End_Straight)) {
      const double laid = side_a_least(v.End_Straight);
      v.Branch_Length = taken_from(beyond + 50 * std::ceil((laid - beyond) / 50));
    }
    // The length put back is confirmed in its box, which derives the start of leg B and the straight end
    // from it again: it is held, in steps of 50, to one that leaves both sides room beside what it
    // derives (L1 1 refused put back 1431, whose derived straight end left a side no room, and Enter on
    // it was refused again).
    const auto room_beside_derived = [&](double length) {
      const double end = Shin_End_Default(v, length - v.Leg1_Run, length - start);
      return Side_Has_Room(length - start - end, v.Offset_B, v.Radius) &&
             Side_Has_Room(length - v.Leg1_Run - end, v.Offset_A, v.Radius) && !side_a_short(length, end);
    };
    if (!kr_s && !room_beside_derived(v.Branch_Length)) {
      double length = v.Branch_Length;
      for (int step = 0; step < 400 && !room_beside_derived(length); ++step) length += 50;
      if (room_beside_derived(length)) v.Branch_Length = length;
    }
    length_refused = true;
    Box_Show(r.branch_length, v.Branch_Length);
    Box_Show(r.leg_b_start, v.Leg_B_Start);
    Box_Show(r.end_straight, v.End_Straight);
    Refuse(r.branch_length);
  };
  // Room for the bends, tested whenever a length of this leg was entered; both sides may refuse.
  if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight})) {
    if (!Side_Has_Room(v.Run_B, v.Offset_B, Radius_B)) no_room();
    if (!Side_Has_Room(v.Run_A, v.Offset_A, Radius_A)) no_room();
  }
  // ２又_KR-S's side A, laid beside the angled leg's outer arc, needs the run its S takes on that arc's
  // radius: a branch length that leaves less, typed or held while a width, an offset, a straight or the
  // joints changed, is refused and the least that lays it put in. A held length follows whatever leaves
  // it one its box refuses when typed back (the angled leg's reach or the sides' straights too, which W1,
  // W2 or θ typed later move), to a length the box takes, so that it is taken when typed back.
  if (kr_s && Silent_Check == 0 && !length_refused && !Shin_Length_Taken(v, v.Branch_Length)) {
    const bool typed = Entered(r.branch_length);
    // Typed, the least is named; held, the length follows in steps of 50, as the lengths are proposed: a
    // length just past the box's bound lays its S on the edge of what the development cuts.
    const double least = Shin_Least_Length_Taken(v, std::ceil(v.Branch_Length), typed ? 1 : 50);
    Branch_Error_Box(typed ? Num_Text(least) + "以上を入力して下さい" : kNoRoom);
    v.Branch_Length = least;
    Branch_Refuse(r.branch_length, v.Branch_Length, typed);
  }
  // The length's box lays side A to the straight end the length derives; an end straight typed after it,
  // or the joints chosen since, can leave side A shorter than its S takes beside the angled leg's arc
  // (its run from where that arc begins below 0, whose joint the development cannot cut), or beside the
  // elbow's arc as laid (its second arc below 0, the plate open by the arc it misses). A length or
  // straight typed is refused as when it leaves no room for a bend; a length held follows, in steps of
  // 50, to one that lays side A to the end held and that its box takes, so the item stays registrable.
  if (Silent_Check == 0 && !length_refused && side_a_short(v.Branch_Length, v.End_Straight)) {
    if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight})) {
      no_room();
    } else {
      const double laid = side_a_least(v.End_Straight);
      double from = std::ceil(v.Branch_Length);
      if (from < laid) from += 50 * std::ceil((laid - from) / 50);
      Branch_Error_Box(kNoRoom);
      v.Branch_Length = Shin_Least_Length_Taken(v, from, 50);
      Branch_Refuse(r.branch_length, v.Branch_Length, false);
    }
  }
  v.Run_B = v.Branch_Length - v.Leg_B_Start - v.End_Straight;
  v.Run_A = v.Branch_Length - v.Leg1_Run - v.End_Straight;
  Radius_A = v.Radius;

  if (v.Offset_A != 0) {
    Bend_Straight(v.Run_A, std::fabs(v.Offset_A), Radius_A, Straight_A, v.Angle_A2, total);
    v.Angle_A1 = v.Angle_A2;
  } else {
    Radius_A = Straight_A = v.Angle_A1 = v.Angle_A2 = 0;
  }

  // Side B's radius: its own S-bend radius over side A's run, within the elbow's radius.
  const double b = std::fabs(v.Offset_B);
  const double R = v.Offset_B != 0 ? SBend_Radius(v.Run_A, b, v.S2) : 0;
  const bool radius_source =
      Entered_Role({r.elbow1_shin, r.split1, r.split2, r.width2, r.reference1, r.reference2, r.elbow2_shin, r.width3,
                    r.branch_length, r.leg_b_start, r.end_straight, r.offset_a, r.offset_b});
  if (Filled(r.radius_box1)) {
    if (!radius_source) {
      Radius_B = Box_Value(r.radius_box1);
      if (Entered(r.radius_box1) && Radius_B < 5) {
        Branch_Error_Box("5以上を入力して下さい");
        Radius_B = v.Radius;
        Box_Show(r.radius_box1, Radius_B);
        Next_Size_Index = Box_Index(r.radius_box1);
      }
    } else if (v.Offset_B > 0) {
      // Within the elbow's radius, whether or not side A is offset.
      Radius_B = vb::Int(Min_Of(Arc_Or_Elbow(R, v.Radius), v.Radius));
      Box_Show(r.radius_box1, Radius_B);
    } else {
      Radius_B = 0;
    }
  } else {
    if (v.Offset_B != 0 && v.Offset_A != 0) {
      Radius_B = vb::Int(Radius_A);
    } else if (v.Offset_B != 0) {
      Radius_B = vb::Int(Min_Of(Arc_Or_Elbow(R, v.Radius), v.Radius));
    } else {
      Radius_B = 0;
    }
    if (Entered(r.branch_length)) Box_Show(r.radius_box1, Radius_B);
  }

  // ２又_S-S's side B bent with more room than its hopper has between the joints: a radius typed or held
  // past the most is refused to it (also when the joints, chosen afterwards, run the check again), one
  // proposed past it takes it. ２又_KR-S's and ２又_R-S's side B alike, where its straight part at end 1
  // runs past the joint's (their hopper then bends it on the radius in the box).
  const bool laid_b = s_s || ((kr_s || r_s) && v.Leg_B_Start > End_Joint_Straight(1));
  if (laid_b && Silent_Check == 0 && v.Offset_B > 0) {
    const double most = vb::Int(Laid_Most_Radius(b, v.Leg_B_Start, v.End_Straight, v.Branch_Length));
    if (most >= 5 && Radius_B > most) {
      if (Filled(r.radius_box1) && !radius_source) {
        // The most is taken: the item stays registrable, as when the joints' choice refused it.
        Branch_Error_Box("Rは、" + Num_Text(most) + "以下を入力して下さい");
        Radius_B = most;
        Branch_Refuse(r.radius_box1, Radius_B, false);
      } else {
        Radius_B = most;
        if (Filled(r.radius_box1) || Entered(r.branch_length)) Box_Show(r.radius_box1, Radius_B);
      }
    }
  }

  if (v.Offset_B > 0) {
    Bend_Straight(v.Run_B, b, Radius_B, Straight_B, v.Angle_B2, total);
    v.Angle_B1 = v.Angle_B2;
  } else {
    Radius_B = Straight_B = v.Angle_B1 = v.Angle_B2 = 0;
  }
  if (Filled(r.radius_box2) || Entered(r.branch_length)) Box_Show(r.radius_box2, Straight_B);
  // A width, an offset or a radius typed after the lengths can leave side B's run too short for its bend,
  // the straight it shows below 0: no bend can be made, and the lengths are refused as when they were typed.
  if (Silent_Check == 0 && v.Offset_B > 0 && Straight_B < 0) {
    no_room();
    return;
  }
  // ２又_S-S's and ２又_R-S's side A alike, on the radius of leg 1 it is handed (２又_KR-S's is held above
  // to the run its hopper lays it over); ２又_S-S's as its hopper lays it, on leg 1's arc as laid over the
  // run between the straights of ends 1 and 3.
  double straight_a = Straight_A;
  if (s_s && v.Offset_A != 0)
    straight_a = Straight_Of(Laid_Side_A_Run(v), v.Offset_A, Laid_Reverse_Radius(v.Radius));
  if ((s_s || r_s) && Silent_Check == 0 && v.Offset_A != 0 && straight_a < 0) {
    no_room();
    return;
  }

  // The flange of end 2 may reach into leg 2 where leg 1 turns sharply: a warning to the person at the form
  // only, which changes nothing.
  if (Silent_Check != 0 || CADLink_Running != 0) return;
  if (!Entered_Role({r.width3, r.reference1, r.reference2, r.width2, r.offset_a, r.offset_b})) return;
  const double r1_max = Leg_RinMax[1];
  const double d = Mul_Cos(r1_max + v.W3 + 30, v.Angle) - r1_max;
  const double t = vb::Int(1000 * Mul_Tan(r1_max, v.Angle / 2)) / 1000;
  const double e = t < v.Reference2 ? Mul_Cos(v.Reference2 - t, v.Angle) : 0;
  if (d - e > v.W1 - v.Offset_A) {
    Check_MsgBox(
        "接続口があたる可能性があります。\rC2・W2・角度・S1・W3・F1の"
        "いずれかを修正して下さい",
        vb::vbOKOnly + vb::vbExclamation, "FGあたり判定");
  }
}

void Fit_2Mata_Soto(Leg_Fit_Values& v) {
  const Fit_Roles* found = Fit_Roles_Of(Shape_Name);
  if (found == nullptr) return;
  const Fit_Roles& r = *found;
  double& Straight_A = v.Result1;
  double& Radius_A = v.Result2;
  double& Radius_B = v.Result3;
  double& Straight_B = v.Result4;
  double total = 0;

  if (Filled(r.branch_length)) {
    v.Branch_Length = Box_Value(r.branch_length);
  } else {
    v.Branch_Length = v.Rise + 100;
    if (Entered(r.width3)) Box_Show(r.branch_length, v.Branch_Length);
  }
  // Both sides bend over the whole length: no straight start, no straight end unless typed.
  auto zero_unless_typed = [&](int box, double& value, std::initializer_list<int> sources) {
    if (Filled(box)) {
      if (Entered_Role(sources)) {
        value = 0;
        Box_Show(box, value);
      } else {
        value = Box_Value(box);
      }
    } else {
      value = 0;
      if (Entered(r.branch_length)) Box_Show(box, value);
    }
  };
  zero_unless_typed(r.leg_b_start, v.Leg_B_Start, {r.width3, r.offset_a, r.offset_b, r.main_width, r.split1, r.split2});
  zero_unless_typed(
      r.end_straight, v.End_Straight,
      {r.main_width, r.width2, r.width3, r.offset_a, r.branch_length, r.reference1, r.reference2, r.leg_b_start});
  double run = v.Branch_Length - v.Leg_B_Start - v.End_Straight;
  v.Run_A = v.Run_B = run;

  bool refused = false;  // one refusal a run: the user mends the lengths the first one names
  auto no_room = [&] {
    refused = true;
    Branch_Error_Box(kNoRoom);
    v.Branch_Length = v.Rise + 150;
    v.End_Straight = 0;
    Box_Show(r.branch_length, v.Branch_Length);
    Box_Show(r.leg_b_start, v.Leg_B_Start);
    Box_Show(r.end_straight, v.End_Straight);
    // A start of leg B typed past the length put back leaves its run nothing, and Enter on the length
    // was refused again: the start is what leaves no room, and the focus goes to it.
    Refuse(v.Leg_B_Start >= v.Branch_Length ? r.leg_b_start : r.branch_length);
    run = v.Branch_Length - v.Leg_B_Start - v.End_Straight;
    v.Run_A = v.Run_B = run;
  };
  // A radius of 20 or less is no bend a shop can roll: 100 instead.
  auto rollable = [](double radius) { return radius <= 20 ? 100.0 : radius; };
  // The S is laid over the run less what the ends' joints take past the straights typed there (a
  // straight shorter than its joint's is laid as the joint's).
  auto laid_run = [&] {
    if (Shape_Name != "２又_R-S" && Shape_Name != "２又_KR-S" && Shape_Name != "２又_S-S") return run;
    const auto beyond = [](double typed, double joint) { return typed > 0 && typed >= joint ? 0 : joint - typed; };
    const double laid = run - beyond(v.Leg_B_Start, TyokuSun_W1) - beyond(v.End_Straight, TyokuSun_W3);
    return laid > 0 ? laid : run;
  };
  // Side A bends on the radius worked out here, which nobody types: beside a W3 wider than its S spans,
  // that radius comes out below 0 and is rolled at 100, past the arcs the side's run and offset leave
  // ((run² + F²) / (2·F) together), and the side cannot be laid.
  auto side_a_unbent = [&] {
    return v.Offset_A > 0 && Straight_Of(laid_run(), v.Offset_A, rollable(vb::Int(SBend_R(run, v.Offset_A, v.W3)))) < 0;
  };
  // The straight parts at both ends may leave no run at all (C1 + C2 past L1), where no S bends; the run
  // is then taken again over the lengths put back.
  if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight}) &&
      (!(run > 0) || Straight_Of(run, v.Offset_A, SBend_R(run, v.Offset_A, v.W3)) <= 50 || side_a_unbent()))
    no_room();
  // Both sides bent over a run on the radii worked out for it.
  auto bend_both = [&](double over) {
    Radius_A = rollable(vb::Int(SBend_R(over, v.Offset_A, v.W3)));
    Bend_Straight(over, v.Offset_A, Radius_A, Straight_A, v.Angle_A2, total);
    v.Angle_A1 = v.Angle_A2;
    Radius_B = rollable(vb::Int(SBend_R(over, v.Offset_B, v.S2)));
    Bend_Straight(over, v.Offset_B, Radius_B, Straight_B, v.Angle_B2, total);
    v.Angle_B1 = v.Angle_B2;
  };
  bend_both(run);

  if (Filled(r.radius_box1)) {
    if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight, r.width3, r.offset_a, r.offset_b, r.split2})) {
      Box_Show(r.radius_box1, Radius_B);
    } else {
      // Side B's two arcs and the straight between them span its run: a radius past the run over the sine
      // of the bend, (run² + F²) / (2·F), leaves the straight below 0, and no arc of the S can be cut.
      // Once the joints are chosen, the radius is held to the run the S is laid on, the second arc of the
      // S no smaller than 0.
      const double laid = laid_run();
      const double most = v.Offset_B > 0 ? vb::Int((laid * laid + v.Offset_B * v.Offset_B) / (2 * v.Offset_B)) : 0;
      // The run's own radius, or where a wide S2 turns it below 50 (below 0 too) the least the box takes:
      // a proposal the box refuses when typed back would leave the item standing on a refused radius.
      const double proposal = Max_Of(SBend_R(run, v.Offset_B, v.S2), 50.0);
      if (Entered(r.radius_box1) && Box_Value(r.radius_box1) < 50) {
        Branch_Error_Box("Rは、50以上入力して下さい");
        Branch_Fallback(r.radius_box1, Radius_B, proposal);
      } else if (Entered(r.radius_box1) && most > 0 && Box_Value(r.radius_box1) > most) {
        Branch_Error_Box("Rは、" + Num_Text(most) + "以下を入力して下さい");
        Branch_Fallback(r.radius_box1, Radius_B, proposal);
      } else if (!Entered(r.radius_box1) && Silent_Check == 0 &&
                 ((most > 0 && Box_Value(r.radius_box1) > most) || !(Box_Value(r.radius_box1) > 0))) {
        // A radius held from a longer run (a size typed since shortened it) takes the new run's proposal, and
        // so does a 0 the box held while the leg did not bend outwards.
        Radius_B = proposal;
        Box_Show(r.radius_box1, Radius_B);
      } else {
        Radius_B = Box_Value(r.radius_box1);
      }
      Bend_Straight(run, v.Offset_B, Radius_B, Straight_B, v.Angle_B2, total);
      v.Angle_B1 = v.Angle_B2;
    }
  } else if (Entered(r.branch_length)) {
    Box_Show(r.radius_box1, Radius_B);
  }
  if (Filled(r.radius_box2) || Entered(r.branch_length)) Box_Show(r.radius_box2, Straight_B);

  // The test above takes side A's own radius, which a run shorter than the straights typed beside it turns
  // below 0 and past the test. Whatever was typed last (a straight, a radius, a width or an offset), side
  // B's straight below 0 or side A's arcs past its run leave no S to cut: the lengths are refused as when
  // they were typed, both sides bent again over them.
  if (!refused && Silent_Check == 0 && ((v.Offset_B > 0 && Straight_B < 0) || side_a_unbent())) {
    no_room();
    const double again = v.Branch_Length - v.Leg_B_Start - v.End_Straight;
    v.Run_A = v.Run_B = again;
    bend_both(again);
    if (Filled(r.radius_box1)) Box_Show(r.radius_box1, Radius_B);
    if (Filled(r.radius_box2)) Box_Show(r.radius_box2, Straight_B);
  }
}

void Fit_2Mata_Uchi(Leg_Fit_Values& v) {
  const Fit_Roles* found = Fit_Roles_Of(Shape_Name);
  if (found == nullptr) return;
  const Fit_Roles& r = *found;
  double& Radius_A = v.Result1;
  double& Straight_A = v.Result2;
  double& Straight_B = v.Result3;
  double& Radius_B = v.Result4;
  double total = 0;

  if (Filled(r.branch_length)) {
    v.Branch_Length = Box_Value(r.branch_length);
    // Side A leaves beside the elbow leg: the branch must reach past the elbow's own run.
    if (Silent_Check == 0 && v.Branch_Length <= v.Leg1_Run) {
      Branch_Error_Box(kLegLengthUp);
      Branch_Fallback(r.branch_length, v.Branch_Length, v.Rise + 100);
    }
  } else {
    v.Branch_Length = v.Rise + 100;
    if (Entered(r.width3)) Box_Show(r.branch_length, v.Branch_Length);
  }

  // ２又_R-S's and ２又_KR-S's S leg is laid from where the elbow leg's outer arc, as its development shrinks
  // it, leaves the main run: both sides start their S there, so the run the fit works with starts there too.
  // A right-angled leg 1 of ２又_KR-S is laid as an elbow, whose S leg keeps its straight at end 1 whole and
  // lays it past the joint's.
  bool start_past_joint = false;
  Laid_Elbow_Arc arc;
  if (v.Offset_A < 0 && (Shape_Name == "２又_R-S" || Shape_Name == "２又_KR-S")) {
    arc = Shape_Name == "２又_R-S" ? Laid_Elbow_Start(v) : Laid_Angled_Arc();
    if (arc.radius > 0) v.Leg1_Run = arc.start;
    start_past_joint = Shape_Name == "２又_KR-S" && !(arc.radius > 0);
  }

  // Side B starts where the elbow leg's run ends, and nowhere else. The box shows that start whatever
  // changed it: the run follows sizes (the straights, a radius derived again, the joints) whose entry
  // does not name the box, and a start held from an earlier run is not where the leg is laid from.
  if (v.Offset_B != 0) {
    const bool shown = Filled(r.leg_b_start);
    if (shown && Entered(r.leg_b_start) && std::fabs(Box_Value(r.leg_b_start) - v.Leg1_Run) > 0.0005) {
      Branch_Error_Box("C3値を入力できません");
      Branch_Fallback(r.leg_b_start, v.Leg_B_Start, v.Leg1_Run);
    }
    v.Leg_B_Start = v.Leg1_Run;
    if (shown ? std::fabs(Box_Value(r.leg_b_start) - v.Leg1_Run) > 0.0005 : Entered(r.branch_length))
      Box_Show(r.leg_b_start, v.Leg_B_Start);
  }

  if (Filled(r.end_straight)) {
    if (Entered_Role({r.main_width, r.width2, r.width3, r.offset_a, r.branch_length, r.reference1, r.reference2,
                      r.leg_b_start})) {
      v.End_Straight = 0;
      Box_Show(r.end_straight, v.End_Straight);
    } else {
      v.End_Straight = Box_Value(r.end_straight);
    }
  } else {
    v.End_Straight = 0;
    if (Entered(r.branch_length)) Box_Show(r.end_straight, v.End_Straight);
  }
  // The side beside the elbow leg is laid on the radius and from the start that leg's development hands
  // it: a branch length that leaves it less than its S takes there, typed or held while a width, an
  // offset, a radius or the joints changed, is refused and the least that lays it put in. ２又_KR-S's
  // angled arc shrinks with the joints' straights and then needs less run, so it is held once they give
  // one, as its centre leg's side A is.
  const bool joints_known = End_Joint_Straight(1) > 0 || End_Joint_Straight(2) > 0 || End_Joint_Straight(3) > 0;
  if (Silent_Check == 0 && v.Offset_A < 0 && (Shape_Name == "２又_R-S" || (Shape_Name == "２又_KR-S" && joints_known))) {
    const double laid = Laid_Elbow_Side_Least_Length(v, arc);
    if (laid > 0 && v.Branch_Length < laid) {
      const bool typed = Entered(r.branch_length);
      const double least = std::ceil(laid);
      Branch_Error_Box(typed ? Num_Text(least) + "以上を入力して下さい" : kNoRoom);
      v.Branch_Length = least;
      Branch_Refuse(r.branch_length, v.Branch_Length, typed);
    }
  }
  v.Run_B = v.Branch_Length - v.Leg_B_Start - v.End_Straight;
  v.Run_A = v.Branch_Length - v.Leg1_Run - v.End_Straight;

  const double b = std::fabs(v.Offset_B);
  bool refused = false;
  // Whether a length, confirmed in its box, is taken: its Enter lays side B from the elbow leg's run with
  // no straight end, bends it over the run left, and lays side A's S beside the elbow's arc.
  const auto taken_on_enter = [&](double length) {
    if (b == 0) return true;
    const double run_b = length - v.Leg1_Run;
    double radius = SBend_Radius(run_b, b, v.W3);
    const double start = start_past_joint ? End_Joint_Straight(1) + Max_Of(v.Leg1_Run, 0) : v.Leg1_Run;
    const double most = vb::Int(Laid_Inward_Most_Radius(b, start, 0, length));
    if (most >= 5 && radius > most) radius = most;
    double straight = 0, angle = 0, sum = 0;
    Bend_Straight(run_b, b, radius, straight, angle, sum);
    if (!(radius > 0 && straight > 50)) return false;
    if (v.Offset_A < 0 && Shape_Name == "２又_R-S") {
      Leg_Fit_Values laid = v;
      laid.End_Straight = 0;
      if (length < Laid_Elbow_Side_Least_Length(laid, arc)) return false;
    }
    return true;
  };
  auto no_room = [&] {
    Branch_Error_Box(kNoRoom);
    v.Branch_Length = v.Rise + 200;
    // The length put back is one its Enter takes: the proposal, else the first past it in steps of 50
    // (L1 750 refused put back 800, whose side B had no room beside the straight end the Enter derives,
    // and was refused again).
    for (int step = 0; step < 400 && !taken_on_enter(v.Branch_Length); ++step) v.Branch_Length += 50;
    if (!taken_on_enter(v.Branch_Length)) v.Branch_Length = v.Rise + 200;
    v.Leg_B_Start = vb::Int(v.Leg1_Run);
    v.End_Straight = 50;
    Box_Show(r.branch_length, v.Branch_Length);
    Box_Show(r.leg_b_start, v.Leg_B_Start);
    Box_Show(r.end_straight, v.End_Straight);
    Refuse(r.branch_length);
    refused = true;
  };
  if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight}) && b != 0) {
    Radius_B = SBend_Radius(v.Run_B, b, v.W3);
    Bend_Straight(v.Run_B, b, Radius_B, Straight_B, v.Angle_B2, total);
    if (Straight_B <= 50) no_room();
  }

  v.Run_A = v.Branch_Length - v.Leg1_Run - v.End_Straight;
  Radius_A = v.Radius;
  Bend_Straight(v.Run_A, std::fabs(v.Offset_A), v.Radius, Straight_A, v.Angle_A2, total);
  v.Angle_A1 = v.Angle_A2;

  const double R = b != 0 ? SBend_Radius(v.Run_B, b, v.W3) : 0;
  bool radius_held = false;
  if (Filled(r.radius_box2)) {
    if (Entered_Role({r.elbow1_uchi, r.angle_uchi, r.split1, r.split2, r.main_width, r.width2, r.elbow2_uchi, r.width3,
                      r.branch_length, r.leg_b_start, r.end_straight, r.offset_a, r.offset_b})) {
      Radius_B = R;
      Box_Show(r.radius_box2, Radius_B);
    } else {
      Radius_B = Box_Value(r.radius_box2);
      radius_held = true;
    }
  } else {
    Radius_B = R;
    if (Entered(r.branch_length)) Box_Show(r.radius_box2, Radius_B);
  }
  // Side B is laid between the joints' straights, a shorter run than the check's own: a radius typed or
  // held past what leaves its second arc 10 there is refused to that most (also when the joints, chosen
  // afterwards, run the check again), one proposed past it takes it.
  auto hold_to_laid = [&](bool held) {
    if (Silent_Check != 0 || b == 0) return;
    const double start = start_past_joint ? End_Joint_Straight(1) + Max_Of(v.Leg_B_Start, 0) : v.Leg_B_Start;
    const double most = vb::Int(Laid_Inward_Most_Radius(b, start, v.End_Straight, v.Branch_Length));
    if (!(most >= 5) || !(Radius_B > most)) return;
    Radius_B = most;
    if (held) {
      Branch_Error_Box("Rは、" + Num_Text(most) + "以下を入力して下さい");
      Branch_Refuse(r.radius_box2, Radius_B, false);
    } else if (Filled(r.radius_box2) || Entered(r.branch_length)) {
      Box_Show(r.radius_box2, Radius_B);
    }
  };
  hold_to_laid(radius_held);
  Bend_Straight(v.Run_B, b, Radius_B, Straight_B, v.Angle_B2, total);
  v.Angle_B1 = v.Angle_B2;
  // A width or an offset typed after the lengths can leave side B's run too short for an S bend over its
  // offset beside W3 (its radius at or below 0): no bend can be made, and the lengths are refused as when
  // they were typed, side B bent again over the lengths put back.
  if (Silent_Check == 0 && b != 0 && !refused && !(Radius_B > 0 && Straight_B > 50)) {
    no_room();
    v.Run_B = v.Branch_Length - v.Leg_B_Start - v.End_Straight;
    v.Run_A = v.Branch_Length - v.Leg1_Run - v.End_Straight;
    Bend_Straight(v.Run_A, std::fabs(v.Offset_A), v.Radius, Straight_A, v.Angle_A2, total);
    v.Angle_A1 = v.Angle_A2;
    Radius_B = SBend_Radius(v.Run_B, b, v.W3);
    if (Filled(r.radius_box2)) Box_Show(r.radius_box2, Radius_B);
    hold_to_laid(false);
    Bend_Straight(v.Run_B, b, Radius_B, Straight_B, v.Angle_B2, total);
    v.Angle_B1 = v.Angle_B2;
  }

  // The first radius box shows side B's straight run, which follows from the rest: it cannot be typed.
  // Typed back as it shows it, it is taken: a straight worked out a hair below a whole number
  // (7447.9999999999955 shown as 7448) is compared by the text the box shows.
  if (Filled(r.radius_box1)) {
    if (Entered(r.radius_box1) && vb::Int(Box_Value(r.radius_box1)) != vb::Int(vb::Val(Num_Text(Straight_B)))) {
      Branch_Error_Box("R5は入力できません");
      Box_Show(r.radius_box1, Straight_B);
      Refuse(r.radius_box1);
    } else {
      Box_Show(r.radius_box1, Straight_B);
    }
  } else if (Entered(r.branch_length)) {
    Box_Show(r.radius_box1, Straight_B);
  }
}

namespace {

// One run of the turned leg's fit; true when side B had no room and the lengths went back to their
// proposals, which a second run, refusing nothing more, settles the bends over.
bool Fit_ShinTate_Run(Leg_Fit_Tate_Values& v, bool refusing) {
  double total = 0;
  const double a = std::fabs(v.Offset_A);
  const double X = a > 200 ? a : 200;
  const double default_l1 = a > 0 ? v.Rise + X + 100 : v.Rise + 250;

  switch (Branch_Case_By(Sym::L1, {Sym::W3, Sym::F1, Sym::F2})) {
    case Box_Case::Empty:
      v.L1 = default_l1;
      if (Entered(Sym::W3)) Box_Show(Sym::L1, v.L1);
      break;
    case Box_Case::Derive:
      v.L1 = default_l1;
      Box_Show(Sym::L1, v.L1);
      break;
    case Box_Case::Own:
      if (Silent_Check == 0 && Box_Value(Sym::L1) < v.Leg1_Run + X) {
        Branch_Error_Box(kLegLengthUp);
        Branch_Fallback(Sym::L1, v.L1, default_l1);
      } else {
        v.L1 = Box_Value(Sym::L1);
      }
      break;
    case Box_Case::Read:
      v.L1 = Box_Value(Sym::L1);
      // A held length the turned leg no longer reaches past (a rise or offset typed since) left C5 no
      // value: every entry refused it. It takes the proposal, as W3, F1 and F2 give it.
      if (Silent_Check == 0 && v.L1 < v.Leg1_Run + X) {
        v.L1 = Max_Of(default_l1, v.Leg1_Run + X);
        Box_Show(Sym::L1, v.L1);
      }
      break;
  }

  switch (Branch_Case_By(Sym::C1, {Sym::S1, Sym::W2, Sym::F1, Sym::F2})) {
    case Box_Case::Empty:
      v.C1 = v.Offset_B != 0 ? v.Reference1 / 2 : 0;
      if (Entered(Sym::L1)) Box_Show(Sym::C1, v.C1);
      break;
    case Box_Case::Derive:
      v.C1 = v.Reference1 / 2;
      Box_Show(Sym::C1, v.C1);
      break;
    case Box_Case::Own:
      if (Box_Value(Sym::C1) > v.L1 - v.C5) {
        Branch_Error_Box("値を小さくして入力して下さい");
        Branch_Fallback(Sym::C1, v.C1, v.C1);
      } else {
        v.C1 = Box_Value(Sym::C1);
      }
      break;
    case Box_Case::Read:
      v.C1 = Box_Value(Sym::C1);
      break;
  }

  v.Run_A = v.L1 - v.Leg1_Run;
  v.Run_B = v.L1 - v.C1;
  // Each side's S bend over its run; a long straight run leaves a straight end to the joint.
  if (a > 0) {
    v.Radius_A = Max_Of(SBend_Radius(v.Run_A, a, v.S2), 50);
    Bend_Straight(v.Run_A, a, v.Radius_A, v.Straight_A, v.Angle_A2, total);
    v.C5 = End_Straight_Ladder(v.Straight_A);
    v.Run_A = v.L1 - v.Leg1_Run - v.C5;
  } else {
    v.Radius_A = v.Straight_A = v.Angle_A1 = v.Angle_A2 = v.C5 = 0;
    v.Run_A = v.L1 - v.Leg1_Run;
  }
  if (v.Offset_B > 0) {
    v.Radius_B = Arc_Or_Elbow(SBend_Radius(v.Run_B, v.Offset_B, v.S2), vb::Int(v.Radius));
    Bend_Straight(v.Run_B, v.Offset_B, v.Radius_B, v.Straight_B, v.Angle_B2, total);
    v.C2 = End_Straight_Ladder(v.Straight_B);
    v.Run_B = v.L1 - v.C1 - v.C2;
  } else {
    v.Radius_B = v.Straight_B = v.Angle_B1 = v.Angle_B2 = v.C2 = v.C1 = 0;
    v.Run_B = v.L1;
  }

  if (Filled(Sym::C2)) {
    const double typed = Box_Value(Sym::C2);
    if (typed > v.L1 - v.Offset_Reach && Silent_Check == 0) {
      Branch_Error_Box("C2値が大きすぎます。");
      Branch_Fallback(Sym::C2, v.C2, 0);
    } else if (v.Offset_B != 0) {
      v.C2 = typed;
    } else {
      v.C2 = 0;
      Box_Show(Sym::C2, v.C2);
    }
  } else if (Entered(Sym::L1)) {
    Box_Show(Sym::C2, v.C2);
  }

  if (Filled(Sym::C5)) {
    if (v.Offset_A == 0) {
      v.C5 = 0;
      Box_Show(Sym::C5, v.C5);
    } else if (Box_Value(Sym::C5) > v.L1 - X - v.Leg1_Run) {
      Branch_Error_Box("C5値が大きすぎます。");
      Branch_Fallback(Sym::C5, v.C5, 0);
    } else {
      v.C5 = Box_Value(Sym::C5);
    }
  } else if (Entered(Sym::L1)) {
    Box_Show(Sym::C5, v.C5);
  }
  // Each side bends over its run as the centre leg lays it: between the straights its joints take at
  // end 1 and at end 3 where a straight end is shorter (side A starts past the turned leg, beyond end 1's).
  // Bent over the runs the boxes leave, a radius the joints' straights cut short left the second arc below
  // 0 and the plate open (C1 0 beside end 1's collar of 18: 16 mm).
  v.Run_B = v.L1 - Max_Of(v.C1, TyokuSun_W1) - Max_Of(v.C2, TyokuSun_W3);
  v.Run_A = v.L1 - v.Leg1_Run - Max_Of(v.C5, TyokuSun_W3);

  // A radius box: derived from its side's run unless typed; a typed radius below 50 is refused, unless it
  // is the side's own proposal.
  const std::initializer_list<int> sources = {Sym::W1, Sym::S1, Sym::S2, Sym::W2, Sym::F1,
                                              Sym::F2, Sym::L1, Sym::C1, Sym::C2, Sym::C5};
  auto radius_box = [&](int box, double& radius, bool bent, double derived) {
    if (!bent) {
      radius = 0;
      Box_Show(box, radius);
      return;
    }
    if (Filled(box)) {
      // A radius of 0 held from a side that did not bend, whose offset W3, F3 or F4 has moved since, is no
      // arc: the side takes the proposal.
      if (Entered_Role(sources) || (!Entered(box) && !(Box_Value(box) > 0))) {
        radius = derived;
        Box_Show(box, radius);
      } else if (Entered(box) && Box_Value(box) < 50 && Box_Value(box) != derived && Silent_Check == 0) {
        // Side B's proposal is not raised to 50: typed back as proposed, it is taken, as the item the
        // proposal stood for develops; the refusal would write that same proposal into the box again.
        Branch_Error_Box("R値が小さすぎます。");
        Branch_Fallback(box, radius, derived);
      } else {
        radius = Box_Value(box);
      }
    } else {
      radius = derived;
      if (Entered(Sym::L1)) Box_Show(box, radius);
    }
  };
  // A radius held in its box while W3, F3 or F4 moved the offset or the lengths, or one typed, can be past
  // what the side's run holds, which leaves no straight between its arcs and a plate that cannot close: a
  // held one gives way to the proposal, a typed one is refused to the most the run holds.
  auto held_to_run = [&](int box, double run, double offset, double& radius, double& straight, double& angle,
                         double derived) {
    if (Silent_Check != 0 || !(straight < 0) || radius == derived) return;
    const double most = vb::Int(Div_Sin(run, angle));
    if (Entered(box) && most >= 50) {
      Branch_Error_Box("Rは、" + Num_Text(most) + "以下を入力して下さい");
      radius = most;
      Branch_Refuse(box, radius, false);
    } else {
      radius = derived;
      Box_Show(box, radius);
    }
    Bend_Straight(run, offset, radius, straight, angle, total);
  };
  const double radius_a = a > 0 ? Max_Of(SBend_Radius(v.Run_A, a, v.S2), 50) : 0;
  radius_box(Sym::R3, v.Radius_A, a > 0, radius_a);
  if (a > 0) {
    Bend_Straight(v.Run_A, a, v.Radius_A, v.Straight_A, v.Angle_A2, total);
    held_to_run(Sym::R3, v.Run_A, a, v.Radius_A, v.Straight_A, v.Angle_A2, radius_a);
    v.Angle_A1 = v.Angle_A2;
  } else {
    v.Straight_A = v.Angle_A1 = v.Angle_A2 = 0;
  }
  // Side B's radius is not raised to 50 as side A's is, but it is never one at or below 0.
  const double radius_b =
      v.Offset_B != 0 ? Arc_Or_Elbow(SBend_Radius(v.Run_B, v.Offset_B, v.S2), vb::Int(v.Radius)) : 0;
  radius_box(Sym::R5, v.Radius_B, v.Offset_B != 0, radius_b);
  if (v.Offset_B != 0) {
    Bend_Straight(v.Run_B, v.Offset_B, v.Radius_B, v.Straight_B, v.Angle_B2, total);
    held_to_run(Sym::R5, v.Run_B, v.Offset_B, v.Radius_B, v.Straight_B, v.Angle_B2, radius_b);
    v.Angle_B1 = v.Angle_B2;
    // A run too short for the radius proposed leaves no straight between the arcs: the lengths go back to
    // their proposals and L1 is refused, as a lying leg's are.
    if (refusing && Silent_Check == 0 && v.Radius_B == radius_b && v.Straight_B < 0) {
      Branch_Error_Box(kNoRoom);
      v.L1 = default_l1;
      v.C1 = v.Reference1 / 2;
      v.C2 = 0;
      Box_Show(Sym::L1, v.L1);
      Box_Show(Sym::C1, v.C1);
      Box_Show(Sym::C2, v.C2);
      Refuse(Sym::L1);
      return true;
    }
  } else {
    v.Straight_B = v.Angle_B1 = v.Angle_B2 = 0;
  }
  return false;
}

}  // namespace

void Fit_2Mata_ShinTate(Leg_Fit_Tate_Values& v) {
  if (Fit_ShinTate_Run(v, true)) Fit_ShinTate_Run(v, false);
}

}  // namespace mrx6
