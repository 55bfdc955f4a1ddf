// The entry form's picture holds two things: the sketch, drawn from a base point 2000 twips above the
// bottom of its drawing area, and under that area a strip for the shape's option frames, which stand
// from the picture's own bottom edge. Without the strip the lowest row of a sketch's entry boxes
// (a W×H pair under the duct, the end frames of a 90° S pipe) lands on the frames' top edge.
#pragma once

namespace mrx6 {

// The height of the frame strip, twips: the lowest boxes of the sketches at their default sizes stand
// up to 330 twips below the frames' top edge.
inline constexpr double Input_F_Frame_Strip = 450;

}  // namespace mrx6
