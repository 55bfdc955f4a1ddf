#include "glimmark/version_form.h"

namespace glimmark {

// The suite's version as the project declares it.
std::string GetFileVersionText() { return HELMCAM_VERSION; }

}  // namespace glimmark
