// The option controls of the entry form that the dispatcher and the checks select from code (the
// reinforcement, guide-vane and tie-rod options, the closing-plate boxes, the division combo), and
// the handlers that keep their flags and start a nested pass as the entry form's handlers do. The
// handlers are attached here, to each control that has none yet, until the entry form brings its own.
#pragma once

namespace mrx6 {

// Attaches the handlers to the controls of the current Input_F that have none.
void Wire_Check_Options();

// The division combo back to its first entry (no division); its handler runs. With an empty combo the
// division count is set to 1 directly.
void Division_To_First();

}  // namespace mrx6
