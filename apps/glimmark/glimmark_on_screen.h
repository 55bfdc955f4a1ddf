// Glimmark on screen: the one-viewer rule, then the main window through the Qt host until it closes.
#pragma once
#include <string>
#include <vector>

namespace glimmark {

// Returns the process's exit status: 1 when an older viewer could not be replaced (the reason on
// stderr) or Qt cannot run, else 0.
int Run_Glimmark_On_Screen(int& argc, char** argv, const std::vector<std::string>& params, const std::string& executable);

}  // namespace glimmark
