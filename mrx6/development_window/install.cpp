/*
 * Points the set-up hook at the window's run, which takes no argument, so the hook's int16_t stays
 * unchanged, then installs both forms.
 */
#include "mrx6/development_window/install.h"

#include <cstdint>

#include "mrx6/common/development_seams.h"
#include "mrx6/development_window/purazuma_f_window.h"
#include "mrx6/development_window/purazuma_setup.h"
#include "mrx6/development_window/settei_f_handlers.h"

namespace mrx6 {

void Development_Window_Install() {
  Purazuma_Setup = [](int16_t&) { Purazuma_Setup_Run(); };
  展開設定_F_Install();
  Purazuma_F_Install();
}

}  // namespace mrx6
