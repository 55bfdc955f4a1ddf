// Glimmark, the 3D viewer of one duct item: `glimmark <入力ＩＤ> [1]`. One viewer at a time: a new one
// replaces the one running. With HELMCAM_HEADLESS set, or without a display, it runs on the forms model
// alone (see glimmark::Run_Glimmark_Headless); else on screen through the Qt host.
#include "apps/glimmark/glimmark_on_screen.h"
#include "apps/side_program_main.h"
#include "glimmark/glimmark_install.h"
#include "glimmark/viewer_start.h"

int main(int argc, char** argv) {
  return Side_Program_Main(argc, argv, "Glimmark", glimmark::Install_Glimmark, glimmark::Run_Glimmark_Headless,
                           glimmark::Run_Glimmark_On_Screen);
}
