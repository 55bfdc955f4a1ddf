#include "mrx6/sketch/figure_controls.h"

#include "mrx6/common/figure_state.h"
#include "platform/forms/form.h"

namespace mrx6 {

vb::Form& Target() {
  if (!Target_Form) throw vb::RuntimeError("No form is set to receive the figure (Target_Form)");
  return *Target_Form;
}

namespace {

// What the target form was found to be while a Target_Held lives, for the form it was found on.
struct Held_Target {
  bool held = false;
  const vb::Form* form = nullptr;
  vb::PictureBox* picture = nullptr;
  bool print_form = false;
};
Held_Target Held;

bool Is_Print_Form(const vb::Form& form) { return form.Name == "Print_F" || form.Name == "PrintBK_F"; }

// The target found anew whenever it is not the form last found; the lookups fail as they would unheld.
const Held_Target& Held_Found() {
  vb::Form& form = Target();
  if (Held.form != &form) {
    Held.picture = &form.ControlAs<vb::PictureBox>("Pic1");
    Held.print_form = Is_Print_Form(form);
    Held.form = &form;
  }
  return Held;
}

}  // namespace

Target_Held::Target_Held(bool held) : was_(Held.held) {
  Held.held = was_ || held;
}
Target_Held::~Target_Held() {
  Held.held = was_;
  // A form found while held may be unloaded and another built in its place once the hold is gone.
  if (!was_) Held = {};
}

namespace {
bool Unseen = false;
}  // namespace

Sketch_Unseen::Sketch_Unseen(bool unseen) : was_(Unseen) { Unseen = was_ || unseen; }
Sketch_Unseen::~Sketch_Unseen() { Unseen = was_; }

bool Sketch_Seen() { return !Unseen; }

vb::PictureBox& Target_Picture() {
  if (Held.held) return *Held_Found().picture;
  return Target().ControlAs<vb::PictureBox>("Pic1");
}

vb::PictureBox& Form_Picture(std::string_view form) {
  return vb::Forms::Get(form).ControlAs<vb::PictureBox>("Pic1");
}

bool Target_Is_Print_Form() {
  if (Held.held) return Held_Found().print_form;
  return Is_Print_Form(Target());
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
  if (!Sketch_Seen()) return;  // where it stands is for the eye alone
  control.Left = left;
  control.Top = top;
}

}  // namespace mrx6
