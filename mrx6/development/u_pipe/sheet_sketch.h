// The U pipe's sketch on the printed single-item sheets (the descriptor's sheet_sketch.prep).
#pragma once

namespace mrx6 {

struct Size_View;

// L1 capped by the pipe's own scale, the larger of H1 and H2: 500 up to 300, 700 up to 800, else 800.
void U_Pipe_Sheet_Prep(double base_size, const Size_View& block);

}  // namespace mrx6
