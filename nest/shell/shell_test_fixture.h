// A fresh home folder per test with Ruza's folders below it, every nest/shell state reset, and a
// scripted dialog host.
#pragma once
#include <cstdlib>
#include <filesystem>

#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"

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

}  // namespace nest::testing
