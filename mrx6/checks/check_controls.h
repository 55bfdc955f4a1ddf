// The entry-form controls besides the size boxes that the input checks read or set: the joint and steel
// combos of the connection ends and the guide-vane and reinforcement options. A check includes this
// rather than the entry form, so that a change to the form's layout rebuilds none of the checks.
#pragma once
#include <string>
#include <string_view>

namespace mrx6 {

// The joint method chosen for connection end `end` (1-4) by its stored name, whatever word its combo shows.
std::string End_Joint_Text(int end);
// The steel size chosen for connection end `end` (1-4), as its combo shows it.
std::string End_Steel_Size(int end);
// Whether the steel-size combo of connection end `end` (1-4) is shown.
bool End_Steel_Size_Shown(int end);
// The text of the straight-length box (frame 直管サイズ).
std::string Choku_Size_Text();
// Whether the joint method of end 1 or of end 2 is the one stored as `name`.
bool End_Joint_Is(std::string_view name);
// The stored name of the joint of end k + 1 as the entry form keeps it, empty when the end has none.
const std::string& Setu_Name(int k);

// Whether the branch-end option of a T or cross pipe chooses a taper corner ("ﾃｰﾊﾟｰ") rather than a
// radius ("角・丸"): side 0 the left option, 1 the right one.
bool Branch_Taper(int side);

// Selects the なし option of the guide vanes (its handler clears the guide-vane flags).
void Guide_Vanes_Off();
// Selects the なし option of the horizontal reinforcement; `hide_frame` also hides its frame.
void Yoko_Reinforcement_Off(bool hide_frame);

}  // namespace mrx6
