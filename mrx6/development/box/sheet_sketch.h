// The T-shaped deformed box's sketch on the printed single-item sheets (the descriptor's sheet_sketch.prep).
#pragma once

namespace mrx6 {

struct Size_View;

// Fixed proportions into the size block: the shoulders 300 and 200 towards the larger of F1 and F2, the
// plate lengths 250, the length 750.
void T_Box_Sheet_Prep(double base_size, const Size_View& block);

}  // namespace mrx6
