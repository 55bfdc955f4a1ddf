/*
 * Runs the family's four registrations in one call: the checks, the figures, then the straight and
 * the wrapped developments.
 */
#include "mrx6/checks/straight/straight_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/straight/guru.h"
#include "mrx6/development/straight/straight.h"
#include "mrx6/figures/straight/straight_figure.h"

namespace mrx6 {

void Install_Straight() {
  Register_Straight_Checks();
  Register_Straight_Figures();
  Register_Tenkai_Straight();
  Register_Tenkai_Straight_Guru();
}

}  // namespace mrx6
