#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/elbow/elbow.h"
#include "mrx6/development/elbow/marking_texts.h"
#include "mrx6/development/elbow/two_plate.h"
#include "mrx6/figures/elbow/figure_registry.h"

namespace mrx6 {

// The elbow family is ｴﾙﾎﾞ with the taper, silencer and variable elbows: one check frame, one figure
// registry. The silencer elbow's development has a folder and a row of its own.
void Install_Elbow() {
  Register_Elbow_Checks();
  Register_Elbow_Figures();
  Register_Tenkai_Erubo();
  Register_Tenkai_Erubo_2Mai();
  // The program starts without a reset, so the start-up points the developments' marking seams itself.
  // After a reset the family's reset has pointed them already, and the run's first-use install keeps what
  // a test has pointed them at since.
  if (!Making_Erubo && !Making_Erubo_Guru && !Making_Erubo2Mai) Erubo_Marking_Install();
}

}  // namespace mrx6
