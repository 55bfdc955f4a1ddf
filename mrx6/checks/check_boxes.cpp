/*
 * Maps dimension symbols to entry-form boxes and carries sizes between a box's text and a check's
 * working value. All access to the boxes goes through Box_Index, so the slot map alone decides
 * which control a symbol means. A refusal ends in Refuse, which sets the next focus and the pass's
 * error flag.
 */
#include "mrx6/checks/check_boxes.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

// The cast turns a negative symbol such as No_Sym into a huge index, so callers must filter it out
// first.
int16_t Box_Index(int sym) { return Size_Map[static_cast<std::size_t>(sym)]; }

vb::TextBox& Box(int sym) { return Input_F->Size[Box_Index(sym)]; }

bool Entered(int sym) { return Size_Index == Box_Index(sym); }

bool Box_Empty(int sym) { return std::string(Box(sym).Text).empty(); }

bool Box_Shown(int sym) { return Box(sym).Visible; }

double Box_Value(int sym) { return vb::Val(std::string(Box(sym).Text)); }

void Box_Show(int sym, double value) { Box(sym).Text = vb::CStr(value); }

void Box_Clear(int sym) { Box(sym).Text = ""; }

void Take_Or_Show(int sym, double& value, bool refill) {
  if (!Box_Empty(sym)) {
    // Only emptiness keeps the old value: text with no leading number sets it to 0.
    value = Box_Value(sym);
  } else if (refill) {
    Box_Show(sym, value);
  }
}

std::string Num_Text(double value) { return vb::CStr(value); }

void Refuse(int sym) {
  Next_Size_Index = Box_Index(sym);
  Input_Error = 1;
}

void Typed_At_Least(int sym, double& value, double least) {
  if (Box_Value(sym) >= least) {
    value = Box_Value(sym);
    // Rewriting the box drops whatever followed the number.
    Box_Show(sym, value);
  } else if (Silent_Check == 0) {
    Check_MsgBox(Num_Text(least) + "以上の入力をして下さい", vb::vbOKOnly, "");
    Box_Show(sym, value);
    Refuse(sym);
  }
}

void Limit_Refuse(int sym, double& value, double limit, Bound side) {
  const char* word = side == Bound::At_Most ? " 以下" : " 以上";
  Check_MsgBox(std::string(Size_Symbol_Name(sym)) + "入力エラー " + Num_Text(limit) + word,
               vb::vbOKOnly + vb::vbExclamation);
  // Changed through the reference, so later tests of the pass work with the limit.
  value = limit;
  Box_Show(sym, value);
  Refuse(sym);
}

// With limits 100 and 300, a held 350 gives 300 and a held 200 stays.
double Held_Within(double held, double least, double most) {
  if (held < least) return least;
  if (held > most) return most;
  return held;
}

double Text_Round(double value) { return vb::Val(vb::CStr(value)); }

}  // namespace mrx6
