// The straight pieces' sketch on the printed single-item sheets (the descriptor's sheet_sketch.prep).
#pragma once

namespace mrx6 {

struct Size_View;

// A short piece up to 3000 wide is drawn at least 200 long.
void Straight_Sheet_Prep(double base_size, const Size_View& block);

}  // namespace mrx6
