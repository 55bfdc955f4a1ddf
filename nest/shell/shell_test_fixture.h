// A fresh home folder per test with Ruza's folders below it, every nest/shell state reset, and a
// scripted dialog host.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"
#include "platform/forms/form.h"

namespace nest::testing {

class ShellTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    Reset_Nest_Shell_State();
    home = vb::testing::FreshTestFolder();
    setenv("HELMCAM_HOME", home.c_str(), 1);
    SetRuzaFolders(home);
    std::filesystem::create_directories(NestFolder);
  }
  void TearDown() override {
    vb::DialogTest::TearDown();
    Reset_Nest_Shell_State();
  }

  std::filesystem::path home;
};

// Both settings dialogs open at 800 x 740 pixels and may not be made narrower than 778 or as low as 700 by
// their user.
inline void ExpectSettingsDialogSizeRule(vb::Form& f) {
  struct Case {
    double w, h;  // pixels
    bool taken;
  };
  const Case cases[] = {{777, 740, false}, {800, 700, false}, {778, 701, true}, {900, 800, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    f.Move(0, 0, 800 * 15, 740 * 15);
    EXPECT_EQ(f.UserResize(c.w * 15, c.h * 15), c.taken);
    EXPECT_DOUBLE_EQ(f.Width, (c.taken ? c.w : 800) * 15);
    EXPECT_DOUBLE_EQ(f.Height, (c.taken ? c.h : 740) * 15);
  }
}

}  // namespace nest::testing
