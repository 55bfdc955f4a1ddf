// The hopper's sketch on the printed single-item sheets (the descriptor's sheet_sketch.prep).
#pragma once

namespace mrx6 {

struct Size_View;

// A small hopper is widened by 100 at both ends, and its length rescaled into bands by its larger width
// (S1 and S2 with it).
void Hopper_Sheet_Prep(double base_size, const Size_View& block);

}  // namespace mrx6
