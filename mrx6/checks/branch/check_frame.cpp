/*
 * Settles the sizes that the branch checks have in common, reading the entry boxes and writing
 * agreed values back to them and to the held sizes. Branch_Case sorts a box into one of four
 * cases, and Branch_Size acts on three of them, leaving a freshly typed value for its caller to
 * judge. A refused entry shows a message, puts an acceptable or held value back and points
 * Next_Size_Index at the box to correct. For elbow legs, Elbow_Leg_Values must run before the
 * radius functions, which read the per-leg arrays it fills.
 */
#include "mrx6/checks/branch/check_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/branch/3mata_check.h"
#include "mrx6/checks/branch/branch_checks.h"
#include "mrx6/checks/branch/leg_fits.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

// The three arrays are indexed by the leg number itself, with nothing subtracted.
std::array<double, 3> Leg_RinMax{};
std::array<double, 3> Leg_RinDef{};
std::array<double, 3> Leg_RoutMax{};

S_Leg_Fit Mata_SKan_Shin;
S_Leg_Fit Mata_SKan_Shin_Tate;
S_Leg_Fit Mata_SKan_Uchi;
S_Leg_Fit Mata_SKan_Soto;

namespace {
// The seams start out as the real fits (defined above in this file, so they exist by now).
const bool kLegFitsInPlace = (Install_Leg_Fits(), true);
}  // namespace

int32_t Flange_Margin(int n) { return vb::CLng(FG_Siro[static_cast<std::size_t>(n)].FG_W); }

int32_t Flange_Least(int n) { return Flange_Margin(n) + 10; }

void Branch_First_Pass_Reset() { Leg_RoutMax[1] = 0; }

void Branch_Plain_Box(std::string_view text) { Check_MsgBox(text, vb::vbOKOnly, ""); }

void Branch_Error_Box(std::string_view text) { Check_MsgBox(text, vb::vbOKOnly + vb::vbExclamation, "入力ｴﾗｰ"); }

// The order of the tests is the rule: an empty box wins over everything, and a derived value wins
// over a typed one, so an entry in a box that also derives is overwritten.
Box_Case Branch_Case(int sym, bool derive) {
  if (Box_Empty(sym)) return Box_Case::Empty;
  if (derive) return Box_Case::Derive;
  if (Entered(sym)) return Box_Case::Own;
  return Box_Case::Read;
}

// A negative source is skipped, so a caller can pass one for a box that its shape lacks.
Box_Case Branch_Case_By(int sym, std::initializer_list<int> sources) {
  bool derive = false;
  for (int source : sources) derive = derive || (source >= 0 && Entered(source));
  return Branch_Case(sym, derive);
}

// Own leaves value untouched, so the caller can compare the typed number with it and still has the
// held one to show on refusal. With fill false, an empty box stays blank although value is set.
Box_Case Branch_Size(int sym, double& value, double empty_value, bool fill, bool derive, double derived) {
  const Box_Case c = Branch_Case(sym, derive);
  switch (c) {
    case Box_Case::Empty:
      value = empty_value;
      if (fill) Box_Show(sym, value);
      break;
    case Box_Case::Derive:
      value = derived;
      Box_Show(sym, value);
      break;
    case Box_Case::Read:
      value = Box_Value(sym);
      break;
    case Box_Case::Own:
      break;
  }
  return c;
}

void Branch_Refuse(int sym, double shown, bool sets_error) {
  Box_Show(sym, shown);
  Next_Size_Index = Box_Index(sym);
  if (sets_error) Input_Error = 1;
}

void Branch_Fallback(int sym, double& value, double fallback) {
  value = fallback;
  Branch_Refuse(sym, value);
}

// With W1 400 the limit is 350: a held S1 of 200 comes back as it is, a held 380 is cut to 350.
// With W1 40 the limit is -10 and no S1 can fit, so the entry is sent to W1 instead.
void Split_S1_Refused(double& s1, double w1) {
  const double most = w1 - 50;
  Branch_Plain_Box("S1は" + Num_Text(most) + "以下を入力して下さい");
  if (most > 0) {
    s1 = std::min(s1, most);
    Branch_Refuse(Sym::S1, s1);
    return;
  }
  Box_Show(Sym::S1, s1);
  Branch_Refuse(Sym::W1, w1);
}

double Drop_Fallback(double held, double h1, double sita) { return sita == 90 && held > 0 ? held : h1; }

// The boxes are settled in the order W1, H1, S1, S2, because each split is worked out from the
// values before it. With W1 500, S1 and S2 both become 250; typing S1 200 then makes S2 300.
void Branch_Inlet(Split_Rule rule) {
  using namespace Sym;
  NumSet_M& s = Check_Sizes;
  const bool b = rule == Split_Rule::B;
  const bool h1_entered = Entered(H1);

  if (Box_Empty(W1)) {
    if (h1_entered) Box_Show(W1, s.W1);
  } else {
    s.W1 = Box_Value(W1);
  }

  if (Box_Empty(H1)) {
    // Under rule B, entering W1 puts the held height back in the box instead of reading what the
    // box shows.
    if (h1_entered) Box_Show(H1, s.H1);
  } else if (b && Entered(W1)) {
    Box_Show(H1, s.H1);
  } else {
    s.H1 = Box_Value(H1);
  }

  // S2 follows as W1 - S1 whenever S1 is entered and both legs are drawn from them, so a typed S1 must
  // leave the second leg at least 50 wide.
  const bool s1_derive = b ? Entered_Any({W1, H1}) : Entered(W1);
  if (Branch_Size(S1, s.S1, s.W1 / 2, h1_entered, s1_derive, s.W1 / 2) == Box_Case::Own) {
    const double typed = Box_Value(S1);
    if (typed > s.W1 - 50) {
      Split_S1_Refused(s.S1, s.W1);
    } else {
      s.S1 = typed;
    }
  }

  const bool s2_derive = b ? Entered_Any({W1, H1, S1}) : Entered_Any({W1, S1});
  if (Branch_Size(S2, s.S2, s.W1 - s.S1, h1_entered, s2_derive, s.W1 - s.S1) == Box_Case::Own) {
    const double typed = Box_Value(S2);
    // S2 has no freedom of its own: a typed value can only confirm what S1 leaves of W1, and any
    // other brings back the held S2.
    if (typed != s.W1 - s.S1) {
      Branch_Plain_Box("W1ｻｲｽﾞと合いません！ S2かS1・W1を修正して下さい。");
      Branch_Refuse(S2, s.S2);
    } else {
      s.S2 = typed;
    }
  }
}

// The largest inner radius is the shorter straight. With outlet and split 0, straights of 300 and
// 200 propose the full 200, while 220 and 200 differ by less than 50 and propose 150, though 200
// may still be typed.
void Elbow_Leg_Values(const Elbow_Leg& leg) {
  const auto k = static_cast<std::size_t>(leg.leg);
  Leg_RinMax[k] = Min_Of(leg.a, leg.b);
  Leg_RinDef[k] = (leg.a + leg.outlet) - (leg.b + leg.split) >= 50 ? Leg_RinMax[k] : Leg_RinMax[k] - 50;
  // Straights shorter than 50 leave no radius 50 inside the largest: the corner is proposed square.
  if (Leg_RinDef[k] < 0) Leg_RinDef[k] = 0;
}

// An inner radius of 150 on a leg 300 wide gives 450. Code 1 takes largest, where a negative
// number means none was given and the leg's stored value serves; code 0 gives the width alone.
double Elbow_Outer_Default(const Elbow_Leg& leg, double inner, double largest) {
  if (inner > 1) return inner + leg.width;
  if (inner == 1) return largest >= 0 ? largest : Leg_RoutMax[static_cast<std::size_t>(leg.leg)];
  if (inner == 0) return leg.width;
  return 0;
}

void Elbow_Inner_Radius(const Elbow_Leg& leg, double& inner, bool derive, bool own) {
  const auto k = static_cast<std::size_t>(leg.leg);
  if (Box_Empty(leg.r_in)) {
    inner = Leg_RinDef[k];
    // The proposal is held at once but stays out of sight until the straight f_b has been filled
    // in.
    if (!Box_Empty(leg.f_b)) Box_Show(leg.r_in, inner);
  } else if (derive) {
    // The codes 0 and 1 survive a change of the straight parts; a radius takes the new default.
    inner = Box_Value(leg.r_in);
    if (inner > 1) inner = Leg_RinDef[k];
    Box_Show(leg.r_in, inner);
  } else if (own) {
    inner = Box_Value(leg.r_in);
    if (inner > Leg_RinMax[k]) {
      Branch_Error_Box("内Rが大きすぎます " + Num_Text(Leg_RinMax[k]) + "以下で入力して下さい");
      inner = Leg_RinDef[k];
      Branch_Refuse(leg.r_in, inner);
    } else if (inner < 0) {
      Branch_Error_Box("内R 0以上を入力して下さい");
      inner = Leg_RinDef[k];
      Branch_Refuse(leg.r_in, inner);
    }
  } else {
    // One held below 0 (proposed before the proposal was kept at 0) takes the proposal again.
    inner = Box_Value(leg.r_in);
    if (inner < 0) {
      inner = Leg_RinDef[k];
      Box_Show(leg.r_in, inner);
    }
  }
}

void Elbow_Outer_Radius(const Elbow_Leg& leg, double inner, double& outer, bool derive, double limit,
                        double largest) {
  const double d = Elbow_Outer_Default(leg, inner, largest);
  if (Box_Empty(leg.r_out)) {
    outer = d;
    if (!Box_Empty(leg.r_in)) Box_Show(leg.r_out, outer);
  } else if (derive) {
    outer = d;
    Box_Show(leg.r_out, outer);
  } else if (Entered(leg.r_out)) {
    outer = Box_Value(leg.r_out);
    if (outer > limit) {
      Branch_Error_Box("外Rが大きすぎます " + Num_Text(limit) + "以下で入力して下さい");
      // Rounded down so that the value put back never exceeds the limit: 412.7 gives 412.
      outer = vb::Int(limit);
      Branch_Refuse(leg.r_out, outer);
    }
  } else {
    outer = Box_Value(leg.r_out);
  }
}

void Branch_Outlet_Box(double s2) {
  Branch_Error_Box("同径にするか" + Num_Text(s2 + 5) + "以上を入力して下さい");
}

void Branch_Outlet_W3(NumSet_M& s) {
  using namespace Sym;
  const bool s2 = Entered(S2);
  const double w3 = Round_UpTo(s.S2, 50) + 100;
  if (Branch_Size(W3, s.W3, w3, s2, s2, w3) == Box_Case::Own) {
    const double typed = Box_Value(W3);
    // The outlet either equals S2 or exceeds it by at least 5. With S2 230, 230 and 235 pass,
    // while 232 or 200 is refused and becomes 330.
    if (typed == s.S2 || typed >= s.S2 + 5) {
      s.W3 = typed;
    } else {
      Branch_Outlet_Box(s.S2);
      s.W3 = s.S2 + 100;
      Branch_Refuse(W3, s.W3);
    }
  }
}

// Keeps F4 = F3 + W3 - S2 and does nothing when it already holds. With S2 300, W3 400 and F3 -97,
// F4 would be 3 and is refused: F4 becomes 0 and F3 -100, which satisfies the same equation.
void Branch_Far_Offset_Follows(NumSet_M& s, bool inward_refused) {
  using namespace Sym;
  const double f4 = s.F3 + s.W3 - s.S2;
  if (s.F4 == f4) return;
  s.F4 = f4;
  Box_Show(F4, s.F4);
  // The offsets typed keep the sides of an S bend apart by 5 or more, and a rising or falling leg from
  // bending inwards: the far side followed is held to the same.
  const bool small = std::abs(f4) > 0 && std::abs(f4) < 5 && Silent_Check == 0;
  const bool inward = !small && f4 < 0 && inward_refused;
  if (!small && !inward) return;
  Branch_Error_Box(small ? "5以上を入力して下さい！" : "立上・立下の時は、内ﾌﾚできません！");
  s.F4 = 0;
  s.F3 = s.S2 - s.W3;
  Box_Show(F3, s.F3);
  Branch_Refuse(F4, s.F4);
  // Must come after Branch_Refuse, which has just pointed the entry at F4.
  if (inward) Next_Size_Index = Box_Index(F3);
}

// Widening W3 moves only the far side: with S2 300 and F3 -40, W3 becomes 400 and F4 60. The
// offset kind is returned because the new F4 may have changed it.
std::string_view Branch_Outlet_Widened(NumSet_M& s) {
  using namespace Sym;
  Branch_Outlet_Box(s.S2);
  Branch_Fallback(W3, s.W3, s.S2 + 100);
  s.F4 = s.F3 + s.W3 - s.S2;
  Box_Show(F4, s.F4);
  return Offset_Kind(s.F3, s.F4);
}

// A zero on either side can still count as the first kind, as with -50 and 0. A near side above
// zero with a far side at or below zero, such as 20 and 0, matches none and gives an empty view.
std::string_view Offset_Kind(double near_side, double far_side) {
  if (near_side <= 0 && far_side >= 0) return "芯ﾌﾚ";
  if (near_side < 0 && far_side < 0) return "内ﾌﾚ";
  if (near_side > 0 && far_side > 0) return "外ﾌﾚ";
  return {};
}

void Register_Branch_Checks() {
  Register_Check("NumSet_2Mata_RR", NumSet_2Mata_RR);
  Register_Check("NumSet_2Mata_RS", NumSet_2Mata_RS);
  Register_Check("NumSet_2Mata_SS", NumSet_2Mata_SS);
  Register_Check("NumSet_2Mata_SC", NumSet_2Mata_SC);
  Register_Check("NumSet_2Mata_CC", NumSet_2Mata_CC);
  Register_Check("NumSet_2Mata_KRKR", NumSet_2Mata_KRKR);
  Register_Check("NumSet_2Mata_KRS", NumSet_2Mata_KRS);
  Register_Check("NumSet_2Mata_RC", NumSet_2Mata_RC);
  Register_Check("NumSet_3Mata", NumSet_3Mata);
}

// Reinstalls the fits as well as clearing the radii, since a test may have replaced them with
// recorders that capture its fixture and must not be called once that is gone.
void Reset_Branch_Frame_State() {
  Leg_RinMax = {};
  Leg_RinDef = {};
  Leg_RoutMax = {};
  Install_Leg_Fits();
}

}  // namespace mrx6
