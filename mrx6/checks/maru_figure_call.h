// The sketch of the current round or secondary item, drawn by its kind name: the round entry form and the
// single-item sheet of those items both draw through here. The sketch of each kind is registered as a
// figure under its name; a kind whose sketch is not registered leaves the picture empty.
#pragma once

namespace mrx6 {

// Clears the item size block and draws the figure registered for whichever of MF_Maru_Name,
// MF_Kisei_Name, MF_FG_Name and MF_Hood_Name is not empty (in that order); sets First_Pass to "False".
void Byouga_Maru_Call();

}  // namespace mrx6
