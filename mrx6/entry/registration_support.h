// A step that 登録 and the 3D, development and opening buttons of Input_F share.
#pragma once

namespace vb {
class Control;
}

namespace mrx6 {

// Moves the keyboard focus to `target` while a user enters items; while the program drives the form
// (Auto_Input_ID non-zero, CAD-link import) the focus stays where it is.
void Entry_Focus(vb::Control& target);

}  // namespace mrx6
