/*
 * Reduces the U box to one length for Deformed_Box_Plates: L1 1000, W1 800, F1 300 give 4200.
 */
#include "mrx6/development/variant_box/plate_taking.h"

#include "mrx6/development/core/plate_taking.h"

namespace mrx6 {

void Deformed_U_Box_Plate_Taking(const Size_View& s) { Deformed_Box_Plates(2 * s.L1 + 2 * s.W1 + 2 * s.F1); }

}  // namespace mrx6
