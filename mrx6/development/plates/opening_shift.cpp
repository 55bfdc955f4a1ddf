/*
 * Shifts an opening in place by half the correction, whatever its face: a W correction of 10 moves
 * x by 5.
 */
#include "mrx6/development/plates/opening_shift.h"

#include "mrx6/development/core/size_hosei.h"

namespace mrx6 {

void Plate_Opening_Shift(double& x, double& y, int16_t) {
  x += Hosei_PlateW / 2;
  y += Hosei_PlateH / 2;
}

// A disc has one diameter, so the W correction serves y too.
void Round_Plate_Opening_Shift(double& x, double& y, int16_t) {
  x += Hosei_PlateW / 2;
  y += Hosei_PlateW / 2;
}

}  // namespace mrx6
