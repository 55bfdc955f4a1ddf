/*
 * Chains the modules' own reset functions behind one call and holds no state itself.
 */
#include "mrx6/shell/shell_state_reset.h"

#include "mrx6/sketch/sketch_state_reset.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"

namespace mrx6 {

void Reset_Shell_State() {
  // The sketch library lies below the shell, so it goes first; a new shell module with state needs
  // its reset called after it.
  Reset_Sketch_State();
  Reset_Division_Defaults_State();
  Reset_Job_Header_Record_State();
  Reset_Spec_Apply_State();
  Reset_Spec_Lists_State();
  Reset_Spec_Presets_State();
  Reset_Spec_Refresh_State();
  Reset_Menu_State();
  Reset_Startup_State();
}

}  // namespace mrx6
