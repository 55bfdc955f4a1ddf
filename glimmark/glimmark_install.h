// Glimmark's start-up installer: the seams of the item load and the display (Glimmark_Seams) pointed at
// the main window's item reader and part holder. main() calls it before the window is made, and every
// test that runs the viewer as main() runs it calls it after its reset.
#pragma once

namespace glimmark {

// Everything the viewer needs before its window opens. Calling it again installs the same again.
void Install_Glimmark();

}  // namespace glimmark
