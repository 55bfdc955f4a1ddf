// The two-way branches whose leg 1 is an S-shaped offset piece: ２又_S-S (leg 2 an offset piece too,
// settled by the S-leg fit of its offset kind) and ２又_S-C (leg 2 straight, its sides shifted sideways).
// Leg 1 runs from the split width S1 to the outlet W2; its sides move by F1 and F2 over the run between
// its straight ends C1 and C2, each side bent by two opposite arcs.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/branch/branch_checks.h"
#include "mrx6/checks/branch/leg_fits.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

// The smaller bend radius of an S curve with the offset f over the run r for the width w.
double S_Radius(double f, double r, double w) { return (f * f + r * r - 2 * w * f) / (4 * f); }

// The S bend of one side of leg 1: the smaller radius (cut to a whole number when `whole`), the bend
// angle and the larger radius. Nothing is written, and false comes back, when there is no such bend: a
// side that does not move (f = 0) or a radius cut so far that no angle reaches the run.
bool S_Bend(double f, double run, double w, bool whole, double& small, double& angle, double& large) {
  if (f == 0) return false;
  double sr = S_Radius(f, run, w);
  if (whole) sr = vb::Int(sr);
  const double span = w + 2 * sr;
  if (span == 0) return false;
  const double ratio = run / span;
  if (!(std::abs(ratio) < 1 || ratio == 1)) return false;
  const double a = Asin_DegR(w, sr, run);
  const double big = Div_Sin(run - Mul_Sin(sr, a), a);
  if (!std::isfinite(a) || !std::isfinite(big)) return false;
  small = sr;
  angle = a;
  large = big;
  return true;
}

// The length of leg 1 by the inlet width; above 800 wide the longest length 1000 serves from 1000 on
// and the held length is kept between.
double L1_Table(double w1, double middle, double held) {
  if (w1 <= 300) return 500;
  if (w1 <= 800) return middle;
  if (w1 > 1000) return 1000;
  return held;
}

// What differs between the two shapes in the rules they share for leg 1.
struct Offset_Shape {
  double l1_middle;   // the L1 table value for 300 < W1 ≤ 800
  bool offset_rule;   // a short L1 is raised to clear the larger side offset
  bool whole_radii;   // the smaller radii are cut to whole numbers
};
constexpr Offset_Shape kSS{750, true, false};
constexpr Offset_Shape kSC{700, false, true};

// The run's values that are not held.
struct Leg1_Run {
  double fg1 = 0, fg2 = 0;  // flange margins of connection ends 1 and 2
  double g = 0;             // the least duct gap
  double Ls = 0, Lm = 0;    // the S run and the S room of leg 1
};

Leg1_Run Start_Run(NumSet_M& s) {
  Leg1_Run r;
  r.fg1 = vb::CInt(FG_Siro[1].FG_W);
  r.fg2 = vb::CInt(FG_Siro[2].FG_W);
  // The legs may stand closer when their lengths differ by more than 20 (the joints are staggered).
  r.g = std::abs(s.L1 - s.L2) > 20 ? 70 : 100;
  s.Sita1 = s.Sita2 = 0;
  return r;
}

// W1, H1, S1, S2 and the outlet of leg 1.
void Inlet_And_Leg1_Outlet(NumSet_M& s) {
  if (First_Pass == vb::Text_True) {
    // The height too, as the elbow-legged branches start: a new shape begins from its own defaults
    // alone, and a held height of 0 would propose a duct of no height.
    s.W1 = 600;
    s.H1 = 300;
    s.S1 = 300;
    s.S2 = 300;
  }
  Branch_Inlet(Split_Rule::B);
  const bool h1 = Entered(H1);
  const double w2 = Round_UpTo(s.S1, 50);
  if (Branch_Size(W2, s.W2, w2, h1, Entered_Any({W1, H1, S1, S2}), w2) == Box_Case::Own) s.W2 = Box_Value(W2);
  if (Branch_Size(H2, s.H2, s.H1, h1, Entered_Any({W1, H1, S1, S2, W2}), s.H1) == Box_Case::Own)
    s.H2 = Box_Value(H2);
}

void L1_Size(NumSet_M& s, const Leg1_Run& r, const Offset_Shape& shape) {
  auto settled = [&] {
    double l1 = L1_Table(s.W1, shape.l1_middle, s.L1);
    const double fmax = Max_Of(s.F1, s.F2);
    const double ends = Max_Of(s.C1, r.fg1) + Max_Of(s.C2, r.fg2);
    if (shape.offset_rule && fmax >= l1 - ends) l1 = fmax + 50 + ends;
    return l1;
  };
  if (Box_Empty(L1)) {
    s.L1 = settled();
    if (Entered(W2)) Box_Show(L1, s.L1);
    return;
  }
  const double typed = Box_Value(L1);
  if (typed <= 0) return;  // no length typed: the held one stays and the box keeps its text
  if (Entered_Any({W1, H1, S1, S2, W2, F1})) {
    s.L1 = settled();
    Box_Show(L1, s.L1);
  } else if (Entered(L1)) {
    bool taken = true;
    // The length must pass the larger side offset plus both flange margins; the message names the
    // next whole millimetre, the least length a shop types that passes.
    const double fmax = Max_Of(s.F1, s.F2);
    if (typed - r.fg1 - r.fg2 <= fmax) {
      Branch_Error_Box("L1は､" + Num_Text(vb::Int(fmax + r.fg1 + r.fg2) + 1) + "以上を入力して下さい");
      Branch_Refuse(L1, s.L1);
      taken = false;
    }
    if (typed < 200) {
      Branch_Error_Box("L1は､" + Num_Text(200) + "以上を入力して下さい");
      Branch_Refuse(L1, s.L1);
      taken = false;
    }
    if (taken) s.L1 = typed;
  } else {
    s.L1 = typed;
  }
}

void C1_C2_Sizes(NumSet_M& s) {
  const bool w2 = Entered(W2);
  if (Branch_Size(C1, s.C1, 0, w2, Entered_Any({W1, H1, S1, S2, W2, F1, L1}), 0) == Box_Case::Own) {
    const double typed = Box_Value(C1);
    if (typed <= s.L1 - 200) {
      s.C1 = typed;
    } else {
      Branch_Error_Box("C1は､" + Num_Text(s.L1 - 200) + "以下を入力して下さい");
      s.C1 = 0;
      Branch_Refuse(C1, s.C1);
    }
  }
  if (Branch_Size(C2, s.C2, 0, w2, Entered_Any({W1, H1, S1, S2, W2, F1, L1, C1}), 0) == Box_Case::Own)
    s.C2 = Box_Value(C2);
}

// The radii of leg 1, its cross-checks with their reset, then the R1 and R3 boxes.
void Leg1_Radii(NumSet_M& s, Leg1_Run& r, const Offset_Shape& shape) {
  r.Lm = s.L1 - Max_Of(s.C1, r.fg1) - Max_Of(s.C2, r.fg2);
  r.Ls = s.L1 - s.C1 - s.C2;
  s.C6 = r.Ls;
  // A side that cannot bend (no offset, or no angle reaches the run) keeps its held radii and sends the
  // user to the sizes that make the bend.
  // A room exactly as long as the offset bends the side by a quarter each way: it is bent as any longer
  // one, not left with the angle and radii an earlier size gave it, against which no radius is bounded.
  bool unbent = false;
  if (r.Lm >= s.F1 && !S_Bend(s.F1, r.Ls, s.S1, shape.whole_radii, s.R1, s.Sita1, s.R4)) unbent = true;
  if (r.Lm >= s.F2 && !S_Bend(s.F2, r.Ls, s.W2, shape.whole_radii, s.R3, s.Sita2, s.R2)) unbent = true;
  if (s.F1 == 0 || s.F2 == 0) unbent = true;
  // A leg 1 that drops is laid as a sloped S whose plates pair the two sides' bends: a side whose smaller
  // radius comes to 0 (cut to a whole number below 1) has a square inner corner there, which a dropping S
  // cannot pair with the other side's arc, and the item was registered with its leg 1 undeveloped. It is
  // sent to the sizes that bend, as a side that cannot bend is. A level leg lays such a corner square, as
  // it always did. The leg drops where its heights differ, and also where the top/bottom setting of its
  // outlet (the first frame) raises or lowers it by an amount: its plates are laid by the offsets that
  // setting gives. The setting is read as it stands now: the sketch works the offsets out only after this
  // check, and a setting chosen last would otherwise be weighed one run too late, after registration.
  const bool drops = s.H1 != s.H2 || Tenchi_Setting_Shifts(1, s.H1, s.H2);
  if (drops && (s.R1 > 0) != (s.R3 > 0)) unbent = true;

  // Whether a leg 1 of length `l1` with the straight ends `c1` and `c2` bends both its sides: what these
  // cross-checks and the length's own box ask of it.
  auto bends = [&](double l1, double c1, double c2) {
    const double room = l1 - Max_Of(c1, r.fg1) - Max_Of(c2, r.fg2);
    const double run = l1 - c1 - c2;
    double small = 0, angle = 0, large = 0;
    const auto arc = [&](double f, double w) {
      return S_Bend(f, run, w, true, small, angle, large) &&
             (!drops || (S_Bend(f, run, w, shape.whole_radii, small, angle, large) && small > 0));
    };
    return s.F1 != 0 && s.F2 != 0 && room >= Max_Of(s.F1, s.F2) && l1 - r.fg1 - r.fg2 > Max_Of(s.F1, s.F2) &&
           l1 >= 200 && S_Radius(s.F1, room, s.S1) >= 0 && S_Radius(s.F2, room, s.W2) >= 0 && arc(s.F1, s.S1) &&
           arc(s.F2, s.W2);
  };
  bool was_reset = false;
  auto reset = [&] {
    Branch_Error_Box("L1･C1・C2・F1を変更して下さい");
    // The length the reset proposes is the table's, or, where the offsets bend over more, the least length
    // in steps of 50 past it that bends them: the table's alone left a wide outlet's offsets no room, and
    // the length it wrote was refused again when typed back.
    s.L1 = L1_Table(s.W1, shape.l1_middle, s.L1);
    // It is also the length typed back, which sets the straight ends to 0 again.
    const auto holds = [&](double l1) { return bends(l1, 50, 0) && bends(l1, 0, 0); };
    for (int step = 0; step < 400 && !holds(s.L1); ++step) s.L1 = (std::floor(s.L1 / 50) + 1) * 50;
    // An offset no length bends over (one the outlet's width sets tens of metres long) leaves the length
    // nothing to put back that the next Enter takes: the focus goes to the offset instead, and from an
    // offset typed to the outlet's width, which bends the other side and proposes the offset.
    const bool bent = holds(s.L1);
    if (!bent) s.L1 = L1_Table(s.W1, shape.l1_middle, s.L1);
    s.C1 = 50;
    s.C2 = 0;
    r.Ls = s.L1 - 50;
    s.C6 = r.Ls;
    S_Bend(s.F1, r.Ls, s.S1, true, s.R1, s.Sita1, s.R4);
    S_Bend(s.F2, r.Ls, s.W2, true, s.R3, s.Sita2, s.R2);
    Box_Show(F1, s.F1);
    Box_Show(L1, s.L1);
    Box_Show(C1, s.C1);
    Box_Show(C2, s.C2);
    Box_Show(R1, s.R1);
    Box_Show(R3, s.R3);
    Next_Size_Index = Box_Index(bent ? L1 : Entered(F1) ? W2 : F1);
    was_reset = true;
  };
  if (unbent || S_Radius(s.F1, r.Lm, s.S1) < 0 || S_Radius(s.F2, r.Lm, s.W2) < 0) reset();
  if (r.Lm < Max_Of(s.F1, s.F2)) reset();

  const bool l1 = Entered(L1);
  // The box holds the smaller radius of its side's S bend: the bend's angle stays, so the two radii share
  // the run's Ls / sin(angle), and a radius typed past half of it leaves the reverse arc the smaller one,
  // down to nothing or below 0. Leg 2 of ２又_S-S takes that reverse radius as its own, and its hopper
  // then has an arc too tight for its chord.
  auto radius_box = [&](int sym, double& radius, double angle, bool derive) {
    switch (Branch_Case(sym, derive)) {
      case Box_Case::Empty:
        if (l1) Box_Show(sym, radius);
        break;
      case Box_Case::Derive:
        Box_Show(sym, radius);
        break;
      case Box_Case::Own: {
        // The held radius is weighed as its box shows it: a refusal puts back that text, and the radius it
        // reads back must not lie past the one it was rounded from.
        const double most = Max_Of(vb::Int(Div_Sin(r.Ls, angle) / 2), Text_Round(radius));
        // Refused with the sizes that bend, the radius takes the bend the reset laid: typed in its place,
        // it was weighed against that bend and refused again, whatever radius the reset put back.
        if (was_reset) break;
        if (Box_Value(sym) < 5) {
          // A narrow offset over a long run derives a radius below 5 (F2 183 over Ls 362 beside W2 442:
          // 3.77), and put back as it was it was refused by the next Enter: the least the box takes is put
          // back in its place, the bend's angle kept and its larger radius following.
          Branch_Error_Box("5以上を入力して下さい");
          if (radius < 5) radius = 5;
          Branch_Refuse(sym, radius);
        } else if (angle > 0 && Box_Value(sym) > most) {
          Branch_Error_Box(std::string(Size_Symbol_Name(sym)) + "は､" + Num_Text(most) + "以下を入力して下さい");
          Branch_Refuse(sym, radius);
        } else {
          radius = Box_Value(sym);
        }
        break;
      }
      case Box_Case::Read: {
        // A radius typed against an earlier bend that is past half of this one's arcs takes this bend's
        // radius again, shown in its box; so does one below 5, which no bend has (one held from a side
        // that had no S).
        const double most = Max_Of(vb::Int(Div_Sin(r.Ls, angle) / 2), Text_Round(radius));
        if (Silent_Check == 0 && angle > 0 && (Box_Value(sym) > most || Box_Value(sym) < 5)) {
          Box_Show(sym, radius);
        } else {
          radius = Box_Value(sym);
        }
        break;
      }
    }
  };
  // S2 typed splits end 1 again and proposes W2 and F1 anew, as W1 and S1 do: the radii follow.
  radius_box(R1, s.R1, s.Sita1, Entered_Any({W1, H1, S1, S2, W2, F1, L1, C1, C2}));
  s.R4 = Div_Sin(r.Ls - Mul_Sin(s.R1, s.Sita1), s.Sita1);
  radius_box(R3, s.R3, s.Sita2, Entered_Any({W1, H1, S1, S2, W2, F1, L1, C1, C2, R1}));
  s.R2 = Div_Sin(r.Ls - Mul_Sin(s.R3, s.Sita2), s.Sita2);
}

// The list ２又_S-S hands the fit of its second leg's offset kind.
std::vector<double> SS_Leg2_List(const NumSet_M& s, bool outer) {
  return {s.W1, s.W2, s.W3, s.S1, s.S2, s.F3, s.F4, outer ? s.F2 : s.C1, outer ? s.F1 : s.C2,
          s.R2, outer ? 90 : s.Sita2, 0, s.L1, s.C1, s.L2, s.C3, s.C4, s.C7, s.C8, s.R5,
          s.R6, s.R7, s.R8, s.Leg2_Angle[1], s.Leg2_Angle[2], s.Leg2_Angle[3], s.Leg2_Angle[4]};
}

// The boxes of ２又_S-S with the sizes they show.
struct SS_Box {
  int sym;
  double NumSet_M::*size;
};
constexpr SS_Box kSSBoxes[] = {
    {W1, &NumSet_M::W1}, {H1, &NumSet_M::H1}, {S1, &NumSet_M::S1}, {S2, &NumSet_M::S2}, {W2, &NumSet_M::W2},
    {H2, &NumSet_M::H2}, {W3, &NumSet_M::W3}, {H3, &NumSet_M::H3}, {F1, &NumSet_M::F1}, {L1, &NumSet_M::L1},
    {C1, &NumSet_M::C1}, {C2, &NumSet_M::C2}, {R1, &NumSet_M::R1}, {R3, &NumSet_M::R3}, {F3, &NumSet_M::F3},
    {F4, &NumSet_M::F4}, {L2, &NumSet_M::L2}, {C3, &NumSet_M::C3}, {C4, &NumSet_M::C4}, {R7, &NumSet_M::R7},
    {R8, &NumSet_M::R8}};

// Whether the centre leg's length held in `s` is one its box takes when typed back; a leg of another offset
// kind is held to its own fit's tests.
bool SS_Length_Taken(const NumSet_M& s) {
  if (Offset_Kind(s.F3, s.F4) != "芯ﾌﾚ") return true;
  const std::vector<double> list = SS_Leg2_List(s, false);
  return Shin_Length_Taken(Leg_Fit_Values::From(list), s.L2);
}

}  // namespace

void NumSet_2Mata_SS() {
  NumSet_M& s = Check_Sizes;
  // The sizes and boxes as the last run left them, to put back when a size typed now leaves the centre
  // leg's length one its box refuses.
  const bool first = First_Pass == vb::Text_True;
  const NumSet_M before = s;
  const std::string before_kind = Fure_Kind;
  std::vector<std::string> texts;
  for (const SS_Box& b : kSSBoxes) texts.push_back(Box(b.sym).Text.get());
  Leg1_Run r = Start_Run(s);
  Inlet_And_Leg1_Outlet(s);
  const bool h1 = Entered(H1);

  Branch_Outlet_W3(s);
  if (Branch_Size(H3, s.H3, s.H1, h1, false, 0) == Box_Case::Own) s.H3 = Box_Value(H3);

  // Half the widening of leg 2, which its near side gives up towards leg 1.
  const double h = s.W3 == s.S2 ? 0 : std::abs(s.W3 - s.S2) / 2;
  const double f1 = s.W2 + r.g + h - s.S1 + 50;
  if (Branch_Size(F1, s.F1, s.W2 + 100 + h - s.S1 + 50, Entered(W2), Entered_Any({W1, H1, S1, S2, W2}), f1) ==
      Box_Case::Own) {
    const double typed = Box_Value(F1);
    const double least = s.W2 + r.g - s.S1;
    if (least > typed) {
      Branch_Error_Box("F1は､" + Num_Text(least) + "以上を入力して下さい");
      Branch_Refuse(F1, s.F1);
    } else {
      s.F1 = typed;
    }
  }
  // Side 1 of leg 1 bends outwards by F1: below 0 (typed, or proposed for an outlet W2 much narrower than
  // S1) it has no S bend, the smaller radius of its S coming out below 0, and is refused with the least
  // offset that bends and keeps the gap. An offset of 0 is no bend either, and no S pipe is laid with a
  // side that does not move: left to the radii's reset below, which asks for another F1 but keeps it, the
  // item was registered and its leg 1 did not develop. It is refused as an offset below 0 is.
  if (s.F1 <= 0) {
    const double bends = Max_Of(s.W2 + r.g - s.S1, 5);
    Branch_Error_Box("F1は､" + Num_Text(bends) + "以上を入力して下さい");
    Branch_Fallback(F1, s.F1, bends);
  }
  s.F2 = s.F1 + s.S1 - s.W2;

  L1_Size(s, r, kSS);
  C1_C2_Sizes(s);
  Leg1_Radii(s, r, kSS);

  // Leg 2 keeps the duct gap g to leg 1 at the outlets.
  if (r.g + h <= s.F2) {
    s.F3 = 0 - h;  // never a negative zero in the box
  } else if (s.F2 >= r.g) {
    s.F3 = r.g - s.F2;
    if (std::abs(s.F3) < 5) s.F3 = 0;
  } else {
    s.F3 = r.g - s.F2;
  }
  const std::string gap_text = "ﾀﾞｸﾄ間が" + Num_Text(r.g) + "以上になるように入力して下さい！";
  if (Branch_Size(F3, s.F3, s.F3, Entered(F1), Entered_Any({W1, H1, S1, S2, W2, W3, F1}), s.F3) == Box_Case::Own) {
    const double typed = Box_Value(F3);
    if (std::abs(typed) > 0 && std::abs(typed) < 5) {
      Branch_Error_Box("5以上を入力して下さい！");
      s.F3 = 0;
      Branch_Refuse(F3, s.F3);
    } else if (s.F2 + typed >= r.g) {
      s.F3 = typed;
    } else {
      Branch_Error_Box(gap_text);
      Branch_Refuse(F3, s.F3);
    }
  }
  const double f4 = s.F3 + s.W3 - s.S2;
  if (Branch_Size(F4, s.F4, f4, Entered(F1), Entered_Any({W1, H1, S1, S2, W2, W3, F1, F3}), f4) == Box_Case::Own) {
    const double typed = Box_Value(F4);
    if (std::abs(typed) > 0 && std::abs(typed) < 5 && Silent_Check == 0) {
      Branch_Error_Box("5以上を入力して下さい！");
      // No offset, where that keeps the duct gap to leg 1; else the least offset that does, and is no
      // offset below 5: 0 beside a gap it closes is refused by the Enter that confirms it.
      const double least = r.g + s.W3 + s.W2 - s.F1 - s.W1;
      s.F4 = Max_Of(0, least);
      if (s.F4 > 0 && s.F4 < 5) s.F4 = 5;
      s.F3 = s.F4 + s.S2 - s.W3;
      Box_Show(F3, s.F3);
      Branch_Refuse(F4, s.F4);
    } else if (s.F1 + s.W1 + typed - (s.W3 + s.W2) >= r.g) {
      s.F4 = typed;
      s.F3 = typed + s.S2 - s.W3;
      Box_Show(F3, s.F3);
    } else {
      Branch_Error_Box(gap_text);
      Branch_Refuse(F4, s.F4);
    }
  }
  Branch_Far_Offset_Follows(s, false);
  s.L3 = s.F3 + s.F2;

  // No fit serves offsets of no kind: leg 2 would keep the sizes of the split before.
  std::string_view kind = Offset_Kind(s.F3, s.F4);
  if (kind.empty()) kind = Branch_Outlet_Widened(s);
  if (!kind.empty()) {
    Fure_Kind = std::string(kind);
    const bool outer = kind == "外ﾌﾚ";
    std::vector<double> v = SS_Leg2_List(s, outer);
    const S_Leg_Fit& fit = kind == "芯ﾌﾚ" ? Mata_SKan_Shin : outer ? Mata_SKan_Soto : Mata_SKan_Uchi;
    if (fit) fit(v);
    std::size_t i = 14;
    for (double* d : {&s.L2, &s.C3, &s.C4, &s.C7, &s.C8, &s.R5, &s.R6, &s.R7, &s.R8, &s.Leg2_Angle[1],
                      &s.Leg2_Angle[2], &s.Leg2_Angle[3], &s.Leg2_Angle[4]})
      *d = v[i++];
    // The length's box asks each side of the centre leg a straight past 50 between its arcs on the
    // elbow's radius, testing the length against the sizes as they stand when it is typed. A size typed
    // after it (a width, an offset, leg 1's length, straights or radii) that leaves the length held one
    // that box refuses is refused in turn, with the length's message, and every box goes back to what it
    // held: else the length would be refused when typed back, the item standing on it. A size typed back
    // as it stood, whose entry proposes the sizes following it anew, moves nothing, without a word.
    if (!first && Silent_Check == 0 && Filled(L2) && !Entered_Any({L2, C3, C4, W3, C1, C2}) &&
        !SS_Length_Taken(s) && SS_Length_Taken(before)) {
      for (const SS_Box& b : kSSBoxes) {
        if (!Entered(b.sym)) continue;
        const bool as_it_stood = std::fabs(Box_Value(b.sym) - before.*b.size) < 1e-6;
        if (!as_it_stood) Shin_No_Room_Box();
        s = before;
        Fure_Kind = before_kind;
        for (std::size_t k = 0; k < std::size(kSSBoxes); ++k) Box(kSSBoxes[k].sym).Text = texts[k];
        if (as_it_stood) {
          Box_Show(b.sym, s.*b.size);
        } else {
          Branch_Refuse(b.sym, s.*b.size);
        }
        break;
      }
    }
  }

  // The side the offset kind starts leg 2's run from: C3 for an outer offset, C1 otherwise.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.F3, .F4 = s.F4, .L1 = s.L1, .L2 = s.L2, .L3 = s.L3, .R1 = s.R1,
                           .R2 = s.R2, .R3 = s.R3, .R4 = s.R4, .R5 = s.R5, .R6 = s.R6, .R7 = s.R7, .R8 = s.R8,
                           .S1 = s.S1, .S2 = s.S2, .C1 = s.C1, .C2 = s.C2, .C3 = s.C3, .C4 = s.C4, .C6 = s.C6,
                           .C7 = s.C7, .SitaR1 = s.Sita1, .SitaR2 = s.Sita2, .SitaR3 = s.Sita2, .SitaR4 = s.Sita1,
                           .Offset_Angle1 = s.Leg2_Angle[1],
                           .Offset_Angle2 = s.Leg2_Angle[2], .Offset_Angle3 = s.Leg2_Angle[3],
                           .Offset_Angle4 = s.Leg2_Angle[4], .C8 = s.C8,
                           .Offset_Side = Fure_Kind == "外ﾌﾚ" ? s.C3 : s.C1});
}

void NumSet_2Mata_SC() {
  NumSet_M& s = Check_Sizes;
  Leg1_Run r = Start_Run(s);
  Inlet_And_Leg1_Outlet(s);
  const bool h1 = Entered(H1);

  const bool s2 = Entered(S2);
  const double w3 = Round_UpTo(s.S2, 50) + 50;
  if (Branch_Size(W3, s.W3, w3, s2, s2, w3) == Box_Case::Own) {
    const double typed = Box_Value(W3);
    if (typed < 50) {
      Branch_Error_Box("50以上を入力して下さい");
      s.W3 = s.S2 + 50;
      Branch_Refuse(W3, s.W3);
    } else {
      s.W3 = typed;
    }
  }
  if (Branch_Size(H3, s.H3, s.H1, h1, false, 0) == Box_Case::Own) s.H3 = Box_Value(H3);

  // F1 proposes 200, or, beside an outlet so much wider than S1 that side 2 would not move out by 10, the
  // least its own box takes (W2 + 10 - S1): side 2 of 200 + S1 - W2 below 10 has no S bend, and leg 1 was
  // reset to lengths it was refused again with.
  const double f1 = Max_Of(200, s.W2 + 10 - s.S1);
  // These two corrections only send the focus back: the item stays registrable.
  if (Branch_Size(F1, s.F1, f1, Entered(W2), Entered_Any({W1, H1, S1, S2, W2}), f1) == Box_Case::Own) {
    const double typed = Box_Value(F1);
    if (typed < 10) {
      Branch_Error_Box("10以上を入力して下さい");
      s.F1 = f1;
      Branch_Refuse(F1, s.F1, false);
    } else if (typed + s.S1 - s.W2 < 10 && s.W2 >= s.S1) {
      Branch_Error_Box(Num_Text(s.W2 + 10 - s.S1) + "以上を入力して下さい");
      s.F1 = s.W2 + 10 - s.S1;
      Branch_Refuse(F1, s.F1, false);
    } else {
      s.F1 = typed;
    }
  }
  s.F2 = s.F1 + s.S1 - s.W2;

  L1_Size(s, r, kSC);
  C1_C2_Sizes(s);
  Leg1_Radii(s, r, kSC);

  // The straight leg keeps the duct gap g to leg 1.
  double f3 = 0;
  if (s.W3 >= s.S2) {
    f3 = s.F2 >= r.g ? 0 : r.g - s.F2;
  } else {
    f3 = s.F2 >= r.g ? (s.S2 - s.W3) / 2 : r.g - s.F2;
  }
  s.F3 = f3;
  if (Branch_Size(F3, s.F3, f3, Entered(W3), Entered_Any({H1, W3, S2, F1}), f3) == Box_Case::Own) {
    const double typed = Box_Value(F3);
    if (typed >= 0) {
      s.F3 = typed;
    } else {
      Branch_Plain_Box("ﾏｲﾅｽ値の入力はできません。");
      Branch_Refuse(F3, s.F3);
    }
  }
  const double f4 = s.F3 + s.W3 - s.S2;
  const Box_Case f4_case =
      Branch_Size(F4, s.F4, f4, Entered(W3), Entered_Any({S1, S2, W1, H1, W2, W3, F3}), f4);
  if (f4_case == Box_Case::Own) {
    const double typed = Box_Value(F4);
    if (s.S2 + typed - s.W3 >= 0) {
      s.F4 = typed;
      s.F3 = typed + s.S2 - s.W3;
      Box_Show(F3, s.F3);
    } else {
      Branch_Plain_Box("F3がﾏｲﾅｽ値にならないようにして下さい！");
      s.F4 = f4;
      Branch_Refuse(F4, s.F4, false);
    }
  } else if (f4_case == Box_Case::Read && s.F4 != f4) {
    // F1 typed works F3 out again while the F4 held stands: F4 follows F3 again, or the straight leg's
    // widths would differ by other than its offsets and its plates would not close.
    s.F4 = f4;
    Box_Show(F4, s.F4);
  }

  const double l2 = s.L1 + 100;
  if (Branch_Size(L2, s.L2, l2, Entered(W3), Entered_Any({W3, S2}), l2) == Box_Case::Own) {
    const double typed = Box_Value(L2);
    // The leg's straight middle keeps 50 between its parts C3 and C4, as C3 and C4 typed are held.
    const double least = s.C3 + s.C4 + 50;
    if (typed < 200) {
      Branch_Plain_Box("200以上を入力してください。");
      s.L2 = l2;
      Branch_Refuse(L2, s.L2);
    } else if (typed < least) {
      Branch_Plain_Box(Num_Text(least) + "以上を入力してください。");
      s.L2 = least;
      Branch_Refuse(L2, s.L2);
    } else {
      s.L2 = typed;
    }
  }
  const bool c1 = Entered(C1);
  if (Branch_Size(C3, s.C3, s.C1, c1, c1, s.C1) == Box_Case::Own) {
    const double typed = Box_Value(C3);
    const double most = s.L2 - (s.C4 + 50);
    if (typed <= most) {
      s.C3 = typed;
    } else {
      Branch_Plain_Box(Num_Text(most) + "以下を入力してください。");
      s.C3 = 0;
      Branch_Refuse(C3, s.C3);
    }
  }
  if (Branch_Size(C4, s.C4, 0, Entered(L2), false, 0) == Box_Case::Own) {
    const double typed = Box_Value(C4);
    const double most = s.L2 - (s.C3 + 50);
    if (typed <= most) {
      s.C4 = typed;
    } else {
      Branch_Plain_Box(Num_Text(most) + "以下を入力してください。");
      s.C4 = 0;
      Branch_Refuse(C4, s.C4);
    }
  }
  // A length worked out again (L2 by W3 or S2, C3 by C1) that leaves the straight middle less than 50
  // takes C4, then C3, down to what leaves it 50.
  if (s.L2 - s.C3 - s.C4 < 50) {
    s.C4 = Max_Of(0, s.L2 - (s.C3 + 50));
    Box_Show(C4, s.C4);
    if (s.L2 - s.C3 - s.C4 < 50) {
      s.C3 = Max_Of(0, s.L2 - 50);
      Box_Show(C3, s.C3);
    }
  }
  s.L3 = s.F1 + s.W1 + s.F4 - (s.W3 + s.W2);
  s.C5 = s.L2 - s.C3 - s.C4;

  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.F3, .F4 = s.F4, .L1 = s.L1, .L2 = s.L2, .L3 = s.L3, .R1 = s.R1,
                           .R2 = s.R2, .R3 = s.R3, .R4 = s.R4, .S1 = s.S1, .S2 = s.S2, .C1 = s.C1, .C2 = s.C2,
                           .C3 = s.C3, .C4 = s.C4, .C5 = s.C5, .C6 = s.C6, .SitaR1 = s.Sita1, .SitaR2 = s.Sita2,
                           .SitaR3 = s.Sita2, .SitaR4 = s.Sita1});
}

}  // namespace mrx6
