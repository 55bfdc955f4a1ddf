/*
 * Runs the VPN connect from stored commands to the log, against a share folder inside the test's
 * own home. Harmless programs such as true take the VPN tool's place, and a replaced VPNWaitSleep
 * counts the rounds and can make the folder appear mid-wait without real time passing. Results are
 * read from the message log, the wait window's bar and its visibility. The last test goes through
 * UploadCSVFolder instead and leaves VPNWaitSleep alone.
 */
#include "nest/windows/vpn_connect.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nest/exchange/job_csv.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class VPNConnectTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    upload = home / "share" / "upload";
    // Only the path is set; the folder is not created, so each test starts with the share missing.
    // The base SetUp must come first, since it makes home and MainSetting.
    MainSetting->GetCurrentMachine().SetAWSCSVSaveFolderName(upload.string());
  }
  void Commands(UploadVPNCommand connect, UploadVPNCommand disconnect = {}) {
    SaveUploadVPNSetting(UploadVPNSettingFile(), UploadVPNSetting{std::move(connect), std::move(disconnect)});
  }
  // The log oldest first.
  static std::vector<std::string> Log() {
    std::vector<std::string> out = LogTexts();
    return {out.rbegin(), out.rend()};
  }
  // The connect's first log line depends on the user running the tests, so the expected text
  // follows the effective user id.
  static std::string Privilege() { return geteuid() == 0 ? "管理者権限" : "非管理者権限"; }

  fs::path upload;
};

TEST_F(VPNConnectTest, TheCommandsAreKeptAsArgumentListsAndAMissingFileSetsNone) {
  EXPECT_EQ(LoadUploadVPNSetting(UploadVPNSettingFile()), UploadVPNSetting{});
  // The name holds spaces and a semicolon, so a file that split or cut arguments there would not
  // compare equal.
  const UploadVPNSetting s{{"nmcli", {"connection", "up", "office vpn; rm -rf x"}},
                           {"nmcli", {"connection", "down", "office vpn; rm -rf x"}}};
  SaveUploadVPNSetting(UploadVPNSettingFile(), s);
  EXPECT_EQ(LoadUploadVPNSetting(UploadVPNSettingFile()), s);
}

TEST_F(VPNConnectTest, WithoutAConnectCommandNothingRunsAndNothingShows) {
  ConnectUploadVPN();
  EXPECT_TRUE(MessageLog.empty());
  EXPECT_FALSE(frmAWSCSV->Visible.get());
}

TEST_F(VPNConnectTest, AFolderThatAppearsInTheThirteenthRoundIsLoggedWithTwelve) {
  Commands({"true", {}}, {"true", {}});
  std::vector<int32_t> sleeps;
  VPNWaitSleep = [&](int32_t ms) {
    sleeps.push_back(ms);
    // The twelfth sleep ends round 11, so round 12, the thirteenth look, is the first to find the
    // folder, and 12 is logged.
    if (sleeps.size() == 12) fs::create_directories(upload);
  };
  ConnectUploadVPN();

  EXPECT_EQ(Log(), (std::vector<std::string>{Privilege(), "AWS Clinet Quit( 0 )", "AWS Clinet Run( 0 )",
                                             "AWS Connect NetworkDrive OK ( 12 )"}));
  EXPECT_EQ(sleeps, std::vector<int32_t>(12, 1000));
  // Rounds 0 to 11 each moved the bar by one; the window closed at once.
  EXPECT_EQ(frmAWSCSV->ProgressBar_Main.Position.get(), 12);
  EXPECT_EQ(frmAWSCSV->ProgressBar_Main.Max.get(), 95);
  EXPECT_FALSE(frmAWSCSV->Visible.get());
}

TEST_F(VPNConnectTest, AShareThatNeverComesEndsTheWaitSilentlyAfterSixtyRounds) {
  // With no disconnect command set, the log expected below has no Quit line.
  Commands({"true", {}});
  int32_t sleeps = 0;
  bool shown_while_waiting = true;
  VPNWaitSleep = [&](int32_t) {
    ++sleeps;
    // One sleep with the window hidden turns this false for good.
    shown_while_waiting = shown_while_waiting && frmAWSCSV->Visible.get();
  };
  ConnectUploadVPN();

  EXPECT_EQ(sleeps, 60);
  EXPECT_TRUE(shown_while_waiting);
  EXPECT_EQ(Log(), (std::vector<std::string>{Privilege(), "AWS Clinet Run( 0 )"}));
  EXPECT_EQ(frmAWSCSV->ProgressBar_Main.Position.get(), 60);
  EXPECT_FALSE(frmAWSCSV->Visible.get());
}

TEST_F(VPNConnectTest, AConnectProgramThatCannotStartIsToldAndNotWaitedFor) {
  Commands({(home / "no-such-vpn-tool").string(), {"--secret-profile"}});
  // FAIL leaves only the lambda, so the log checks below still run.
  VPNWaitSleep = [](int32_t) { FAIL() << "waited without a connection under way"; };
  ConnectUploadVPN();
  ASSERT_EQ(MessageLog.size(), 2u);
  EXPECT_EQ(MessageLog.front().ImageIndex, kLogImageWarning);
  EXPECT_NE(MessageLog.front().Caption.find("no-such-vpn-tool"), std::string::npos);
  // The arguments never reach the log.
  EXPECT_EQ(MessageLog.front().Caption.find("--secret-profile"), std::string::npos);
}

TEST_F(VPNConnectTest, TheUploadWaitsForAShareThatAConnectCommandBringsUpLater) {
  Install_VPN_Connect();
  // The connection comes up about a second after the command starts, as a real VPN does.
  Commands({"sh", {"-c", "sleep 1; mkdir -p \"$1\"", "sh", upload.string()}});
  CSVFolder = home / "CSV";
  fs::create_directories(CSVFolder);
  vb::WriteFileBytes(CSVFolder / "CSV_20261224_090507_042.csv", "a,b\r\n");

  EXPECT_EQ(UploadCSVFolder(), 0);
  EXPECT_TRUE(fs::exists(upload / "CSV_20261224_090507_042.csv"));
  // The round count varies with timing, so only the line's beginning is compared.
  const std::string ok = LastLogLine();
  EXPECT_EQ(ok.rfind("AWS Connect NetworkDrive OK ( ", 0), 0u) << ok;
  EXPECT_NE(ok, "AWS Connect NetworkDrive OK ( 0 )");  // it was not there at once
}

}  // namespace
}  // namespace nest
