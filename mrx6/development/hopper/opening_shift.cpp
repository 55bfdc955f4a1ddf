/*
 * Adds half the chosen correction to x, leaving y unchanged: 6 gives 3.
 */
#include "mrx6/development/hopper/opening_shift.h"

#include "mrx6/development/core/size_hosei.h"

namespace mrx6 {

void Paddle_Opening_Shift(double& x, double&, int16_t face) { x += (face == 1 || face == 2 ? Hosei_W : Hosei_H) / 2; }

}  // namespace mrx6
