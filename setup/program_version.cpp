#include "setup/program_version.h"

#include <cstdio>
#include <string_view>

namespace setup {

std::string Suite_Version() { return HELMCAM_VERSION; }

bool Print_Version_If_Asked(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") {
      std::printf("%s %s\n", name, HELMCAM_VERSION);
      return true;
    }
  }
  return false;
}

}  // namespace setup
