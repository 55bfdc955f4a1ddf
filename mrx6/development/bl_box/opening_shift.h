// How the openings cut in the family's shapes move with their size correction (the descriptor's
// opening_shift): x and y of an opening on face `face`, by the correction values the item hands on
// (core/size_hosei.h).
#pragma once
#include <cstdint>

namespace mrx6 {

// The BL boxes by their plate taking: the five-face one, the six-face one.
void BL5_Opening_Shift(double& x, double& y, int16_t face);
void BL6_Opening_Shift(double& x, double& y, int16_t face);

}  // namespace mrx6
