/*
 * Holds the round opening's margin result, with 0 meaning no conflict.
 */
#include "mrx6/checks/fitting_checks.h"

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

int16_t Kaikou_NG = 0;

void Reset_Fitting_Checks_State() { Kaikou_NG = 0; }

}  // namespace mrx6
