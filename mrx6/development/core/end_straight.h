// The inner-shape lines at a connection end of a plate's net outline: the joint line across the end and
// the straight run beyond it, which the net outline itself leaves out.
#pragma once

namespace mrx6 {

// From one corner of the end: the joint line across the end's width, then the straight run beyond the
// joint as three sides of a rectangle, the pen ending at the end's other corner. The width and the
// straight run are signed as the outline runs there: (W, T) where the outline reaches the end going up
// along the plate, (-W, -T) where it comes back down.
void Kei_End_Straight(double width, double straight);

}  // namespace mrx6
