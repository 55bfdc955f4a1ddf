// The viewer's start-up leaves no seam empty, checked in a process of its own as main() starts it: the
// fixture's reset empties the seams, so only the start-up can fill them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "glimmark/glimmark_install.h"
#include "glimmark/glimmark_main.h"

namespace glimmark {
namespace {

[[noreturn]] void Start_Up_Check() {
  Install_Glimmark();
  const std::vector<std::pair<const char*, bool>> seams = {
      {"Glimmark_Seams.Load_Sizes", static_cast<bool>(Glimmark_Seams.Load_Sizes)},
      {"Glimmark_Seams.Display", static_cast<bool>(Glimmark_Seams.Display)},
      {"Glimmark_Seams.Part_Box", static_cast<bool>(Glimmark_Seams.Part_Box)},
  };
  int faults = 0;
  for (const auto& [name, set] : seams) {
    if (set) continue;
    std::fprintf(stderr, "%s is empty after the start-up\n", name);
    ++faults;
  }
  std::exit(faults);
}

TEST(GlimmarkStartUp, LeavesNoSeamOfTheViewerEmpty) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Start_Up_Check(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace glimmark
