#include "mrx6/handover/handover_install.h"

#include "mrx6/development/handover/zahyou_rewrite.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"

namespace mrx6 {

void Handover_Install() {
  NestData_Handover = NestData_Handover_Run;
  // The old folders a wrap cut off by a kill left are removed at the next start.
  Start_Put_Right.Handover_Old_Folders = Old_Folders_Finish;
  Menu_Hooks.NestData_Clear = NestData_Clear;
  Menu_Hooks.Nest_List_Select = [](int16_t) { SelectNest_F->Nest_List_Select(0); };
}

}  // namespace mrx6
