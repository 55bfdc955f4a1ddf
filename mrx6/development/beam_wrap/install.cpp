/*
 * Makes the beam wrap known to the program by running its three registration calls in turn.
 */
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/development/beam_wrap/beam_wrap.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"

namespace mrx6 {

void Install_Beam_Wrap() {
  Register_Beam_Wrap_Checks();
  Register_Wrap_Figures();
  Register_Tenkai_Hari();
}

}  // namespace mrx6
