// The hopper family: a rectangular transition from W1 × H1 to W2 × H2 over L1, its narrower end shifted
// by the offsets F1 and F2, with straight parts S1 and S2 at its ends; the paddle (ﾊｺﾞｲﾀ), the sloped
// hopper (勾配_ﾎｯﾊﾟｰ), the hoppers whose plates are split lengthwise and the hopper made of two plates.
//
// Pressing a split button or undoing the division runs the whole check of the new state, figure
// included, inside this one; every later step therefore asks Shape_Name and the boxes again rather than
// remembering them from the start of the run.
#include "mrx6/checks/hopper/hopper_checks.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using namespace Sym;

bool Is_Hagoita() { return Shape_Name == "ﾊｺﾞｲﾀ"; }
bool Is_Sloped() { return Shape_Name == "勾配_ﾎｯﾊﾟｰ"; }
// The top and bottom plates are split (ﾎｯﾊﾟｰ天地分割, ﾎｯﾊﾟｰ縦分割).
bool Top_Bottom_Split() { return Shape_Name == "ﾎｯﾊﾟｰ天地分割" || Shape_Name == "ﾎｯﾊﾟｰ縦分割"; }
// The end plates are split (ﾎｯﾊﾟｰﾂﾏ分割, ﾎｯﾊﾟｰ縦分割).
bool End_Plate_Split() { return Shape_Name == "ﾎｯﾊﾟｰﾂﾏ分割" || Shape_Name == "ﾎｯﾊﾟｰ縦分割"; }
bool Any_Split() { return Top_Bottom_Split() || End_Plate_Split(); }

struct Hopper_Default {
  const char* shape;
  double W1, W2, H1, H2, L1, F1, F2, S1, S2, UP;
};
// The split shapes have no row: they go on from the sizes of the shape they were switched from.
constexpr Hopper_Default kHopperDefaults[] = {
    {"ﾎｯﾊﾟｰ", 600, 400, 250, 250, 500, 100, 100, 0, 0, 0},
    {"勾配_ﾎｯﾊﾟｰ", 600, 400, 300, 200, 500, 100, 100, 0, 0, 30},
    {"ﾊｺﾞｲﾀ", 300, 550, 250, 250, 700, 125, 125, 0, 470, 0},
};

// The flange margins of connection ends 1 and 2, the allowances of the joints at the hopper's ends.
int16_t Hopper_Flange_Margin(int end) { return vb::CInt(FG_Siro[static_cast<std::size_t>(end)].FG_W); }

void Hopper_Length(int16_t g1, int16_t g2) {
  NumSet_M& s = Check_Sizes;
  if (!Box_Empty(L1)) {
    const double typed = Box_Value(L1);
    if (!Is_Hagoita()) {
      const double least = g1 + g2 + 20;
      if (typed >= least) {
        s.L1 = typed;
        return;
      }
      // With no offset the piece is a straight one: a wrapped short pipe may serve instead.
      if (s.F1 != 0 || s.F2 != 0) {
        Fitting_Plain_Box("L1は、" + Num_Text(least) + "以上入力して下さい！");
      } else {
        Fitting_Plain_Box(Two_Lines("L1は、" + Num_Text(least) + "以上入力するか", "短管でｸﾞﾙ巻き入力して下さい！"));
      }
      s.L1 = g1 + g2 + 50;
    } else {
      const double least = (s.W1 == s.W2 && s.H1 == s.H2) ? g1 + 10 : g1 + 50;
      if (typed >= least) {
        s.L1 = typed;
        return;
      }
      Fitting_Plain_Box("L1は、" + Num_Text(least) + "以上入力して下さい！");
      s.L1 = least;
    }
    Box_Show(L1, s.L1);
    Refuse(L1);
    return;
  }
  if (!Is_Hagoita()) {
    const double widest = Max_Of(s.W1, s.W2);
    if (widest <= 150) s.L1 = 350;
    if (widest > 1200) s.L1 = 850;
  }
  if (Entered(L1)) Box_Show(L1, s.L1);
}

void Hopper_Second_Width() {
  NumSet_M& s = Check_Sizes;
  if (Take_Filled(W2, s.W2)) return;
  if (Entered(W1)) {
    if (Shape_Name == "ﾎｯﾊﾟｰ" || Is_Sloped()) {
      s.W2 = s.W1 <= 150 ? s.W1 - 50 : s.W1 <= 300 ? s.W1 - 100 : s.W1 - 200;
    } else if (Is_Hagoita()) {
      s.W2 = s.W1 + 300;
    }
  }
  if (Box_Value(W1) > 0) Box_Show(W2, s.W2);
}

// The offsets: the two offsets and the narrower width add up to the wider width.
void Hopper_Offsets(double wide, double narrow) {
  NumSet_M& s = Check_Sizes;
  const bool fill = Entered(H1) && Box_Value(W1) > 0;
  if (!Box_Empty(F1)) {
    if (Entered(W1) || Entered(W2)) {
      s.F1 = (wide - narrow) / 2;
      Box_Show(F1, s.F1);
    } else {
      s.F1 = Box_Value(F1);
    }
  } else {
    s.F1 = (wide - narrow) / 2;
    if (fill) Box_Show(F1, s.F1);
  }
  if (!Box_Empty(F2)) {
    if (Entered(W1) || Entered(W2) || Entered(F1)) {
      s.F2 = wide - (s.F1 + narrow);
      Box_Show(F2, s.F2);
    } else if (Entered(F2)) {
      s.F2 = Box_Value(F2);
      s.F1 = wide - (s.F2 + narrow);
      Box_Show(F1, s.F1);
    } else {
      s.F2 = Box_Value(F2);
    }
  } else {
    s.F2 = wide - (s.F1 + narrow);
    if (fill) Box_Show(F2, s.F2);
  }
}

void Hopper_Straights(int16_t g1) {
  NumSet_M& s = Check_Sizes;
  const bool no_offset = s.F1 == 0 && s.F2 == 0;
  // A paddle with matching ends and no offset is a straight piece: it has no straight parts of its own.
  const bool straight_piece = s.W1 == s.W2 && no_offset && s.H1 == s.H2;
  if (!Box_Empty(S1)) {
    s.S1 = Box_Value(S1);
    if (Is_Hagoita() && straight_piece) {
      s.S1 = 0;
      Box_Show(S1, 0);
    }
  } else if (Is_Hagoita() ? Entered(L1) : Entered(S1)) {
    s.S1 = 0;
    Box_Show(S1, 0);
  }
  if (!Is_Hagoita()) {
    if (!Take_Filled(S2, s.S2) && Entered(S2)) {
      s.S2 = 0;
      Box_Show(S2, 0);
    }
    return;
  }
  if (!Box_Empty(S2)) {
    if (Entered(L1) || Entered(S1) || Entered(H1) || Entered(H2) || Entered(W2) || Entered(W1)) {
      s.S2 = (no_offset && s.H1 == s.H2) ? 0 : Max_Of(s.L1 - s.S1 - 200, 0);
      Box_Show(S2, s.S2);
    } else if (Entered(S2)) {
      s.S2 = Box_Value(S2);
      if (straight_piece) {
        s.S2 = 0;
        Box_Show(S2, 0);
      }
      if (s.H1 == s.H2 && s.S1 == 0 && s.L1 <= s.S2) {
        Fitting_Plain_Box("S2は、" + Num_Text(s.L1 - g1) + "以下を入力して下さい！");
        s.S2 = s.L1 - g1;
        Box_Show(S2, s.S2);
      }
    } else {
      s.S2 = Box_Value(S2);
    }
  } else if (Entered(L1)) {
    if (no_offset) {
      s.S2 = 0;
    } else {
      s.S2 = s.L1 - s.S1 - 200;
      if (s.S2 < 0) s.S2 = s.L1 - g1;
    }
    Box_Show(S2, s.S2);
  }
}

void Sloped_Hopper_Rules() {
  NumSet_M& s = Check_Sizes;
  if (s.S1 + s.S2 == s.L1) {
    // Straights over the whole length leave no sloped part to develop.
    Fitting_Error_Box("展開出来ません！　S1かS2を変更して下さい");
    // The slope gets 100 back from S2; where S2 has less than that, S1 gives the rest, so that neither
    // straight goes below 0 (an S2 of L1 - S1 - 100 went negative beside an S1 within 100 of L1).
    s.S2 = Max_Of(s.L1 - s.S1 - 100, 0);
    Box_Show(S2, s.S2);
    if (s.S1 + s.S2 > s.L1 - 100) {
      s.S1 = Max_Of(s.L1 - 100, 0);
      Box_Show(S1, s.S1);
    }
    Refuse(S2);
  }
  if (!Box_Empty(UP)) {
    const double typed = Box_Value(UP);
    if (std::abs(typed) >= 5) {
      s.UP = typed;
    } else {
      Fitting_Plain_Box("UPは、 5以上の入力をして下さい！");
      Box_Show(UP, s.UP);
      Next_Size_Index = Box_Index(UP);
    }
  } else if (Entered(H1)) {
    Box_Show(UP, s.UP);
  }
}

// A range lo..hi with its default position: `half` when it lies inside, else the middle.
double Split_Default(double lo, double hi, double half) {
  if (hi <= lo) return lo;
  return (lo <= half && half <= hi) ? half : lo + (hi - lo) / 2;
}

struct Split_Range {
  double lo = 0, hi = 0;
};

// Where the cut across the width of the top and bottom plates may go.
Split_Range Width_Range() {
  const NumSet_M& s = Check_Sizes;
  const double f1 = s.F1, f2 = s.F2;
  if (s.W1 >= s.W2) {
    if (f1 < 0) return {std::abs(f1) + 20, s.W2 - 20};
    if (f2 >= 0) return {20, s.W2 - 20};
    return {20, s.W1 - f1 - 20};
  }
  if (f1 >= 0 && f2 < 0) return {20, s.W1 - std::abs(f2) - 20};
  if (f1 >= 0) return {20, s.W1 - 20};
  if (f2 >= 0) return {std::abs(f1) + 20, s.W1 - 20};
  return {0, 0};
}

// Where the cut across the height of the end plates may go, with the top and bottom offsets t and b.
Split_Range Height_Range(double t, double b) {
  const NumSet_M& s = Check_Sizes;
  if (s.H1 >= s.H2) {
    if (t <= 0) {
      if (b < 0) return {20, s.H1 - std::abs(t) - 20};
      return {20, s.H2 - 20};
    }
    if (b > 0) return {std::abs(t) + 20, s.H2 - 20};
    return {0, 0};
  }
  if (t <= 0) {
    if (b <= 0) return {std::abs(t) + 20, s.H1 - 20};
    return {0, 0};
  }
  if (b <= 0) return {20, s.H1 - 20};
  return {20, s.H2 - std::abs(t) - 20};
}

// An entered cut position outside its range from `least` to `most`: the box shows the kept position while
// the sizes typed since leave it in the range, else the nearer end of the range, and gets the focus back.
// Ends too narrow for a cut leave no range at all: the focus goes to `narrow`, the size that closed it.
void Split_Refuse(int sym, double& kept, double least, double most, int narrow, const std::string& text) {
  Fitting_Plain_Box(text);
  if (least > most) {
    Box_Show(sym, kept);
    Next_Size_Index = Box_Index(narrow);
    return;
  }
  kept = Held_Within(kept, least, most);
  Box_Show(sym, kept);
  Next_Size_Index = Box_Index(sym);
}

// Whether the offsets leave room for the cuts; a split that has none is switched off by pressing its
// no-split button, which runs the check of the shape without that split.
void Split_Room_Test() {
  const NumSet_M& s = Check_Sizes;
  Tenchi_Read();
  Tenchi_Offset(1, 2, s.H1, s.H2);
  const double t = Tenchi_Top[0];
  int verdict = 0;
  if (Top_Bottom_Split()) {
    const double limit = s.F1 < 0 ? Min_Of(s.W1, s.W2) - 40 : Max_Of(s.W1, s.W2) - 40;
    if (std::abs(s.F1) > limit) verdict = 1;
  }
  if (End_Plate_Split()) {
    const double limit = t >= 0 ? s.H2 - 40 : s.H1 - 40;
    if (std::abs(t) > limit) verdict = 2;
  }
  if (verdict == 1) {
    Fitting_Plain_Box("フレが大きすぎて天地板分割できません！");
    Input_F->CB_Tenbun[0].Value = true;
  } else if (verdict == 2) {
    Fitting_Plain_Box("フレが大きすぎてツマ板分割できません！");
    Input_F->CB_TumaBun[0].Value = true;
  }
}

void Hopper_Split_Step() {
  NumSet_M& s = Check_Sizes;
  if (!Silent_Run()) Split_Room_Test();
  // A silent run goes by the offsets the last computation of them left.
  const Split_Range w = Width_Range();
  const Split_Range h = Height_Range(Tenchi_Top[0], Tenchi_Bottom[0]);
  const double cw = Split_Default(w.lo, w.hi, Min_Of(s.W1, s.W2) / 2);
  const double ch = Split_Default(h.lo, h.hi, Min_Of(s.H1, s.H2) / 2);
  // The end whose width or height bounds the cut's range.
  const int narrow_w = s.W1 >= s.W2 ? W2 : W1;
  const int narrow_h = s.H1 >= s.H2 ? H2 : H1;
  if (Top_Bottom_Split()) {
    const double typed = Box_Value(C1);
    if (typed == 0) {
      s.C1 = cw;
      if (Box_Value(W1) > 0 && Box_Value(W2) > 0) Box_Show(C1, s.C1);
    } else if (typed > 0) {
      // The cut follows new widths to its default, and new offsets too where they leave it outside
      // its range: standing there, it was refused when typed back.
      const bool outside = typed < w.lo || typed > w.hi;
      if (Entered(W1) || Entered(W2) || ((Entered(F1) || Entered(F2)) && outside)) {
        s.C1 = cw;
        Box_Show(C1, s.C1);
      } else if (Entered(C1) && typed < w.lo) {
        Split_Refuse(C1, s.C1, w.lo, w.hi, narrow_w, "C1は、" + Num_Text(w.lo) + " 以上の入力をして下さい！");
      } else if (Entered(C1) && typed > w.hi) {
        Split_Refuse(C1, s.C1, w.lo, w.hi, narrow_w, "C1は、" + Num_Text(w.hi) + " 以下の入力をして下さい！");
      } else {
        s.C1 = typed;
      }
    }
  }
  if (End_Plate_Split()) {
    const double typed = Box_Value(C2);
    if (typed == 0) {
      s.C2 = ch;
      if (Box_Value(H1) > 0 && Box_Value(H2) > 0) Box_Show(C2, s.C2);
    } else if (typed > 0) {
      if (Tenchi_Editing == -1 || (Tenchi_Editing == 0 && (Entered(H1) || Entered(H2)))) {
        // A changed top/bottom setting, or a new height, moves the cut to its default.
        s.C2 = ch;
        Box_Show(C2, s.C2);
      } else if (Tenchi_Editing != 0) {
      } else if (Entered(C2) && typed < 20) {
        Split_Refuse(C2, s.C2, 20, h.hi, narrow_h, "C2は、 20以上の入力をして下さい！");
      } else if (Entered(C2) && typed > h.hi) {
        Split_Refuse(C2, s.C2, 20, h.hi, narrow_h, "C2は、" + Num_Text(h.hi) + " 以下の入力をして下さい！");
      } else {
        s.C2 = typed;
      }
    }
  }
  if (Shape_Name == "ﾎｯﾊﾟｰ天地分割") {
    s.C2 = 0;
    Box_Show(C2, 0);
  } else if (Shape_Name == "ﾎｯﾊﾟｰﾂﾏ分割") {
    s.C1 = 0;
    Box_Show(C1, 0);
  }
  if (Any_Split()) s.UP = 0;
}

// Undoes the division of the item; the combo's handler runs the check of the undivided item.
void Undo_Division(int back_to) {
  Division_To_First();
  Bunkatu_Su[0] = 1;
  Next_Size_Index = Box_Index(back_to);
}

// The least of L1 a hopper laid by straights and joints keeps for its slope: with none its sloped faces
// stand square to the joint, and no cut is laid at a corner of 90°.
constexpr double kLeast_Slope = 1;

// What an end of a hopper laid so takes of L1: the longer of its straight part and the straight its joint
// takes (the end's straight length from the joint settings, at least its flange margin).
double Laid_End(double straight, int end) { return Max_Of(straight, End_Joint_Straight(end)); }

// The sloped hopper's development lays each end so and slopes over what is left. Where an end's joint
// takes more than its straight part, the straights' range over L1 weighs that joint and keeps the slope
// its least; elsewhere the range is the straights' own, a step closed at its bound given its slope back
// by the sloped rule.
bool Joint_Over_Straight(int end) {
  const NumSet_M& s = Check_Sizes;
  return End_Joint_Straight(end) > (end == 1 ? s.S1 : s.S2);
}

// `before` holds the sizes the run started from, the ones the boxes stood at before this Enter.
void Hopper_Range_Tests(const NumSet_M& before) {
  NumSet_M& s = Check_Sizes;
  const std::string upto = " ～ ";
  const bool sloped = Is_Sloped();
  // A straight longer than its own joint's straight, beside an end its joint lays longer than its straight.
  const auto weighs_joints = [&](int end, double straight) {
    return sloped && straight > End_Joint_Straight(end) && Joint_Over_Straight(3 - end);
  };
  // The sloped hopper keeps a slope between its straights (straights over the whole length are refused
  // below), so its straights leave the least slope even beside joints within them.
  const double slope = sloped ? kLeast_Slope : 0;
  const double s1_most =
      weighs_joints(1, s.S1) ? s.L1 - Laid_End(s.S2, 2) - kLeast_Slope : s.L1 - s.S2 - slope;
  const double s2_most =
      weighs_joints(2, s.S2) ? s.L1 - Laid_End(s.S1, 1) - kLeast_Slope : s.L1 - s.S1 - slope;
  // A refused size does not stay in its box, where the next Enter would take it untested: the box takes
  // the bound its message names. Where the other straight leaves it none (a most below 0), the box keeps
  // what it held and the focus goes to the other straight.
  const auto refused_to = [&](int sym, double& value, double bound, double held = 0, int other = -1) {
    if (bound < 0 && other >= 0) {
      value = held;
      Box_Show(sym, value);
      Refuse(other);
      return;
    }
    value = bound;
    Box_Show(sym, value);
    Refuse(sym);
  };
  if (Entered(S1) && s1_most < s.S1) {
    Fitting_Error_Box("S1 入力エラー！" + upto + Num_Text(s1_most));
    refused_to(S1, s.S1, s1_most, before.S1, S2);
  }
  if (Entered(S2) && s2_most < s.S2) {
    Fitting_Error_Box("S2 入力エラー！" + upto + Num_Text(s2_most));
    refused_to(S2, s.S2, s2_most, before.S2, S1);
  }
  // Beside a joint laid longer than its straight, the length the ends need is held whatever was entered: a
  // joint chosen after the sizes (its change runs the check again) takes its straight out of the slope.
  const bool joint_laid = sloped && (Joint_Over_Straight(1) || Joint_Over_Straight(2));
  const double l1_least = joint_laid ? Laid_End(s.S1, 1) + Laid_End(s.S2, 2) + kLeast_Slope : s.S1 + s.S2;
  // Straights over the whole length leave a plain duct, which takes neither a negative offset nor a drop.
  const auto closes_standing = [&](double l1) {
    return s.S1 + s.S2 == l1 && (s.F1 < 0 || s.F2 < 0 || s.H1 != s.H2);
  };
  if ((Entered(L1) || joint_laid) && l1_least > s.L1) {
    Fitting_Error_Box("L1 入力エラー！" + Num_Text(l1_least) + upto);
    // The length given is the least the straights take, unless that closes the step beside an offset or
    // a drop that stands: set to S1 + S2 exactly, the rule below then made H2 equal to H1, storing a
    // height the shop never typed. The length typed then goes back to the one it found where that one
    // holds the straights, else the straights take their length and 50 more for the slope, as a length
    // short of the joints is given 50 past them.
    double back = l1_least;
    if (closes_standing(back)) {
      const bool found_holds = Entered(L1) && before.L1 >= l1_least && !closes_standing(before.L1);
      back = found_holds ? before.L1 : l1_least + 50;
    }
    refused_to(L1, s.L1, back);
  }
  // Where the length or a straight typed now closes the step beside an offset or a drop that stood, that
  // size is the one refused and goes back to what it was: sending the user to F1 left the offset's own
  // value refused when typed back, the straights standing, and making H2 equal to H1 stored a height the
  // shop never typed. The sloped hopper gives its slope back from S2 itself on the next run, so its
  // closed step never stands. True when the size typed was put back.
  const auto typed_put_back = [&] {
    const int sym = Is_Sloped() ? -1 : Entered(L1) ? L1 : Entered(S1) ? S1 : Entered(S2) ? S2 : -1;
    NumSet_M back = s;
    if (sym == L1) back.L1 = before.L1;
    if (sym == S1) back.S1 = before.S1;
    if (sym == S2) back.S2 = before.S2;
    if (sym < 0 || !(back.S1 + back.S2 < back.L1)) return false;
    s = back;
    Box_Show(sym, sym == L1 ? s.L1 : sym == S1 ? s.S1 : s.S2);
    Refuse(sym);
    return true;
  };
  if (s.S1 + s.S2 == s.L1 && (s.F1 < 0 || s.F2 < 0)) {
    Fitting_Error_Box(Two_Lines("L1 = S1 + S2 時", "F1 又は F2 は、ﾏｲﾅｽ値を入力出来ません！"));
    if (!typed_put_back()) Refuse(F1);
  }
  if (s.S1 + s.S2 == s.L1 && s.H1 != s.H2) {
    Fitting_Error_Box(Two_Lines("L1 = S1 + S2 時", "落ち付 展開出来ません！"));
    if (!typed_put_back()) {
      s.H2 = s.H1;
      Box_Show(H2, s.H2);
      Refuse(H2);
    }
  }
  if (Bunkatu_Su[0] > 1) {
    const double most = s.L1 / 2 - 50;
    if (s.S1 > most || s.S2 > most) {
      Fitting_Plain_Box(Two_Lines("直寸が長すぎて分割できません！", "分割時は、S1・S2を" + Num_Text(most) + "以下にして下さい！"));
      Undo_Division(S1);
    }
    if (s.L1 < 200) {
      Fitting_Plain_Box("L寸法が短すぎます！ 分割時は、200以上を入力して下さい！");
      Undo_Division(L1);
    }
  }
}

// Each end of the two plates lays the longer of its straight part and its joint's straight, and the slope
// takes what is left of L1; with none left the plates have no sloped faces to cut. A straight part typed
// past what the other end leaves is brought down to it; a length (or a joint chosen afterwards, whose
// change runs the check again) that leaves no slope gives L1 the length the ends need.
void Two_Plate_Slope_Left() {
  NumSet_M& s = Check_Sizes;
  const double joint1 = End_Joint_Straight(1), joint2 = End_Joint_Straight(2);
  const auto end_length = [&](int end) { return end == 1 ? Laid_End(s.S1, 1) : Laid_End(s.S2, 2); };
  const struct {
    int sym;
    double* value;
    double joint;
    int other;
    const char* name;
  } parts[] = {{S1, &s.S1, joint1, 2, "S1"}, {S2, &s.S2, joint2, 1, "S2"}};
  for (const auto& p : parts) {
    if (!Entered(p.sym) || !(*p.value > p.joint)) continue;
    const double most = Max_Of(s.L1 - end_length(p.other) - kLeast_Slope, 0);
    if (!(*p.value > most)) continue;
    Fitting_Error_Box(std::string(p.name) + "のｻｲｽﾞを" + Num_Text(most) + "以下に変更して下さい");
    *p.value = most;
    Box_Show(p.sym, most);
    Refuse(p.sym);
  }
  const double need = end_length(1) + end_length(2) + kLeast_Slope;
  if (s.L1 < need) {
    Fitting_Error_Box("L1のｻｲｽﾞを" + Num_Text(need) + "以上に変更して下さい");
    s.L1 = need;
    Box_Show(L1, need);
    Refuse(L1);
  }
}

}  // namespace

void NumSet_Hopper_2Mai() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass_Run()) {
    s.W1 = 400, s.W2 = 250, s.H1 = 250, s.H2 = 250, s.L1 = 400, s.S1 = 0, s.S2 = 0;
  }
  if (!Take_Filled(W1, s.W1) && Entered(H1)) Box_Show(W1, s.W1);
  if (!Take_Filled(H1, s.H1) && Entered(H1)) Box_Show(H1, s.H1);
  if (!Take_Positive(W2, s.W2) && Box_Empty(W2)) {
    s.W2 = s.W1 >= 200 ? s.W1 - 100 : s.W1 - 30;
    if (Entered(H1)) Box_Show(W2, s.W2);
  }
  s.H2 = s.H1;
  s.F1 = s.W1 - s.W2;
  if (!Box_Empty(L1)) {
    s.L1 = Box_Value(L1);
    if (!Silent_Run() && Entered(L1) && s.L1 <= 0) {
      Fitting_Error_Box("L1が0です。");
      s.L1 = 400;
      Box_Show(L1, s.L1);
      Refuse(L1);
    }
  } else {
    s.L1 = 400;
    if (!Silent_Run() && Entered(L1)) Box_Show(L1, s.L1);
  }
  // Without narrowing the two plates are a straight duct: no straight parts of their own.
  for (auto [sym, value] : {std::pair{S1, &s.S1}, std::pair{S2, &s.S2}}) {
    if (!Box_Empty(sym)) {
      if (s.F1 != 0) {
        *value = Box_Value(sym);
      } else {
        *value = 0;
        Box_Show(sym, 0);
      }
      continue;
    }
    if (Entered(L1)) {
      // S1 is shown for a narrowing end only; S2 for any offset.
      if (s.F1 == 0) {
        *value = 0;
        Box_Show(sym, 0);
      } else if (sym == S2 || s.F1 > 0) {
        Box_Show(sym, *value);
      }
    }
    if (Entered(sym)) Box_Show(sym, *value);
  }
  if (!Silent_Run()) Two_Plate_Slope_Left();
  s.L2 = s.L1 - s.S1 - s.S2;
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .F1 = s.F1, .L1 = s.L1, .L2 = s.L2,
                           .S1 = s.S1, .S2 = s.S2});
}

void NumSet_Hopper() {
  NumSet_M& s = Check_Sizes;
  const NumSet_M before = s;
  const int16_t g1 = Hopper_Flange_Margin(1), g2 = Hopper_Flange_Margin(2);
  // The opening faces keep openings out of the seams these allowances give.
  Hago_FGHeight = {g1, g2};
  if (First_Pass_Run()) {
    for (const Hopper_Default& d : kHopperDefaults) {
      if (Shape_Name != d.shape) continue;
      s.W1 = d.W1, s.W2 = d.W2, s.H1 = d.H1, s.H2 = d.H2, s.L1 = d.L1;
      s.F1 = d.F1, s.F2 = d.F2, s.S1 = d.S1, s.S2 = d.S2, s.UP = d.UP;
    }
  }
  if (!Take_Filled(W1, s.W1) && Entered(H1)) Box_Show(W1, s.W1);
  if (!Take_Filled(H1, s.H1) && Entered(H1)) Box_Show(H1, s.H1);
  Hopper_Length(g1, g2);
  Hopper_Second_Width();
  if (!Take_Filled(H2, s.H2) && Entered(H1)) {
    s.H2 = s.H1;
    Box_Show(H2, s.H2);
  }
  Hopper_Offsets(Max_Of(s.W1, s.W2), Min_Of(s.W1, s.W2));
  Hopper_Straights(g1);
  if (Is_Sloped()) Sloped_Hopper_Rules();
  if (Any_Split()) {
    Hopper_Split_Step();
  } else {
    s.C1 = 0;
    s.C2 = 0;
  }
  if (!Silent_Run()) Hopper_Range_Tests(before);
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1,
                           .S1 = s.S1, .S2 = s.S2, .C1 = s.C1, .C2 = s.C2, .UP = s.UP});
}

void Register_Hopper_Checks() {
  Register_Check("NumSet_Hopper", NumSet_Hopper);
  Register_Check("NumSet_HopperR", NumSet_HopperR);
  Register_Check("NumSet_Hopper_2Mai", NumSet_Hopper_2Mai);
  Register_Check("NumSet_Garari", NumSet_Garari);
}

}  // namespace mrx6
