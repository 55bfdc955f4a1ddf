#include "mrx6/shell/spec_editor_support.h"

#include "platform/forms/forms.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Settings_Menu_Return() {
  if (!vb::Forms::IsLoaded("Set_Start_F")) return;
  vb::Form& menu = vb::Forms::Get("Set_Start_F");
  menu.Enabled = true;
  if (menu.Visible) menu.Show();
}

void Select_All(vb::TextBox& box) {
  box.SelStart = 0;
  box.SelLength = vb::Len(box.Text);
}

void Focus_Select_All(vb::TextBox& box) {
  box.SetFocus();
  Select_All(box);
}

}  // namespace mrx6
