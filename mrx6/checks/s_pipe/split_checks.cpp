// The input checks of the S-pipes made in two and in three pieces (S管_2分割, S管_3分割). Both read their
// boxes in a fixed order, refuse sizes that cannot be formed, derive the bend radius, angle and the
// lengths the development cuts, and end with the shape's figure.
#include "mrx6/checks/s_pipe/s_pipe_check.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace split_s_pipe {

using namespace Sym;

bool Silent() { return Silent_Check != 0; }

// A refused size: the message (OK only; an empty title shows the program's own), the focus back to the
// box and the pass marked as failed.
void Fail(int sym, const std::string& message) {
  Check_MsgBox(message, vb::vbOKOnly, "");
  Refuse(sym);
}

// A refused size that the check sets to a sound value and shows.
void Fail_Set(int sym, double& value, double sound, const std::string& message) {
  Check_MsgBox(message, vb::vbOKOnly, "");
  value = sound;
  Box_Show(sym, value);
  Refuse(sym);
}

// ---- The shortest overall length. The larger end width governs while it is above the larger offset,
// ---- otherwise the larger offset does; the first row whose band holds the governing size applies.

struct Lmin_Row {
  bool by_offset;       // governed by Fmax (Wmax <= Fmax), else by Wmax
  double below;         // the band ends here ...
  bool below_included;  // ... with the end itself in the band
  double factor, add;   // Lmin = factor * governing size + add
};
constexpr double kNoEnd = std::numeric_limits<double>::infinity();

// An offset pipe needs room for both bends: at least 1.3 widths, or the offset and 200 on a wide one
// (the same 200 also covers offsets from 1200 up to 1500, between the bands of 200 and 100).
constexpr Lmin_Row Lmin_Two_Piece[] = {
    {false, 500, false, 0, 650},
    {false, 1500, false, 1.3, 0},
    {false, kNoEnd, false, 0, 1500},
    {true, 500, true, 0, 650},
    {true, 1500, false, 1, 200},
    {true, kNoEnd, false, 1, 100},
};
constexpr Lmin_Row Lmin_Three_Piece[] = {
    {false, 500, false, 0, 500},
    {false, 1500, false, 1.3, 0},
    {false, kNoEnd, false, 0, 1500},
    {true, 500, true, 0, 500},
    {true, 1200, false, 1, 200},
    {true, kNoEnd, false, 1, 0},
};

template <std::size_t N>
double Lmin_Of(const Lmin_Row (&rows)[N], double Wmax, double Fmax) {
  const bool by_offset = !(Wmax > Fmax);
  const double x = by_offset ? Fmax : Wmax;
  for (const Lmin_Row& row : rows) {
    if (row.by_offset != by_offset) continue;
    if (x < row.below || (row.below_included && x == row.below)) return row.factor * x + row.add;
  }
  return 0;  // not reached: the last band of each kind has no end
}

// ---- The boxes both pipes read alike.

// A width or height that must be above 50: 50 or less is refused and left in the box as typed, the
// working value keeping the last accepted one (a silent pass keeps it too).
void Above_Fifty(int sym, double& value) {
  const double v = Box_Value(sym);
  if (v <= 50 && !Silent()) {
    Fail(sym, "50以上の入力して下さい");
  } else if (v > 50) {
    value = v;
  }
}

// An end width or height of the two-piece pipe (W1, H1): below 50 is refused with the kept value shown
// again; an empty box shows the working value when H1 was just entered.
void End_Size_2(int sym, double& value) {
  if (!Filled(sym)) {
    if (Entered(H1)) Box_Show(sym, value);
    return;
  }
  const double v = Box_Value(sym);
  if (v < 50 && !Silent()) {
    Check_MsgBox("50以上入力して下さい。", vb::vbOKOnly, "入力ｴﾗｰ");
    Box_Show(sym, value);
    Refuse(sym);
  } else {
    value = v;
  }
}

// An empty second-end box takes the first end's size when that box holds one.
void Follow_First_End(int sym, double& value, int first_sym, double first) {
  if (Box_Value(first_sym) > 0) {
    value = first;
    Box_Show(sym, value);
  }
}

// The second end W2 × H2: a narrower width leaves the far side of the pipe at least `inset` inside the
// first side's offset, a wider one is refused and set to the widest that does; an empty box follows the
// first end. Then the larger and the smaller width and height of the two ends.
void Second_End(NumSet_M& s, double inset, double& Wmax, double& Wmin, double& Hmax, double& Hmin) {
  if (Filled(W2)) {
    Above_Fifty(W2, s.W2);
    const double most = s.F1 + s.W1 - inset;
    if (Box_Value(W2) > most && !Silent()) Fail_Set(W2, s.W2, most, Num_Text(most) + "以下のｻｲｽﾞを入力して下さい");
  } else {
    Follow_First_End(W2, s.W2, W1, s.W1);
  }
  if (Filled(H2)) {
    Above_Fifty(H2, s.H2);
  } else {
    Follow_First_End(H2, s.H2, H1, s.H1);
  }
  Max_Set(s.W1, s.W2, Wmax);
  Min_Set(s.W1, s.W2, Wmin);
  Max_Set(s.H1, s.H2, Hmax);
  Min_Set(s.H1, s.H2, Hmin);
}

// The sideways offset F1: an empty box uses `fallback` (shown when H2 was just entered); 0 or less is
// refused and replaced by it. The second end is held `inset` inside the first side's offset (W2 at most
// F1 + W1 − inset, tested on every pass), so an F1 typed below W2 + inset − W1 is refused with that least
// and kept as it was: taken, it left W2 refused on the next pass whatever it was (W1 100, inset 100: F1 20
// leaves W2 at most 20, and at least 50).
void Offset_F1(double& f1, double fallback, const NumSet_M& s, double inset) {
  if (!Filled(F1)) {
    f1 = fallback;
    if (Entered(H2)) Box_Show(F1, f1);
    return;
  }
  const double v = Box_Value(F1);
  const double least = s.W2 + inset - s.W1;
  if (v <= 0 && !Silent()) {
    Fail_Set(F1, f1, fallback, "0以下の入力はできません");
  } else if (Entered(F1) && Filled(W2) && v < least && !Silent()) {
    Fail_Set(F1, f1, f1, Num_Text(least) + "以上のｻｲｽﾞを入力して下さい");
  } else if (v > 0) {
    f1 = v;
  }
}

// The notice of a length below its least, the length put in its place (a notice that does not fail the
// pass).
void Tell_Short_Length(double& l1, double proposal) {
  Check_MsgBox(Num_Text(proposal) + "以上の入力して下さい", vb::vbOKOnly, "");
  l1 = proposal;
  Box_Show(L1, l1);
  Next_Size_Index = Box_Index(L1);
}

// The overall length L1: an empty box takes Lmin (shown when F1 was just entered); a length below
// `least` is replaced by Lmin with a notice. Lmin by the widths stops at 1500, below the least of a wide
// end's offset (W1 1751 beside W2 600: F2 1451, least 1501), and the length proposed there was refused in
// turn: the proposal is never below the least. Returns whether the length was short; with `tell` false
// the notice is the caller's, given once the sizes the length is weighed with are read (L1 holds Lmin).
bool Overall_Length(double& l1, double least, double lmin_by_table, bool tell = true) {
  const double lmin = Max_Of(lmin_by_table, least);
  if (!Filled(L1)) {
    l1 = lmin;
    if (Entered(F1)) Box_Show(L1, l1);
    return false;
  }
  const double v = Box_Value(L1);
  if (v < least && !Silent()) {
    if (tell) {
      Tell_Short_Length(l1, lmin);
    } else {
      l1 = lmin;
    }
    return true;
  }
  if (v >= least) l1 = v;
  return false;
}

// A joint width (W3, W4) between the end widths. Entered out of range it is refused and set to `reset`;
// within range it follows `refill` whenever one of the `keys` was just entered, and is taken otherwise.
// A width left above Wmax by an end narrowed after it follows `refill` too when that end (a key) is
// entered: kept, it would join the pieces wider than either end, which no plate of them is cut for. Any
// other box's pass leaves it as it was.
void Joint_Width(int sym, double& w, double Wmax, double Wmin, double reset, double refill,
                 std::initializer_list<int> keys, int fill_when) {
  if (!Filled(sym)) {
    if (Box_Value(fill_when) > 0) {
      w = refill;
      Box_Show(sym, w);
    }
    return;
  }
  const double v = Box_Value(sym);
  if (Entered(sym) && (v > Wmax || v < Wmin) && !Silent()) {
    Fail_Set(sym, w, reset,
             Num_Text(Wmax) + "～" + Num_Text(Wmin) + "間のｻｲｽﾞを入力して下さい");
  }
  const double again = Box_Value(sym);
  if (again <= Wmax || (Entered_Any(keys) && !Silent())) {
    if (Entered_Any(keys)) {
      w = refill;
      Box_Show(sym, w);
    } else {
      w = again;
    }
  }
}

// A joint height (H3, H4) between the end heights. Out of range it is set to `reset` (told and failed
// only when the box itself was just entered, else quietly set to `quiet_reset`); within range it follows
// `refill` when one of the `keys` was just entered and is taken otherwise.
void Joint_Height(int sym, double& h, double Hmax, double Hmin, double reset, double quiet_reset,
                  double refill, std::initializer_list<int> keys, int fill_when, bool fill_always) {
  if (!Filled(sym)) {
    if (fill_always) h = refill;
    if (Box_Value(fill_when) > 0) {
      h = refill;
      Box_Show(sym, h);
    }
    return;
  }
  const double v = Box_Value(sym);
  if ((v > Hmax || v < Hmin) && !Silent()) {
    if (Entered(sym)) {
      Fail_Set(sym, h, reset, Num_Text(Hmax) + "以下のｻｲｽﾞを入力して下さい");
    } else {
      h = quiet_reset;
      Box_Show(sym, h);
    }
  } else if (v <= Hmax) {
    if (Entered_Any(keys)) {
      h = refill;
      Box_Show(sym, h);
    } else {
      h = v;
    }
  }
}

// Whether an end's height steps (a top or bottom offset at end 1, or two different heights): a bend
// with a sharp inner corner cannot be formed there.
bool Height_Steps(double a, double b) { return Tenchi_Bottom[0] != 0 || a != b || Tenchi_Top[0] != 0; }

// ---- The two-piece pipe.

// The bend geometry of the two-piece pipe over the bend run `Lb`: the radius, θ to 0.01 and the twelve
// lengths, the radius and lengths taken at the rounded angle the item keeps and the pieces are cut to:
// lengths fitted at the unrounded angle ended a piece's outer side off its inner by (outer - inner leg) ·
// Δθ, which over the tens of metres an S of a few tenths of a degree takes left its flat plates open
// (0.64 mm at W1 133, W2 198, F1 98, L1 29434). Where the joint width equals W2 - F1 the fit has no
// solution: no shape is formed and everything is 0.
struct Two_Piece_Fit {
  double R = 0, theta = 0;
  double L[13] = {};
};
Two_Piece_Fit Two_Piece_At(const NumSet_M& s, double Lb) {
  Two_Piece_Fit fit;
  double L[12] = {};
  SKan_2Bunkatu_Fit(s.W1, s.W2, s.W3, s.F1, Lb, fit.R, fit.theta, L);
  std::copy(std::begin(L), std::end(L), fit.L + 1);
  return fit;
}
void Fit_Two_Piece(NumSet_M& s, Two_Piece_Fit& fit) {
  try {
    fit = Two_Piece_At(s, s.Lb);
  } catch (const MathError&) {
    fit = Two_Piece_Fit{};
  }
  const double* L = fit.L;
  s.Rfit = fit.R;
  s.Sita = fit.theta;
  s.T1 = L[2];
  s.T2 = L[5];
  s.T3 = L[11];
  s.T4 = L[8];
}

double Joint_Allowance(std::size_t k);

// A dropping top or bottom plate of a piece is divided along its sides only up to the longest runs the
// development's division counts hold (its outer side, and its inner side unless the corner is a
// chamfer): a pipe of a few metres' offset over twenty metres was accepted and its plates then not laid.
// Each side is taken along its tangents, each leg less its end's joint unless the straight entered there
// carries it, whose rest is then added: the arc a bend lays is shorter by a fraction of a millimetre on
// such runs, never longer. The pieces are held whenever the item steps in height anywhere.
bool Drop_Plates_Divided(const NumSet_M& s, const double (&L)[13]) {
  if (!Height_Steps(s.H1, s.H2) && s.H3 == s.H1) return true;
  const auto leg = [](double tangent, double straight, double joint) {
    return straight > 0 && straight >= joint ? tangent + straight - joint : tangent - joint;
  };
  const double J1 = End_Joint_Straight(1), J2 = End_Joint_Straight(2), Jm = End_Joint_Straight(3);
  // Piece 1 from end 1 to the joint, piece 2 from the joint to end 2; the inner wall, then the outer.
  const double in1 = leg(L[1], s.S1, J1) + leg(L[4], 0, Jm), out1 = leg(L[3], s.S1, J1) + leg(L[6], 0, Jm);
  const double in2 = leg(L[10], 0, Jm) + leg(L[7], s.S2, J2), out2 = leg(L[12], 0, Jm) + leg(L[9], s.S2, J2);
  const auto inner_held = [](double r) { return r != 1; };
  if (out1 > Drop_Plate_Outer_Max || out2 > Drop_Plate_Outer_Max) return false;
  if (inner_held(s.R1) && in1 > Drop_Plate_Inner_Max) return false;
  if (inner_held(s.R2) && in2 > Drop_Plate_Inner_Max) return false;
  return true;
}

// Whether the two-piece pipe is formed over a bend run `Lb`: a radius fits, the inner walls of both
// bends leave 50 to join them, and each wall keeps a tangent on both sides of its bend beyond the
// straight its joint takes there (the division joint's at the joint, the end's at an end whose straight
// is shorter than that joint's). A tangent the joint takes whole leaves the bend no radius above 0 and
// no plate develops from it; one that leaves less than a millimetre an arc the plate cannot carry.
bool Formed_Two_Piece(const NumSet_M& s, double Lb) {
  Two_Piece_Fit fit;
  try {
    fit = Two_Piece_At(s, Lb);
  } catch (const MathError&) {
    return false;
  }
  if (fit.R <= 0) return false;
  const double(&L)[13] = fit.L;
  if (L[4] < 50 || L[10] < 50) return false;
  // An end straight at least as long as its joint's carries that joint; a shorter one is not kept.
  const auto at_end = [](double straight, double joint) { return straight > 0 && straight >= joint ? 0 : joint; };
  const double J1 = at_end(s.S1, Joint_Allowance(0)), J2 = at_end(s.S2, Joint_Allowance(1));
  const double Jm = Joint_Allowance(2);
  // Inner and outer wall, end side then joint side, of each bend.
  const double legs[8][2] = {{L[1], J1}, {L[3], J1}, {L[4], Jm}, {L[6], Jm},
                             {L[7], J2}, {L[9], J2}, {L[10], Jm}, {L[12], Jm}};
  for (const auto& [leg, joint] : legs)
    if (leg - joint < 1) return false;
  return Drop_Plates_Divided(s, L);
}

// The bend runs over which both outer walls keep their tangents, from the geometry of the fit: the two
// inner arcs of radius R whose centres lie 2R + W3 apart make cos θ = (2R + d) / (2R + W3), d = W2 - F1,
// and an outer wall of end width w keeps its tangent on the end side while (3W3 - d - 2w) R + W3² - wd
// stays above 0, on the joint side while (2w - W3 - d) R + W3 (w - d) does. Each is a bound on R, and the
// run grows with R: Lb² = 4R (W3 - d) + W3² - d². Empty when no radius keeps all four.
struct Run_Range {
  bool any = false;
  double lo = 0, hi = kNoEnd;
};
Run_Range Outer_Walls_Run(const NumSet_M& s) {
  const double W3 = s.W3, d = s.W2 - s.F1;
  if (!(W3 > d)) return {};
  double lo = std::max(0.0, -d / 2), hi = kNoEnd;
  const auto keep = [&](double c, double e) {  // c R + e > 0
    if (c > 0) {
      lo = std::max(lo, -e / c);
    } else if (c < 0) {
      hi = std::min(hi, -e / c);
    } else if (e <= 0) {
      hi = -1;
    }
  };
  for (const double w : {s.W1, s.W2}) {
    keep(3 * W3 - d - 2 * w, W3 * W3 - w * d);
    keep(2 * w - W3 - d, W3 * (w - d));
  }
  if (!(hi > lo)) return {};
  const auto run = [&](double R) { return std::sqrt(std::max(0.0, 4 * R * (W3 - d) + W3 * W3 - d * d)); };
  return {true, run(lo), hi == kNoEnd ? kNoEnd : run(hi)};
}

// The whole overall length nearest to L1 that forms the pipe with its end straights and is not below
// `least`: the longest below a run too long for the outer walls, the shortest above one too short.
std::optional<double> Formed_Length(const NumSet_M& s, double least) {
  const Run_Range outer = Outer_Walls_Run(s);
  if (!outer.any) return std::nullopt;
  const double straights = s.S1 + s.S2;
  const double lo = std::max(outer.lo, least - straights);
  const double hi = outer.hi == kNoEnd ? std::max(2 * lo, lo + 100000) : outer.hi;
  if (!(hi > lo)) return std::nullopt;
  const auto formed = [&](double run) { return Formed_Two_Piece(s, run); };
  // A run that forms the pipe, if any: the inner walls' room grows with the run, the outer walls' shrinks
  // towards the end of their range, so the runs that form it lie together inside it.
  double inside = -1;
  for (int k = 1; k < 256 && inside < 0; ++k) {
    const double run = lo + (hi - lo) * k / 256;
    if (formed(run)) inside = run;
  }
  if (inside < 0) return std::nullopt;
  // Its shortest and longest, by halving towards each end of the range.
  const auto edge = [&](double out) {
    double in = inside;
    for (int i = 0; i < 200 && std::fabs(in - out) > 1e-6; ++i) {
      const double mid = (in + out) / 2;
      (formed(mid) ? in : out) = mid;
    }
    return in;
  };
  const double shortest = formed(lo) ? lo : edge(lo);
  const double longest = outer.hi == kNoEnd && formed(hi) ? kNoEnd : edge(hi);
  const double L1 = s.L1;
  double wanted = L1;
  // The angle is kept to 0.01°, so the walls' tangents step with it and the runs that form the pipe may
  // end in a few short stretches: the whole lengths between L1 and the edge found are tried in turn, the
  // nearest to L1 that forms it taken.
  const auto nearest = [&](double from, double to, double step) {
    for (double w = from; (to - w) * step > 0; w += step)
      if (w >= least && formed(w - straights)) return w;
    return to;
  };
  if (L1 - straights < shortest) {
    wanted = std::ceil(shortest + straights);
    wanted = nearest(std::ceil(L1), wanted, 1);
  } else if (L1 - straights > longest) {
    wanted = std::floor(longest + straights);
    wanted = nearest(std::floor(L1), wanted, -1);
  }
  if (wanted < least || !formed(wanted - straights)) return std::nullopt;
  return wanted;
}

// An end straight (S1 or S2), read only when typed into its own box in a pass that is not silent.
void End_Straight_2(int sym, double& straight, double other, int radius_sym, double L1, double Fmax,
                    double H1, double H2, const char* corner_message) {
  if (Filled(sym) && Entered(sym) && !Silent()) {
    const double v = Box_Value(sym);
    if (Box_Value(radius_sym) == 0 && H1 != H2 && v > 0) {
      Check_MsgBox(corner_message, vb::vbOKOnly + vb::vbExclamation, "入力ｴﾗｰ");
      Box(sym).Text = "0";
      straight = 0;
      Refuse(sym);
    } else if (L1 - v - other <= Fmax) {
      Check_MsgBox(Num_Text(L1 - Fmax - other) + "以下か0を入力して下さい！", vb::vbOKOnly, "");
      straight = 0;
      Box(sym).Text = "0";
    } else {
      straight = v;
    }
  }
  if (Entered(sym) && straight == 0) Box(sym).Text = "0";
}

// A bend radius of the two-piece pipe: no larger than the fitted radius (its whole part is compared),
// and no sharp inner corner where the height steps.
void Radius_2(int sym, double& r, double rmax, double fitted, bool steps) {
  if (!Filled(sym)) {
    r = fitted;
    if (Entered(L1)) Box_Show(sym, r);
    return;
  }
  const double v = Box_Value(sym);
  if (vb::Int(v) > rmax && !Silent()) {
    Fail_Set(sym, r, rmax, Num_Text(rmax) + "以下の入力をして下さい");
  } else if (steps && v == 0 && !Silent()) {
    Fail_Set(sym, r, rmax, "落ち付の時は内角できません");
  } else {
    r = v;
  }
}

// ---- The three-piece pipe.

double RD(double x) { return Round_Down(x, -2); }

// A bend radius of the three-piece pipe: 0 (a sharp corner), 1 or exactly its limit, never above the
// limit by more than 0.01, and no sharp corner where the bend steps in height. `kept_after_limit` is
// what the radius keeps when it was above the limit (the box shows the limit itself).
void Radius_3(int sym, double& r, double rmax, bool steps, double kept_after_limit) {
  if (!Filled(sym)) {
    r = rmax;
    if (Entered(L1)) Box_Show(sym, r);
    return;
  }
  const double v = Box_Value(sym);
  if (v > rmax + 0.01 && !Silent()) {
    Fail_Set(sym, r, rmax, Num_Text(vb::Int(rmax)) + "以下の入力をして下さい");
    r = kept_after_limit;
  } else if (steps && v == 0 && !Silent()) {
    Fail_Set(sym, r, rmax, "落ち付の時は内角できません");
  } else if (v != rmax && v != 0 && v != 1 && !Silent()) {
    Fail_Set(sym, r, rmax, "0か1しか入力できません");
  } else {
    r = v;
  }
}

// A tangent length (C1 or C4) typed into its box: the angle of the diagonal, the copy the figure draws
// with and the middle piece follow from it. Returns whether the angle was set.
bool Tangent_Length(int sym, double& c, double& c_copy, double& alpha, NumSet_M& s,
                    std::initializer_list<int> write_keys, bool fill_when) {
  if (!Filled(sym)) {
    if (fill_when) Box_Show(sym, c);
    return false;
  }
  if (Entered_Any({C1, C4})) {
    c = Box_Value(sym);
    const double m = s.L1 - s.C1 - s.C4;
    alpha = Atn_Deg(m, s.Fc);
    c_copy = c;
    s.Lm = std::sqrt(s.Fc * s.Fc + m * m) - s.C1c - s.C4c;
    Box_Show(L2, s.Lm);
    return true;
  }
  if (Entered_Any(write_keys)) Box_Show(sym, c);
  return false;
}

// The bend lengths of one bend: A and B of the inner line (radius r) and of the outer line (radius
// r + w), e the step of the joint width against the end width.
void Bend_Lengths(double r, double w, double joint, double e, double angle, double& a_in, double& b_in,
                  double& a_out, double& b_out) {
  a_in = RD(Div_Tan(Div_Cos(r, angle) - r - e, angle));
  b_in = RD(Mul_Tan(r, angle) - Div_Cos(a_in, angle));
  a_out = RD(Div_Tan(Div_Cos(r + w, angle) - r - e - joint, angle));
  b_out = RD(Mul_Tan(r + w, angle) - Div_Cos(a_out, angle));
}

// The straight a joint takes from the end of the piece it closes: joint k of Setu_Names (0 end 1, 1 end 2,
// 2 and 3 the division joints). The development takes the straight the classification gives the joint
// off the piece's legs (a ﾐﾐ付共板's 18, a ﾒｯﾂ's 30, ...), so that straight is held, as is the flange the
// steel size of its row names for the flanged joints.
double Joint_Allowance(std::size_t k) {
  static constexpr int16_t steel_row[4] = {1, 4, 7, 10};
  if (k >= Setu_Names.size()) return 0;
  const double flange = Hari_Bun_Joint_Allowance(Setu_Names[k], std::string(Input_F->CB_Kuti[steel_row[k]].Text));
  return Max_Of(flange, End_Joint_Straight(static_cast<int>(k) + 1));
}

// What the tangent lengths C1 and C4 give the three-piece pipe, as the check derives it from them: the
// bend angle of the diagonal they leave, the radii, the bend lengths along both lines of each bend and the
// middle piece.
struct Three_Piece_Bends {
  bool formed = false;
  double angle = 0, R1t = 0, R2t = 0, Lm = 0;
  double A1 = 0, B1 = 0, A2 = 0, B2 = 0, A3 = 0, B3 = 0, A4 = 0, B4 = 0;
};
Three_Piece_Bends Bends_Of(const NumSet_M& s, double c1, double c4) {
  Three_Piece_Bends b;
  try {
    const double m = s.L1 - c1 - c4;
    b.angle = Round_Down(90 - Atn_Deg(m, s.Fc), -3);
    b.Lm = std::sqrt(s.Fc * s.Fc + m * m) - c1 - c4;
    b.R1t = RD(Div_Tan(c1, b.angle / 2) - s.W1 / 2);
    b.R2t = RD(Div_Tan(c4, b.angle / 2) - s.W2 / 2);
    Bend_Lengths(b.R1t, s.W1, s.W3, (s.W1 - s.W3) / 2, b.angle, b.A1, b.B1, b.A2, b.B2);
    Bend_Lengths(b.R2t, s.W2, s.W4, (s.W2 - s.W4) / 2, b.angle, b.A3, b.B3, b.A4, b.B4);
    b.formed = std::isfinite(b.Lm) && b.angle > 0 && b.angle < 90;
  } catch (const MathError&) {
    b.formed = false;
  }
  return b;
}

// Whether each leg of a bend (inner and outer, at its end and at its division joint) and its centre
// tangent hold the joint allowance `J` of the piece's ends and keep a tangent of at least a millimetre
// beyond it: a leg shorter than the joint it carries leaves the piece's side plate a length below 0, cut
// past a right angle at its ends, and one the joint takes all but a hair of shrinks the bend's radius to
// an arc the plate cannot carry (the two-piece pipe's walls are held alike).
bool Legs_Hold(double c, double a_in, double b_in, double a_out, double b_out, double J) {
  return Min_Of(Min_Of(Min_Of(a_in, b_in), Min_Of(a_out, b_out)), c) - J >= 1;
}

// The radius choice of the three-piece pipe: the largest radii a quarter of the diagonal allows, the
// shop's usual radius for the end width within them, and the bend angle, middle piece and tangent
// lengths of the curve they make.
void Radius_Choice(NumSet_M& s) {
  const double D = std::sqrt(s.L1 * s.L1 + s.Fc * s.Fc);
  const double t = Div_Cos(D / 4, Atn_Deg(s.L1, s.Fc));
  s.Rmax1 = vb::Int(t - s.W1 / 2 - 10);
  s.Rmax2 = vb::Int(t - s.W2 / 2 - 10);
  if (s.F1 >= 200) {
    s.R1 = s.W1 >= 600 ? s.W1 / 1.5 : 300;
  } else {
    s.R1 = s.W1 >= 600 ? s.W1 : 800;
  }
  if (s.R1 > s.Rmax1) s.R1 = s.Rmax1;
  s.R2 = s.W2 >= 600 ? s.W2 / 1.5 : 300;
  if (s.R2 > s.Rmax2) s.R2 = s.Rmax2;
  // Radii too large for a common tangent leave the angle and the middle piece of the last pass.
  double g = 0, theta = 0, T = 0;
  bool formed = false;
  try {
    formed = SKan_3Bunkatu_Calc(s.W1 / 2 + s.R1, s.W2 / 2 + s.R2, (s.R1 + s.W1) - (s.F2 - s.R2), s.L1, g, theta,
                                T);
  } catch (const MathError&) {
    formed = false;
  }
  if (formed) {
    s.Lm = Round_Off(T, -2);
    s.Sita = Round_Down(theta, -3);
  }
  s.C1 = RD(Mul_Tan(s.W1 / 2 + s.R1, s.Sita / 2));
  s.C4 = RD(Mul_Tan(s.W2 / 2 + s.R2, s.Sita / 2));
  s.C1c = s.C1;
  s.C4c = s.C4;
  s.Sita2 = s.Sita3 = s.Sita4 = s.Sita;
  s.R1t = s.R1;
  s.R2t = s.R2;
}

}  // namespace split_s_pipe

void NumSet_SKan_2Bun() {
  using namespace split_s_pipe;
  NumSet_M& s = Check_Sizes;
  if (First_Pass == "True") {
    s.W1 = 600, s.H1 = 300, s.W2 = 500, s.H2 = 300, s.F1 = 300, s.L1 = 764;
    s.S1 = 0, s.S2 = 0, s.W3 = 550, s.H3 = 300, s.F2 = 400;
  }

  const double held_w2 = s.W2;
  End_Size_2(W1, s.W1);
  End_Size_2(H1, s.H1);
  double Wmax = 0, Wmin = 0, Hmax = 0, Hmin = 0, Fmax = 0, Fmin = 0;
  Second_End(s, 20, Wmax, Wmin, Hmax, Hmin);

  Offset_F1(s.F1, 300, s, 20);
  s.F2 = s.F1 + s.W1 - s.W2;
  Max_Set(s.F1, s.F2, Fmax);
  Min_Set(s.F1, s.F2, Fmin);
  const double Lmin = Lmin_Of(Lmin_Two_Piece, Wmax, Fmax);
  const bool short_length = Overall_Length(s.L1, Fmax + 50, Lmin, false);

  End_Straight_2(S1, s.S1, s.S2, R1, s.L1, Fmax, s.H1, s.H2,
                 "R1=0で落ち付の時は、直取れません\rS1かR1を修正して下さい ");
  End_Straight_2(S2, s.S2, s.S1, R2, s.L1, Fmax, s.H1, s.H2,
                 "R2=0で落ち付の時は、直取れません\rS2かR2を修正して下さい ");
  s.Lb = s.L1 - s.S1 - s.S2;

  const double mean_w = vb::Int((s.W1 + s.W2) / 2);
  Joint_Width(W3, s.W3, Wmax, Wmin, (s.W1 + s.W2) / 2, mean_w, {W1, H1, W2, H2, L1, F1, S1, S2}, W2);
  const double mean_h = vb::Int((s.H1 + s.H2) / 2);
  Joint_Height(H3, s.H3, Hmax, Hmin, (s.H1 + s.H2) / 2, mean_h, mean_h, {H1, H2}, H2, false);

  // A length short of its least goes to the proposal of the widths and offsets where the pipe forms over
  // it, else to the shortest length from the least up that forms it, which the notice names: the
  // proposal past the longest the bends form over was told as the least and refused in turn as too long
  // (W1 981, W2 1743, F1 841: 1500 told, 1240 the longest), so that the two bounds held no size.
  if (short_length) {
    double proposal = s.L1;
    if (!Formed_Two_Piece(s, s.L1 - s.S1 - s.S2)) {
      NumSet_M from_least = s;
      from_least.L1 = Fmax + 50;
      if (const std::optional<double> formed = Formed_Length(from_least, Fmax + 50)) proposal = *formed;
    }
    Tell_Short_Length(s.L1, proposal);
    s.Lb = s.L1 - s.S1 - s.S2;
  }

  // A joint width typed that forms no pipe over the length standing moves the length where the mean of
  // the ends forms the pipe over the length moved too; else the joint is refused and the mean put back: a
  // length moved to suit it stood only until L1 was typed back, which brings the joint back to the mean,
  // and over the mean the length was then refused (W1 1469, W2 396, F1 184, S2 60: W3 1404 moved L1 to
  // 1552, which the mean 932 forms no pipe over, 1468 the longest).
  const auto stands_beside_mean = [&] {
    const std::optional<double> moved = Formed_Length(s, Fmax + 50);
    if (!moved) return true;  // no length forms it: the joint goes back to the mean below
    NumSet_M at_mean = s;
    at_mean.W3 = mean_w;
    at_mean.L1 = *moved;
    return Formed_Two_Piece(at_mean, *moved - s.S1 - s.S2);
  };
  if (Entered(W3) && !Silent() && s.W3 != mean_w && !Formed_Two_Piece(s, s.Lb) && !stands_beside_mean()) {
    Check_MsgBox("形状成立しません！W3を修正して下さい。", vb::vbOKOnly, "");
    s.W3 = mean_w;
    Box_Show(W3, s.W3);
    Refuse(W3);
  }

  Two_Piece_Fit fit;
  Fit_Two_Piece(s, fit);
  // The inner tangents of both pieces must leave room to join them.
  if ((fit.L[4] < 50 || fit.L[10] < 50) && !Silent()) {
    Check_MsgBox("形状成立しません！L1を長くして下さい。", vb::vbOKOnly, "");
    // The straights stay where the length put back forms the pipe beside them: dropped, the length that
    // stood with them was refused when typed back, its run now the whole length. Where Lmin forms no pipe
    // beside them, the length goes to the shortest above it that does, the straights kept: Lmin past the
    // longest the bends form over dropped them, and the length put back in its place was refused in turn
    // (W1 981, W2 1743, F1 841 with S1 22 and S2 132: L1 1223 went to 1500, then to 1240 without them, and
    // the L1 1372 that had stood with them was refused when typed back).
    NumSet_M kept = s;
    kept.L1 = Lmin;
    const double run = Lmin - s.S1 - s.S2;
    const bool keep = (s.S1 > 0 || s.S2 > 0) && run > Fmax && Formed_Two_Piece(kept, run);
    NumSet_M bare = kept;
    bare.S1 = 0, bare.S2 = 0;
    const std::optional<double> longer =
        keep || Formed_Two_Piece(bare, Lmin) ? std::nullopt : Formed_Length(s, Fmax + 50);
    s.L1 = longer ? *longer : Lmin;
    if (!keep && !longer) s.S1 = 0, s.S2 = 0;
    Box_Show(L1, s.L1);
    Box_Show(S1, s.S1);
    Box_Show(S2, s.S2);
    s.Lb = s.L1 - s.S1 - s.S2;
    Fit_Two_Piece(s, fit);
    Refuse(L1);
  }
  // Sizes that leave an outer wall of a bend no tangent (or, after the length above, the inner walls
  // still no room) form no pipe either: the overall length is brought to the nearest that forms it and
  // the bound told. Where no length does, the joint width goes back to the mean of the ends; where even
  // that leaves none, the width step of the ends is more than the smaller offset allows twice over (with
  // the mean joint, every length from the inner walls' least up forms the pipe once the step is no
  // more), and W2 is brought to the widest step that does.
  if (!Silent() && !Formed_Two_Piece(s, s.Lb)) {
    // The length told must form the pipe once typed back, and L1 typed back brings the joint width to the
    // whole millimetre of the ends' mean: a length found beside another width was refused on the next
    // Enter (W1 186, W2 385, F1 300: 20065 told beside W3 285.5, which at 285 forms only up to 1244).
    const auto whole_mean = [&] { return vb::Int((s.W1 + s.W2) / 2); };
    const auto forms_at_mean = [&](double length) {
      if (s.W3 == whole_mean()) return true;
      NumSet_M at_mean = s;
      at_mean.W3 = whole_mean();
      at_mean.L1 = length;
      return Formed_Two_Piece(at_mean, length - s.S1 - s.S2);
    };
    const auto settle_length = [&] {
      const std::optional<double> formed = Formed_Length(s, Fmax + 50);
      if (!formed || !forms_at_mean(*formed)) return false;
      const bool shorter = *formed < s.L1;
      Check_MsgBox("形状成立しません！L1を" + Num_Text(*formed) + (shorter ? "以下" : "以上") + "にして下さい。",
                   vb::vbOKOnly, "");
      s.L1 = *formed;
      Box_Show(L1, s.L1);
      s.Lb = s.L1 - s.S1 - s.S2;
      Refuse(L1);
      return true;
    };
    const double mean = (s.W1 + s.W2) / 2;
    if (!settle_length()) {
      if (s.W3 != mean) {
        Check_MsgBox("形状成立しません！W3を修正して下さい。", vb::vbOKOnly, "");
        s.W3 = mean;
        Box_Show(W3, s.W3);
        Refuse(W3);
      }
      if (!Formed_Two_Piece(s, s.Lb) && !settle_length()) {
        // The step of the ends is beyond the offsets: W2 within twice the smaller offset of W1 (a wider
        // end 2 narrows the far side's offset F2 = F1 + W1 - W2 as it grows: W2 - W1 up to 2 F1 / 3).
        const double step_most = s.W2 < s.W1 ? s.W1 - 2 * s.F1 : std::min(s.W1 + 2 * s.F1 / 3, s.F1 + s.W1 - 20);
        double w2 = s.W2 < s.W1 ? std::ceil(step_most) : std::floor(step_most);
        // At the step itself the pipe is formed only just, and the angle kept to 0.01° can tip it over:
        // the step is taken in by whole millimetres until the joint their mean forms it at some length.
        const auto forms_with = [&](double w) {
          NumSet_M t = s;
          t.W2 = w;
          t.W3 = vb::Int((t.W1 + w) / 2);
          t.F2 = t.F1 + t.W1 - w;
          double fmax = 0;
          Max_Set(t.F1, t.F2, fmax);
          if (t.L1 < fmax + 50) t.L1 = Lmin_Of(Lmin_Two_Piece, std::max(t.W1, w), fmax);
          t.Lb = t.L1 - t.S1 - t.S2;
          return Formed_Two_Piece(t, t.Lb) || Formed_Length(t, fmax + 50).has_value();
        };
        for (int k = 0; k < 50 && !forms_with(w2); ++k) w2 += s.W2 < s.W1 ? 1 : -1;
        Check_MsgBox("形状成立しません！W2を" + Num_Text(w2) + (s.W2 < s.W1 ? "以上" : "以下") + "にして下さい。",
                     vb::vbOKOnly, "");
        // A narrower end 2 is also held 20 inside the first side's offset (at most F1 + W1 − 20): an
        // offset under a third of that inset (F1 1 beside W1 1726: W2 from 1724 up, and at most 1707)
        // leaves no W2 that forms the pipe, and the W2 put back was refused on the next Enter. W2 keeps
        // what it held, and the focus goes to the offset that closed its range.
        // So does a step no W2 of 50 or more forms the pipe at (an offset of tens of metres).
        const bool no_w2 = (s.W2 < s.W1 && w2 > s.F1 + s.W1 - 20) || w2 < 50 || !forms_with(w2);
        s.W2 = no_w2 ? held_w2 : w2;
        Box_Show(W2, s.W2);
        Refuse(no_w2 ? F1 : W2);
        Max_Set(s.W1, s.W2, Wmax);
        Min_Set(s.W1, s.W2, Wmin);
        s.F2 = s.F1 + s.W1 - s.W2;
        Max_Set(s.F1, s.F2, Fmax);
        Min_Set(s.F1, s.F2, Fmin);
        // As W2 typed back brings it: the length settled below is then one that W2's Enter keeps formed.
        s.W3 = whole_mean();
        Box_Show(W3, s.W3);
        if (s.L1 < Fmax + 50) {
          s.L1 = Lmin_Of(Lmin_Two_Piece, Wmax, Fmax);
          Box_Show(L1, s.L1);
        }
        s.Lb = s.L1 - s.S1 - s.S2;
        if (!Formed_Two_Piece(s, s.Lb)) settle_length();
      }
    }
    Fit_Two_Piece(s, fit);
  }
  s.Sita2 = s.Sita3 = s.Sita4 = s.Sita;
  s.Rfit2 = s.Rfit;
  s.Rmax1 = s.Rmax2 = s.Rfit;

  if (!Entered_Any({R1, R2}) && Entered_Any({W1, W2, W3, F1, L1, S1, S2})) {
    s.R1 = s.R2 = s.Rfit;
    if (Filled(R1) || Filled(R2)) {
      Box_Show(R1, s.R1);
      Box_Show(R2, s.R2);
    }
  }
  const bool steps = Height_Steps(s.H1, s.H2);
  Radius_2(R1, s.R1, s.Rmax1, s.Rfit, steps);
  Radius_2(R2, s.R2, s.Rmax2, s.Rfit2, steps);

  // By the slots the item keeps them in: the second leg's length in L2, the fitted radii in L3 and L4, the
  // largest radii in R1_Max and R2_Max, the four angles in SitaR1 to SitaR4 and the four straights in C1 to C4.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .L1 = s.L1, .L2 = s.Lb, .L3 = s.Rfit, .L4 = s.Rfit2, .R1 = s.R1, .R2 = s.R2,
                           .S1 = s.S1, .S2 = s.S2, .C1 = s.T1, .C2 = s.T2, .C3 = s.T3, .C4 = s.T4,
                           .SitaR1 = s.Sita, .SitaR2 = s.Sita2, .SitaR3 = s.Sita3, .SitaR4 = s.Sita4,
                           .R1_Max = s.Rmax1, .R2_Max = s.Rmax2});
}

void NumSet_SKan_3Bun() {
  using namespace split_s_pipe;
  NumSet_M& s = Check_Sizes;
  if (First_Pass == "True") {
    s.W1 = 600, s.H1 = 500, s.F1 = 400, s.W2 = 500, s.H2 = 500, s.L1 = 1000;
    s.W3 = 600, s.W4 = 500, s.F2 = 500, s.Lm = 250;
  }

  if (Filled(W1)) Above_Fifty(W1, s.W1);
  if (Filled(H1)) Above_Fifty(H1, s.H1);
  double Wmax = 0, Wmin = 0, Hmax = 0, Hmin = 0, Fmax = 0, Fmin = 0;
  Second_End(s, 100, Wmax, Wmin, Hmax, Hmin);

  Offset_F1(s.F1, 100, s, 100);
  s.F2 = s.F1 + s.W1 - s.W2;
  s.Fc = s.W1 / 2 + s.F1 - s.W2 / 2;
  Max_Set(s.F1, s.F2, Fmax);
  Min_Set(s.F1, s.F2, Fmin);
  const double Lmin = Lmin_Of(Lmin_Three_Piece, Wmax, Fmax);
  Overall_Length(s.L1, Fmax, Lmin);

  if (Entered_Any({W1, H1, W2, H2, F1, L1})) Radius_Choice(s);

  double alpha = 0;
  bool alpha_set = false;
  alpha_set |= Tangent_Length(C1, s.C1, s.C1c, alpha, s, {W1, H1, W2, H2, L1, F1}, Entered(L1) && Box_Value(L1) > 0);
  alpha_set |= Tangent_Length(C4, s.C4, s.C4c, alpha, s, {W1, H1, W2, H2, L1, F1}, Entered(C1) && Box_Value(C1) > 0);

  Joint_Width(W3, s.W3, Wmax, Wmin, s.W1, s.W1, {W1, H1, W2, H2, L1, F1, C1, C4}, W2);
  // The joint heights step a third of the way from one end height to the other, in tens.
  const double third = Round_Off(std::abs(s.H1 - s.H2) / 3, 1);
  const double h3 = s.H1 >= s.H2 ? s.H1 - third : s.H1 + third;
  const double h4 = s.H1 >= s.H2 ? s.H2 + third : s.H2 - third;
  Joint_Height(H3, s.H3, Hmax, Hmin, h3, h3, h3, {H1, H2}, H2, true);
  Joint_Width(W4, s.W4, Wmax, Wmin, s.W2, s.W2, {W1, H1, W2, H2, L1, F1, C1, C4, W3, H3}, W2);
  Joint_Height(H4, s.H4, Hmax, Hmin, h4, h4, h4, {H1, H2, H3}, H3, true);

  // The bend angle from the diagonal the tangent lengths leave. A tangent length typed while both
  // tangent boxes are empty gives no diagonal: the angle of the last pass stays.
  if (!Entered_Any({C1, C4, L2})) {
    alpha = Atn_Deg(s.L1 - s.C1 - s.C4, s.Fc);
    alpha_set = true;
  }
  if (alpha_set) s.Sita = Round_Down(90 - alpha, -3);
  s.Sita2 = s.Sita3 = s.Sita4 = s.Sita;

  // The radii the tangent lengths give, the bend lengths along both lines and the radius limits.
  const auto bends = [&] {
    try {
      const double R1t = RD(Div_Tan(s.C1, s.Sita / 2) - s.W1 / 2);
      const double R2t = RD(Div_Tan(s.C4, s.Sita2 / 2) - s.W2 / 2);
      double A1, B1, A2, B2, A3, B3, A4, B4;
      Bend_Lengths(R1t, s.W1, s.W3, (s.W1 - s.W3) / 2, s.Sita, A1, B1, A2, B2);
      Bend_Lengths(R2t, s.W2, s.W4, (s.W2 - s.W4) / 2, s.Sita2, A3, B3, A4, B4);
      const double Rmax1 = RD(Div_Tan(Min_Of(A1, B1), s.Sita / 2));
      const double Rmax2 = RD(Div_Tan(Min_Of(A3, B3), s.Sita2 / 2));
      s.R1t = R1t, s.R2t = R2t;
      s.A1 = A1, s.B1 = B1, s.A2 = A2, s.B2 = B2, s.A3 = A3, s.B3 = B3, s.A4 = A4, s.B4 = B4;
      s.Rmax1 = Rmax1, s.Rmax2 = Rmax2;
    } catch (const MathError&) {
      // Lengths the arithmetic cannot give leave those of the last pass.
    }
  };
  bends();
  // The tangent lengths must leave each bend piece legs that hold the joints at its ends, and the middle
  // piece a length that holds its two division joints. A tangent length that leaves less is brought to
  // the nearest that holds them, told with its bound, and the angle, radii and middle piece follow from
  // it as when it is typed.
  bool tangent_moved = false, joint_moved = false;
  if (!Silent()) {
    const double J1 = Max_Of(Joint_Allowance(0), Joint_Allowance(2));
    const double J2 = Max_Of(Joint_Allowance(3), Joint_Allowance(1));
    const double Jm = Joint_Allowance(2) + Joint_Allowance(3);
    const double middle_least = Jm > 0 ? Jm : 1;
    const auto holds = [&](const NumSet_M& z, double c1, double c4, bool first) {
      const Three_Piece_Bends b = Bends_Of(z, c1, c4);
      // A radius below 0 is no bend at all, whatever its legs.
      if (!b.formed || (first ? b.R1t : b.R2t) <= 0) return false;
      return first ? Legs_Hold(c1, b.A1, b.B1, b.A2, b.B2, J1) : Legs_Hold(c4, b.A3, b.B3, b.A4, b.B4, J2);
    };
    // The longest tangent length, the other kept, whose middle piece holds its joints:
    // √(Fc² + (L1 - c)²) = c + Jm for the sum c of both.
    const auto longest_in = [&](const NumSet_M& z, double other) {
      const double k = middle_least;
      return std::floor((z.Fc * z.Fc + z.L1 * z.L1 - k * k) / (2 * (z.L1 + k)) - other);
    };
    const auto longest = [&](double other) { return longest_in(s, other); };
    // The least whole tangent length of a bend from its own up that holds the bend's joints, the other
    // kept, within what the middle piece allows: written into `z`, or false where none does. The legs
    // grow with the tangent length: where the longest does not hold none does, and the least that does is
    // halved down to from it (none shorter than the joint's allowance holds).
    const auto least_holding = [&](NumSet_M& z, bool first) {
      double& c = first ? z.C1 : z.C4;
      if (holds(z, z.C1, z.C4, first)) return true;
      const auto holds_at = [&](double to) { return holds(z, first ? to : z.C1, first ? z.C4 : to, first); };
      const double most = longest_in(z, first ? z.C4 : z.C1);
      if (!holds_at(most)) return false;
      double lo = std::max(std::ceil(c), std::ceil(first ? J1 : J2) + 1) - 1, hi = most;  // holds at hi
      while (hi - lo > 1) {
        const double mid = std::floor((lo + hi) / 2);
        (holds_at(mid) ? hi : lo) = mid;
      }
      c = hi;
      return true;
    };
    const auto move = [&](int sym, double& c, double to, const char* name, bool longer) {
      Check_MsgBox(std::string(name) + (longer ? "が小さすぎます。" : "が大きすぎます。") + name + "を" + Num_Text(to) +
                       (longer ? "以上" : "以下") + "で入力して下さい。",
                   vb::vbOKOnly, "");
      c = to;
      Box_Show(sym, c);
      Refuse(sym);
      tangent_moved = true;
    };
    bool room = true;  // whether tangent lengths within the overall length hold the joints
    // A middle piece too short for its joints: the tangent length just typed (else C1) gives way.
    if (s.Lm < middle_least) {
      const bool first = !Entered(C4);
      const double most = longest(first ? s.C4 : s.C1);
      if (most > 0) {
        move(first ? C1 : C4, first ? s.C1 : s.C4, most, first ? "C1" : "C4", false);
      } else {
        room = false;
      }
    }
    for (const bool first : {true, false}) {
      if (!room) break;
      double& c = first ? s.C1 : s.C4;
      if (holds(s, s.C1, s.C4, first)) continue;
      // The least whole tangent length that holds the piece's joints, no longer than the middle piece
      // allows.
      const double most = longest(first ? s.C4 : s.C1);
      room = false;
      for (double to = std::ceil(c); to <= most; ++to) {
        if (holds(s, first ? to : s.C1, first ? s.C4 : to, first)) {
          move(first ? C1 : C4, c, to, first ? "C1" : "C4", true);
          room = true;
          break;
        }
      }
    }
    // A bend piece's dropping top and bottom plates are divided along their sides only up to the runs the
    // development's division counts hold (outer 19998, inner 9999): a tangent length that makes them
    // longer is brought to the longest whole one that does not. The sides are taken along the bend
    // lengths of both lines, less the joints' straights at the piece's ends; the pieces are held whenever
    // the item steps in height anywhere.
    const bool steps = Height_Steps(s.H1, s.H2) || s.H3 != s.H1 || s.H4 != s.H1;
    const auto divided = [&](double c1, double c4, bool first) {
      const Three_Piece_Bends b = Bends_Of(s, c1, c4);
      if (!b.formed) return true;
      const double joints = first ? End_Joint_Straight(1) + End_Joint_Straight(3)
                                  : End_Joint_Straight(4) + End_Joint_Straight(2);
      const double in = (first ? b.A1 + b.B1 : b.A3 + b.B3) - joints;
      const double out = (first ? b.A2 + b.B2 : b.A4 + b.B4) - joints;
      return out <= Drop_Plate_Outer_Max && in <= Drop_Plate_Inner_Max;
    };
    for (const bool first : {true, false}) {
      if (!room || !steps) break;
      double& c = first ? s.C1 : s.C4;
      const auto divided_at = [&](double to) { return divided(first ? to : s.C1, first ? s.C4 : to, first); };
      if (divided_at(c)) continue;
      double lo = 1, hi = std::floor(c);  // divided at lo, not at hi
      if (!divided_at(lo)) continue;
      while (hi - lo > 1) {
        const double mid = std::floor((lo + hi) / 2);
        (divided_at(mid) ? lo : hi) = mid;
      }
      if (holds(s, first ? lo : s.C1, first ? s.C4 : lo, first))
        move(first ? C1 : C4, c, lo, first ? "C1" : "C4", false);
    }
    // An overall length too short for both bends' joints and the middle piece's: the least whole length
    // whose radius choice leaves all of them their room, with the tangent lengths that choice gives.
    if (!room) {
      NumSet_M found;
      // At `length`, the radius choice's tangent lengths, or with `lengthened` each lengthened where short
      // to the least that holds its bend's joints, as a short one typed is.
      const auto fits = [&](double length, bool lengthened) {
        NumSet_M z = s;
        z.L1 = length;
        Radius_Choice(z);
        if (lengthened) {
          if (!least_holding(z, true) || !least_holding(z, false)) return false;
          z.Lm = Bends_Of(z, z.C1, z.C4).Lm;
        }
        if (!(z.Lm >= middle_least && holds(z, z.C1, z.C4, true) && holds(z, z.C1, z.C4, false))) return false;
        found = z;
        return true;
      };
      const auto longer = [&](bool lengthened) {
        const double from = std::ceil(s.L1) + 1;
        for (double length = from; length <= from + 20000; ++length) {
          if (!fits(length, lengthened)) continue;
          Check_MsgBox("形状成立しません！L1を" + Num_Text(length) + "以上にして下さい。", vb::vbOKOnly, "");
          s.L1 = length;
          Box_Show(L1, s.L1);
          Refuse(L1);
          Radius_Choice(s);
          s.C1 = found.C1;
          s.C4 = found.C4;
          Box_Show(C1, s.C1);
          Box_Show(C4, s.C4);
          tangent_moved = true;
          return true;
        }
        return false;
      };
      const bool length_found = longer(false);
      // Where no length does either, a joint stepped from its end width leaves that bend legs too short
      // for its joints at every length (a wider joint 2 shortens the inner leg beside it as the bend
      // flattens): the joint takes its end width again, told, and the bends are worked out anew.
      if (!tangent_moved) {
        const bool first = !holds(s, s.C1, s.C4, true) && s.W3 != s.W1;
        const bool second = !holds(s, s.C1, s.C4, false) && s.W4 != s.W2;
        if (first || second) {
          Check_MsgBox("形状成立しません！W3・W4を修正して下さい。", vb::vbOKOnly, "");
          if (first) {
            s.W3 = s.W1;
            Box_Show(W3, s.W3);
            Refuse(W3);
          }
          if (second) {
            s.W4 = s.W2;
            Box_Show(W4, s.W4);
            Refuse(W4);
          }
          bends();
          joint_moved = true;
        }
      }
      // The radius choice flattens its bends as the length grows, and its tangent lengths shrink with
      // them: beside a joint with a long straight (an angle flange's 65) they held at no length at all,
      // and the joints not stepped, the item was let through with a bend piece whose legs the joints
      // took whole. The least length is looked for again with the tangent lengths lengthened.
      if (!length_found && !joint_moved) longer(true);
    }
    if (tangent_moved) {
      s.C1c = s.C1;
      s.C4c = s.C4;
      const double m = s.L1 - s.C1 - s.C4;
      s.Sita = s.Sita2 = s.Sita3 = s.Sita4 = Round_Down(90 - Atn_Deg(m, s.Fc), -3);
      s.Lm = std::sqrt(s.Fc * s.Fc + m * m) - s.C1 - s.C4;
      Box_Show(L2, s.Lm);
      bends();
    }
  }

  // A joint width that steps from its end width by more than so flat a bend takes leaves the bend no
  // radius at all (its largest one below 0), and the piece would be developed on a radius below 0: the
  // joint takes its end width again, told, and the bends are worked out anew.
  if (!Silent() && (s.Rmax1 < 0 || s.Rmax2 < 0)) {
    Check_MsgBox("形状成立しません！W3・W4を修正して下さい。", vb::vbOKOnly, "");
    if (s.Rmax1 < 0) {
      s.W3 = s.W1;
      Box_Show(W3, s.W3);
      Refuse(W3);
    }
    if (s.Rmax2 < 0) {
      s.W4 = s.W2;
      Box_Show(W4, s.W4);
      Refuse(W4);
    }
    bends();
  }

  if (tangent_moved || joint_moved || (!Entered_Any({R1, R2}) && Entered_Any({W1, W2, W3, W4, F1, L1, C1, C4}))) {
    s.R1 = s.Rmax1;
    s.R2 = s.Rmax2;
    if (Filled(R1) || Filled(R2)) {
      Box_Show(R1, s.R1);
      Box_Show(R2, s.R2);
    }
  }
  Radius_3(R1, s.R1, s.Rmax1, Height_Steps(s.H1, s.H3), s.Rmax1);
  Radius_3(R2, s.R2, s.Rmax2, Height_Steps(s.H4, s.H2), vb::Int(s.Rmax2));

  // By the slots the item keeps them in: the middle length in L2, the fitted radii in L3 and L4, the bends'
  // corner sizes B1 A1 A3 B3 B2 A2 A4 B4 in R5 to R12, the largest radii in R1_Max and R2_Max, the four
  // angles in SitaR1 to SitaR4 and the straights in C1 to C4.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .W4 = s.W4,
                           .H4 = s.H4, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1, .L2 = s.Lm, .L3 = s.R1t, .L4 = s.R2t,
                           .R1 = s.R1, .R2 = s.R2, .R3 = s.R3, .R4 = s.R4, .R5 = s.B1, .R6 = s.A1, .R7 = s.A3,
                           .R8 = s.B3, .R9 = s.B2, .R10 = s.A2, .R11 = s.A4, .R12 = s.B4, .C1 = s.C1, .C2 = s.C1c,
                           .C3 = s.C4c, .C4 = s.C4, .SitaR1 = s.Sita, .SitaR2 = s.Sita2, .SitaR3 = s.Sita3,
                           .SitaR4 = s.Sita4, .R1_Max = s.Rmax1, .R2_Max = s.Rmax2});
}


}  // namespace mrx6
