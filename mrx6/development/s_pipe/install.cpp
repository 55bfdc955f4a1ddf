/*
 * Registers the S pipes' checks, figures and development through one call, so a caller needs only
 * this function.
 */
#include "mrx6/checks/s_pipe/s_pipe_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/s_pipe/s_pipe.h"
#include "mrx6/figures/s_pipe/s_pipe_figure.h"

namespace mrx6 {

void Install_S_Pipe() {
  Register_S_Pipe_Checks();
  Register_SPipe_Figures();
  Register_Tenkai_SKan();
}

}  // namespace mrx6
