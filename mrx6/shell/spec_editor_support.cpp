/*
 * Window helpers without state of their own: they act on the form or box passed in, except the
 * menu return, which looks its form up by name.
 */
#include "mrx6/shell/spec_editor_support.h"

#include <algorithm>
#include <cstdint>

#include "platform/forms/forms.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Settings_Menu_Return() {
  // An editor can also be open without the menu; then there is nothing to enable.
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

void Form_Size(vb::Form& form, double scale_width, double scale_height) {
  // A sizable window's border and title bar, in twips, as every form of the program takes them.
  constexpr double Frame_Width = 120, Frame_Height = 405;
  form.Width = scale_width + Frame_Width;
  form.Height = scale_height + Frame_Height;
  form.ScaleWidth = scale_width;
  form.ScaleHeight = scale_height;
}

void Tab_Order(vb::Form& form, std::initializer_list<vb::Control*> order) {
  int16_t tab = 0;
  for (vb::Control* c : order) c->TabIndex = tab++;
  // The count runs on: after two listed controls the first unlisted one gets 2.
  for (vb::Control* c : form.Controls())
    if (std::find(order.begin(), order.end(), c) == order.end()) c->TabIndex = tab++;
}

}  // namespace mrx6
