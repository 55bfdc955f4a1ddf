/*
 * Runs the main window under Qt, from the single-instance step to the instance's release. The
 * callback given to RunQtApplication loads and shows the form, then queues its idle step and
 * listens for later starts. Ruza_Terminate is set only while this runs.
 */
#include "apps/ruza/ruza_on_screen.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "nest/shell/nest_main.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_application.h"

namespace nest {

int Run_Ruza_On_Screen(int& argc, char** argv, const std::vector<std::string>& params, const std::string& executable) {
  Ruza_Params = params;
  Ruza_Executable = executable;
  vb::Set_App_Title("Ruza");
  Settle_Single_Instance();
  bool terminated = false;
  Ruza_Terminate = [&terminated] {
    terminated = true;
    vb::EndQtApplication();
  };
  std::unique_ptr<QSocketNotifier> close_requests;
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&] {
    TfrmNestMain& main = *frmNestMain;  // FormCreate
    // Loading the form can already have called Ruza_Terminate; then nothing is shown and no idle
    // step is queued.
    if (terminated) return;
    vb::SetQtMainForm(main);
    main.Show();
    // The one-shot step when the program first becomes idle, over the shown window.
    QTimer::singleShot(0, [] {
      vb::RunQtUserCode([] {
        if (frmNestMain.IsLoaded()) frmNestMain->StartupIdle();
      });
    });
    // A later start asks this one to close: the normal close, as the window's close box does.
    if (Instance_Descriptor() >= 0) {
      close_requests = std::make_unique<QSocketNotifier>(Instance_Descriptor(), QSocketNotifier::Read);
      QObject::connect(close_requests.get(), &QSocketNotifier::activated, [] {
        vb::RunQtUserCode([] {
          bool close = false;
          // Several messages read at once lead to at most one unload; other texts are ignored.
          for (const std::string& m : Take_Instance_Messages(0)) close = close || m == "close";
          if (close && frmNestMain.IsLoaded()) vb::Unload(*frmNestMain);
        });
      });
    }
  });
  // The notifier watches the instance's descriptor, so it goes before the instance is released.
  close_requests.reset();
  if (frmNestMain.IsLoaded()) frmNestMain->FormDestroy();
  Release_Single_Instance();
  // The hook refers to the local terminated, so it must not outlive this call.
  Ruza_Terminate = nullptr;
  if (!run.error.empty()) std::fprintf(stderr, "Ruza: %s\n", run.error.c_str());
  return run.exit_code;
}

}  // namespace nest
