#include "mrx6/entry/input_f_entry.h"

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
}

Input_F_Entry& Input_F_Entry_Handle::operator*() const {
  auto* form = dynamic_cast<Input_F_Entry*>(&*Input_F);
  if (!form) throw vb::RuntimeError("Input_F was built before Input_F_Install ran: it has no entry procedures");
  return *form;
}

}  // namespace mrx6
