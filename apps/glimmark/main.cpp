// Glimmark, the 3D viewer of one duct item: `glimmark <入力ＩＤ> [1]`. One viewer at a time: a new one
// replaces the one running. With HELMCAM_HEADLESS set, or without a display, it runs on the forms model
// alone (see glimmark::Run_Glimmark_Headless); else on screen through the Qt host.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/glimmark/glimmark_on_screen.h"
#include "glimmark/glimmark_install.h"
#include "glimmark/viewer_start.h"
#include "platform/qt/qt_application.h"
#include "platform/text/error.h"
#include "setup/home_setup.h"
#include "setup/program_version.h"

namespace {

std::string Own_Executable(const char* argv0) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return argv0;
  self[n] = '\0';
  return self;
}

}  // namespace

int main(int argc, char** argv) {
  if (setup::Print_Version_If_Asked(argc, argv, "Glimmark")) return 0;
  const std::vector<std::string> params(argv + 1, argv + argc);
  const std::string executable = Own_Executable(argv[0]);
  try {
    try {
      setup::Home_Setup();  // a home folder that cannot be set up whole is not used
    } catch (const setup::SetupError& e) {
      std::fprintf(stderr, "Glimmark: %s\n", e.what());
      return 1;
    }
    glimmark::Install_Glimmark();
    const char* headless = std::getenv("HELMCAM_HEADLESS");
    if ((headless && *headless) || !vb::NoDisplayReason().empty()) return glimmark::Run_Glimmark_Headless(params, executable);
    return glimmark::Run_Glimmark_On_Screen(argc, argv, params, executable);
  } catch (const helmcam::Error& e) {
    // The application's standard exception box of the original; the entry still ends normally.
    std::fprintf(stderr, "Glimmark: %s\n", e.what());
    return 0;
  }
}
