/*
 * Holds the sizes the shape checks share and the steps for taking or refusing a typed value, where
 * a refusal gives the message, then shows the kept value again.
 */
#include "mrx6/checks/wrap_check_frame.h"

#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/checks/pass_state.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

NumSet_M Check_Sizes;

void Reset_Check_Sizes_State() { Check_Sizes = NumSet_M{}; }

bool Filled(int sym) { return !Box_Empty(sym); }

bool Entered_Any(std::initializer_list<int> syms) {
  for (int sym : syms)
    if (Entered(sym)) return true;
  return false;
}

void Frame_Refuse(int sym, const double& kept, std::string_view message, int icon) {
  Check_MsgBox(message, vb::vbOKOnly + icon, "入力ｴﾗｰ");
  Box_Show(sym, kept);
  Refuse(sym);
}

void Frame_Replace(int sym, double& value, double replacement, std::string_view message, int icon) {
  // Assigned first, because the refusal shows what value holds by then.
  value = replacement;
  Frame_Refuse(sym, value, message, icon);
}

void Accept_Or_Silent(int sym, double& value, double least, std::string_view message, int icon) {
  if (!Filled(sym)) return;
  const double v = Box_Value(sym);
  // With least 50 and 200 held, a typed 30 is refused and 200 stays, but a silent run stores 30.
  if (v >= least || Silent_Check != 0) {
    value = v;
  } else {
    Frame_Refuse(sym, value, message, icon);
  }
}

}  // namespace mrx6
