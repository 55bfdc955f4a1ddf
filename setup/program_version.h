// The suite's one version (the project's version, where Windows programs keep it in their version resources)
// and the `--version` switch every program answers before it starts anything else.
#pragma once
#include <string>

namespace setup {

// "3.11.9.0".
std::string Suite_Version();

// When the arguments hold "--version": prints "<name> <version>" and a line feed on stdout and returns
// true, so the program ends there.
bool Print_Version_If_Asked(int argc, char** argv, const char* name);

}  // namespace setup
