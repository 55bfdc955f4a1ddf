// What the settings editors share: going back to the settings menu when they close, selecting a box's
// whole text when the user clicks into it or the focus moves there, and the sizing and tab order of their
// windows.
#pragma once
#include <initializer_list>

namespace vb {
class Control;
class Form;
class TextBox;
}  // namespace vb

namespace mrx6 {

// The settings menu (Set_Start_F), while it is loaded, enabled again and, when it is on screen, given
// the focus.
void Settings_Menu_Return();
// Focus to the box with its whole text selected.
void Focus_Select_All(vb::TextBox& box);
// Its whole text selected (a click in the box).
void Select_All(vb::TextBox& box);

// The window's inner area, scale_width x scale_height twips, and its outer size with a sizable window's
// frame and title bar around it; the screen shows the inner area whole.
void Form_Size(vb::Form& form, double scale_width, double scale_height);
// Tab takes the user through `order` first, then through the form's other controls in the order they
// were made.
void Tab_Order(vb::Form& form, std::initializer_list<vb::Control*> order);

}  // namespace mrx6
