// The duct entry form in English: captions, fonts and places that let the longer English texts fit.
#pragma once

namespace mrx6 {

// Gives Input_F its English captions when the language is English; otherwise leaves the design.
// The main menu's duct button runs it last, once the entry form is prepared.
void Lang_Input_F();

// The entry form's shape-option frames in English; Lang_Input_F ends with it.
void Lang_Input_F_Frames();

}  // namespace mrx6
