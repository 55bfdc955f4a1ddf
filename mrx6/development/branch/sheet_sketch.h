// The branches' sketches on the printed single-item sheets (the descriptor's sheet_sketch.prep).
#pragma once

namespace mrx6 {

struct Size_View;

// ２又_KR-KR at a right angle: the arm lengths C1, C3 and C2, C4 capped by the width band of W1.
void Two_Way_KR_Sheet_Prep(double base_size, const Size_View& block);
// ３又 at a right angle: the middle arm C2 capped by the width band of W1.
void Three_Way_Sheet_Prep(double base_size, const Size_View& block);

}  // namespace mrx6
