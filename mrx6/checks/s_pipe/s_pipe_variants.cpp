// The steps of the S pipes with given radii and a middle straight (S管_R_中直), with inner corners
// (S管_内角), with square corners (S管_両角) and with flat arcs (S管_ﾀｲｺ).
#include <cmath>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/s_pipe/s_pipe_check.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace s_pipe {
namespace {

// The first-pass defaults of a kind, written only for a new shape whose W1 box is empty (an L2 of 0: the
// kind has no default for it).
void Kind_Defaults(double H, double S, double L2, double L1) {
  if (!(First_Pass == "True" && Box_Empty(W1))) return;
  FT_Num_Set_Values& w = FT_Work;
  w.W1 = 300, w.W2 = 300, w.H1 = H, w.H2 = H, w.F1 = 200, w.F2 = 200;
  w.S1 = S, w.S2 = S, w.L1 = L1;
  if (L2 > 0) w.L2 = L2;
}

// ---- S管_R_中直

// Whether the pipe drops: its heights differ, or the top/bottom setting of end 2's frame, by which the
// plates are laid, raises or lowers it by an amount between equal heights. The setting is read as it
// stands now: the sketch works the offsets out only after the check, and a setting chosen last would
// otherwise be weighed one run too late, after registration.
bool Drops() {
  const FT_Num_Set_Values& w = FT_Work;
  return w.H1 != w.H2 || Tenchi_Setting_Shifts(2, w.H1, w.H2);
}

// An end straight: a drop (Drops) with a radius box of 0 leaves no room for a straight.
void Middle_Straight(int sym, double& straight, int radius_sym, const char* second_line) {
  double v = 0;
  if (!Own_Straight(sym, straight, v)) return;
  if (Unmarked(Box_Value(radius_sym) != 0 || !Drops() || v <= 0)) {
    straight = v;
    return;
  }
  straight = 0;
  Later_Refuse(sym, 0, std::string("R1=0で落ち付の時は、直取れません\r") + second_line, Title, Later_Exclaim);
}

// The default radius on a side: none when the run is no longer than the wider end or the limit leaves
// 30 or less; half the width of a wide end, 150, or the limit less 5 when it is below 150.
double Default_Radius(double run, double wmax, double rlim, double width) {
  if (!(run > wmax && rlim > 30)) return 0;
  if (rlim >= 150) return width > 300 ? width / 2 : 150;
  return vb::Int(rlim - 5);
}

// A given radius (R1 or R3). The default replaces a typed radius whenever a size it follows from is
// entered; typed into its own box it is tested: 0 where the pipe drops with a straight, above the
// limit, and below 0.
void Given_Radius(int sym, double& r, double rlim, const char* zero_message, bool zero_lifted) {
  const FT_Num_Set_Values& w = FT_Work;
  if (Box_Empty(sym)) {
    if (Box_Value(L1) > 0) Box_Show(sym, r);
    return;
  }
  if (Entered_Any({W1, W2, F1, L1, S1, S2})) {
    Box_Show(sym, r);
    return;
  }
  const double v = Box_Value(sym);
  if (!Entered(sym)) {
    r = v;
    return;
  }
  const bool zero_ok = v != 0 || !Drops() || (w.S1 <= 0 && w.S2 <= 0);
  if (!(zero_lifted ? Lifted(zero_ok) : Unmarked(zero_ok))) {
    r = 50;
    Later_Refuse(sym, r, zero_message, Title, Later_Exclaim);
  } else if (!Lifted(vb::Int(rlim) >= v || rlim == 0)) {
    r = vb::Int(rlim);
    Later_Refuse(sym, r, Num_Text(r) + "以下を入力して下さい！", Title, Later_Exclaim);
  } else if (!Lifted(v >= 0)) {
    r = 0;
    Later_Refuse(sym, r, "ﾏｲﾅｽ値入力できません", Title, Later_No_Icon);
  } else {
    r = v;
  }
}

double Positive_Or_0(double x) { return x > 0 ? x : 0; }

// The largest whole inner radius of the bend beside a sharp corner on the other side of a S管_R_中直
// whose run is `run` and whose offset on the corner's side is `f`, `w` the radius's width; -1 where the
// run sets it no bound (no offset) or leaves none (the bend needs at least 1).
double Beside_Sharp_Corner(double run, double f, double w) {
  if (!(f > 0)) return -1;
  const double most = vb::Int((run * run + f * f) / (2 * f) - w);
  return most >= 1 ? most : -1;
}

// A radius limit (0 for none, as Given_Radius takes it) with a further bound (-1 for none) added: the
// bound beside a sharp corner, or that of a bend over the developed run.
double Sharp_Side_Limit(double rlim, double most) {
  if (most < 0) return rlim;
  return rlim == 0 || most < rlim ? most : rlim;
}

// The run the development bends a S管_R_中直 over: L1 less each end's straight beyond its joint, or the
// joint's straight where the end's straight is no longer.
double Developed_Middle_Run() {
  const FT_Num_Set_Values& w = FT_Work;
  const auto end = [](double straight, double joint) { return straight > 0 && straight >= joint ? straight : joint; };
  return w.L1 - end(w.S1, End_Joint_Straight(1)) - end(w.S2, End_Joint_Straight(2));
}

// The largest whole radius that the development lays as the inner radius of a side's own bend (R1 on
// side B, R3 on side A), the side's offset `f` over `run`. Where the run is too short for the arcs of both
// bends with a straight between them, the side is laid as two arcs of the same angle 2·atan(f / run)
// meeting each other, the given radius kept and the other arc's solved: that one is (run² + f²) / (2·f)
// less the given radius, and is no arc at or past it. -1 without an offset.
double Middle_Side_Most(double run, double f) {
  if (!(f > 0) || !(run > 0)) return -1;
  return std::ceil((run * run + f * f) / (2 * f)) - 1;
}

// A radius kept past a bound (that a sharp corner on the other side leaves, or that of its bend): refused
// down to it.
void Beside_Sharp_Radius(int sym, double& r, double most) {
  if (most < 0 || !(r > most) || Later_Silent()) return;
  r = most;
  Later_Refuse(sym, r, Num_Text(r) + "以下を入力して下さい！", s_pipe::Title, Later_Exclaim);
}

// ---- S管_内角

// An end straight: what is left of L1 beside it and the other end's straight must be at least 50. An
// empty box takes `empty_value` and shows it when L1 was just entered.
void Corner_Straight(int sym, double& straight, double other_end, double empty_value, const char* message) {
  const FT_Num_Set_Values& w = FT_Work;
  if (Box_Empty(sym)) {
    straight = empty_value;
    Empty_Show(sym, straight, Entered(L1));
    return;
  }
  const double v = Box_Value(sym);
  if (!Entered(sym) || Unmarked(w.L1 - v - other_end >= 50)) {
    straight = v;
  } else {
    Later_Refuse(sym, straight, message, Title, Later_Exclaim);
  }
}

// The bend at one inner corner: the arc of radius r that leaves the straight and reaches f across over
// the run, its angle, the corner position (the straight plus the tangent length) and the largest outer
// radius that position allows. Without a tangent the three keep their values.
void Corner_Bend(double f, double run, double r, double straight, double& angle, double& corner,
                 double& rmax) {
  Step_Or_Keep([&] {
    double theta = angle, tangent = 0, half = 0;
    double c = corner;
    if (Bend_Tangent(0, f, run, r, theta, tangent, half)) c = straight + tangent;
    const double most = Div_Tan(c, theta / 2);
    angle = theta, corner = c, rmax = most;
  });
}

// Whether the development lays an inner-corner side's outer arc of radius r: it bends the arc from the
// end-`near` corner (`corner` from that end, the bend `angle` the check worked out) across `f` over what
// is left of L1 between the ends' joint straights less the far end's straight beyond its joint
// (`far_straight`) and the corner's straight beyond the arc's tangent. Where the corner is shorter than
// the tangent, the arc is laid through the corner's cut as the development lays it. An arc whose circle
// takes in the far end's point has no tangent straight: the development refuses the item.
bool Inner_Corner_Arc_Lays(double f, double corner, double angle, double far_straight, int near, double r) {
  const FT_Num_Set_Values& w = FT_Work;
  const double t_near = End_Joint_Straight(near), t_far = End_Joint_Straight(3 - near);
  const double run = w.L1 - t_near - t_far;
  const double far = far_straight > 0 && far_straight >= t_far ? far_straight - t_far : 0;
  const double tangent = Mul_Tan(r, angle / 2), kaku = corner - t_near;
  double radius = r, before = 0;
  if (kaku >= tangent) {
    before = kaku - tangent;
  } else {
    radius = Arc_R(r - Mul_Cos(r, angle), Mul_Sin(r, angle) + corner - tangent - t_near);
  }
  double theta = 0, tan = 0, half = 0;
  return Bend_Tangent(0, f, run - far - before, radius, theta, tan, half);
}

// The largest whole outer radius up to `most` that the development lays (Inner_Corner_Arc_Lays); `most`
// itself when it lays, 0 when none does.
double Inner_Corner_Most(double f, double corner, double angle, double far_straight, int near, double most) {
  if (Inner_Corner_Arc_Lays(f, corner, angle, far_straight, near, most)) return most;
  for (double r = std::floor(most); r >= 1; --r)
    if (Inner_Corner_Arc_Lays(f, corner, angle, far_straight, near, r)) return r;
  return 0;
}

// An outer radius (R2 or R4): at most its largest radius (lifted); an entry in L1, S1 or S2 replaces a
// typed radius by the default, as an empty box takes it. A radius kept while other sizes moved its largest
// below it (W1, W2 or F1 typed, which lay L1 out again) takes the default too: past the corner it leaves
// no tangent, and the item could not be developed; so does a default past the largest, which takes the
// largest less 1 as a refusal does.
void Outer_Radius(int sym, double& r, double rmax, double rd, const char* name) {
  if (Box_Empty(sym)) {
    r = rd;
    Empty_Show(sym, r, Entered(L1));
    return;
  }
  const double v = Box_Value(sym);
  if (Entered(sym)) {
    if (Lifted(v <= rmax)) {
      r = v;
    } else {
      r = vb::Int(rmax) - 1;
      Later_Refuse(sym, r,
                   std::string(name) + "ｻｲｽﾞが大きすぎます\r" + Num_Text(vb::Int(rmax)) + "以下にして下さい ",
                   Title, Later_Exclaim);
    }
  } else if (Entered_Any({L1, S1, S2}) || !(v <= rmax)) {
    r = rd <= rmax ? rd : vb::Int(rmax) - 1;
    Box_Show(sym, r);
  } else {
    r = v;
  }
}

// ---- S管_両角

// A corner position box: filled with the default while empty once `fill` holds, rewritten with it when
// one of the boxes it follows was entered, else taken as typed.
void Corner_Box(int sym, double& c, bool fill, bool replaced) {
  if (Box_Empty(sym)) {
    if (fill) Box_Show(sym, c);
    return;
  }
  if (!Entered(sym) && replaced) {
    Box_Show(sym, c);
  } else {
    c = Box_Value(sym);
  }
}

// The far corner of a square bend: the near corner plus the tangent length, to the whole millimetre, of
// the arc that carries the wall f across over the middle length; the arc's radius is the width, or
// 0.9 of the middle length where the width reaches it. Without a tangent the far corner stays.
void Square_Corner(double f, double lm, double width, double near_corner, double& far_corner) {
  const double r = width >= lm ? vb::Int(0.9 * lm) : width;
  Step_Or_Keep([&] {
    double theta = 0, tangent = 0, half = 0;
    if (Bend_Tangent(0, f, lm, r, theta, tangent, half)) far_corner = near_corner + Round_Off(tangent, 0);
  });
}

// ---- S管_ﾀｲｺ

// An end straight: none with a drop, and the rest of L1 must still carry the offset.
void Drum_Straight(int sym, double& straight, double e1, double e2, double fmax, const char* name) {
  const FT_Num_Set_Values& w = FT_Work;
  double v = 0;
  if (!Own_Straight(sym, straight, v)) return;
  if (sym == S1) e1 = Max_Of(v, w.a1);
  if (sym == S2) e2 = Max_Of(v, w.a2);
  std::string message;
  if (v > 0 && w.H1 != w.H2) {
    message = std::string("落ち付の時は直寸取れません\r") + name + "を修正して下さい ";
  } else if (w.L1 - e1 - e2 < fmax) {
    message = std::string(name) + "が長すぎます！ ";
  } else {
    straight = v;
    return;
  }
  straight = 0;
  Later_Refuse(sym, 0, message, Title, Later_Exclaim);
}

// One wall as a single arc that starts along the axis, turns by the angle and reaches l2 along and f
// across: angle 2·atan(f / l2), radius f / (2 sin²(angle / 2)). Without a value both stay.
void Flat_Arc(double f, double l2, double& angle, double& r) {
  if (l2 == 0) return;
  Step_Or_Keep([&] {
    const double a = 2 * Atn_Deg(f, l2);
    const double s = Sin_Deg(a / 2);
    const double radius = Div_Checked(Div_Checked(f, s) / 2, s);
    angle = a, r = radius;
  });
}

}  // namespace
}  // namespace s_pipe

void NumSet_SKan_ChuChoku() {
  using namespace s_pipe;
  FT_Num_Set_Values& w = FT_Work;
  if (Default_Length(1.3) != Length_Box::Set) w.L1 = Box_Value(L1);  // tested with the run below
  Middle_Straight(S1, w.S1, R1, "S1かR1を修正して下さい ");
  Middle_Straight(S2, w.S2, R3, "S2かR1を修正して下さい ");

  // The bends need a run longer than the offset; a shorter one is a 90R S pipe.
  w.L2 = w.L1 - w.S1 - w.S2;
  double e1 = E1(), e2 = E2();
  double run = w.L1 - e1 - e2;
  if (run <= Fmax()) {
    const std::string message = "L寸はフレ以下を入力できません！S管90Rで入力できます";
    if (Entered(L1)) {
      Later_Tell(message, "", Later_No_Icon);
      w.L1 = w.F1 + 100 + e1 + e2;
      Box_Show(L1, w.L1);
      w.L2 = w.L1 - w.S1 - w.S2;
    } else if (Entered_Any({S1, S2})) {
      Later_Tell(message, "", Later_No_Icon);
      w.S1 = 0, w.S2 = 0;
      Box_Show(S1, 0);
      Box_Show(S2, 0);
      w.L2 = w.L1;
    } else if (!Later_Silent()) {
      // A width or the offset typed after the length made the offset pass the run: the straights give way
      // first, then the length, so that no side is left without room for its bends. A silent run keeps a
      // stored item as it stands.
      Later_Tell(message, "", Later_No_Icon);
      w.S1 = 0, w.S2 = 0;
      Box_Show(S1, 0);
      Box_Show(S2, 0);
      if (w.L1 - E1() - E2() <= Fmax()) {
        w.L1 = Fmax() + 100 + E1() + E2();
        Box_Show(L1, w.L1);
      }
      w.L2 = w.L1;
    }
    e1 = E1(), e2 = E2();
    run = w.L1 - e1 - e2;
  }

  // The largest radii the run allows on the W1 side and on the W2 side.
  const double rlim1 = Positive_Or_0(SBendR(run, w.F1, w.W1));
  const double rlim3 = Positive_Or_0(w.F1 >= run && w.W1 != w.W2 ? run - (w.W1 + rlim1) : SBendR(run, w.F2, w.W2));
  const double wmax = Max_Of(w.W1, w.W2);
  w.R1 = Default_Radius(run, wmax, rlim1, w.W1);
  w.R3 = Default_Radius(run, wmax, rlim3, w.W2);
  // A sharp corner on one side (R3 0 on side A, R1 0 on side B) lays that side from the corner straight
  // to a tangent on the other bend's arc, its inner radius beyond its width: the run must leave the far
  // end outside that arc's circle, so the other inner radius is at most (run² + F²) / (2·F) less the
  // width, F the side's offset. The development found no tangent beside a larger one and refused the item.
  const double most1 = Beside_Sharp_Corner(run, w.F2, w.W1), most3 = Beside_Sharp_Corner(run, w.F1, w.W2);
  // The limits above are those of two bends of one radius; a run that leaves them none (a wide duct set
  // over a short run) left either radius unbounded, and a radius past what the run lays gave a side no arc
  // at all. Each radius is held below the one its side's bend over the developed run has: R1 on side B
  // (offset F1), R3 on side A (offset F2).
  const double dev_run = Developed_Middle_Run();
  const double lay1 = Middle_Side_Most(dev_run, w.F1), lay3 = Middle_Side_Most(dev_run, w.F2);
  const double r3_now = Box_Empty(R3) ? w.R3 : Box_Value(R3);
  Given_Radius(R1, w.R1, Sharp_Side_Limit(r3_now == 0 ? Sharp_Side_Limit(rlim1, most1) : rlim1, lay1),
               "落ちと直がある時、R1=0の入力できません\rS1・S2・H2を修正して下さい ", true);
  Given_Radius(R3, w.R3, Sharp_Side_Limit(w.R1 == 0 ? Sharp_Side_Limit(rlim3, most3) : rlim3, lay3),
               "落ちと直がある時、R3=0の入力できません\rS1・S2・H2を修正して下さい ", false);
  // A corner made sharp takes the other radius down to what it leaves, on every run: the joints' straights
  // the completion brings in shorten the run after the radii were typed. So do the bounds of the bends.
  if (w.R3 == 0) Beside_Sharp_Radius(R1, w.R1, most1);
  if (w.R1 == 0) Beside_Sharp_Radius(R3, w.R3, most3);
  Beside_Sharp_Radius(R1, w.R1, lay1);
  Beside_Sharp_Radius(R3, w.R3, lay3);
  // Dropping without straights, the pipe turns a bend without inner radius at a square corner; the plate
  // that falls between the ends has an outline only when both bends do so. An inner radius of 0 on one
  // side, typed or proposed, takes the other's too, in silent runs as well.
  if (w.S1 <= 0 && w.S2 <= 0 && (w.R1 == 0) != (w.R3 == 0) && Drops()) {
    const bool first = w.R1 == 0;
    Later_Tell(first ? "落ち付でR1=0の時、R3=0 になります。！" : "落ち付でR3=0の時、R1=0 になります。！", Title,
               Later_Exclaim);
    (first ? w.R3 : w.R1) = 0;
    Box_Show(first ? R3 : R1, 0);
  }
  // The drop tested with the height is tested again on the radii and straights this run leaves: a radius
  // proposed as 0 for a short run, or a straight kept from an earlier run, leaves a drop beside a straight
  // whose side plates have no slope to fall along. The pipe goes back to H2 = H1, as the height's own
  // test does.
  if (!Unmarked(w.H1 == w.H2 || (w.R1 != 0 && w.R3 != 0) || (w.S1 <= 0 && w.S2 <= 0))) {
    w.H2 = w.H1;
    Later_Refuse(H2, w.H2, "内直で直付の時は落ち付できません", Title, Later_No_Icon);
  }
}

void NumSet_SKan_Uchikaku() {
  using namespace s_pipe;
  FT_Num_Set_Values& w = FT_Work;
  Kind_Defaults(200, 50, 0, 500);
  const double e1 = E1(), e2 = E2();
  const Length_Box length = Default_Length(1.3);
  if (length == Length_Box::Own_Entry) {
    const double v = Box_Value(L1);
    if (Unmarked(v - e1 - e2 >= 50)) {
      w.L1 = v;
    } else {
      Later_Refuse(L1, w.L1, "L1短すぎます！", Title, Later_Exclaim);
    }
  } else if (length == Length_Box::Typed) {
    w.L1 = Box_Value(L1);
  }
  Corner_Straight(S1, w.S1, e2, w.S1, "S1長すぎます。！");
  Corner_Straight(S2, w.S2, e1, w.S1, "S2長すぎます。！");

  const double run = w.L1 - Max_Of(w.S1, w.a1) - w.S2;
  w.L2 = w.L1 - w.S1 - w.S2;
  const double r2d = w.W1 >= w.L2 ? run - 25 : w.W1;
  const double r4d = w.L2 <= w.W2 ? run - 25 : w.W2;
  // Each corner stands past its end's straight, or past the joint's straight where that is longer: the
  // development lays the arc beside it after the joint's straight, and a corner inside that straight had
  // the arc laid from the straight's end through the point its own arc ends at, of another radius than
  // the one typed (R2 273 laid as 63 or 717), or of one whose circle takes in the far end's point.
  Corner_Bend(w.F2, run, r2d, Max_Of(w.S1, End_Joint_Straight(1)), w.A2, w.C1, w.R2max);
  Corner_Bend(w.F1, run, r4d, Max_Of(w.S2, End_Joint_Straight(2)), w.A4, w.C2, w.R4max);
  // The largest radius the corner allows is worked out over the check's run with the default radius's
  // bend; the development bends the radius itself over the run its joints' straights leave, where a larger
  // one can overshoot the offset and find no tangent. Each is held to what the development lays too.
  w.R2max = Inner_Corner_Most(w.F2, w.C1, w.A2, w.S2, 1, w.R2max);
  w.R4max = Inner_Corner_Most(w.F1, w.C2, w.A4, w.S1, 2, w.R4max);
  Outer_Radius(R2, w.R2, w.R2max, r2d, "R2");
  Outer_Radius(R4, w.R4, w.R4max, r4d, "R4");
}

void NumSet_SKan_Ryoukaku() {
  using namespace s_pipe;
  FT_Num_Set_Values& w = FT_Work;
  Kind_Defaults(200, 0, 600, 600);
  if (!Box_Empty(L1)) {
    w.L1 = Box_Value(L1);
  } else if (Entered_Any({W1, W2, F1})) {
    w.L1 = Within_500_1500(1.3 * Max_Of(w.W1, w.W2));
  } else {
    Empty_Show(L1, w.L1, Entered(L1));
  }
  w.L2 = w.L1 - w.S1 - w.S2;

  // An entry in a main box puts every corner back to its default; a corner typed survives until then.
  const bool main = Entered_Any({W1, H1, W2, H2, F1, L1});
  const double corner = w.L1 >= 600 ? 100 : 50;
  if (main) w.C1 = corner;
  if (main || Entered(C1)) w.C3 = corner;
  Corner_Box(C1, w.C1, !Box_Empty(L1), main);
  Corner_Box(C3, w.C3, !Box_Empty(C1), main || Entered(C1));

  const double lm = w.L1 - w.C1 - w.C3;
  const bool near_entered = main || Entered_Any({C1, C3});
  const bool far_entered = main || Entered_Any({C1, C2, C3});
  if (near_entered) Square_Corner(w.F2, lm, w.W1, w.C1, w.C2);
  if (far_entered) Square_Corner(w.F1, lm, w.W2, w.C3, w.C4);
  Corner_Box(C2, w.C2, !Box_Empty(L1), near_entered);
  Corner_Box(C4, w.C4, !Box_Empty(L1), far_entered);

  w.A1 = Atn_Deg(w.C2 - w.C1, w.W1);
  w.A3 = Atn_Deg(w.C4 - w.C3, w.W2);
  w.A2 = w.A1;
  w.A4 = w.A3;
}

void NumSet_SKan_Taiko() {
  using namespace s_pipe;
  FT_Num_Set_Values& w = FT_Work;
  Kind_Defaults(200, 0, 400, 400);
  const double e1 = E1(), e2 = E2(), fmax = Fmax();
  const Length_Box length = Default_Length(1.2);
  if (length == Length_Box::Own_Entry) {
    const double v = Box_Value(L1);
    if (Unmarked(v - e1 - e2 >= fmax)) {
      w.L1 = v;
    } else {
      // The least told is the one the test holds: the run takes the larger offset, F2 past F1 too.
      Later_Refuse(L1, w.L1, Num_Text(e1 + fmax + e2) + "以上を入力して下さい ", Title, Later_Exclaim);
    }
  } else if (length == Length_Box::Typed) {
    w.L1 = Box_Value(L1);
  } else if (w.L1 - w.a1 - w.a2 < fmax) {
    // The length proposed again after a width or the offset keeps the arc its offset beside the joints'
    // straights; straights typed before that leave it less are taken off below.
    w.L1 = w.a1 + fmax + w.a2;
    if (!Box_Empty(L1)) Box_Show(L1, w.L1);
  }
  Drum_Straight(S1, w.S1, e1, e2, fmax, "S1");
  Drum_Straight(S2, w.S2, e1, e2, fmax, "S2");
  // A width or the offset typed after the straights proposes the length again: straights that then leave
  // the arc less than its offset are taken off, each with its own test's message (not in a silent run,
  // which keeps a stored item as it stands).
  if (!Lifted(w.L1 - E1() - E2() >= fmax)) {
    if (w.S1 > 0) {
      w.S1 = 0;
      Later_Refuse(S1, 0, "S1が長すぎます！ ", Title, Later_Exclaim);
    }
    if (w.S2 > 0) {
      w.S2 = 0;
      Later_Refuse(S2, 0, "S2が長すぎます！ ", Title, Later_Exclaim);
    }
    // Without straights the length itself is short (a joint chosen afterwards takes its straight off
    // it): it is refused as the length's own box refuses it, with the least that keeps the offset, or
    // each straight, even 0, would be refused when typed back.
    if (!Lifted(w.L1 - E1() - E2() >= fmax)) {
      w.L1 = E1() + fmax + E2();
      Later_Refuse(L1, w.L1, Num_Text(w.L1) + "以上を入力して下さい ", Title, Later_Exclaim);
    }
  }

  w.L2 = w.L1 - w.S1 - w.S2;
  Flat_Arc(w.F2, w.L2, w.A2, w.R2);
  Flat_Arc(w.F1, w.L2, w.A4, w.R4);
}

}  // namespace mrx6
