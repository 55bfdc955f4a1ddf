#include "glimmark/viewer_start.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "glimmark/glimmark_main.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/forms/runtime.h"
#include "platform/process/launch.h"
#include "platform/process/local_socket.h"

namespace glimmark {

std::vector<std::string> Startup_Log;
std::string Viewer_Executable;

namespace {

vb::InstanceLock instance_lock;
vb::LocalListener instance_listener;

void Listen() {
  const std::filesystem::path file = Viewer_Instance_File();
  // The previous holder stops listening before it lets the lock go; one that was ended took its socket.
  for (int tries = 0; !instance_listener.Listen(file) && tries < 100; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

volatile std::sig_atomic_t close_signal = 0;
void On_Close_Signal(int) { close_signal = 1; }

}  // namespace

std::filesystem::path Viewer_Instance_File() { return vb::HomeFolder() / "Glimmark3DByQuenlor.lock"; }

bool Settle_Viewer_Instance() {
  const std::filesystem::path file = Viewer_Instance_File();
  if (instance_lock.Acquire(file)) {
    Listen();
    return true;
  }
  // Ask the running viewer to close. One that does not listen yet is still starting: ask again while
  // the wait lasts.
  const auto until = std::chrono::steady_clock::now() + kCloseWait;
  bool asked = false;
  while (std::chrono::steady_clock::now() < until) {
    // A viewer that hangs never takes the request: give it a second, then ask again.
    if (!asked) asked = vb::SendLocalMessage(file, "close", std::chrono::seconds(1));
    if (instance_lock.AcquireWaiting(file, std::chrono::milliseconds(100))) {
      Listen();
      return true;
    }
  }
  // It did not go: end it by the process id it wrote, and wait once more.
  const int pid = vb::InstanceLock::HolderPid(file);
  if (pid > 0 && pid != getpid()) {
    Startup_Log.push_back("Kill : Glimmark ( " + std::to_string(pid) + " )");
    kill(pid, SIGKILL);
  }
  if (instance_lock.AcquireWaiting(file, kEndWait)) {
    Listen();
    return true;
  }
  Startup_Log.push_back("NG : Glimmark ( " + std::to_string(pid) + " ) did not end");
  return false;
}

void Release_Viewer_Instance() {
  instance_listener.Close();
  instance_lock.Release();
}

bool Close_Requested(int wait_ms) {
  bool close = false;
  for (const std::string& m : instance_listener.Receive(std::chrono::milliseconds(wait_ms))) close = close || m == "close";
  return close;
}

int Viewer_Instance_Descriptor() { return instance_listener.Descriptor(); }

int Run_Glimmark_Headless(const std::vector<std::string>& params, const std::string& executable) {
  Viewer_Params = params;
  Viewer_Executable = executable;
  vb::HeadlessDialogHost host;
  vb::ScopedDialogHost dialogs(host);
  std::signal(SIGTERM, On_Close_Signal);
  std::signal(SIGINT, On_Close_Signal);
  if (!Settle_Viewer_Instance()) {
    for (const std::string& line : Startup_Log) std::printf("LOG %s\n", line.c_str());
    std::fflush(stdout);
    return 1;
  }
  TfrmGlimmark3DMain& main = *frmGlimmark3DMain;  // made and loaded: FormCreate
  std::size_t shown = 0;
  auto echo_log = [&shown](const TfrmGlimmark3DMain& form) {
    const std::vector<std::string> lines = form.LogLines();
    for (std::size_t i = shown; i < lines.size(); ++i) std::printf("LOG %s\n", lines[i].c_str());
    shown = lines.size();
    std::fflush(stdout);
  };
  main.Show();
  main.StartFromCommandLine();
  echo_log(main);
  std::printf("RUNNING %d\n", static_cast<int>(getpid()));
  std::fflush(stdout);
  while (!close_signal && frmGlimmark3DMain.IsLoaded()) {
    if (Close_Requested(200)) break;
  }
  if (frmGlimmark3DMain.IsLoaded()) {
    main.FormClose();  // as by 終了: the settings are written
    echo_log(main);
    vb::Forms::Reset();
  }
  Release_Viewer_Instance();
  std::printf("ENDED %d\n", static_cast<int>(getpid()));
  std::fflush(stdout);
  return 0;
}

void Reset_Viewer_Start_State() {
  Release_Viewer_Instance();
  Startup_Log.clear();
  Viewer_Executable.clear();
}

}  // namespace glimmark
