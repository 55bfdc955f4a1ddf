/*
 * Registers the fixture pipes' checks, figures and developments through one entry point, which
 * keeps no state of its own.
 */
#include "mrx6/checks/fixture_pipe/fixture_pipe_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/fixture_pipe/fixture_pipe.h"
#include "mrx6/figures/fitting_store_figures.h"

namespace mrx6 {

void Install_Fixture_Pipe() {
  Register_Fixture_Pipe_Checks();
  Register_Fixture_Pipe_Figures();
  Register_Tenkai_KiguTan();
}

}  // namespace mrx6
