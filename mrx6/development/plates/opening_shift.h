// How the openings cut in the family's shapes move with their size correction (the descriptor's
// opening_shift): x and y of an opening on face `face`, by the correction values the item hands on
// (core/size_hosei.h).
#pragma once
#include <cstdint>

namespace mrx6 {

// A flat plate: by half its W and H corrections; a round one by half its W correction both ways.
void Plate_Opening_Shift(double& x, double& y, int16_t face);
void Round_Plate_Opening_Shift(double& x, double& y, int16_t face);

}  // namespace mrx6
