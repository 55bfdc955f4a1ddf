// The closing plates' faces on the opening sketch.
#pragma once

namespace mrx6 {

struct Opening_Mark;

// The 共板 closing plate's marks: on a printed sheet they stand 40 in from the plate's edge, on screen
// where its face left them.
void Closing_TFD_Mark_Shift(Opening_Mark& mark);

}  // namespace mrx6
