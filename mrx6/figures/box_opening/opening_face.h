// The steps the sketches of the boxes with one round opening share, whichever family the box is of: whether
// a sheet is printed, the opening written as the first record of its face, and whether it keeps its margins.
#pragma once
#include <cstdint>

namespace mrx6 {

// A single-item sheet is being printed.
bool Opening_Sheet_Printed();

// The opening as the first record of its face: the face the box's opening stands on, its centre from
// the left end and the lower edge, the distances to the other end and edge, and its diameter.
void Record_Opening(int16_t face, double L1, double H1, double X, double Y, double d);

// Whether a round opening of diameter d centred at `along` keeps `margin` from both ends of a face
// `length` long, and 10 from its lower and upper edge; exactly the margin is enough.
bool Keeps_Margins(double along, double across, double d_along, double d_across, double length, double height,
                   double margin);

}  // namespace mrx6
