/*
 * Settles which viewer may run before Qt starts, then keeps the main window up until it closes.
 * Requests from a later viewer arrive through a socket descriptor watched by the same event loop,
 * and the viewer's claim is given up last.
 */
#include "apps/glimmark/glimmark_on_screen.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "glimmark/glimmark_main.h"
#include "glimmark/viewer_start.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/runtime.h"
#include "platform/qt/qt_application.h"

namespace glimmark {

int Run_Glimmark_On_Screen(int& argc, char** argv, const std::vector<std::string>& params, const std::string& executable) {
  Viewer_Params = params;
  Viewer_Executable = executable;
  vb::Set_App_Title("Glimmark3D");
  if (!Settle_Viewer_Instance()) {
    for (const std::string& line : Startup_Log) std::fprintf(stderr, "Glimmark: %s\n", line.c_str());
    return 1;
  }
  // Declared out here because the start-up callback returns while the event loop still needs the
  // notifier.
  std::unique_ptr<QSocketNotifier> close_requests;
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [&] {
    TfrmGlimmark3DMain& main = *frmGlimmark3DMain;  // FormCreate
    vb::SetQtMainForm(main);
    main.Show();
    // The one-shot start at the first idle moment, over the shown window.
    QTimer::singleShot(0, [] {
      vb::RunQtUserCode([] {
        // IsLoaded comes first, since dereferencing a closed form would create it anew.
        if (frmGlimmark3DMain.IsLoaded()) frmGlimmark3DMain->StartFromCommandLine();
      });
    });
    // A later viewer asks this one to close: the close of 終了, which saves the settings.
    if (Viewer_Instance_Descriptor() >= 0) {
      close_requests = std::make_unique<QSocketNotifier>(Viewer_Instance_Descriptor(), QSocketNotifier::Read);
      QObject::connect(close_requests.get(), &QSocketNotifier::activated, [] {
        vb::RunQtUserCode([] {
          if (Close_Requested(0) && frmGlimmark3DMain.IsLoaded()) vb::Unload(*frmGlimmark3DMain);
        });
      });
    }
  });
  // The notifier goes before the release, so it never watches a descriptor already given up.
  close_requests.reset();
  // Released only after the run, so a waiting viewer takes over once the settings are written.
  Release_Viewer_Instance();
  if (!run.error.empty()) std::fprintf(stderr, "Glimmark: %s\n", run.error.c_str());
  return run.exit_code;
}

}  // namespace glimmark
