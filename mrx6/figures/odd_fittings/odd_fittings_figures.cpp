/*
 * Gathers the odd fittings' registrations into one call: the wide-angle elbows, the collar and
 * Y-pipe, then the later sketches.
 */
#include "mrx6/figures/odd_fittings/odd_fittings_figures.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/odd_fittings/later_figures.h"
#include "mrx6/figures/odd_fittings/wide_angle_figures.h"
#include "mrx6/figures/site_fittings/site_figures.h"

namespace mrx6 {

void Register_Odd_Fitting_Figures() {
  Register_Wide_Angle_Figures();
  Register_Collar_YPipe_Figures();
  Register_Later_Odd_Figures();
}

}  // namespace mrx6
