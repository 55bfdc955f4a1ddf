// Ruza, the nesting and NC program: one running copy per home folder, then the main window until it
// closes. With HELMCAM_HEADLESS set, or without a display, it runs on the forms model alone (see
// nest::Run_Ruza_Headless); else on screen through the Qt host.
#include "apps/ruza/ruza_on_screen.h"
#include "apps/side_program_main.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/windows_install.h"

int main(int argc, char** argv) {
  return Side_Program_Main(argc, argv, "Ruza", nest::Install_Ruza, nest::Run_Ruza_Headless,
                           nest::Run_Ruza_On_Screen);
}
