// How the entry form's left/right option turns the sloped elbows' and the sloped S pipe's slope (the
// descriptor's slope_direction).
#pragma once

namespace mrx6 {

// The flat sloped elbow: the arrow frame of the side chosen, its first arrow pressed.
void Sloped_Elbow_Slope(bool left);
// The standing sloped elbow: its own arrow frame, its first arrow pressed.
void Standing_Sloped_Elbow_Slope(bool left);
// The sloped S pipe: the first arrow.
void Sloped_S_Pipe_Slope(bool left);

}  // namespace mrx6
