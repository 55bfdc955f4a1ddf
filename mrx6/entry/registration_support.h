// Two steps that 登録 and the 3D, development and opening buttons of Input_F share.
#pragma once

namespace vb {
class Control;
}

namespace mrx6 {

class Input_F_Form;

// Angle_Zai from the first shown steel-material combo CB_Kuti(i*3+2) of ends 1-4; emptied when none is
// shown and the form is visible (the CAD-link import sets it itself while the form is hidden).
void Registration_Angle_Zai(Input_F_Form& f);
// Moves the keyboard focus to `target` while a user enters items; while the program drives the form
// (Auto_Input_ID non-zero, CAD-link import) the focus stays where it is.
void Entry_Focus(vb::Control& target);

}  // namespace mrx6
