// How the openings cut in the family's shapes move with their size correction (the descriptor's
// opening_shift): x and y of an opening on face `face`, by the correction values the item hands on
// (core/size_hosei.h).
#pragma once
#include <cstdint>

namespace mrx6 {

// The six-face box: its W faces by half the W correction both ways, its faces 3-6 across by half the H one.
void Box6_Opening_Shift(double& x, double& y, int16_t face);
// The five-face box: as the six-face one on the faces its plate taking makes W and H faces.
void Box5_Opening_Shift(double& x, double& y, int16_t face);

}  // namespace mrx6
