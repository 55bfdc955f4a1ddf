/*
 * Returns the checks' working state to its start through each module's own reset, either all of
 * it, as the test fixture does around each test, or just three stores of sizes, leaving pass and
 * dispatch state alone.
 */
#include "mrx6/checks/checks_state_reset.h"

#include "mrx6/shell/shell_state_reset.h"
#include "mrx6/checks/branch/3mata_check.h"
#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/elbow/work.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/round/round_values.h"

namespace mrx6 {

void Reset_Checks_State() {
  Reset_Shell_State();
  Reset_Erubo_Work_State();
  Reset_Heibei_State();
  Reset_Pass_State();
  Reset_Satellite_Checks_State();
  Reset_Shape_Dispatch_State();
  Reset_Check_Sizes_State();
  Reset_FT_Work_State();
  Reset_Branch_Frame_State();
  Reset_Branch_3Mata_State();
  Reset_Fitting_Checks_State();
  Reset_Round_Check_State();
}

void Forget_Check_Sizes() {
  Reset_Check_Sizes_State();
  Reset_Erubo_Work_State();
  // ﾄﾞﾚﾝ直直 passes R2 and R3 from FT_Work to its figure without setting them, so another shape's
  // radii would otherwise reach it.
  Reset_FT_Work_State();
}

}  // namespace mrx6
