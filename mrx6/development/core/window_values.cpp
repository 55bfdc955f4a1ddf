/*
 * Holds three window values at namespace scope and returns them to zero.
 */
#include "mrx6/development/core/window_values.h"

namespace mrx6 {

int16_t Jingasa_EditSide = 0;
double TumaLong_UchiR = 0, TumaLong_SotoR = 0;

void Reset_Tenkai_Window_Values_State() {
  Jingasa_EditSide = 0;
  TumaLong_UchiR = TumaLong_SotoR = 0;
}

}  // namespace mrx6
