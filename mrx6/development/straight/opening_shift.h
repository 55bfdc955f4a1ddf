// How the openings cut in the family's shapes move with their size correction (the descriptor's
// opening_shift): x and y of an opening on face `face`, by the correction values the item hands on
// (core/size_hosei.h).
#pragma once
#include <cstdint>

namespace mrx6 {

// A straight duct: by its plate taking (the four faces' own values for takings 3 and 4), and along by half
// the length's correction.
void Straight_Duct_Opening_Shift(double& x, double& y, int16_t face);
// A chamber: by the W and H faces, and along by half the length's correction.
void Chamber_Opening_Shift(double& x, double& y, int16_t face);

}  // namespace mrx6
