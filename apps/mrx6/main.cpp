// MRX6, the main program of the duct suite: the start-up sequence (language, single instance, data
// folders, databases), then the main menu on screen until 終了.
#include <cstdio>

#include "apps/mrx6/mrx6_on_screen.h"
#include "platform/text/error.h"
#include "setup/program_version.h"

int main(int argc, char** argv) {
  if (setup::Print_Version_If_Asked(argc, argv, "MRX6")) return 0;
  try {
    return mrx6::Run_On_Screen(argc, argv);
  } catch (const helmcam::Error& e) {
    std::fprintf(stderr, "MRX6: %s\n", e.what());
    return 2;
  }
}
