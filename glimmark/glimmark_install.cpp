/*
 * Start-up comes down to one call that fills the seams.
 */
#include "glimmark/glimmark_install.h"

#include "glimmark/part_dispatcher.h"

namespace glimmark {

void Install_Glimmark() { Install_Part_Seams(); }

}  // namespace glimmark
