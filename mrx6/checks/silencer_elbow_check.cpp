/*
 * Runs one entry pass for the silencer elbow shapes, including a tapered and an inner-radius
 * variant. Sizes flow from the form's boxes into the shared Erubo_Work, and empty boxes are filled
 * from sizes already known. Unless Silent_Check is set, the sizes are then held to their limits,
 * with corrected values written back to the boxes. The figure runs last on the resulting sizes,
 * followed by the two tests that can cancel a division.
 */
#include "mrx6/checks/silencer_elbow_check.h"

#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/elbow_work.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int kError = vb::vbOKOnly + vb::vbExclamation;

void Notice(const std::string& text) { Check_MsgBox(text, kError, "お知らせ"); }

// Half of the W box when the working W is at least 400, else 200.
double Half_Width_Rule(double w, int w_sym) { return w >= 400 ? Box_Value(w_sym) / 2 : 200; }

}  // namespace

// "L40" gives 40. A tail such as "x3" gives 0, and so does "4x", which Val alone would read as 4.
int Angle_Size_Of(std::string_view steel_size) {
  // The last two characters; a text that does not end in a number gives 0, which asks nothing.
  const std::string tail = vb::Right(steel_size, 2);
  return vb::IsNumeric(tail) ? vb::CInt(vb::Val(tail)) : 0;
}

void NumSet_SirentE() {
  // A reference, so a size that no branch below sets keeps its value from an earlier pass.
  auto& w = Erubo_Work;
  using namespace Sym;
  const bool tapered = Shape_Name == "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ";
  if (First_Pass == vb::Text_True) {
    w.W1 = 400, w.W2 = 400, w.F1 = 400, w.L1 = 50, w.L2 = 50, w.R = 325;
    w.H1 = 200, w.H2 = 200, w.F2 = 300, w.C2 = 200, w.C1 = 100;
  }
  const double t = Uchibari_Atsu;

  Take_Or_Show(W1, w.W1, Entered(H1));
  Take_Or_Show(H1, w.H1, Entered(H1));
  if (!Box_Empty(W2)) {
    w.W2 = Box_Value(W2);
  } else if (Entered(H1) && !Box_Empty(W1)) {
    w.W2 = w.W1;
    Box_Show(W2, w.W2);
  }
  w.H2 = w.H1;
  // Entering W1 or H1 overwrites even a filled F1: W1 600 gives 300, W1 350 gives 200. An empty F1
  // is filled only on entry of W2, and C2 returns to 0 with it because its limit depends on F1.
  if (!Box_Empty(F1)) {
    if (Entered(W1) || Entered(H1)) {
      w.F1 = Half_Width_Rule(w.W1, W1);
      Box_Show(F1, w.F1);
    } else {
      w.F1 = Box_Value(F1);
    }
  } else if (Entered(W2) && Box_Value(W1) > 0) {
    w.F1 = Half_Width_Rule(w.W1, W1);
    Box_Show(F1, w.F1);
    w.C2 = 0;
    Box_Show(C2, 0);
  }
  if (!Box_Empty(F2)) {
    // F1 counts here too, so a typed F2 survives only until W1, H1, W2 or F1 is next entered.
    if (Entered(W1) || Entered(H1) || Entered(W2) || Entered(F1)) {
      w.F2 = Half_Width_Rule(w.W2, W2);
      Box_Show(F2, w.F2);
    } else {
      w.F2 = Box_Value(F2);
    }
  } else if (Entered(W2)) {
    w.F2 = Half_Width_Rule(w.W2, W2);
    Box_Show(F2, w.F2);
    w.C1 = 0;
    Box_Show(C1, 0);
  }
  Take_Or_Show(L1, w.L1, Entered(F1));
  if (!Box_Empty(L2)) {
    w.L2 = Box_Value(L2);
  } else if (Entered(F1)) {
    w.L2 = w.L1;
    Box_Show(L2, w.L2);
  }
  if (tapered) {
    Take_Or_Show(C1, w.C1, Entered(F1));
    Take_Or_Show(C2, w.C2, Entered(F1));
  }

  // The inner radius starts where the shorter lined wall ends.
  if (Shape_Name == "消音ｴﾙﾎﾞ内Ｒ") {
    // The pairs are crossed: L1 is taken off F2 and L2 off F1. With F1 400, F2 300, both L 50 and
    // t 25, the smaller gap is 250 and R becomes 225.
    w.R = (w.F2 - w.L1) >= (w.F1 - w.L2) ? w.F1 - w.L2 - t : w.F2 - w.L1 - t;
    if (!Box_Empty(W1)) Box_Show(R1, w.R);
  } else {
    w.R = 0;
  }

  // A divided item needs C3 of at least 50, and C4 always copies it. A count of 1 zeroes both,
  // while a count below 1 leaves them as they were.
  if (Bunkatu_Su[0] > 1) {
    if (Box_Value(C3) >= 50) {
      w.C3 = Box_Value(C3);
    } else {
      w.C3 = FG_Siro[3].Kouhou == Word_FG ? 80 : 50;
      Box_Show(C3, w.C3);
    }
    w.C4 = w.C3;
    Box_Show(C4, w.C4);
  } else if (Bunkatu_Su[0] == 1) {
    w.C3 = w.C4 = 0;
    Box_Show(C3, 0);
    Box_Show(C4, 0);
  }

  if (Silent_Check == 0) {
    if (Size_Entered == -1 && !Box_Empty(L1)) {
      int angle = 0;
      for (int16_t k = 0; k < Setu_Count && k < 4; ++k) {
        angle = Angle_Size_Of(std::string(Input_F->CB_Kuti[static_cast<int16_t>(3 * k + 1)].Text));
      }
      const std::string range = Num_Text(angle) + " ～ ";
      // L1 and L2 are only refused here; no replacement value is written, unlike in the checks
      // below.
      if (w.L1 < angle) {
        Check_MsgBox("ｱﾝｸﾞﾙｻｲｽﾞがとれません！\rL1  " + range, kError);
        Refuse(L1);
      }
      if (w.L2 < angle) {
        Check_MsgBox("ｱﾝｸﾞﾙｻｲｽﾞがとれません！\rL2  " + range, kError);
        Refuse(L2);
      }
    }
    // The size just entered is the one that gives way. With L2 50 and t 25, an F1 of 50 or less
    // becomes 125; the L2 test below instead lowers L2 to F1 - t - 50.
    if (Entered(F1) && Input_Error == 0 && w.F1 <= w.L2) {
      Notice("F1かL2の入力値を変更して下さい ");
      w.F1 = t + w.L2 + 50;
      Box_Show(F1, w.F1);
      Refuse(F1);
    }
    if (Entered(L2)) {
      if (Input_Error == 0 && w.L2 >= w.F1) {
        Notice("F1かL2の入力値を変更して下さい ");
        w.L2 = w.F1 - t - 50;
        Box_Show(L2, w.L2);
        Refuse(L2);
      }
      if (Input_Error == 0 && w.L2 < 30) {
        Notice("30以上の入力して下さい ");
        w.L2 = 30;
        Box_Show(L2, w.L2);
        Refuse(L2);
      }
    }
    if (Entered(F2) && Input_Error == 0 && w.F2 <= w.L1) {
      Notice("F2かL1の入力値を変更して下さい ");
      w.F2 = t + w.L1 + 50;
      Box_Show(F2, w.F2);
      Refuse(F2);
    }
    if (Entered(L1)) {
      if (Input_Error == 0 && w.L1 >= w.F2) {
        Notice("F2かL1の入力値を変更して下さい ");
        w.L1 = w.F2 - t - 50;
        Box_Show(L1, w.L1);
        Refuse(L1);
      }
      if (Input_Error == 0 && w.L1 < 30) {
        Notice("30以上の入力して下さい ");
        w.L1 = 30;
        Box_Show(L1, w.L1);
        Refuse(L1);
      }
    }
    if (Entered(C1) && Input_Error == 0) {
      // F2 300, L1 50 and t 25 allow C1 up to 205, and 205 itself passes.
      const double x1 = w.F2 - w.L1 - t - 20;
      if (w.C1 > x1) {
        Check_MsgBox(Num_Text(x1) + "を超えない値にして下さい ", kError);
        w.C1 = x1;
        Box_Show(C1, w.C1);
        Refuse(C1);
      }
    }
    if (Entered(C2) && Input_Error == 0) {
      const double x2 = w.F1 - w.L2 - t - 20;
      if (w.C2 > x2) {
        Check_MsgBox(Num_Text(x2) + "を超えない値にして下さい ", kError);
        w.C2 = x2;
        Box_Show(C2, w.C2);
        Refuse(C2);
      }
    }
    // Neither option is changed; Input_Error stays set until the user drops one of them.
    if (Bunkatu_Su[0] > 1 && Yoko_Hokyo[0] == -1) {
      Check_MsgBox("分割と横補強同時に出来ません！\rどちらかを修正して下さい！", kError);
      Input_Error = 1;
    }
    if (Bunkatu_Su[0] == 2 && Guide_Vane == -1) {
      Check_MsgBox("分割と重なる為\rｶﾞｲﾄﾞﾍﾞﾝ入力出来ません！", kError);
      Input_F->OB_Guide_Nasi.Value = true;
    }
  }

  double t_arg = t;
  // The sizes go by position, so their order and number must match what the registered figure
  // reads.
  Call_Figure(Shape_Name, {w.W1, w.H1, w.W2, w.H2, w.F1, w.F2, w.R, w.L1, w.L2, t_arg, w.C1, w.C2, w.C3, w.C4});
  if (Silent_Check != 0) return;

  if (Bunkatu_Su[0] > 1 && w.W1 != w.W2) {
    Check_MsgBox("W1とW2のｻｲｽﾞ違いの時\r分割できません！", kError);
    Bunkatu_Su[0] = 1;
    Division_To_First();
  }
  // Both remainders must be equal for a 45 degree taper. The starting sizes with t 25 pass: 300 -
  // 100 - 50 - 25 and 400 - 200 - 50 - 25 are both 125.
  if (tapered && Bunkatu_Su[0] > 1 && (w.F2 - w.C1 - w.L1 - t) != (w.F1 - w.C2 - w.L2 - t)) {
    Check_MsgBox("ﾃｰﾊﾟｰ角度\r45度しか分割できません！", kError);
    Bunkatu_Su[0] = 1;
    Division_To_First();
  }
}

}  // namespace mrx6
