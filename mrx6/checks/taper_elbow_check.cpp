/*
 * Checks the sizes of the elbows with an inner, an outer or two tapered sides and hands them to
 * the figure. The sizes live in Erubo_Work between passes: the first pass loads defaults, then
 * every pass goes through the boxes in the order widths, heights, F, S, C and radii, because later
 * sizes are derived from earlier ones. Limits between sizes are tested only after that, and only
 * on a run that is not silent. A silent run ends once the figure is called; the others go on to
 * the guide vane and the MRX conversion conditions.
 */
#include "mrx6/checks/taper_elbow_check.h"

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/elbow_check.h"
#include "mrx6/checks/elbow_work.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int kError = vb::vbOKOnly + vb::vbExclamation;

void Plain_Box(const std::string& text) { Check_MsgBox(text, vb::vbOKOnly, ""); }

// Half the width but at least 150: a width of 500 gives 250, one of 200 gives 150.
double Half_Width(double w) { return Max_Of(w / 2, 150); }

// A straight part typed into its own box: at least 40, else the previous value stands.
void Straight_Typed(int sym, double& f, bool silent) {
  const double v = Box_Value(sym);
  if (v >= 40) {
    f = v;
    Box_Show(sym, f);
  } else if (!silent) {
    Plain_Box("40以上の入力をして下さい");
    Box_Show(sym, f);
    Refuse(sym);
  }
}

// The straight part before the taper; it cannot be taken while the two ends differ in height.
void Taper_Straight(int sym, double& s, bool silent) {
  using namespace Sym;
  const auto& w = Erubo_Work;
  // A newly entered width drops the straight to 0, whatever its box held.
  if ((!Box_Empty(W1) && Entered(W1)) || Entered(W2)) {
    s = 0;
    Box_Show(sym, 0);
  } else if (Entered(sym) && w.H1 != w.H2) {
    if (Box_Value(sym) != 0 && !silent) {
      Plain_Box("落ち付の時は直とれません。");
      s = 0;
      Box_Show(sym, 0);
    }
  } else {
    s = Box_Value(sym);
  }
}

// An outer taper leg: between 20 and its limit, taken unchecked while silent.
void Outer_Taper(int sym, double& c, double limit, bool silent) {
  const double v = Box_Value(sym);
  if (v <= 0) return;
  if (v > limit && !silent) {
    Plain_Box(Num_Text(limit) + "以下の入力をして下さい。");
    c = limit;
  } else if (v < 20 && !silent) {
    Plain_Box("20以上の入力をして下さい。");
    c = 20;
  } else {
    c = v;
    return;
  }
  // Reached only after a correction: the box gets the corrected value and the entry is refused. A
  // value of 0 or less has already returned without touching c.
  Box_Show(sym, c);
  Refuse(sym);
}

// Changes the caller's value to the limit, so the tests that follow work with the corrected size.
void Limit_Error(int sym, const char* name, double& value, double limit, const char* side) {
  Check_MsgBox(std::string(name) + "入力エラー " + Num_Text(limit) + side, kError);
  value = limit;
  Box_Show(sym, value);
  Refuse(sym);
}

}  // namespace

void NumSet_EruTeper() {
  auto& w = Erubo_Work;
  using namespace Sym;
  const bool inner = Shape_Name == "内ﾃｰﾊﾟｰｴﾙﾎﾞ";
  const bool outer = Shape_Name == "外ﾃｰﾊﾟｰｴﾙﾎﾞ";
  const bool both = Shape_Name == "両ﾃｰﾊﾟｰｴﾙﾎﾞ";
  const bool silent = Silent_Check != 0;

  if (First_Pass == vb::Text_True) {
    w.W1 = w.W2 = 300;
    w.H1 = w.H2 = 200;
    w.F1 = w.F2 = 150;
    if (inner) w.R1 = 0, w.R2 = 500, w.S1 = w.S2 = 0, w.C1 = w.C2 = 0;
    if (outer) w.R1 = MRX_Flag != 0 ? 0 : 200, w.R2 = 0, w.S1 = w.S2 = 0, w.C1 = w.C2 = 100;
    if (both) w.R1 = 0, w.R2 = 0, w.S1 = w.S2 = 0, w.C1 = w.C2 = 100;
    w.R2_Entered = 0;
  }
  // A new W1 also fills the W2, F1 and F2 boxes that are still empty.
  const bool w1_typed = Entered(W1) && Box_Value(W1) > 0;

  Take_Or_Show(W1, w.W1, Entered(H1));
  Take_Or_Show(H1, w.H1, Entered(H1));
  if (!Box_Empty(W2)) {
    w.W2 = Box_Value(W2);
  } else if (w1_typed || Entered(W2)) {
    w.W2 = w.W1;
    Box_Show(W2, w.W2);
  }

  // Only the inner taper may have ends of different height; the other shapes take H2 from H1 on
  // every pass. Entering W1 or H1 makes the heights equal again, and a different H2 is refused
  // while R2 is 0.
  if (!inner) {
    w.H2 = w.H1;
  } else if (!Box_Empty(H2)) {
    if (Entered(W1) || Entered(H1)) {
      w.H2 = w.H1;
      Box_Show(H2, w.H2);
    } else if (Entered(H2) && w.R2 == 0 && Box_Value(H2) != w.H1) {
      // Quiet on silent runs (Check_MsgBox); the correction stands either way.
      Plain_Box("外角の時は、落ち付の入力できません。");
      w.H2 = w.H1;
      Box_Show(H2, w.H2);
      Next_Size_Index = Box_Index(H2);
    } else {
      w.H2 = Box_Value(H2);
    }
  } else if (Entered(H1)) {
    w.H2 = w.H1;
    Box_Show(H2, w.H2);
  }

  // F1 follows a newly entered W1 even over a value typed before. The same holds for F2 and W2
  // below.
  if (!Box_Empty(F1)) {
    if (Entered(W1)) {
      w.F1 = Half_Width(Box_Value(W1));
      Box_Show(F1, w.F1);
    } else if (Entered(F1)) {
      Straight_Typed(F1, w.F1, silent);
    } else {
      w.F1 = Box_Value(F1);
    }
  } else if (w1_typed || Entered(F1)) {
    w.F1 = Half_Width(w.W1);
    Box_Show(F1, w.F1);
  }
  if (!Box_Empty(F2)) {
    if (Entered(W2)) {
      w.F2 = Half_Width(Box_Value(W2));
      Box_Show(F2, w.F2);
    } else if (Entered(F2)) {
      Straight_Typed(F2, w.F2, silent);
    } else {
      w.F2 = Box_Value(F2);
    }
  } else if (w1_typed || Entered(F2)) {
    w.F2 = Half_Width(w.W2);
    Box_Show(F2, w.F2);
  }

  // Needs H1 and H2 settled above, since a height difference rules out a straight.
  Taper_Straight(S2, w.S2, silent);
  Taper_Straight(S1, w.S1, silent);

  // C1 is measured against F2 + W2 and C2 against F1 + W1: with F2 = 150 and W2 = 300, C1 may be
  // 400 at most.
  Outer_Taper(C1, w.C1, w.F2 + w.W2 - 50, silent);
  if (Box_Empty(C1) && Entered(C1) && !silent) Box_Show(C1, w.C1);
  if (Box_Value(C2) > 0) {
    Outer_Taper(C2, w.C2, w.F1 + w.W1 - 50, silent);
  } else if (Box_Value(C2) == 0 && Box_Value(C1) > 0) {
    w.C2 = w.C1;
    Box_Show(C2, w.C2);
  }

  // A divided elbow with two tapers needs F1 - S2 equal to F2 - S1. The straight on the longer
  // side grows by the difference: F1 = 200, F2 = 250 and both straights 0 give S1 = 50.
  if (both && Bunkatu_Su[0] > 1 && w.F1 - w.S2 != w.F2 - w.S1 && !silent) {
    Plain_Box("45°しか分割できません！\r(F1-S2) = (F2-S1) にして下さい。");
    if (w.F2 - w.S1 > w.F1 - w.S2) {
      w.S1 = w.F2 - w.F1 + w.S2;
      Box_Show(S1, w.S1);
      Next_Size_Index = Box_Index(S1);
    } else {
      w.S2 = w.F1 - w.F2 + w.S1;
      Box_Show(S2, w.S2);
      Next_Size_Index = Box_Index(S2);
    }
  }

  if (outer) {
    // R1 follows the shorter F when a width or an F changes, unless MRX_Flag is set; a typed R1 is
    // read afterwards and so overrides it.
    if ((Entered(W1) || Entered(W2) || Entered(F1) || Entered(F2)) && MRX_Flag == 0) w.R1 = Min_Of(w.F1, w.F2);
    if (Entered(R1)) w.R1 = Box_Value(R1);
    if (!Box_Empty(W1)) Box_Show(R1, w.R1);
  }
  if (inner) {
    // R2_Entered keeps a typed R2 from being recalculated. A change of width, F or S clears it
    // first, so the next line derives R2 anew in the same pass; F = 150, W = 300 and S = 0 at both
    // ends give 450. An R2 of 0 is the square outer corner and is not recalculated.
    if (Entered(W1) || Entered(W2) || Entered(F1) || Entered(F2) || Entered(S1) || Entered(S2)) w.R2_Entered = 0;
    if (w.R2 != 0 && w.R2_Entered == 0) w.R2 = Min_Of(w.F1 + w.W1 - w.S2, w.F2 + w.W2 - w.S1);
    if (Entered(R2) && Bunkatu_Su[0] <= 1 && Yoko_Hokyo[0] != -1) {
      const double v = Box_Value(R2);
      if (v > 0) {
        w.R2 = v;
        w.R2_Entered = 1;
      } else if (v == 0 && w.H1 != w.H2) {
        if (!silent) {
          Check_MsgBox("落ち付の時は外角できません。", kError, "お知らせ");
          Box_Show(R2, w.R2);
          Next_Size_Index = Box_Index(R2);
        }
      } else if (v == 0 && !silent) {
        w.R2 = 0;
        w.R2_Entered = 1;
      }
    }
    if (!Box_Empty(W1)) Box_Show(R2, w.R2);
  }

  if (!silent) {
    R_Min_Check(Size_Map[R1], w.R1);
    R_Min_Check(Size_Map[R2], w.R2);
    if (w.R1 > w.F1 || w.R1 > w.F2) Limit_Error(R1, "R1", w.R1, Min_Of(w.F1, w.F2), " 以下");
    if (w.R2 > w.F1 + w.W1 || w.R2 > w.F2 + w.W2) {
      Check_MsgBox("R2入力エラー " + Num_Text(Min_Of(w.F1 + w.W1, w.F2 + w.W2)) + " 以下", kError);
      Refuse(R2);
    }
    // The box just entered is the one corrected, leaving 50 between S1 and F2. With F2 = 150, an
    // S1 of 160 becomes 100; with S1 = 100, an F2 of 80 becomes 150. S2 and F1 are paired the same
    // way.
    if (Entered(S1) && w.S1 >= w.F2) {
      Limit_Error(S1, "S1", w.S1, w.F2 - 50, " 以下");
    } else if (Entered(F2) && w.S1 >= w.F2) {
      Limit_Error(F2, "F2", w.F2, w.S1 + 50, " 以上");
    }
    if (Entered(S2) && w.S2 >= w.F1) {
      Limit_Error(S2, "S2", w.S2, w.F1 - 50, " 以下");
    } else if (Entered(F1) && w.S2 >= w.F1) {
      Limit_Error(F1, "F1", w.F1, w.S2 + 50, " 以上");
    }
    if (outer || both) {
      // Taper and straight share the length F + W, so C1 can pass its own limit and still fail
      // here: with F2 + W2 = 450 and S1 = 100, a C1 of 400 becomes 350.
      if (Entered(C1) && w.C1 + w.S1 > w.F2 + w.W2) {
        Limit_Error(C1, "C1", w.C1, w.F2 + w.W2 - w.S1, " 以下");
      } else if (Entered(S1) && w.C1 + w.S1 > w.F2 + w.W2) {
        Limit_Error(S1, "S1", w.S1, w.F2 + w.W2 - w.C1, " 以下");
      }
      if (Entered(C2) && w.C2 + w.S2 > w.F1 + w.W1) {
        Limit_Error(C2, "C2", w.C2, w.F1 + w.W1 - w.S2, " 以下");
      } else if (Entered(S2) && w.C2 + w.S2 > w.F1 + w.W1) {
        Limit_Error(S2, "S2", w.S2, w.F1 + w.W1 - w.C2, " 以下");
      }
    }
    // Must come before the division count is read for the guide vane below, which then sees 1.
    if (Bunkatu_Su[0] > 1 && w.C1 != w.C2 && w.R1 > 0 && outer) {
      Check_MsgBox("C1とC2のｻｲｽﾞ違いの時\r分割できません！", kError);
      Bunkatu_Su[0] = 1;
      Division_To_First();
    }
  }

  // The sizes are passed by position, so their order matters.
  Call_Figure(Shape_Name, {w.W1, w.H1, w.W2, w.H2, w.F1, w.F2, w.R1, w.R2, w.C1, w.C2, w.S1, w.S2});
  if (silent) return;

  const int16_t n = Bunkatu_Su[0];
  if ((n == 2 || n == 4 || n == 6) && Guide_Vane == -1) {
    Check_MsgBox("分割と重なる為\rｶﾞｲﾄﾞﾍﾞﾝ入力出来ません！", kError);
    Input_F->OB_Guide_Nasi.Value = true;
  }
  // As with the straight pieces, a later condition replaces the reason of an earlier one.
  if (both) {
    MRX_NG = -1;
    MRX_Reason = "両ﾃｰﾊﾟｰ の時 ";
  }
  if (outer && Box_Value(R1) > 0) {
    MRX_NG = -1;
    MRX_Reason = "R1>0 の時 ";
  }
  if (inner) {
    const bool don = Setu_Name(0) == Word_Don_TFD || Setu_Name(0) == Word_Don_FG ||
                     Setu_Name(1) == Word_Don_TFD || Setu_Name(1) == Word_Don_FG;
    if (Box_Value(R2) == 0 && don) {
      MRX_NG = -1;
      MRX_Reason = "内ﾃｰﾊﾟｰ外角時 \rﾄﾞﾝ付け共板、ﾄﾞﾝ付けFG";
    }
    // A straight of 0 or of 40 and more raises no flag here.
    if ((w.S1 >= 1 && w.S1 <= 39) || (w.S2 >= 1 && w.S2 <= 39)) {
      MRX_NG = -1;
      MRX_Reason = "直部分が　1 ～ 39  の時 ";
    }
  }
}

}  // namespace mrx6
