// The outer or double taper elbow taken in two pieces (Tenkai_Erubo_2Mai, elbow/plates.h): the
// elbow is split on its 45-degree bisector, each piece runs from its own connection end to the split and
// turns through 45 degrees, and the split joint is connection end 3 of the item. A piece is four plates:
// the top and the bottom plate (the same plate twice), the outer side plate along the outer straight and
// the piece's part of the outer taper, and the inner side plate along the inner arc or the inner straight
// and taper.
//
// Lengths that the split makes are cut to 0.001 below (RD) as the shop's tables have them; piece 2's inner
// arc chord rounds half up where piece 1's is cut, so the two pieces may differ by 0.001 there.
#pragma once
#include <cstdint>

namespace mrx6 {

// Registers the two-piece taper elbow with the development run (core/run.h).
void Register_Tenkai_Erubo_2Mai();

}  // namespace mrx6
