// How the openings cut in the family's shapes move with their size correction (the descriptor's
// opening_shift): x and y of an opening on face `face`, by the correction values the item hands on
// (core/size_hosei.h).
#pragma once
#include <cstdint>

namespace mrx6 {

// The paddle: across by half the W correction on faces 1 and 2, by half the H correction on the others.
void Paddle_Opening_Shift(double& x, double& y, int16_t face);

}  // namespace mrx6
