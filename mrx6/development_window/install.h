// Has the development window and the development settings hub built with their handlers, and points the
// window's set-up hook, which the entry form's development and 3D commands call, at the window. Called
// once by the program's start-up, after the development's own install (Tenkai_Settings_Install).
#pragma once

namespace mrx6 {

void Development_Window_Install();

}  // namespace mrx6
