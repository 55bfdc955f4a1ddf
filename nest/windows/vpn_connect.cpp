/*
 * Brings up the network connection that the CSV upload folder needs. ConnectUploadVPN, hooked into
 * Job_CSV, reads the two commands from the settings file, runs the disconnect command to its end,
 * starts the connect command and then polls the folder while a small progress window is up.
 * Without a connect command it does nothing at all.
 */
#include "nest/windows/vpn_connect.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "nest/exchange/job_csv.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/settings_text.h"
#include "platform/files/ini_file.h"
#include "platform/forms/runtime.h"
#include "platform/process/launch.h"

namespace nest {

namespace fs = std::filesystem;

namespace {

void SleepFor(int32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

// Every wait between rounds goes through this variable, so a caller can replace it to run without
// real delay; Reset_VPN_Connect_State puts the real sleep back.
std::function<void(int32_t milliseconds)> VPNWaitSleep = SleepFor;

namespace {

constexpr double VpnPx(double pixels) { return pixels * 15; }
constexpr int32_t kVPNProgressMax = 95;
// Sixty rounds of 1000 ms make the longest wait about a minute.
constexpr int32_t kVPNFolderRounds = 60;
constexpr int32_t kVPNRoundMilliseconds = 1000;

void VPNSleep(int32_t ms) { VPNWaitSleep(ms); }

// Reads Arg1, Arg2 and so on until a number is missing: with Arg1 and Arg3 only Arg1 is taken.
UploadVPNCommand ReadVPNCommand(const vb::IniFile& ini, const char* section) {
  UploadVPNCommand c;
  c.Program = ini.Get(section, "Program");
  for (int i = 1; ini.HasKey(section, "Arg" + std::to_string(i)); ++i) {
    c.Arguments.push_back(ini.Get(section, "Arg" + std::to_string(i)));
  }
  return c;
}

void WriteVPNCommand(vb::IniFile& ini, const char* section, const UploadVPNCommand& c) {
  // Clears the section first, otherwise the higher Arg keys of a longer earlier command would
  // remain and be read back as arguments.
  ini.RemoveSection(section);
  ini.Set(section, "Program", c.Program);
  for (std::size_t i = 0; i < c.Arguments.size(); ++i) ini.Set(section, "Arg" + std::to_string(i + 1), c.Arguments[i]);
}

}  // namespace

fs::path UploadVPNSettingFile() { return NestFolder / "UploadVPN.ini"; }

UploadVPNSetting LoadUploadVPNSetting(const fs::path& file) {
  UploadVPNSetting s;
  std::error_code ec;
  // No file means no commands, which makes ConnectUploadVPN return at once.
  if (!fs::is_regular_file(file, ec)) return s;
  const vb::IniFile ini = LoadSettingsIni(file);
  s.Connect = ReadVPNCommand(ini, "Connect");
  s.Disconnect = ReadVPNCommand(ini, "Disconnect");
  return s;
}

void SaveUploadVPNSetting(const fs::path& file, const UploadVPNSetting& setting) {
  vb::IniFile ini;
  WriteVPNCommand(ini, "Connect", setting.Connect);
  WriteVPNCommand(ini, "Disconnect", setting.Disconnect);
  ini.SetLineEnding("\r\n");
  SaveSettingsIni(ini, file);
}

TfrmAWSCSV::TfrmAWSCSV() {
  Caption = "AWS CSV";
  BorderStyle = vb::vbBSNone;
  StayOnTop = true;
  Move(0, 0, VpnPx(398), VpnPx(167));
  ScaleWidth = VpnPx(398);
  ScaleHeight = VpnPx(167);
  Panel_Message.Caption = "ネットワーク接続待機中・・・";
  Panel_Message.BevelOuter = 2;  // lowered
  Panel_Message.FontName = "Tahoma";
  Panel_Message.Move(VpnPx(16), VpnPx(16), VpnPx(366), VpnPx(80));
  ProgressBar_Main.Move(VpnPx(16), VpnPx(112), VpnPx(366), VpnPx(32));
  // Centred on the main window whenever it comes up.
  Activate = [this] { CentreOnMainWindow(*this); };
}

void TfrmAWSCSV::ResetProgress() {
  ProgressBar_Main.Position = 0;
  // Repaints now, because the wait between rounds blocks this thread.
  Refresh();
}

void TfrmAWSCSV::SetProgressMax(int32_t n) {
  ProgressBar_Main.Max = n;
  Refresh();
}

void TfrmAWSCSV::StepProgress(int32_t n) {
  ProgressBar_Main.Position = ProgressBar_Main.Position + n;
  Refresh();
}

bool IsUploadFolderReachable() {
  const fs::path folder = CSVUploadFolder();
  std::error_code ec;
  // With the error code, a share that cannot be reached counts as not there instead of throwing.
  return !folder.empty() && fs::is_directory(folder, ec);
}

// True means that the command ran, whatever its exit status, which is only logged. False means
// that none is set or that it could not be started.
bool CloseVPNClient(const UploadVPNSetting& setting) {
  if (!setting.Disconnect.IsSet()) return false;
  int status = 0;
  try {
    vb::LaunchOptions options;
    // Waits for the command to end, so that the new client is not started while the old one is
    // still being closed.
    options.wait = true;
    status = vb::Launch(setting.Disconnect.Program, setting.Disconnect.Arguments, options);
  } catch (const vb::LaunchError& e) {
    // The error names the program and the reason, never the arguments.
    LogWarning(e.what());
    return false;
  }
  char line[64];
  std::snprintf(line, sizeof line, "AWS Clinet Quit( %d )", status);
  LogMessage(line);
  return true;
}

bool StartVPNClient(const UploadVPNSetting& setting) {
  if (!setting.Connect.IsSet()) return false;
  try {
    vb::Launch(setting.Connect.Program, setting.Connect.Arguments);
  } catch (const vb::LaunchError& e) {
    LogWarning(e.what());
    return false;
  }
  // The 0 is fixed text; no exit status is read from the connect command.
  LogMessage("AWS Clinet Run( 0 )");
  return true;
}

void DriveVPNConnect() {
  TfrmAWSCSV& w = *frmAWSCSV;
  w.ResetProgress();
  w.Show();
  w.SetProgressMax(kVPNProgressMax);
  for (int32_t round = 0; round < kVPNFolderRounds; ++round) {
    vb::DoEvents();
    // Checked before the sleep, so a folder that is already reachable ends the loop in round 0
    // without waiting.
    if (IsUploadFolderReachable()) {
      char line[64];
      std::snprintf(line, sizeof line, "AWS Connect NetworkDrive OK ( %d )", round);
      LogMessage(line);
      break;
    }
    w.StepProgress(1);
    VPNSleep(kVPNRoundMilliseconds);
  }
  // Reached after success and after the last round alike; the caller is not told which.
  w.Hide();
}

void ConnectUploadVPN() {
  const UploadVPNSetting setting = LoadUploadVPNSetting(UploadVPNSettingFile());
  if (!setting.Connect.IsSet()) return;
  LogMessage(geteuid() == 0 ? "管理者権限" : "非管理者権限");
  // The result is not used: a missing or failed disconnect command does not keep the client from
  // being started.
  CloseVPNClient(setting);
  // A connect command that does not start leaves nothing to wait for; the upload's copy then fails and
  // the user is asked.
  if (!StartVPNClient(setting)) return;
  DriveVPNConnect();
}

void Install_VPN_Connect() { Job_CSV.ConnectUploadVPN = [] { ConnectUploadVPN(); }; }

void Reset_VPN_Connect_State() { VPNWaitSleep = SleepFor; }

}  // namespace nest
