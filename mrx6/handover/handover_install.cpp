#include "mrx6/handover/handover_install.h"

#include "mrx6/development/tenkai_zahyou_rewrite.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {

void Handover_Install() {
  NestData_Handover = NestData_Handover_Run;
  Menu_Hooks.NestData_Clear = NestData_Clear;
}

}  // namespace mrx6
