// Shape reselection: puts the entry form back on the current shape (Shape_Name) by pressing the
// palette button and the kind button a user presses to choose it. Registration runs it so the form
// stays on the same shape for the next item; the item loader runs it right after reading a stored
// item's shape name.
#pragma once

namespace mrx6 {

// Presses the buttons of Shape_Name. The caller holds Silent_Check at -1 around the call, so the palette
// buttons keep the name and nothing asks the user anything. A name no row of the palettes puts back
// presses nothing. Errors raised inside a press reach the caller.
void Shape_Reselect();

}  // namespace mrx6
