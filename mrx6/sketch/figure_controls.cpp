#include "mrx6/sketch/figure_controls.h"

#include "mrx6/common/figure_state.h"
#include "platform/forms/form.h"

namespace mrx6 {

vb::Form& Target() {
  if (!Target_Form) throw vb::RuntimeError("No form is set to receive the figure (Target_Form)");
  return *Target_Form;
}

vb::PictureBox& Target_Picture() { return Target().ControlAs<vb::PictureBox>("Pic1"); }

vb::PictureBox& Form_Picture(std::string_view form) {
  return vb::Forms::Get(form).ControlAs<vb::PictureBox>("Pic1");
}

bool Target_Is_Print_Form() {
  const std::string& name = Target().Name;
  return name == "Print_F" || name == "PrintBK_F";
}

bool Name_In(std::string_view list, std::string_view name) {
  while (true) {
    const auto bar = list.find('|');
    const std::string_view one = list.substr(0, bar);
    if (one == "*" || one == name) return true;
    if (bar == std::string_view::npos) return false;
    list.remove_prefix(bar + 1);
  }
}

void Show_At(vb::Control& control, double left, double top) {
  control.Visible = true;
  control.Left = left;
  control.Top = top;
}

}  // namespace mrx6
