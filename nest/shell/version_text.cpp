#include "nest/shell/shell_utilities.h"

namespace nest {

// The release's version comes from the build (the version of the suite's project).
std::string GetVersionText(bool version_only) {
  const std::string version = HELMCAM_VERSION;
  if (version.empty()) return "";
  const std::string product_name;  // the release names no product
  return version_only ? version : product_name + " " + version;
}

}  // namespace nest
