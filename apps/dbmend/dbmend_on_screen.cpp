/*
 * Home setup comes first, then a display check, then the Qt run that lasts as long as the window;
 * each stage returns 1 early if it fails.
 */
#include "apps/dbmend/dbmend_on_screen.h"

#include <cstdio>
#include <string>

#include "dbmend/dbmend_state_reset.h"
#include "dbmend/form1.h"
#include "platform/dialogs/msgbox.h"
#include "platform/qt/qt_application.h"
#include "setup/home_setup.h"

namespace dbmend {

int Run_On_Screen(int& argc, char** argv) {
  try {
    setup::Home_Setup();  // the default data folder the file dialog starts in lives there
  } catch (const setup::SetupError& e) {
    const std::string reason = e.what();
    std::fprintf(stderr, "Dbmend: %s\n", reason.c_str());
    if (vb::NoDisplayReason().empty()) {
      // The box needs a running Qt application, so one is started just for it and ended once the
      // box is answered.
      vb::RunQtApplication(argc, argv, [&reason] {
        vb::MsgBox(reason, vb::vbCritical, "Dbmend");
        vb::EndQtApplication();
      });
    }
    return 1;
  }
  if (const std::string why = vb::NoDisplayReason(); !why.empty()) {
    std::fprintf(stderr, "Dbmend: %s\n", why.c_str());
    return 1;
  }
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [] {
    Form1->Show();
    vb::SetQtMainForm(*Form1);  // its one window: closing it ends the tool
  });
  // Runs even when the run reports an error; the early returns skip it, having shown no form.
  Reset_All_State();
  if (!run.error.empty()) std::fprintf(stderr, "Dbmend: %s\n", run.error.c_str());
  return run.exit_code;
}

}  // namespace dbmend
