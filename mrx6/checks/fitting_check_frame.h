// What the fitting checks share: the two ways a size box is read, the two message forms and the gates.
// A symbol the shape lacks reads and writes the spare box 99, so no step needs to ask whether it exists.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

// The line break inside a message.
inline constexpr const char* kLineBreak = "\r";

// Positive rule: the box's number becomes the size only when it is above 0. True when taken.
bool Take_Positive(int sym, double& value);
// Non-empty rule: any box holding text gives the size its number, 0 and negative numbers included.
// True when taken.
bool Take_Filled(int sym, double& value);

// The input-error box: titled "入力ｴﾗｰ", with the warning icon.
// A message of two lines joined by the message boxes' line break.
std::string Two_Lines(std::string_view first, std::string_view second);

void Fitting_Error_Box(std::string_view text);
// The plain box: the program's own title, no icon.
void Fitting_Plain_Box(std::string_view text);

// Whether stored or imported items are being re-evaluated (tests gated "not silent" are skipped).
bool Silent_Run();
// Whether the shape has just been chosen or the item set up (the check writes its defaults).
bool First_Pass_Run();
// A box refused: the message of the rule, the box emptied and the focus sent back to it.
void Refuse_Empty(int sym, int16_t message);

}  // namespace mrx6
