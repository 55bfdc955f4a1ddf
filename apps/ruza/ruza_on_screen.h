// Ruza on screen: the single-instance rule, then the main window through the Qt host until it closes.
#pragma once
#include <string>
#include <vector>

namespace nest {

// Returns the process's exit code (0, also after a fatal start-up error the user was shown; non-zero
// only when Qt cannot run, with the reason on stderr).
int Run_Ruza_On_Screen(int& argc, char** argv, const std::vector<std::string>& params, const std::string& executable);

}  // namespace nest
