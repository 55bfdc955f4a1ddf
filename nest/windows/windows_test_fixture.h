// Every state of Ruza reset around each test, a fresh home folder with Ruza's folders, the settings
// defaulted, a scripted dialog host, and small helpers that build parts the way the hand-over does.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "nest/model/parts_model.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"

namespace nest::testing {

class WindowsTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    Reset_All_State();
    Install_Ruza();
    home = vb::testing::FreshTestFolder();
    setenv("HELMCAM_HOME", home.c_str(), 1);
    SetRuzaFolders(home);
    std::filesystem::create_directories(NestFolder);
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->LoadFromFile();
  }
  void TearDown() override {
    vb::DialogTest::TearDown();
    Reset_All_State();
  }

  // The log lines' texts, newest first.
  static std::vector<std::string> LogTexts() {
    std::vector<std::string> out;
    out.reserve(MessageLog.size());
    for (const LogItem& item : MessageLog) out.push_back(item.Caption);
    return out;
  }
  static std::string LastLogLine() { return MessageLog.empty() ? std::string() : MessageLog.front().Caption; }

  std::filesystem::path home;
};

}  // namespace nest::testing
