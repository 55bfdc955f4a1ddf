/*
 * Registers the T and cross pipes' checks, figures and developments in one call.
 */
#include "mrx6/checks/tee_cross/tee_cross_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/tee_cross/tee_cross.h"
#include "mrx6/figures/satellite_figures.h"

namespace mrx6 {

void Install_Tee_Cross() {
  Register_Tee_Cross_Checks();
  Register_Tee_Cross_Figures();
  Register_Tenkai_TKan();
}

}  // namespace mrx6
