/*
 * Turns typed sizes into working values and answers those below their limit. Both least-size
 * checks run through At_Least_Titled, which leaves an empty box to Empty_Show, stores a passing
 * value and hands a lower one to Later_Refuse. Silent runs differ only through Lifted here; the
 * refusal path itself has no test for them.
 */
#include "mrx6/checks/later_shapes/frame.h"

#include "mrx6/checks/check_boxes.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {

FT_Num_Set_Values FT_Work;

void Reset_FT_Work_State() { FT_Work = FT_Num_Set_Values{}; }

bool Later_Silent() { return Silent_Check == -1; }

bool Lifted(bool holds) { return holds || Later_Silent(); }

bool Kept(bool holds) { return holds; }

bool Unmarked(bool holds) { return holds; }

void Later_Tell(const std::string& message, std::string_view title, int icon) {
  Check_MsgBox(message, vb::vbOKOnly + icon, title);
}

void Later_Refuse(int sym, double shown, const std::string& message, std::string_view title, int icon) {
  Later_Tell(message, title, icon);
  Box_Show(sym, shown);
  Next_Size_Index = Box_Index(sym);
}

void Empty_Show(int sym, double value, bool trigger) {
  if (trigger) Box_Show(sym, value);
}

void Later_Second_End(FT_Num_Set_Values& w) {
  if (!Box_Empty(Sym::W2)) {
    w.W2 = Box_Value(Sym::W2);
  } else if ((Entered(Sym::W1) && Box_Value(Sym::W1) > 0) || Entered(Sym::W2)) {
    // The caller must have read W1 and H1 into `w` first, since both copies come from there and
    // not from the boxes.
    w.W2 = w.W1;
    Box_Show(Sym::W2, w.W2);
  }
  if (Box_Empty(Sym::H2)) {
    // Unlike W2, H2 follows H1 on every run with an empty box; only the showing waits for H1 to be
    // entered.
    w.H2 = w.H1;
    Empty_Show(Sym::H2, w.H2, Entered(Sym::H1));
  } else {
    w.H2 = Box_Value(Sym::H2);
  }
}

namespace {

void At_Least_Titled(int sym, double& value, double least, const std::string& message, bool trigger,
                     std::string_view title) {
  if (Box_Empty(sym)) {
    Empty_Show(sym, value, trigger);
    return;
  }
  const double v = Box_Value(sym);
  if (Lifted(v >= least)) {
    value = v;
  } else {
    // `value` is still the held size here: with a least of 30, 200 held and 25 typed, the box
    // returns to 200.
    Later_Refuse(sym, value, message, title, Later_No_Icon);
  }
}

}  // namespace

void Later_At_Least(int sym, double& value, double least, bool trigger, std::string_view title) {
  At_Least_Titled(sym, value, least, Num_Text(least) + "以上入力して下さい。", trigger, title);
}

void Later_Refuse_Plain(int sym, double shown, const std::string& message) {
  Later_Refuse(sym, shown, message, "", Later_No_Icon);
}

void Later_Least(int sym, double& value, double least, const std::string& message, bool trigger) {
  At_Least_Titled(sym, value, least, message, trigger, "");
}

}  // namespace mrx6
