// The duct entry form in English: captions, fonts and places that let the longer English texts fit.
#pragma once
#include <span>
#include <string_view>

#include "mrx6/common/form_captions.h"

namespace mrx6 {

// Gives Input_F its English captions when the language is English; otherwise leaves the design.
// The main menu's duct button runs it last, once the entry form is prepared.
void Lang_Input_F();

// The entry form's shape-option frames in English; Lang_Input_F ends with it.
void Lang_Input_F_Frames();

// The entry form's notes placed for the current shape in English: the wraps and the U-pipe carry longer
// English notes that would run into their figures. The shape dispatcher runs it first on every pass.
void Lang_Input_F_Notes();

// The rows Lang_Input_F_Notes makes for a shape name (exact text); empty for a shape whose notes stay.
std::span<const Caption_Row> Input_F_Notes_Rows(std::string_view shape_name);

}  // namespace mrx6
