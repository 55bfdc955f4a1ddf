// What the settings editors share: going back to the settings menu when they close, and
// selecting a box's whole text when the user clicks into it or the focus moves there.
#pragma once

namespace vb {
class TextBox;
}

namespace mrx6 {

// The settings menu (Set_Start_F), while it is loaded, enabled again and, when it is on screen, given
// the focus.
void Settings_Menu_Return();
// Focus to the box with its whole text selected.
void Focus_Select_All(vb::TextBox& box);
// Its whole text selected (a click in the box).
void Select_All(vb::TextBox& box);

}  // namespace mrx6
