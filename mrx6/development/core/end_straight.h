// The inner-shape lines across a plate's net outline: a fold or joint line across the plate, and at a
// connection end the joint line with the straight run beyond it, which the net outline itself leaves out.
#pragma once

namespace mrx6 {

// A line across the plate from the current point, `width` long, the pen back where it started.
void Kei_Across(double width);

// From one corner of the end: the joint line across the end's width, then the straight run beyond the
// joint as three sides of a rectangle, the pen ending at the end's other corner. The width and the
// straight run are signed as the outline runs there: (W, T) where the outline reaches the end going up
// along the plate, (-W, -T) where it comes back down.
void Kei_End_Straight(double width, double straight);

}  // namespace mrx6
