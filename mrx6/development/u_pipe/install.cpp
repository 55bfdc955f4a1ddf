/*
 * Brings the U pipe into the program through one call that registers its checks, figures and
 * development.
 */
#include "mrx6/checks/u_pipe_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/u_pipe/u_pipe.h"
#include "mrx6/figures/beam_wrap/wrap_figures.h"

namespace mrx6 {

void Install_U_Pipe() {
  Register_U_Pipe_Checks();
  Register_U_Pipe_Figures();
  Register_Tenkai_UjiKan();
}

}  // namespace mrx6
