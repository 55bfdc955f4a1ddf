// The start of the suite's side programs, Ruza and Glimmark, which run on a home folder MRX6 may not have
// set up yet: the version on request, the home folder set up whole or not used, the program's hooks
// installed, then its run on the forms model alone (HELMCAM_HEADLESS set, or no display) or on screen.
//
//   int main(int argc, char** argv) { return Side_Program_Main(argc, argv, "Ruza", nest::Install_Ruza,
//                                                               nest::Run_Ruza_Headless, nest::Run_Ruza_On_Screen); }
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/process/suite_layout.h"
#include "platform/qt/qt_application.h"
#include "platform/text/error.h"
#include "setup/home_setup.h"
#include "setup/program_version.h"

template <typename Install, typename Headless, typename OnScreen>
int Side_Program_Main(int argc, char** argv, const char* name, Install install, Headless headless_run,
                      OnScreen on_screen_run) {
  if (setup::Print_Version_If_Asked(argc, argv, name)) return 0;
  const std::vector<std::string> params(argv + 1, argv + argc);
  const std::string own = vb::Own_Program().string();
  // A program that cannot tell where it is starts others of the suite by the name it was started with.
  const std::string executable = own.empty() ? std::string(argv[0]) : own;
  try {
    try {
      setup::Home_Setup();  // a home folder that cannot be set up whole is not used
    } catch (const setup::SetupError& e) {
      std::fprintf(stderr, "%s: %s\n", name, e.what());
      return 1;
    }
    install();
    const char* headless = std::getenv("HELMCAM_HEADLESS");
    if ((headless && *headless) || !vb::NoDisplayReason().empty()) return headless_run(params, executable);
    return on_screen_run(argc, argv, params, executable);
  } catch (const helmcam::Error& e) {
    // In place of a Windows application's standard exception box: the error on standard error, the entry
    // still ends normally.
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 0;
  }
}
