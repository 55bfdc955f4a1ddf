// Asks, from where it stands, the questions MRX6 asks when it starts Ruza or Glimmark and when it looks up
// the files it ships: where is each program of the suite, where is each shipped file. The install check
// puts it beside the installed programs. Prints one line per question: the path found, or the error.
//
//   suite_layout_probe program ruza program glimmark shipped BaseSheet.xlsx
#include <cstdio>
#include <string>

#include "platform/process/launch.h"
#include "platform/process/suite_layout.h"

int main(int argc, char** argv) {
  int failed = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string what = argv[i];
    const std::string name = argv[i + 1];
    try {
      if (what == "program") {
        std::printf("%s\n", vb::Suite_Program(name).c_str());
      } else {
        const auto file = vb::Find_Shipped_File(name, vb::Own_Program_Folder());
        std::printf("%s\n", file.empty() ? ("no shipped file " + name).c_str() : file.c_str());
        failed += file.empty();
      }
    } catch (const vb::LaunchError& e) {
      std::printf("%s\n", e.what());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
