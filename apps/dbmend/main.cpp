// Dbmend, the database update tool: one window in which the user chooses a job database (Data.mdb) and a
// development-settings database (展開Data.mdb), sees their data versions and brings each up to the newest
// one. It needs a screen.
#include "apps/dbmend/dbmend_on_screen.h"
#include "setup/program_version.h"

int main(int argc, char** argv) {
  if (setup::Print_Version_If_Asked(argc, argv, "Dbmend")) return 0;
  return dbmend::Run_On_Screen(argc, argv);
}
