// Dbmend, the database update tool: one window in which the user chooses a job database (Data.mdb) and a
// development-settings database (展開Data.mdb), sees their data versions and brings each up to the newest
// one. It needs a screen.
#include <cstdio>
#include <string>

#include "dbmend/dbmend_state_reset.h"
#include "dbmend/form1.h"
#include "platform/qt/qt_application.h"
#include "platform/text/error.h"
#include "setup/home_setup.h"
#include "setup/program_version.h"

int main(int argc, char** argv) {
  if (setup::Print_Version_If_Asked(argc, argv, "Dbmend")) return 0;
  try {
    setup::Home_Setup();  // the default data folder the file dialog starts in lives there
  } catch (const setup::SetupError& e) {
    std::fprintf(stderr, "Dbmend: %s\n", e.what());
    return 1;
  }
  if (const std::string why = vb::NoDisplayReason(); !why.empty()) {
    std::fprintf(stderr, "Dbmend: %s\n", why.c_str());
    return 1;
  }
  const vb::QtRunResult run = vb::RunQtApplication(argc, argv, [] {
    dbmend::Form1->Show();
    vb::SetQtMainForm(*dbmend::Form1);  // its one window: closing it ends the tool
  });
  dbmend::Reset_All_State();
  if (!run.error.empty()) std::fprintf(stderr, "Dbmend: %s\n", run.error.c_str());
  return run.exit_code;
}
