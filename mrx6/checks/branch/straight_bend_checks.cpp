// The two-way branches ２又_C-C (two straight legs, each shifted sideways against its part of the inlet)
// and ２又_KR-KR (two bends of up to 90°, each with two inner straight parts and its radii).
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/branch/branch_checks.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

constexpr char kJointClash[] = "接合部があたる可能性があります！ F2かF1を修正して下さい。";

// A leg length: only a length above 0 is taken; anything else leaves the held one and its box alone.
void Leg_Length(int sym, double& value, double empty_value, bool fill) {
  if (Box_Empty(sym)) {
    value = empty_value;
    if (fill) Box_Show(sym, value);
  } else if (Box_Value(sym) > 0) {
    value = Box_Value(sym);
  }
}

// A straight part of a leg (0 when its box is empty, shown when `fill`). Typed into its own box it is 0
// for a leg without sideways shift and at most `most`, else refused with the bound. A leg shorter than the
// 100 between its parts leaves them no room: the bound is 0 then, never a length below 0 (the sketch has
// no dimension for one, and its box would be hidden where the refusal sends the user).
void Leg_Part(int sym, double& value, bool fill, bool unshifted, double most) {
  if (Branch_Size(sym, value, 0, fill, false, 0) != Box_Case::Own) return;
  most = Max_Of(most, 0.0);
  if (unshifted) {
    value = 0;
    Box_Show(sym, value);
  } else {
    value = Box_Value(sym);
  }
  if (value > most) {
    Branch_Plain_Box(std::string(Size_Symbol_Name(sym)) + "値が大きすぎます。");
    value = most;
    Branch_Refuse(sym, value);
  }
}

// A leg length typed shorter than the straight parts its leg holds and the 100 between them would let
// the parts pass the leg, and its plates would not close: it is refused with the least it takes.
void Leg_Holds_Parts(int sym, double& value, double part1, double part2) {
  if (Box_Empty(sym) || !Entered(sym) || Silent_Check != 0) return;
  const double parts = part1 + part2;
  if (parts <= 0 || value >= parts + 100) return;
  Branch_Plain_Box(std::string(Size_Symbol_Name(sym)) + "は" + Num_Text(parts + 100) + "以上を入力して下さい");
  value = parts + 100;
  Branch_Refuse(sym, value);
}

}  // namespace

void NumSet_2Mata_CC() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass == vb::Text_True) {
    s.W1 = 600;
    s.H1 = 300;
    s.W3 = 300;
    s.L1 = 600;
  }
  Branch_Inlet(Split_Rule::A);
  const bool h1 = Entered(H1);
  const bool w2 = Entered(W2);
  const bool w3 = Entered(W3);

  const double w2_value = Round_UpTo(s.S1, 50) + 50;
  if (Branch_Size(W2, s.W2, w2_value, h1, Entered_Any({W1, S1, S2}), w2_value) == Box_Case::Own)
    s.W2 = Box_Value(W2);
  if (Branch_Size(H2, s.H2, s.H1, h1, false, 0) == Box_Case::Own) s.H2 = Box_Value(H2);
  const double w3_value = Round_UpTo(s.S2, 50) + 50;
  if (Branch_Size(W3, s.W3, h1 ? w3_value : s.W3, h1, Entered_Any({W1, S1, S2}), w3_value) == Box_Case::Own)
    s.W3 = Box_Value(W3);
  if (Branch_Size(H3, s.H3, s.H1, h1, false, 0) == Box_Case::Own) s.H3 = Box_Value(H3);

  // The least gap between the legs: the flange of leg 2's outlet (end 3) and 20 more; level ends let
  // a flange margin below 0 count.
  const double m = vb::CInt(FG_Siro[3].FG_W);
  const double clearance = s.L1 == s.L2 ? m + 20 : Max_Of(m, 0) + 20;

  const double f1 = s.S1 - 100 - s.W2;
  if (Branch_Size(F1, s.F1, f1, w2, Entered_Any({W1, S1, W2, W3}), f1) == Box_Case::Own) s.F1 = Box_Value(F1);
  s.F3 = s.F1 + s.W2 - s.S1;
  s.F4 = s.F3 >= 0 ? s.F3 + 100 : 100;

  const double f2 = s.F4 + s.W3 - s.S2;
  s.F2 = f2;
  if (Branch_Size(F2, s.F2, f2, w3, Entered(F1), f2) == Box_Case::Own) {
    const double typed = Box_Value(F2);
    if (s.W1 + typed - s.F1 - s.W2 - s.W3 >= clearance) {
      s.F2 = typed;
    } else {
      Branch_Plain_Box(kJointClash);
      s.F2 = f2;
      Branch_Refuse(F2, s.F2);
    }
  }
  s.F4 = s.F2 + s.S2 - s.W3;

  Leg_Length(L1, s.L1, s.L1, w2);
  Leg_Holds_Parts(L1, s.L1, s.C1, s.C2);
  const bool leg1_unshifted = s.F1 == 0 && s.W2 == s.S1;
  // Each straight part leaves the other one and 100 of the leg between them, whichever was typed first.
  Leg_Part(C1, s.C1, w2, leg1_unshifted, s.L1 - s.C2 - 100);
  Leg_Part(C2, s.C2, w2, leg1_unshifted, s.L1 - s.C1 - 100);
  Leg_Length(L2, s.L2, 450, w3);
  Leg_Holds_Parts(L2, s.L2, s.C3, s.C4);
  const bool leg2_unshifted = s.F2 == 0 && s.W3 == s.S2;
  Leg_Part(C3, s.C3, w3, leg2_unshifted, s.L2 - s.C4 - 100);
  Leg_Part(C4, s.C4, w3, leg2_unshifted, s.L2 - s.C3 - 100);

  // Leg 2 moved out to the least gap when other entries left the legs too close.
  if (Silent_Check == 0 && s.W1 + s.F2 - s.F1 - s.W2 - s.W3 < clearance) {
    s.F2 = s.F1 + s.W2 + clearance + s.W3 - s.W1;
    s.F4 = s.F2 + s.S2 - s.W3;
    Branch_Plain_Box(kJointClash);
    Branch_Refuse(F2, s.F2);
  }

  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.F3, .F4 = s.F4, .L1 = s.L1, .L2 = s.L2, .S1 = s.S1, .S2 = s.S2,
                           .C1 = s.C1, .C2 = s.C2, .C3 = s.C3, .C4 = s.C4});
  // The MRX system has no such branch.
  if (Silent_Check == 0) {
    MRX_Reason = "二又_直_直 の時";
    MRX_NG = -1;
  }
}

namespace {

// The straight default of an inner straight part by split width, for angles below 90.
struct KR_Straight_Row {
  double up_to;  // the split width up to which the row holds
  double value;
};
constexpr KR_Straight_Row kKRStraight[] = {
    {400, 125},
    {500, 150},
    {700, 175},
    {900, 225},
};
constexpr double kKRStraightWidest = 275;

double Cut3_Bend(double x) { return Round_Down(x, -3); }

// One bend leg of ２又_KR-KR as the check walks it: its symbols and what it is checked against.
struct KR_Leg {
  int leg;                       // 1 or 2
  int S, W, H, Sita, Ca, Cb, Ri, Ro;
  double& Co1;                   // the outer straight parts, held
  double& Co2;
  double margin_co1, margin_co2;  // flange margins of the joints that Co1 and Co2 run to
  std::initializer_list<int> triggers;
  const char* change_text;
  const char* corner_text;
  NumSet_M& before;  // the sizes as the last run left them
  bool& left_short;  // set when the outer sides are left short of their flanges
};

double& Held(int sym, NumSet_M& s = Check_Sizes) {
  switch (sym) {
    case W1: return s.W1;
    case S1: return s.S1;
    case S2: return s.S2;
    case W2: return s.W2;
    case W3: return s.W3;
    case H2: return s.H2;
    case H3: return s.H3;
    case Sita1: return s.Sita1;
    case Sita2: return s.Sita2;
    case C1: return s.C1;
    case C2: return s.C2;
    case C3: return s.C3;
    case C4: return s.C4;
    case R1: return s.R1;
    case R2: return s.R2;
    case R3: return s.R3;
    default: return s.R4;
  }
}

void KR_Bend_Walk(const KR_Leg& g) {
  const NumSet_M& s = Check_Sizes;
  const auto k = static_cast<std::size_t>(g.leg);
  const double S = Held(g.S);
  const double& sita = Held(g.Sita);
  const auto limits = [&] {
    const KR_Leg_Limits lim = KR_Leg_Bend(S, Held(g.W), sita, Held(g.Ca), Held(g.Cb));
    if (lim.valid) {
      Leg_RinMax[k] = lim.RinMax;
      g.Co1 = lim.Co1;
      g.Co2 = lim.Co2;
      Leg_RoutMax[k] = lim.RoutMax;
    }
  };
  limits();
  bool angle_raised = false;

  // The outer straight parts must leave room for their joints' flanges; a wider outlet makes room. The
  // leg is then worked out again with the outlet set back, so that the radii this run proposes are its own:
  // from the refused one the largest outer radius can come out below 0.
  if (Silent_Check == 0) {
    const auto had_room = [&] {
      const KR_Leg_Limits b = KR_Leg_Bend(S, Held(g.W, g.before), Held(g.Sita, g.before), Held(g.Ca, g.before),
                                          Held(g.Cb, g.before));
      return b.valid && Held(g.Sita, g.before) > 0 && b.Co1 - g.margin_co1 >= 10 && b.Co2 - g.margin_co2 >= 10 &&
             b.RoutMax > 1;
    };
    const auto put_back = [&] {
      for (const int sym : {g.Sita, g.W, g.Ca, g.Cb}) {
        Held(sym) = Held(sym, g.before);
        if (!Box_Empty(sym)) Box_Show(sym, Held(sym));
      }
      limits();
    };
    // The outlet, angle, a straight or the inlet typed back as it stood moves nothing, but the outlet's and
    // the inlet's entries propose the straights anew (the inlet's also where its check refused it, putting
    // it back), and those can leave the outer sides no room where the sizes held had it: the leg keeps the
    // sizes it stood at, without a word, so that the box's own value is taken when typed back.
    int typed_back = -1;
    for (const int sym : {g.Sita, g.W, g.Ca, g.Cb, int{W1}, int{S1}, int{S2}})
      if (Entered(sym) && !Box_Empty(sym) && Box_Value(sym) == Held(sym, g.before)) typed_back = sym;
    if (typed_back >= 0 && (g.Co1 - g.margin_co1 < 10 || g.Co2 - g.margin_co2 < 10) &&
        Held(g.S, g.before) == S && had_room())
      put_back();
    bool widened = false;
    for (double co_margin : {g.Co1 - g.margin_co1, g.Co2 - g.margin_co2}) {
      if (co_margin < 10) {
        Branch_Error_Box(std::string("外Rが取れません ") + g.change_text);
        Held(g.W) = S + 50;
        Branch_Refuse(g.W, Held(g.W));
        widened = true;
      }
    }
    if (widened) limits();
    // The wider outlet does not always give the outer sides their room back (an angle typed small, the
    // straights far apart): the angle, outlet or straight typed that took it is refused, and the leg goes
    // back to the sizes it stood at, where those had the room (the outlet's box keeps the focus the
    // refusal gave it). Else the item would stand on sizes whose outlet, the widened one too, is refused
    // again when typed back.
    if (widened && (g.Co1 - g.margin_co1 < 10 || g.Co2 - g.margin_co2 < 10) &&
        Entered_Any({g.Sita, g.W, g.Ca, g.Cb}) && Held(g.S, g.before) == S && had_room()) {
      int typed = g.Sita;
      for (const int sym : {g.Sita, g.W, g.Ca, g.Cb}) {
        if (Entered(sym)) typed = sym;
        Held(sym) = Held(sym, g.before);
      }
      for (const int sym : {g.Sita, g.W, g.Ca, g.Cb})
        if (!Box_Empty(sym) || sym == typed) Box_Show(sym, Held(sym));
      limits();
    }
    // Sizes no size of the leg typed now took the room from (a joint chosen since, whose flange asks a
    // longer outer side, or an outlet already as wide as the refusal makes it) keep it short: the angle
    // goes up to the least whole degree, at most 90, at which both outer sides have the room (at 90 they
    // are the straights beside the widths), and the radii follow it as they follow an angle typed. Else
    // the item would stand on sizes every pass refuses, complete, and its plates would not close. A size
    // of the leg typed is refused as above (an inlet sent back by the check itself).
    const auto short_side = [&] { return g.Co1 - g.margin_co1 < 10 || g.Co2 - g.margin_co2 < 10; };
    if (short_side() && !Entered_Any({g.Sita, g.W, g.Ca, g.Cb, int{W1}, int{S1}, int{S2}}) && sita < 90) {
      for (double a = std::floor(sita) + 1; a <= 90; ++a) {
        const KR_Leg_Limits b = KR_Leg_Bend(S, Held(g.W), a, Held(g.Ca), Held(g.Cb));
        if (!b.valid || b.Co1 - g.margin_co1 < 10 || b.Co2 - g.margin_co2 < 10 || !(b.RoutMax > 1)) continue;
        Held(g.Sita) = a;
        Branch_Refuse(g.Sita, a);
        limits();
        angle_raised = true;
        break;
      }
    }
    if (short_side()) g.left_short = true;
  }

  const double rin_max = Leg_RinMax[k];
  const double rout_max = Leg_RoutMax[k];
  // The proposed inner radius stands 50 below the largest; straights so short that the largest is not 50
  // more than a bend's radius (1) propose the largest itself, never a radius below 0.
  const double ri_proposed = rin_max - 50 > 1 ? vb::Int(rin_max - 50) : vb::Int(rin_max);
  double& ri = Held(g.Ri);
  // A split width given anew (W1 or the other split typed) moves the leg as its own entry does.
  const bool derive = angle_raised || Entered_Any(g.triggers) || Held(g.S, g.before) != S;
  if (Box_Empty(g.Ri)) {
    ri = ri_proposed;
    if (!Box_Empty(g.Cb)) Box_Show(g.Ri, ri);
  } else if (derive) {
    ri = Box_Value(g.Ri);
    if (ri > 1) ri = ri_proposed;
    Box_Show(g.Ri, ri);
  } else if (Entered_Any({g.Ri, g.Ro})) {
    ri = Box_Value(g.Ri);
    if (ri > rin_max) {
      Branch_Error_Box("内Rが大きすぎます " + Num_Text(rin_max) + "以下で入力して下さい");
      ri = vb::Int(rin_max);
      Branch_Refuse(g.Ri, ri);
    }
    // An inner corner cannot take a drop between inlet and outlet, except in a right-angle bend.
    if (sita != 90 && Held(g.H) != s.H1 && ri == 0) {
      Branch_Error_Box(g.corner_text);
      ri = vb::Int(rin_max);
      Branch_Refuse(g.Ri, ri);
    }
  } else {
    ri = Box_Value(g.Ri);
  }

  double& ro = Held(g.Ro);
  const double held = ro;
  const bool has_room = rout_max > 1;
  // A right-angle bend's outer arc must also stay clear of its inner one (a square inner corner, codes 0
  // and 1, is a point): the straights alone let a narrow leg take an outer radius whose walls cross in the
  // bend. The bound is the square bend's, as ｴﾙﾎﾞ holds it; at other angles the walls meet otherwise and the
  // bound would take another form, which no leg here has been found to need: those limits are the straights'.
  const double W = Held(g.W);
  const double outer_most = sita == 90 && W > 0 && S > 0
                                ? Min_Of(rout_max, Outer_Radius_Clearing_Inner(ri > 1 ? ri : 0, W, S))
                                : rout_max;
  bool has_d = true;
  double d = 0;
  // An inner radius of 1 asks for the largest outer radius, as a leg too wide for the inner one does.
  // Sizes that leave the outer sides no room for an arc (a largest outer radius not above 1, which the
  // outer straight check has just refused) give no outer radius: the one the box holds stays, so that it
  // follows the sizes again once they are mended instead of keeping a radius below 0 as a code would.
  if (ri + S > rout_max || ri == 1) {
    d = outer_most;
    has_d = has_room;
  } else if (ri > 1) {
    d = ri + S;
  } else if (ri == 0) {
    d = S;
  } else {
    has_d = false;
  }
  if (Box_Empty(g.Ro)) {
    if (has_d) ro = d;
    if (!Box_Empty(g.Ri)) Box_Show(g.Ro, ro);
    return;
  }
  if (derive || Entered(g.Ri)) {
    ro = Box_Value(g.Ro);
    if (ro > 1 && has_d) ro = d;
    Box_Show(g.Ro, ro);
  } else if (Entered(g.Ro)) {
    ro = Box_Value(g.Ro);
    if (ro > rout_max && !has_room) {
      // No limit to fall back to: a radius below 0 would be kept and not develop. The sizes that
      // took the room are named, and the radius held stays until they are mended.
      Branch_Error_Box(std::string("外Rが取れません ") + g.change_text);
      ro = held;
      Branch_Refuse(g.Ro, ro);
    } else if (ro > outer_most) {
      Branch_Error_Box("外Rが大きすぎます " + Num_Text(outer_most) + "以下で入力して下さい");
      ro = vb::Int(outer_most);
      Branch_Refuse(g.Ro, ro);
    }
  } else {
    ro = Box_Value(g.Ro);
  }
  if (Entered(g.Ro) && ro == 0) {
    Branch_Error_Box("0は入力できません");
    ro = has_room ? outer_most : held;
    Branch_Refuse(g.Ro, ro);
  }
}

// The angle typed into its own box: above 90 it becomes 90, at 0 or below 45.
void KR_Angle(int sym, double& sita) {
  const double typed = Box_Value(sym);
  if (typed > 90) {
    Branch_Error_Box("角度入力エラー 90° 以下にして下さい");
    sita = 90;
    Branch_Refuse(sym, sita);
  } else if (typed <= 0) {
    Branch_Error_Box("角度入力エラー 0値です再度角度入力して下さい");
    sita = 45;
    Branch_Refuse(sym, sita);
  } else {
    sita = typed;
  }
}

// An outlet height typed into its own box: an inner corner leaves no room for a drop from H1. A
// right-angled bend takes a square corner typed beside a drop: there the height held is taken again when
// typed back, only a new one being refused.
void KR_Drop(int h_sym, double& h, int ri_sym, double ri, double held, double sita) {
  h = Box_Value(h_sym);
  if (!Box_Empty(ri_sym) && ri == 0 && h != Check_Sizes.H1 && !(sita == 90 && h == held)) {
    Branch_Plain_Box("内角の時、落ち付できません。");
    h = Drop_Fallback(held, Check_Sizes.H1, sita);
    Branch_Refuse(h_sym, h);
  }
}

// The least an inner straight part running to end `end` takes: 20, and a whole millimetre past the straight
// its joint takes there (ﾊｾﾞ抜き 50, so 51): a shorter one leaves the leg's inner side no leg past that
// straight, and its plates do not close (open by some 300 mm); one as long leaves a leg of 0, and the
// branch's plates missed by up to 19 mm.
double KR_Straight_Least(int end) {
  const double straights[] = {0, TyokuSun_W1, TyokuSun_W2, TyokuSun_W3, TyokuSun_W4};
  return end >= 1 && end <= 4 ? Max_Of(20, std::floor(straights[end]) + 1) : 20;
}

// An inner straight part typed into its own box: at least its least.
void KR_Straight(int sym, double& c, int end) {
  const double typed = Box_Value(sym);
  const double least = KR_Straight_Least(end);
  if (typed >= least) {
    c = typed;
  } else {
    Branch_Error_Box(std::string(Size_Symbol_Name(sym)) + "は" + Num_Text(least) + "以上を入力して下さい");
    if (c < least) c = least;
    Branch_Refuse(sym, c);
  }
}

// A straight held short of a joint chosen since it was typed (the joint raises its least): refused on the next
// pass with the least, which its box then shows, one box at a time. A stored item's silent run is left alone.
void KR_Straight_Held(int sym, double& c, int end) {
  if (Silent_Check != 0 || Input_Error != 0 || Entered(sym) || Box_Empty(sym)) return;
  const double least = KR_Straight_Least(end);
  if (c >= least) return;
  Branch_Error_Box(std::string(Size_Symbol_Name(sym)) + "は" + Num_Text(least) + "以上を入力して下さい");
  c = least;
  Branch_Refuse(sym, c);
}

}  // namespace

double KR_Straight_Default(double S, double sita, double held) {
  if (sita > 90) return held;
  if (sita == 90) return S <= 300 ? 150 : S / 2;
  for (const KR_Straight_Row& row : kKRStraight)
    if (S <= row.up_to) return row.value;
  return kKRStraightWidest;
}

KR_Leg_Limits KR_Leg_Bend(double S, double W, double sita, double Ca, double Cb) {
  KR_Leg_Limits l;
  if (sita > 90) return l;
  l.valid = true;
  if (sita == 90) {
    l.RinMax = Min_Of(Ca, Cb);
    l.Co1 = Ca + W;
    l.Co2 = Cb + S;
    l.RoutMax = Min_Of(S, W) + Min_Of(Ca, Cb);
    return l;
  }
  // The inner arc fits the shorter inner straight part; the outer sides lie at r + S and r + W from its
  // centre, and the outer arc fits the shorter of their straight parts the same way.
  const double m = Ca > Cb ? Cb : Ca;
  l.RinMax = Cut3_Bend(Div_Tan(m, sita / 2));
  const double x1 = Cut3_Bend(Mul_Tan(Div_Cos(l.RinMax + W, sita) - (l.RinMax + S), 90 - sita));
  const double x2 = Cut3_Bend(Mul_Tan(Div_Cos(l.RinMax + S, sita) - (l.RinMax + W), 90 - sita));
  if (Ca > Cb) {
    l.Co1 = (Ca - Cb) + x1;
    l.Co2 = x2;
  } else {
    l.Co1 = x1;
    l.Co2 = (Cb - Ca) + x2;
  }
  l.RoutMax = Cut3_Bend(Div_Tan(l.Co1 > l.Co2 ? l.Co2 : l.Co1, sita / 2));
  return l;
}

namespace {
// Whether both legs of `s` leave their outer sides room for their joints' flanges (`end1` to `end3`).
bool KR_Legs_Have_Room(const NumSet_M& s, double end1, double end2, double end3) {
  const auto room = [](const KR_Leg_Limits& l, double sita, double m1, double m2) {
    return l.valid && sita > 0 && l.Co1 - m1 >= 10 && l.Co2 - m2 >= 10 && l.RoutMax > 1;
  };
  return room(KR_Leg_Bend(s.S1, s.W2, s.Sita1, s.C1, s.C2), s.Sita1, end1, end2) &&
         room(KR_Leg_Bend(s.S2, s.W3, s.Sita2, s.C3, s.C4), s.Sita2, end1, end3);
}
bool kKRKR_Again = false;  // the check is running again on the inlet put back
}  // namespace

void NumSet_2Mata_KRKR() {
  NumSet_M& s = Check_Sizes;
  const double end1 = vb::CInt(FG_Siro[1].FG_W);
  const double end2 = vb::CInt(FG_Siro[2].FG_W);
  const double end3 = vb::CInt(FG_Siro[3].FG_W);
  if (First_Pass == vb::Text_True) {
    s.W1 = 600;
    s.H1 = 300;
  }
  NumSet_M before = s;
  bool left_short = false;
  // The boxes as the user left them, to put back with the inlet (see the end of the check).
  constexpr int kBoxes[] = {W1, H1, S1, S2, W2, H2, Sita1, C1, C2, R1, R2, W3, H3, Sita2, C3, C4, R3, R4};
  std::string texts[std::size(kBoxes)];
  for (std::size_t i = 0; i < std::size(kBoxes); ++i) texts[i] = Box(kBoxes[i]).Text.get();
  Branch_Inlet(Split_Rule::A);
  const bool h1 = Entered(H1);

  if (Branch_Size(W2, s.W2, Round_UpTo(s.S1, 50), h1, false, 0) == Box_Case::Own) s.W2 = Box_Value(W2);
  if (Branch_Size(H2, s.H2, s.H1, h1, false, 0) == Box_Case::Own) KR_Drop(H2, s.H2, R1, s.R1, before.H2, s.Sita1);
  const bool w2 = Entered(W2);
  if (Branch_Size(Sita1, s.Sita1, 45, w2, false, 0) == Box_Case::Own) KR_Angle(Sita1, s.Sita1);
  const double c1 = KR_Straight_Default(s.S1, s.Sita1, s.C1);
  if (Branch_Size(C1, s.C1, c1, w2, Entered_Any({W1, S1, W2}), c1) == Box_Case::Own) KR_Straight(C1, s.C1, 1);
  if (Branch_Size(C2, s.C2, s.C1, Entered(C1), Entered_Any({W1, S1, W2}), s.C1) == Box_Case::Own)
    KR_Straight(C2, s.C2, 2);
  KR_Straight_Held(C1, s.C1, 1);
  KR_Straight_Held(C2, s.C2, 2);
  KR_Bend_Walk({1, S1, W2, H2, Sita1, C1, C2, R1, R2, s.C5, s.C6, end1, end2, {Sita1, S1, W2, C1, C2},
                "W2・C1・C2のいずれかを変更して下さい",
                "落ちがある時は内角できません！ 内RにするかH1・H2を修正して下さい。", before, left_short});

  const double w3 = Round_UpTo(s.S2, 50);
  if (Branch_Size(W3, s.W3, w3, h1, Entered_Any({W1, S2}), w3) == Box_Case::Own) s.W3 = Box_Value(W3);
  if (Branch_Size(H3, s.H3, s.H1, h1, false, 0) == Box_Case::Own) KR_Drop(H3, s.H3, R3, s.R3, before.H3, s.Sita2);
  const bool w3_entered = Entered(W3);
  if (Branch_Size(Sita2, s.Sita2, 45, w3_entered, false, 0) == Box_Case::Own) KR_Angle(Sita2, s.Sita2);
  const double c3 = KR_Straight_Default(s.S2, s.Sita2, s.C3);
  if (Branch_Size(C3, s.C3, c3, w3_entered, Entered_Any({W1, S2, W3}), c3) == Box_Case::Own) KR_Straight(C3, s.C3, 1);
  if (Branch_Size(C4, s.C4, s.C3, Entered(C3), false, 0) == Box_Case::Own) KR_Straight(C4, s.C4, 3);
  KR_Straight_Held(C3, s.C3, 1);
  KR_Straight_Held(C4, s.C4, 3);
  KR_Bend_Walk({2, S2, W3, H3, Sita2, C3, C4, R3, R4, s.C7, s.C8, end1, end3, {Sita2, S2, W3, C3, C4},
                "W3・C3・C4のいずれかを変更して下さい",
                "落ちがある時は内角できません！ 内RにするかH1・H3を修正して下さい。", before, left_short});

  // An inlet typed that splits end 1 into parts leaving a leg's outer sides no room, which its outlet
  // widened does not give back, is refused as an angle, outlet or straight typed so is: the inlet goes
  // back to what it was, and the check runs again on it, where the legs had the room.
  if (left_short && !kKRKR_Again && Silent_Check == 0 && KR_Legs_Have_Room(before, end1, end2, end3)) {
    for (const int sym : {W1, S1, S2}) {
      if (!Entered(sym)) continue;
      s = before;
      for (std::size_t i = 0; i < std::size(kBoxes); ++i) Box(kBoxes[i]).Text = texts[i];
      Box_Show(sym, sym == W1 ? s.W1 : sym == S1 ? s.S1 : s.S2);
      kKRKR_Again = true;
      NumSet_2Mata_KRKR();
      kKRKR_Again = false;
      Next_Size_Index = Box_Index(sym);
      return;
    }
  }

  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .R1 = s.R1,
                           .R2 = s.R2, .R3 = s.R3, .R4 = s.R4, .S1 = s.S1, .S2 = s.S2, .C1 = s.C1, .C2 = s.C2,
                           .C3 = s.C3, .C4 = s.C4, .C5 = s.C5, .C6 = s.C6, .C7 = s.C7, .Sita1 = s.Sita1,
                           .Sita2 = s.Sita2, .R1_Max = Leg_RinMax[1], .R2_Max = Leg_RoutMax[1],
                           .Error = static_cast<double>(Input_Error), .C8 = s.C8, .R3_Max = Leg_RinMax[2],
                           .R4_Max = Leg_RoutMax[2]});
}

}  // namespace mrx6
