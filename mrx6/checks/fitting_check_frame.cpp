/*
 * Gives the fitting checks common ways to read a size box, show a message and ask what kind of
 * pass is running. The two readers change the caller's size only when they return true, so a box
 * that is not taken leaves the held size standing.
 */
#include "mrx6/checks/fitting_check_frame.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

bool Take_Positive(int sym, double& value) {
  const double typed = Box_Value(sym);
  if (typed <= 0) return false;
  value = typed;
  return true;
}

// A typed 0 is taken here, while Take_Positive leaves the size as it was.
bool Take_Filled(int sym, double& value) {
  if (Box_Empty(sym)) return false;
  value = Box_Value(sym);
  return true;
}

void Fitting_Error_Box(std::string_view text) { Check_MsgBox(text, vb::vbOKOnly + vb::vbExclamation, "入力ｴﾗｰ"); }

void Fitting_Plain_Box(std::string_view text) { Check_MsgBox(text, vb::vbOKOnly, ""); }

bool Silent_Run() { return Silent_Check != 0; }

bool First_Pass_Run() { return First_Pass == vb::Text_True; }

// Only the box is emptied; the held size is not touched.
void Refuse_Empty(int sym, int16_t message) {
  Msg_Show(message);
  Box_Clear(sym);
  Next_Size_Index = Box_Index(sym);
}

std::string Two_Lines(std::string_view first, std::string_view second) {
  std::string text;
  text.reserve(first.size() + 1 + second.size());
  text.append(first).append(kLineBreak).append(second);
  return text;
}

}  // namespace mrx6
