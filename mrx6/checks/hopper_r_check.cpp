// The radiused hopper (ﾎｯﾊﾟｰR): from W1 × H1 to the wider W2 × H2 over L1, each side an S curve of two
// equal arcs offset outwards by F1 (left) and F2 (right), W1 + F1 + F2 = W2. The straight parts C1, C2
// (left) and C3, C4 (right) leave the runs C5 and C6 for the curves, whose radii R1 and R3 are fitted to
// those runs; a run too short for a radius of 50 is refused.
#include <cmath>
#include <string>
#include <utility>

#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using namespace Sym;

constexpr double kLeastRadius = 50;

// An offset below 10 is no offset: 0 then.
double Even_Offset(double w1, double w2) {
  const double half = (w2 - w1) / 2;
  return half < 10 ? 0 : half;
}

// The shortest run over which an S curve of offset `offset` keeps the radius 50. An offset beyond what
// the curve can reach (only stored sizes get there) has no such run: 0.
double Least_Run(double w1, double offset) {
  const double radicand = 4 * offset * kLeastRadius - offset * offset + 2 * w1 * offset;
  if (radicand < 0) return 0;
  return std::floor(SBend_Run(w1, offset, kLeastRadius)) + 1;
}

// The straight between the arcs of a long, flat curve asks for a longer straight part at the end.
double Band_Straight(double between) {
  if (between <= 4500) return 150;
  if (between <= 5500) return 200;
  if (between <= 6500) return 300;
  return 350;
}

// One side of the hopper: its offset, first and second straight part, run, radius and the straight
// between the arcs, by symbol and by member.
struct Curve_Side {
  int offset, first, second, radius;
  double NumSet_M::*offset_v;
  double NumSet_M::*first_v;
  double NumSet_M::*second_v;
  double NumSet_M::*run_v;
  double NumSet_M::*radius_v;
  double NumSet_M::*between_v;
};
constexpr Curve_Side kLeft = {F1, C1, C2, R1, &NumSet_M::F1, &NumSet_M::C1, &NumSet_M::C2,
                              &NumSet_M::C5, &NumSet_M::R1, &NumSet_M::R2};
constexpr Curve_Side kRight = {F2, C3, C4, R3, &NumSet_M::F2, &NumSet_M::C3, &NumSet_M::C4,
                               &NumSet_M::C6, &NumSet_M::R3, &NumSet_M::R4};

// The first fit of one side: the radius over the run after the first straight part, and a longer
// second straight part for a flat curve.
void First_Fit(const Curve_Side& c) {
  NumSet_M& s = Check_Sizes;
  const double offset = s.*c.offset_v;
  double& run = s.*c.run_v;
  s.*c.radius_v = std::floor(SBend_R(run, offset, s.W1));
  if (offset > 0) {
    double between = 0, angle = 0, again = 0;
    Bend_Straight(run, offset, s.*c.radius_v, between, angle, again);
    s.*c.between_v = between;
    if (between >= 3500) s.*c.second_v = Band_Straight(between);
    run = s.L1 - s.*c.first_v - s.*c.second_v;
  } else if (offset == 0) {
    run = s.L1;
    s.*c.second_v = 0;
  }
}

// The right side's straight parts: read with an offset, 0 without; an empty box is filled when the user
// has just entered its left partner.
void Right_Straight_Part(int part, double NumSet_M::*part_v, int left_partner) {
  NumSet_M& s = Check_Sizes;
  double& value = s.*part_v;
  if (!Box_Empty(part)) {
    if (s.F2 > 0) {
      value = Box_Value(part);
    } else if (s.F2 == 0) {
      value = 0;
      Box_Show(part, 0);
    }
    return;
  }
  if (s.F2 > 0 && Entered(left_partner)) Box_Show(part, value);
  if (s.F2 == 0) {
    value = 0;
    Box_Show(part, 0);
  }
  if (Entered(part)) Box_Show(part, value);
}

// The run test of one entered straight part: what it may be at most for the run to keep Lmin.
double Room_Left(double l1, double least, double other) { return least + other > l1 ? 0 : l1 - least - other; }

bool Curve_Room(double offset, double first, double second, double L1);

// A straight part put back by a run test is also one the straights' own test takes on the next Enter:
// the run's room leaves the curve its least run, while the curve's arcs want a little more between the
// joints' straights (C3 put back at 749 was refused at once: 748 the most). Where the straights at 0
// leave no room either, that test waits for the length and offsets, and so does this.
double Curve_Held(double value, double offset, bool first, double other, double l1) {
  if (!(offset > 0) || !Curve_Room(offset, 0, 0, l1)) return value;
  const auto room = [&](double v) { return first ? Curve_Room(offset, v, other, l1) : Curve_Room(offset, other, v, l1); };
  if (room(value)) return value;
  double most = std::floor(value);
  while (most > 0 && !room(most)) --most;
  return Max_Of(most, 0.0);
}

// The straight parts a side's boxes hold, together; a side without offset has none.
double Straights_Held(const Curve_Side& c) {
  return Check_Sizes.*c.offset_v > 0 ? Box_Value(c.first) + Box_Value(c.second) : 0;
}

// The least L1 its own tests take beside the standing offsets and straight parts: room past the joints'
// flanges for the larger offset (with the 10 the refusal of a typed L1 gives), and a run of at least
// `least` on each side between its straight parts.
double Least_Length(double least, double flanges) {
  const NumSet_M& s = Check_Sizes;
  const double straights = Max_Of(Straights_Held(kLeft), Straights_Held(kRight));
  return std::ceil(Max_Of(Max_Of(s.F1, s.F2) + flanges + 10, least + straights));
}

// A width or offset typed after L1 asks the curves for more room, and the L1 standing, which its tests
// take only when it is typed, was refused when typed back (on W2 2367 and F2 1562 the proposed 770). L1
// follows such a size to the least its tests take, the straight parts kept.
void Length_Follows(double least, double flanges) {
  NumSet_M& s = Check_Sizes;
  if (Silent_Run() || Box_Empty(L1) || !(Entered(W1) || Entered(W2) || Entered(F1) || Entered(F2))) return;
  const double room = s.L1 - flanges;
  const double straights = Max_Of(Straights_Held(kLeft), Straights_Held(kRight));
  if (room > Max_Of(s.F1, s.F2) && s.L1 >= least && s.L1 - straights >= least) return;
  s.L1 = Least_Length(least, flanges);
  Box_Show(L1, s.L1);
}

// A typed L1, C1 or C2 that side 1's run takes holds side 2's run to Lmin too, as a straight part typed
// into side 2 is held: side 2's straight parts typed before a shorter L1, held only to the room the curve
// needs, were refused when typed back (C3 0 beside C4 209 on L1 891, Lmin 752), as was the C3 a typed C1
// mirrored (158 beside C4 107 on L1 912, Lmin 678). The typed size stays and side 2's parts give way, the
// mirrored one first (end 2's after a length), or the other where it has none, to the most that leaves
// the run Lmin; the other goes on to give way when that one at 0 is not enough. Side 1's run being at
// least Lmin, so is L1: both at 0 always leave side 2 its run.
void Side_2_Gives_Way(double least) {
  NumSet_M& s = Check_Sizes;
  const bool end_2 = Entered(C1) ? !(s.C3 > 0) : s.C4 > 0;
  int part = end_2 ? C4 : C3;
  double* giving = end_2 ? &s.C4 : &s.C3;
  double* other = end_2 ? &s.C3 : &s.C4;
  if (least + *other > s.L1) {
    *giving = 0;
    Box_Show(part, 0);
    part = end_2 ? C3 : C4;
    std::swap(giving, other);
  }
  *giving = Room_Left(s.L1, least, *other);
  s.C6 = s.L1 - s.C3 - s.C4;
  Fitting_Error_Box(Two_Lines("Rが取れません", Num_Text(*giving) + "以下を入力して下さい！"));
  Box_Show(part, *giving);
  Refuse(part);
}

// True when a run test refused a size: the test of the straights' room then waits for the next run.
// A length refused here goes back to the one the run found, and with it every size fitted to it (the
// straight parts, the runs and the radii): set to the proposed length, the radii stayed fitted to the
// refused one and the sketch stayed drawn short. `length_back` tells the radius boxes that the length
// they follow has not changed.
bool Run_Tests(double least, const NumSet_M& before, bool& length_back) {
  NumSet_M& s = Check_Sizes;
  const std::string text = Two_Lines("Rが取れません", "L1・C1・C2のいずれかを修正して下さい");
  bool refused = false;
  if ((Entered(L1) || Entered(C1) || Entered(C2)) && s.C5 < least) {
    Fitting_Error_Box(text);
    if (Entered(L1)) {
      s = before;
      length_back = true;
      Box_Show(L1, s.L1);
    } else if (Entered(C1)) {
      s.C1 = Curve_Held(Room_Left(s.L1, least, s.C2), s.F1, true, s.C2, s.L1);
      s.C3 = s.C1;
      Box_Show(C1, s.C1);
      Box_Show(C3, s.C3);
    } else {
      s.C2 = Curve_Held(Room_Left(s.L1, least, s.C1), s.F1, false, s.C1, s.L1);
      s.C4 = s.C2;
      Box_Show(C2, s.C2);
      Box_Show(C4, s.C4);
    }
    Next_Size_Index = Size_Index;
    Input_Error = 1;
    refused = true;
  } else if ((Entered(L1) || Entered(C1) || Entered(C2)) && s.F2 > 0 && s.C6 < least) {
    Side_2_Gives_Way(least);
    refused = true;
  }
  if ((Entered(C3) || Entered(C4)) && s.C6 < least) {
    Fitting_Error_Box(text);
    if (Entered(C3)) {
      s.C3 = Curve_Held(Room_Left(s.L1, least, s.C4), s.F2, true, s.C4, s.L1);
      Box_Show(C3, s.C3);
    } else {
      s.C4 = Curve_Held(Room_Left(s.L1, least, s.C3), s.F2, false, s.C3, s.L1);
      Box_Show(C4, s.C4);
    }
    Next_Size_Index = Size_Index;
    Input_Error = 1;
    refused = true;
  }
  return refused;
}

// The radius box of one side: an entered radius stays unless a size it follows was just entered.
void Radius_Box(const Curve_Side& c, bool length_back) {
  NumSet_M& s = Check_Sizes;
  const double offset = s.*c.offset_v;
  double& radius = s.*c.radius_v;
  if (!Box_Empty(c.radius)) {
    const bool follows = Entered(W1) || Entered(H1) || Entered(W2) || Entered(H2) || Entered(F1) || Entered(F2) ||
                         (Entered(L1) && !length_back) || Entered(C1) || Entered(C2) || Entered(C3) ||
                         Entered(C4);
    if (offset > 0 && !follows) {
      radius = Box_Value(c.radius);
    } else if (offset > 0) {
      Box_Show(c.radius, radius);
    } else if (offset == 0) {
      radius = 0;
      Box_Show(c.radius, 0);
    }
  } else if (Entered(L1) && !length_back) {
    Box_Show(c.radius, radius);
  }
}

// The least radius either arc of a curve takes.
constexpr double kLeastArc = 10;

// The largest first radius that leaves the second arc of its curve a radius above the least. The plates
// lay each curve between the joints' straights at the two ends, a straight run no longer than its end's
// joint straight being taken up by it: the two arcs turn by one angle over the body between the runs,
// their radii adding up to that body over the sine of the angle. A side without a run at end 1 starts
// its first arc where the joint's straight ends and takes it as far along as the curve laid from end 1
// reaches; the second arc takes what is left. A side without offset has no arcs: no bound.
double Most_First_Radius(double offset, double first, double second, double L1) {
  if (!(offset > 0)) return 1e300;
  const double j1 = TyokuSun_W1, j2 = TyokuSun_W2;
  const double body = L1 - Max_Of(first, j1) - Max_Of(second, j2);
  if (!(body > 0)) return 0;
  const double sine = 2 * offset * body / (offset * offset + body * body);  // of 2 atan(offset / body)
  const double both = body / sine;                                            // the two radii together
  if (first > j1) return both - kLeastArc;
  // The curve from end 1 reaches R1 sin θ along, θ = 2 atan(offset / run) over the run it was laid on.
  const double run = L1 - first - second;
  if (!(run > 0)) return 0;
  const double planned = 2 * offset * run / (offset * offset + run * run);
  return (both - kLeastArc) * sine / planned + j1 / planned;
}

// The largest whole first radius the radius box takes: at most the one arc that spans the run, the most
// a typed radius may be, and at most what leaves the second arc room.
double Most_Whole_Radius(double offset, double first, double second, double L1) {
  return std::floor(Min_Of(Arc_R(offset, L1 - first - second), Most_First_Radius(offset, first, second, L1)));
}

// Whether the straights of a side leave its curve room between the joints' straights for two arcs above
// the least radius, with a whole first radius above it that the radius box takes: the room alone ended
// between 10 and 11 (C2 put back at 2078 on L1 2160 beside C1 67 and F1 34), whose whole radius, 10, the
// box refused, and so it did every radius it put back in its place.
bool Curve_Room(double offset, double first, double second, double L1) {
  return Most_Whole_Radius(offset, first, second, L1) > kLeastArc;
}

// The straight parts of a side hold its curve's room whenever they stand, not only when one is typed: a
// length or an offset typed after them could leave them longer than the hopper, and its plates were then
// laid open or not at all. The part typed (or mirrored from its partner) gives way first, else the one
// at end 2, to the most that leaves the room; the other too when that one at 0 is not enough. Where the
// straights at 0 leave no room either, the length and offsets are at fault, not they. True when refused.
bool Straight_Tests(const Curve_Side& c, bool first_typed, bool second_typed) {
  NumSet_M& s = Check_Sizes;
  const double offset = s.*c.offset_v;
  double& first = s.*c.first_v;
  double& second = s.*c.second_v;
  if (!(offset > 0) || Curve_Room(offset, first, second, s.L1) || !Curve_Room(offset, 0, 0, s.L1)) return false;
  const bool first_gives = first_typed && !second_typed && first > 0;
  int part = first_gives || !(second > 0) ? c.first : c.second;
  double& giving = part == c.first ? first : second;
  double most = std::floor(giving) - 1;
  const auto room_with = [&](double value) {
    return part == c.first ? Curve_Room(offset, value, second, s.L1) : Curve_Room(offset, first, value, s.L1);
  };
  while (most > 0 && !room_with(most)) --most;
  if (most < 0 || !room_with(most)) {
    // Not enough alone: it goes to 0 and its partner gives way.
    giving = 0;
    Box_Show(part, 0);
    part = part == c.first ? c.second : c.first;
    double& other = part == c.first ? first : second;
    most = std::floor(other) - 1;
    while (most > 0 && !room_with(most)) --most;
    if (most < 0) most = 0;
  }
  (part == c.first ? first : second) = most;
  Fitting_Error_Box(Two_Lines("Rが取れません", Num_Text(most) + "以下を入力して下さい！"));
  Box_Show(part, most);
  Refuse(part);
  return true;
}

// A radius refused goes back to one the box takes on the next Enter: the most whole radius `top` where the
// usual one does not fit. Where no whole radius above the least fits (the straights at 0 leave no room,
// the length and offsets are at fault), the usual one stays.
void Radius_Tests(const Curve_Side& c, double most, double room) {
  NumSet_M& s = Check_Sizes;
  double& radius = s.*c.radius_v;
  const bool swings = s.*c.offset_v > 0;
  const double top = swings ? std::floor(Min_Of(most, room)) : 0;
  const bool fits = top > kLeastArc;
  if (Entered(c.radius) && radius > most) {
    Fitting_Error_Box("Rが大きすぎます。");
    radius = most - 30;
    // On a run whose one spanning arc is 40 or less, that is 10 or less: it was refused at once as a
    // radius of 10 or less, said to the radius typed, and put back at 50, too big again.
    if (swings && fits && radius <= kLeastArc) radius = top;
    Box_Show(c.radius, radius);
    Refuse(c.radius);
  }
  // A radius that leaves the second arc no room is refused with the most it may be whenever it stands,
  // so also when a joint chosen afterwards lengthens the straights the curve runs between.
  if (swings && radius > room && fits) {
    radius = top;
    Fitting_Error_Box(Two_Lines("Rが大きすぎます。", Num_Text(radius) + "以下を入力して下さい！"));
    Box_Show(c.radius, radius);
    Refuse(c.radius);
    return;
  }
  if (!Entered(c.radius)) return;
  if (swings && radius <= kLeastArc) {
    Fitting_Error_Box("Rが10以下の入力はできません。");
    radius = fits ? Min_Of(50.0, top) : 50;
    Box_Show(c.radius, radius);
    Refuse(c.radius);
  }
}

void Offset_Entries() {
  NumSet_M& s = Check_Sizes;
  if (!Box_Empty(F1)) {
    s.F1 = Box_Value(F1);
    s.F2 = s.W2 == s.W1 ? 0 : s.W2 - s.F1 - s.W1;
    if (!Silent_Run()) {
      if (s.F1 != 0 && s.F1 < 10) {
        Fitting_Error_Box("10以上を入力して下さい！");
        s.F1 = Even_Offset(s.W1, s.W2);
        Box_Show(F1, s.F1);
        Refuse(F1);
      } else if (s.F1 >= 0 && s.F1 + s.W1 > s.W2) {
        Fitting_Error_Box("W2を超える入力はできません");
        // Half a widening below 20 is no offset, or the halves left were refused in turn below 10.
        s.F1 = Even_Offset(s.W1, s.W2);
        s.F2 = s.W2 - s.W1 - s.F1;
        Box_Show(F1, s.F1);
        Refuse(F1);
      }
    }
  } else {
    s.F1 = Even_Offset(s.W1, s.W2);
    if (Box_Value(W2) > 0 && Entered(W2)) Box_Show(F1, s.F1);
  }
  if (Box_Empty(F2)) {
    s.F2 = s.W2 - s.W1 - s.F1;
    if (Entered(W2)) Box_Show(F2, s.F2);
    return;
  }
  if (Entered(F1)) Box_Show(F2, s.W2 - s.W1 - s.F1);
  s.F2 = Box_Value(F2);
  if (Entered(F2)) {
    if (s.W2 == s.W1) {
      s.F1 = 0;
    } else if (s.F2 + s.W1 <= s.W2) {
      s.F1 = s.W2 - s.W1 - s.F2;
      // Side 1 takes what side 2 leaves of the widening; left below 10 (and not 0), the offset F1 is one
      // its own box refuses, and it was refused there when typed back: F2 is refused with the most that
      // leaves side 1 its 10, the widening shared evenly as for a sum past W2.
      if (!Silent_Run() && s.F1 != 0 && s.F1 < 10) {
        Fitting_Error_Box(Num_Text(s.W2 - s.W1 - 10) + "以下を入力して下さい！");
        s.F1 = Even_Offset(s.W1, s.W2);
        s.F2 = s.W2 - s.W1 - s.F1;
        Box_Show(F2, s.F2);
        Refuse(F2);
      }
    } else if (!Silent_Run()) {
      Fitting_Error_Box("W1・F1・F2の合計値が、W2になるように入力して下さい。");
      s.F1 = Even_Offset(s.W1, s.W2);
      s.F2 = s.W2 - s.W1 - s.F1;
      Box_Show(F2, s.F2);
      Refuse(F2);
    }
    Box_Show(F1, s.F1);
  } else if (s.W1 + s.F1 + s.F2 != s.W2) {
    // A width typed after the offsets (or F1 refused against it) leaves the offset of side 2 as it stood:
    // the sides would no longer span end 2 and the plates miss their start by the difference. Side 2
    // takes what side 1 leaves of the widening, or both share it evenly when side 1 leaves it none or
    // less than 10.
    s.F2 = s.W2 - s.W1 - s.F1;
    if (s.F2 < 0 || (s.F2 != 0 && s.F2 < 10)) {
      s.F1 = Even_Offset(s.W1, s.W2);
      s.F2 = s.W2 - s.W1 - s.F1;
      Box_Show(F1, s.F1);
    }
    Box_Show(F2, s.F2);
  }
  if (!Silent_Run() && s.F2 != 0 && s.F2 < 10) {
    Fitting_Error_Box("10以上を入力して下さい！");
    // Half a widening below 20 is below 10 too, and was refused again at once (8 beside a widening of
    // 16): side 2 then takes no offset, as side 1 does when F1 is refused.
    s.F2 = Even_Offset(s.W1, s.W2);
    s.F1 = s.W2 - s.W1 - s.F2;
    Box_Show(F1, s.F1);
    Box_Show(F2, s.F2);
    Refuse(F2);
  }
}

}  // namespace

void NumSet_HopperR() {
  NumSet_M& s = Check_Sizes;
  const NumSet_M before = s;
  if (First_Pass_Run()) {
    s.W1 = 400, s.W2 = 700, s.H1 = 250, s.H2 = 250, s.L1 = 550;
    s.C1 = s.C2 = s.C3 = s.C4 = 0;
  }
  const double g1 = vb::CInt(FG_Siro[1].FG_W), g2 = vb::CInt(FG_Siro[2].FG_W);
  if (!Take_Filled(W1, s.W1) && Entered(H1)) Box_Show(W1, s.W1);
  if (!Take_Filled(H1, s.H1) && Entered(H1)) Box_Show(H1, s.H1);
  if (Box_Value(W2) > 0) {
    s.W2 = Box_Value(W2);
    if (!Silent_Run() && s.W1 + 10 > s.W2) {
      Fitting_Error_Box(Num_Text(s.W1 + 10) + "以上を入力して下さい");
      s.W2 = s.W1 + 300;
      Box_Show(W2, s.W2);
      Refuse(W2);
    }
  } else if (Box_Empty(W2)) {
    s.W2 = s.W1 + 300;
    if (Entered(H1)) Box_Show(W2, s.W2);
  }
  if (!Take_Filled(H2, s.H2) && Entered(H1)) {
    s.H2 = s.H1;
    Box_Show(H2, s.H2);
  }
  // A wrapped joint at the wide end cannot take a drop: reported through the development verdict.
  if (End_Joint_Text(2) == Stored_Close && (Tenchi_Values[0] != 0 || s.H1 != s.H2)) {
    Tenkai_NG_Text = Two_Lines("ｸﾞﾙ巻き の時 ", " 落ち付はできません！落ち無にして下さい");
    Tenkai_NG = -1;
    // A drop of the heights is put right in H2; a drop the top/bottom setting gives is not H2's, and
    // H2 put back at H1 was refused again on the next Enter: the focus stays where it was going.
    if (s.H1 != s.H2) {
      s.H2 = s.H1;
      Box_Show(H2, s.H2);
      Refuse(H2);
    }
  }
  Offset_Entries();

  const double least = Least_Run(s.W1, Max_Of(s.F1, s.F2));
  const double default_length = s.W2 <= 350 ? 400 : Min_Of(std::floor(1.1 * s.W2), 1000);
  if (!Box_Empty(L1)) {
    s.L1 = Box_Value(L1);
    const double room = s.L1 - g1 - g2;
    if (!Silent_Run() && Entered(L1) && !(room > s.F1 && room > s.F2 && s.L1 >= least)) {
      Fitting_Error_Box("L1値を大きくして入力して下さい");
      s.L1 = Max_Of(s.F2, s.F1) + g1 + g2 + 10;
      Box_Show(L1, s.L1);
      Refuse(L1);
    }
  } else {
    s.L1 = default_length;
    if (Entered(W2)) Box_Show(L1, s.L1);
  }

  Length_Follows(least, g1 + g2);

  // C1: entered, it sets C3 alike.
  if (!Box_Empty(C1)) {
    if (s.F1 > 0) {
      s.C1 = Box_Value(C1);
      if (Entered(C1)) {
        s.C3 = s.C1;
        Box_Show(C3, s.C3);
      }
    } else if (s.F1 == 0) {
      s.C1 = 0;
      Box_Show(C1, 0);
    }
  } else {
    if (Entered(L1)) {
      if (s.F1 > 0) {
        Box_Show(C1, s.C1);
      } else if (s.F1 == 0) {
        s.C1 = 0;
        Box_Show(C1, 0);
      }
    }
    if (Entered(C1)) Box_Show(C1, s.C1);
  }

  s.C5 = s.L1 - s.C1;
  s.C6 = s.L1 - s.C3;
  First_Fit(kLeft);
  First_Fit(kRight);
  if (s.C2 > s.C4) s.C2 = s.C4;

  // C2: entered, it sets C4 alike.
  if (!Box_Empty(C2)) {
    if (s.F1 > 0) {
      s.C2 = Box_Value(C2);
      if (Entered(C2)) {
        s.C4 = s.C2;
        Box_Show(C4, s.C4);
      }
    } else if (s.F1 == 0) {
      s.C2 = 0;
      Box_Show(C2, 0);
    }
  } else {
    if (Entered(L1)) {
      if (s.F1 > 0) {
        Box_Show(C2, s.C2);
      } else if (s.F1 == 0) {
        s.C2 = 0;
        Box_Show(C2, 0);
      }
    }
    if (Entered(C2)) Box_Show(C2, s.C2);
  }
  Right_Straight_Part(C3, &NumSet_M::C3, C1);
  Right_Straight_Part(C4, &NumSet_M::C4, C2);
  s.C5 = s.L1 - s.C1 - s.C2;
  s.C6 = s.L1 - s.C3 - s.C4;
  bool length_back = false;
  if (!Silent_Run() && !Run_Tests(least, before, length_back)) {
    Straight_Tests(kLeft, Entered(C1), Entered(C2));
    Straight_Tests(kRight, Entered(C3) || Entered(C1), Entered(C4) || Entered(C2));
  }
  // The runs of the sizes as they now stand: a straight part a test brought down gives its run the
  // room, and the radii below are fitted to that run, not to the one it was refused on.
  s.C5 = s.L1 - s.C1 - s.C2;
  s.C6 = s.L1 - s.C3 - s.C4;

  s.R1 = std::floor(SBend_R(s.C5, s.F1, s.W1));
  if (s.R1 < kLeastRadius) s.R1 = kLeastRadius;
  s.R3 = std::floor(SBend_R(s.C6, s.F2, s.W1));
  if (s.R3 < kLeastRadius) s.R3 = kLeastRadius;
  Radius_Box(kLeft, length_back);
  Radius_Box(kRight, length_back);
  const double most_left = Arc_R(s.F1, s.C5), most_right = Arc_R(s.F2, s.C6);
  if (!Silent_Run()) {
    Radius_Tests(kLeft, most_left, Most_First_Radius(s.F1, s.C1, s.C2, s.L1));
    Radius_Tests(kRight, most_right, Most_First_Radius(s.F2, s.C3, s.C4, s.L1));
  }
  double angle_left = 0, angle_right = 0, again = 0;
  Bend_Straight(s.C5, s.F1, s.R1, s.R2, angle_left, again);
  Bend_Straight(s.C6, s.F2, s.R3, s.R4, angle_right, again);
  // The bends' angles are kept as the item's arc angles, the left pair's and the right pair's alike.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1,
                           .R1 = s.R1, .R2 = s.R2, .R3 = s.R3, .R4 = s.R4, .C1 = s.C1, .C2 = s.C2, .C3 = s.C3,
                           .C4 = s.C4, .C5 = s.C5, .C6 = s.C6, .SitaR1 = angle_left, .SitaR2 = angle_left,
                           .SitaR3 = angle_right, .SitaR4 = angle_right});
}

}  // namespace mrx6
