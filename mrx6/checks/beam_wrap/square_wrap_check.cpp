#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using namespace Sym;

constexpr int kPlain = Frame_No_Icon;

double RO0(double x) { return Round_Off(x, 0); }

// The level bottom length at an end for the leg's length: 50 on a long leg, 30 on a shorter one, none on
// a short or level leg; between 200 and 250 it keeps what it had.
void Hari_End_Level(double& c, double L, double F) {
  if (L >= 350) c = 50;
  else if (L >= 250) c = 30;
  else if (L < 200 || F == 0) c = 0;
  if (F == 0) c = 0;
}

// The level lengths of a leg with rise: the top runs level until the sloped line leaves it tangent to
// an arc of the end's height (or nine tenths of the run when that is shorter). A leg with no tangent
// gives a level length of 0 beyond the end's, and so does a leg whose level bottom at the end reaches its
// whole length (no run is left to slope over: the leg is lengthened afterwards to hold that level length).
void Hari_Leg_Bend(double H, double drop, double run, double c_end, double& c_top, double& c_mid, double H3) {
  if (run <= 0) {
    c_top = c_end;
    c_mid = 0;
    return;
  }
  const double R = H < run ? H : vb::Int(0.9 * run);
  double t = 0;
  try {
    double theta = 0, T = 0, half = 0;
    if (Bend_Tangent(0, drop, run, R, theta, T, half)) t = RO0(T);
    c_top = c_end + t;
    c_mid = RO0(Mul_Tan(H3, Atn_Deg(t, H)));
  } catch (const MathError&) {
    c_top = c_end;
    c_mid = 0;
  }
}

// A rise box (F1 or F2) whose height rule fails: the rise goes back to 100 or the height box is emptied.
void Hari_Height_Rule(int F, int H, double& f, int focus_for_F, const char* message) {
  auto fail = [&](int sym, int focus) {
    Check_MsgBox(message, vb::vbOKOnly + kPlain, "入力ｴﾗｰ");
    if (sym == F) {
      f = 100;
      Box(F).Text = "100";
    } else {
      Box_Clear(sym);
    }
    Refuse(focus);
  };
  if (Entered(F)) fail(F, focus_for_F);
  else if (Entered(H)) fail(H, H);
  else if (Entered(H3)) fail(H3, H3);
}

void Hari_Lock(int a, int b, bool locked) {
  Box(a).Locked = locked;
  Box(b).Locked = locked;
}

// A rise box: 0 makes the leg level (its bottom level lengths locked at 0), a negative rise is refused
// in every pass and becomes 100.
void Hari_Rise(int F, double& f, int ca, int cb, const char* negative, bool show_zero) {
  if (!Filled(F)) return;
  const double v = Box_Value(F);
  if (v == 0) {
    f = 0;
    if (show_zero) {
      Box(ca).Text = "0";
      Box(cb).Text = "0";
    }
    Hari_Lock(ca, cb, true);
  } else if (v > 0) {
    f = v;
    Hari_Lock(ca, cb, false);
  } else {
    f = 100;
    Check_MsgBox(negative, vb::vbOKOnly + kPlain, "入力ｴﾗｰ");
    Box(F).Text = "100";
    Refuse(F);
  }
}

// A level length past its limit, entered in its box: the box and the length take the limit.
void Hari_Level_Limit(int sym, double& c, double limit, const std::string& message, bool fails) {
  Check_MsgBox(message, vb::vbOKOnly + kPlain, "入力ｴﾗｰ");
  c = limit;
  Box_Show(sym, c);
  Next_Size_Index = Box_Index(sym);
  if (fails) Input_Error = 1;
}

// The bottom level length of a leg next to the middle part, entered in its box: at least 0 and at most
// what the leg leaves beyond its bottom at the end (`room`). A leg whose end already takes all of it
// leaves 0, and the leg itself is lengthened afterwards to what its end needs.
void Hari_Slope_Level_Limit(int sym, double& c, double room) {
  if (!Entered(sym)) return;
  const std::string name = sym == Sym::C3 ? "C3" : "C4";
  if (c < 0) {
    Hari_Level_Limit(sym, c, 0, name + "のｻｲｽﾞを0以上に変更して下さい", true);
  } else if (c > room) {
    const double most = Max_Of(room, 0);
    Hari_Level_Limit(sym, c, most, name + "のｻｲｽﾞを" + Num_Text(most) + "以下に変更して下さい", true);
  }
}

// A derived level-length box: written when one of its key boxes was entered, read back otherwise.
void Hari_Level_Box(int sym, double& c, int leg_box, std::initializer_list<int> write_keys) {
  if (!Filled(sym)) {
    if (Filled(leg_box)) Box_Show(sym, c);
    return;
  }
  if (!Entered(sym) && Entered_Any(write_keys)) Box_Show(sym, c);
  else c = Box_Value(sym);
}

// A width that must stay W1's while a leg runs level at its top.
void Hari_Same_Width(int sym, double& w, bool level_top) {
  const NumSet_M& s = Check_Sizes;
  if (Entered(sym) && level_top && w != s.W1) {
    Check_MsgBox("W1と同じｻｲｽﾞにして下さい", vb::vbOKOnly + kPlain, "入力ｴﾗｰ");
    w = s.W1;
    Box_Show(sym, w);
    Refuse(sym);
  }
}

// At a level top the ends are not shifted sideways: an offset typed past 0 is refused, and one left from
// before the top ran level follows to 0, as W2 and W3 follow W1 there (its box would refuse it otherwise).
void Hari_No_Shift(int sym, double& f, bool level_top) {
  if (!level_top || !(f > 0)) return;
  f = 0;
  if (Entered(sym)) {
    Check_MsgBox("0を超える入力できません。", vb::vbOKOnly + kPlain, "入力ｴﾗｰ");
    Box(sym).Text = "0";
    Refuse(sym);
  } else if (Filled(sym)) {
    Box(sym).Text = "0";
  }
}

}  // namespace

void NumSet_Hari_Ryoukaku() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass == "True") {
    s.W1 = 400, s.H1 = 200, s.W2 = 400, s.H2 = 200, s.W3 = 500, s.H3 = 200;
    s.L1 = 400, s.L2 = 300, s.L3 = 400, s.L = 1100;
    s.F1 = 150, s.F2 = 200, s.F3 = 100, s.F4 = 100;
  }
  const char* kFifty = "50以上入力して下さい。";

  // Heights.
  Face_Below_Middle(H1, s.H1, F1, s.F1, 50);
  Accept_Or_Silent(H1, s.H1, 50, kFifty, kPlain);
  if (Filled(H2)) {
    Face_Below_Middle(H2, s.H2, F2, s.F2, 50);
    Accept_Or_Silent(H2, s.H2, 50, kFifty, kPlain);
  } else {
    s.H2 = s.H1;
    if (Entered(H2)) {
      Box_Show(H1, s.H1);
      Box_Show(H2, s.H2);
    }
  }
  if (Filled(H3)) {
    // Both limits are tested before the value is taken, so a refusal puts back the last accepted one.
    const double v = Box_Value(H3);
    const bool silent = Silent_Check != 0;
    if (v < 50 && !silent) {
      Frame_Refuse(H3, s.H3, kFifty, kPlain);
    } else if (!(v < s.F1 + s.H1 && v < s.F2 + s.H2) && !silent) {
      const double most = Min_Of(s.F1 + s.H1, s.F2 + s.H2) - 10;
      Frame_Refuse(H3, s.H3, Num_Text(most) + "以下の入力をして下さい。", kPlain);
    } else {
      s.H3 = v;
    }
  } else {
    s.H3 = s.H2;
    if (Entered(H2) && Box_Value(H2) > 0) Box_Show(H3, s.H3);
  }

  // Rises and the height rule at each end.
  Face_Below_Middle(F1, s.F1, H1, s.H1, 0);
  Hari_Rise(F1, s.F1, C2, C3, "F1はﾏｲﾅｽ値入力できません！", true);
  if (!Filled(F1) && Entered(F1)) Box_Show(F1, s.F1);
  if (s.F1 == 0 && s.H1 <= s.H3) Hari_Height_Rule(F1, H1, s.F1, H3, "H1かH3のｻｲｽﾞを変更して下さい");
  if (Filled(F1) && !Filled(F2)) {
    s.F2 = s.F1;
    Box_Show(F2, s.F2);
  }
  Face_Below_Middle(F2, s.F2, H2, s.H2, 0);
  Hari_Rise(F2, s.F2, C4, C5, "F2はﾏｲﾅｽ値入力できません！", false);
  if (s.F2 == 0 && s.H2 <= s.H3) Hari_Height_Rule(F2, H2, s.F2, F2, "H2かH3のｻｲｽﾞを変更して下さい");

  Wrap_Lengths(s);

  // Level lengths at the ends.
  if (Entered_Any({H1, H2, H3, F1, F2, L1})) Hari_End_Level(s.C2, s.L1, s.F1);
  if (Entered_Any({H1, H2, H3, F1, F2, L1, L2, L3, C1, C2, C3})) Hari_End_Level(s.C5, s.L3, s.F2);
  if (!Filled(C2)) {
    if (Filled(L1)) Box_Show(C2, s.C2);
  } else if (!Entered(C2) && Entered_Any({H1, H2, H3, F1, F2, L1, L2, L3})) {
    Box_Show(C2, s.C2);
  } else {
    s.C2 = Box_Value(C2);
  }
  if (!Filled(C5)) {
    if (Filled(L3)) Box_Show(C5, s.C5);
  } else if (!Entered(F2) && ((s.F2 > 0 && Entered(C5)) || s.C6 != 0)) {
    s.C5 = Box_Value(C5);
  } else {
    Box_Show(C5, s.C5);
  }
  if (s.F1 == 0) {
    s.C2 = s.C3 = 0;
    Box_Show(C2, 0);
    Box_Show(C3, 0);
  }
  if (s.F2 == 0) {
    s.C4 = s.C5 = 0;
    Box_Show(C4, 0);
    Box_Show(C5, 0);
  }

  // The sloped parts of both legs.
  const double a1 = s.L1 - s.C2, a3 = s.L3 - s.C5;
  const double D1 = s.F1 + s.H1 - s.H3, D2 = s.F2 + s.H2 - s.H3;
  if (s.F1 > 0 && Entered_Any({H1, H2, H3, F1, F2, L1, C2})) Hari_Leg_Bend(s.H1, D1, a1, s.C2, s.C1, s.C3, s.H3);
  if (s.F2 > 0 && Entered_Any({H1, H2, H3, F1, F2, L1, L2, L3, C1, C2, C3, C5}))
    Hari_Leg_Bend(s.H2, D2, a3, s.C5, s.C6, s.C4, s.H3);

  // Leg 1: the top level length, then the bottom one next to the middle part.
  Hari_Level_Box(C1, s.C1, L1, {H1, H2, H3, F1, F2, L1, C2});
  if (Entered(C1) && s.C1 > s.L1)
    Hari_Level_Limit(C1, s.C1, s.L1, "C1のｻｲｽﾞを" + Num_Text(s.L1) + "以下に変更して下さい", false);
  // The top level length reaches at least as far as the bottom one beside the middle part: a shorter one
  // would set the middle part's level length below 0.
  if (Entered(C1) && s.C1 < s.C2)
    Hari_Level_Limit(C1, s.C1, s.C2, "C1のｻｲｽﾞを" + Num_Text(s.C2) + "以上に変更して下さい", true);
  if (!Filled(W3) && s.C1 == s.L1) s.W2 = s.W1, s.W3 = s.W1, s.F3 = 0, s.F4 = 0;
  if (s.C1 == 0) {
    s.C2 = s.C3 = 0;
    Box_Show(C2, 0);
    Box_Show(C3, 0);
  }
  if (Filled(C3) && Entered(C1)) {
    try {
      s.C3 = RO0(Mul_Tan(s.H3, Atn_Deg(s.C1 - s.C2, s.H1)));
    } catch (const MathError&) {
      s.C3 = 0;
    }
    Box_Show(C3, s.C3);
  } else {
    Hari_Level_Box(C3, s.C3, L1, {H1, H2, H3, F1, F2, L1, C2});
  }
  // The bottom of a leg with a drop starts its slope after the longer of its level length at the end and
  // the joint's straight there: the level length beside the middle part leaves the slope the rest.
  const auto bottom_end = [&](int end) {
    const double level = end == 1 ? s.C2 : s.C5;
    return (end == 1 ? s.F1 : s.F2) > 0 ? Max_Of(level, End_Joint_Straight(end)) : level;
  };
  Hari_Slope_Level_Limit(C3, s.C3, s.L1 - bottom_end(1));

  // Leg 3 in the same way.
  Hari_Level_Box(C6, s.C6, L3, {H1, H2, H3, F1, F2, L1, L2, L3, C1, C2, C3, C5});
  if (Entered(C6) && s.C6 > s.L3)
    Hari_Level_Limit(C6, s.C6, s.L3, "C6のｻｲｽﾞを" + Num_Text(s.L3) + "以下に変更して下さい", true);
  if (Entered(C6) && s.C6 < s.C5)
    Hari_Level_Limit(C6, s.C6, s.C5, "C6のｻｲｽﾞを" + Num_Text(s.C5) + "以上に変更して下さい", true);
  if (!Filled(W3) && s.C6 == s.L3) s.W2 = s.W1, s.W3 = s.W1, s.F3 = 0, s.F4 = 0;
  if (s.C6 == 0) {
    s.C4 = s.C5 = 0;
    Box_Show(C4, 0);
    Box_Show(C5, 0);
  }
  if (Filled(C4) && Entered(C6)) {
    try {
      s.C4 = RO0(Mul_Tan(s.H3, Atn_Deg(s.C6 - s.C5, s.H2)));
    } catch (const MathError&) {
      s.C4 = 0;
    }
    Box_Show(C4, s.C4);
  } else {
    Hari_Level_Box(C4, s.C4, L3, {H1, H2, H3, F1, F2, L1, L2, L3, C5});
  }
  Hari_Slope_Level_Limit(C4, s.C4, s.L3 - bottom_end(2));

  // A leg given a shorter length after its level lengths were set (a level length the box kept, or one
  // the bend derived from it), or an end given a joint whose straight passes the level length there, has
  // no room for them: its top level length or its two bottom ones would run past the leg's end. The leg
  // takes the length they need. On a leg with a drop the Enter that takes that length bends the leg again
  // over it, and the longer slope's tangent asks for more: the length is the one the bend over it needs,
  // or the length written in would be refused in turn.
  const auto leg_fits = [&](int L_box, double& L, const char* name, double top, double end, double mid, int leg) {
    double need = Max_Of(top, end + mid);
    if (!(L < need)) return;
    const double F = leg == 1 ? s.F1 : s.F2, H = leg == 1 ? s.H1 : s.H2, D = leg == 1 ? D1 : D2;
    const double c_end = leg == 1 ? s.C2 : s.C5;
    for (int k = 0; F > 0 && k < 100; ++k) {
      double c_top = 0, c_mid = 0;
      Hari_Leg_Bend(H, D, need - c_end, c_end, c_top, c_mid, s.H3);
      const double again = Max_Of(c_top, end + c_mid);
      if (!(again > need)) break;
      need = again;
    }
    Hari_Level_Limit(L_box, L, need, std::string(name) + "のｻｲｽﾞを" + Num_Text(need) + "以上に変更して下さい", true);
    s.L = s.L1 + s.L2 + s.L3;
  };
  leg_fits(L1, s.L1, "L1", s.C1, bottom_end(1), s.C3, 1);
  leg_fits(L3, s.L3, "L3", s.C6, bottom_end(2), s.C4, 2);

  // Widths and sideways shifts.
  const bool level_top = s.C6 == s.L3 || s.C1 == s.L1;
  Accept_Or_Silent(W1, s.W1, 50, kFifty, kPlain);
  if (!Filled(W1) && Entered(W1)) Box_Show(W1, s.W1);
  if (Box_Value(W2) > 0) {
    s.W2 = Box_Value(W2);
  } else if (Box_Value(W2) == 0 && Box_Value(W1) > 0) {
    s.W2 = s.W1;
    Box_Show(W2, s.W2);
  }
  Hari_Same_Width(W2, s.W2, level_top);
  if (Box_Value(W1) > 0 && level_top) {
    s.W2 = s.W1;
    Box_Show(W2, s.W2);
  }
  if (Box_Value(W3) > 0) {
    s.W3 = Box_Value(W3);
  } else if (Box_Value(W3) == 0) {
    if (!level_top) s.W3 = Max_Of(s.W1, s.W2) + 200;
    if (Entered(W3)) Box_Show(W3, s.W3);
  }
  Hari_Same_Width(W3, s.W3, level_top);
  if (Box_Value(W1) > 0 && level_top) {
    s.W3 = s.W1;
    Box_Show(W3, s.W3);
  }
  if (Filled(F3)) {
    if (Entered(F3)) s.F3 = Box_Value(F3);
  } else {
    s.F3 = (s.W3 - s.W1) / 2;
  }
  Hari_No_Shift(F3, s.F3, level_top);
  if (Filled(F4)) {
    if (Entered(F4)) s.F4 = Box_Value(F4);
  } else {
    s.F4 = (s.W3 - s.W2) / 2;
  }
  if (Box_Value(W3) > 0) {
    Box_Show(F3, s.F3);
    Box_Show(F4, s.F4);
  }
  Hari_No_Shift(F4, s.F4, level_top);

  // The item keeps the whole length in L4.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.F3, .F4 = s.F4, .L1 = s.L1, .L2 = s.L2, .L3 = s.L3, .L4 = s.L,
                           .C1 = s.C1, .C2 = s.C2, .C3 = s.C3, .C4 = s.C4, .C5 = s.C5, .C6 = s.C6,
                           .Error = static_cast<double>(Input_Error)});
}

}  // namespace mrx6
