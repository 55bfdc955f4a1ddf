// Points the development-settings hooks that the start-up, the main menu and the database management form
// call (tenkai_store.h) at the settings store. Called once by the program before the main menu starts; the
// development window and the settings hub are installed by their own library (Development_Window_Install).
#pragma once

namespace mrx6 {

void Tenkai_Settings_Install();

}  // namespace mrx6
