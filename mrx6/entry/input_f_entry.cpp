#include "mrx6/entry/input_f_entry.h"

#include "mrx6/checks/checks_state_reset.h"
#include "mrx6/common/entry_satellites.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Input_F_Entry::Input_F_Entry() {
  // Each part of the entry attaches the handlers of its controls, one line each.
  Wire_Ends_Options();
  Wire_Registration();
  Wire_Frame();
}

void Input_F_Install() {
  Input_F.Build_As<Input_F_Entry>();
  Input_F_Menu_Hooks();
  // The form's reset for a new shape forgets the working sizes of every check, not only the
  // satellites': the checks that share them would otherwise propose, and store, the last shape's sizes.
  Sumi_Size_Clear = [] {
    Sumi_Size_Clear_Fields();
    Forget_Check_Sizes();
  };
}

Input_F_Entry& Input_F_Entry_Handle::operator*() const {
  auto* form = dynamic_cast<Input_F_Entry*>(&*Input_F);
  if (!form) throw vb::RuntimeError("Input_F was built before Input_F_Install ran: it has no entry procedures");
  return *form;
}

}  // namespace mrx6
