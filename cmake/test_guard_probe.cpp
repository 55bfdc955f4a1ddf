// A test program as the run builds one (on GoogleTest's main, with cmake/test_guard.cpp), for
// tools/check_test_limits.py: it looks for an installed ruza on its PATH, then starts a program that
// outlives it holding its output. Run with a folder holding a ruza first on PATH, it must find none and
// end without its output held open.
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

TEST(TestGuardProbe, FindsNoInstalledSuiteAndLeavesNothingRunning) {
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string program = path.substr(start, end - start) + "/ruza";
    EXPECT_NE(::access(program.c_str(), X_OK), 0) << "an installed ruza is on PATH: " << program;
    start = end + 1;
  }
  pid_t pid = 0;
  char sleep_name[] = "sleep", seconds[] = "300";
  char* argv[] = {sleep_name, seconds, nullptr};
  ASSERT_EQ(::posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ), 0);
}
