// How the entry form's left/right option turns the sloped angle elbows' slope (the descriptor's
// slope_direction).
#pragma once

namespace mrx6 {

// The common arrow frame with the arrows 2, 6, 1, 3, 5 and 7; arrow 2 pressed for the left side, 6 for the
// right.
void Angle_Elbow_Slope(bool left);

}  // namespace mrx6
