// The clearing of the item size block before a sketch rereads its sizes.
#pragma once

namespace mrx6 {

// Slots 0-38 and 41-51 of Input_Size to 0; slots 39, 40 and 52-69 keep their values.
void Input_Size_Clear();

}  // namespace mrx6
