// The wait window of the CSV upload on a screen (a virtual X server in CTest): the connect command is
// started and the window shows while the share is not there yet; a screenshot is taken in the middle of
// the wait, and the window goes as soon as the upload folder appears.
#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/ruza_folders.h"
#include "nest/windows/vpn_connect.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

using vb::testing::Screenshot;

class UploadWaitScreenTest : public vb::testing::QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    Reset_All_State();
    Install_Ruza();
    home = vb::testing::FreshTestFolder() / "home";
    setenv("HELMCAM_HOME", home.c_str(), 1);
    SetRuzaFolders(home);
    std::filesystem::create_directories(NestFolder);
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->SetDefault();
  }
  void TearDown() override {
    QtHostTest::TearDown();
    MainSetting.reset();
    Reset_All_State();
  }
  std::filesystem::path home;
};

TEST_F(UploadWaitScreenTest, TheWaitWindowShowsItsProgressUntilTheShareAppears) {
  const std::filesystem::path upload = home / "share" / "upload";
  MainSetting->GetCurrentMachine().SetAWSCSVSaveFolderName(upload.string());
  SaveUploadVPNSetting(UploadVPNSettingFile(), UploadVPNSetting{{"true", {}}, {}});
  int rounds = 0;
  bool shown = false;
  int shown_position = -1;
  VPNWaitSleep = [&](int32_t) {
    ++rounds;
    if (rounds == 5) {
      QWidget* window = host_->WindowOf(*frmAWSCSV);
      ASSERT_NE(window, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      shown = window->isVisible();
      QCoreApplication::processEvents();
      if (auto* bar = window->findChild<QProgressBar*>()) shown_position = bar->value();
      Screenshot(window, "upload_wait.png");
    }
    if (rounds == 8) std::filesystem::create_directories(upload);
  };
  ConnectUploadVPN();
  EXPECT_TRUE(shown);
  EXPECT_EQ(shown_position, 5);  // one step for each round that found no folder
  EXPECT_FALSE(frmAWSCSV->Visible.get());
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace nest
