#include "apps/mrx6/mrx6_on_screen.h"

#include <cstdio>
#include <string>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/program_install.h"
#include "mrx6/shell/start_f.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/forms/runtime.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_forms_host.h"
#include "setup/home_setup.h"
#include "setup/license_form.h"

namespace mrx6 {

int Run_On_Screen(int& argc, char** argv) {
  // A home folder that cannot be set up whole is not used at all: the reason names the path.
  try {
    setup::Home_Setup();
  } catch (const setup::SetupError& e) {
    const std::string reason = e.what();
    std::fprintf(stderr, "MRX6: %s\n", reason.c_str());
    // Started from the desktop's menu nobody reads stderr: the reason is shown in a box as well.
    if (vb::NoDisplayReason().empty()) {
      vb::RunQtApplication(argc, argv, [&reason] {
        vb::MsgBox(reason, vb::vbCritical, "MRX6");
        vb::EndQtApplication();
      });
    }
    return 1;
  }
  Install_MRX6();
  // An error that reaches the top of an event is told as the program tells it where it catches one: a
  // database error by its cause, naming the file, in the user's language; the raw text goes to the log.
  vb::SetErrorWords([](const helmcam::Error& e) { return Msg_Error_Text(e); });
  // Ruza is started with the arguments MRX6 was started with.
  Mrx6_Args.assign(argv + 1, argv + argc);
  vb::App.Path = vb::HomeFolder().string();
  vb::App.EXEName = "mrx6";
  // 終了 and the menu's close end the run on screen: the event loop stops and every form goes.
  End_Program = [] {
    Program_Ended = true;
    vb::EndQtApplication();
  };
  bool started = false;
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&started] {
    // The licence agreement on the first start of a version; declining ends the program.
    if (!setup::License_Check(vb::HomeFolder())) {
      vb::EndQtApplication();
      return;
    }
    Start_F_Form& menu = *Start_F;
    if (!menu.Form_Initialize()) {  // the user has been told why
      vb::EndQtApplication();
      return;
    }
    menu.Show();
    // The main menu is the program: once it goes, whatever else stays loaded goes with it.
    vb::SetQtMainForm(menu);
    started = true;
  });
  if (!run.error.empty()) std::fprintf(stderr, "MRX6: %s\n", run.error.c_str());
  if (run.exit_code != 0) return run.exit_code;
  return started ? 0 : 1;
}

}  // namespace mrx6
