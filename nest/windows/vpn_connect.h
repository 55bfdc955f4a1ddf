// The connection to the office share that takes the job CSV files. The share is reachable only through a
// VPN; when the upload folder is not there, Ruza brings the VPN up itself: it runs the disconnect command
// (a connection left half up is taken down first), then the connect command, and waits up to a minute
// for the upload folder to appear, with a small wait window whose bar moves on each second.
//
// Both commands are settings of this installation (UploadVPN.ini in NestFolder): a program and its
// arguments, started through the launcher as an argument list, never through a shell, for example
// `nmcli connection up office-vpn`. The file holds no secret: the VPN tool keeps the connection's
// credentials in its own store, and no argument is ever written to the log. With no connect command set
// the upload only tests the folder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"

namespace nest {

// A program and its arguments; an empty program means "not set".
struct UploadVPNCommand {
  std::string Program;
  std::vector<std::string> Arguments;
  bool IsSet() const { return !Program.empty(); }
  bool operator==(const UploadVPNCommand&) const = default;
};

struct UploadVPNSetting {
  UploadVPNCommand Connect;
  UploadVPNCommand Disconnect;
  bool operator==(const UploadVPNSetting&) const = default;
};

// NestFolder/UploadVPN.ini: sections Connect and Disconnect, each with Program and Arg1, Arg2, ...
std::filesystem::path UploadVPNSettingFile();
// A missing file gives no commands.
UploadVPNSetting LoadUploadVPNSetting(const std::filesystem::path& file);
void SaveUploadVPNSetting(const std::filesystem::path& file, const UploadVPNSetting& setting);

// How the connect waits between its rounds (a sleep by default); tests step time instead.
extern std::function<void(int32_t milliseconds)> VPNWaitSleep;

// The wait window: borderless, on top, centred on the main window, shown without being modal.
class TfrmAWSCSV : public vb::Form {
 public:
  vb::Panel Panel_Message{this, "Panel_Message"};
  vb::ProgressBar ProgressBar_Main{this, "ProgressBar_Main"};

  TfrmAWSCSV();
  void ResetProgress();
  void SetProgressMax(int32_t n);
  void StepProgress(int32_t n);
};
inline auto& frmAWSCSV = vb::DefaultInstance<TfrmAWSCSV>("frmAWSCSV");

// Whether the current machine's upload folder exists as a folder.
bool IsUploadFolderReachable();
// The disconnect command, run to its end; false when none is set or it could not start.
bool CloseVPNClient(const UploadVPNSetting& setting);
// The connect command, started; false when none is set or it could not start.
bool StartVPNClient(const UploadVPNSetting& setting);
// The wait for the upload folder, up to 60 rounds of a second, with the wait window.
void DriveVPNConnect();
// The whole connect, by the settings of UploadVPNSettingFile(); nothing when no connect command is set.
void ConnectUploadVPN();

// Points the job CSV's upload at ConnectUploadVPN.
void Install_VPN_Connect();
void Reset_VPN_Connect_State();

}  // namespace nest
