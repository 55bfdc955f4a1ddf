// The corner cut plates' sketch on the printed single-item sheets (the descriptor's sheet_sketch.prep).
#pragma once

namespace mrx6 {

struct Size_View;

// Besides the copied sizes, the corner radius R8 and the last cut C7 into the size block.
void Corner_Plate_Sheet_Prep(double base_size, const Size_View& block);

}  // namespace mrx6
