// Points the development-settings hooks that the start-up, the main menu and the database management form
// call (tenkai_store.h) at the settings store, and has the menu's hub built with its handlers. Called once
// by the program before the main menu starts.
#pragma once

namespace mrx6 {

void Tenkai_Settings_Install();

}  // namespace mrx6
