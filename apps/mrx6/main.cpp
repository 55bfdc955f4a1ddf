// MRX6, the main program of the duct suite. Until the on-screen host exists it runs headless: the
// start-up sequence of the main menu (language, single instance, data folders, databases), then it
// reports the menu's state and ends as the menu's 終了 does. Message boxes are printed and answered
// with their default button.
#include <cstdio>
#include <optional>
#include <string>

#include "mrx6/common/job_db.h"
#include "mrx6/shell/start_f.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/forms/runtime.h"

namespace {

// Prints each box to the console and answers its default button; file dialogs are cancelled.
class Console_Dialog_Host : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    std::string text = prompt;
    for (char& c : text)
      if (c == '\r') c = '\n';
    const int answer = Default_Answer(buttons);
    std::printf("[%s] %s\n  -> %s\n", title.c_str(), text.c_str(), vb::AnswerName(answer).c_str());
    return answer;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }

 private:
  static int Default_Answer(int buttons) {
    const bool second = (buttons & vb::vbDefaultButton2) != 0;
    switch (buttons & 7) {
      case vb::vbOKCancel: return second ? vb::vbCancel : vb::vbOK;
      case vb::vbAbortRetryIgnore: return second ? vb::vbRetry : vb::vbAbort;
      case vb::vbYesNoCancel:
      case vb::vbYesNo: return second ? vb::vbNo : vb::vbYes;
      case vb::vbRetryCancel: return second ? vb::vbCancel : vb::vbRetry;
      default: return vb::vbOK;
    }
  }
};

}  // namespace

int main() {
  Console_Dialog_Host console;
  vb::ScopedDialogHost host(console);
  try {
    vb::App.Path = vb::HomeFolder().string();
    vb::App.EXEName = "mrx6";
    mrx6::Start_F_Form& menu = *mrx6::Start_F;
    if (!menu.Form_Initialize()) {
      std::puts("MRX6 did not start.");
      return 1;
    }
    std::printf("MRX6 %s %s\n", menu.Label2.Caption->c_str(), menu.L_Date.Caption->c_str());
    std::printf("%s: %s\n", menu.Label3.Caption->c_str(), menu.L_DBName.Caption->c_str());
    std::printf("%s: %s\n", menu.Label5.Caption->c_str(), menu.L_DBTenkaiName.Caption->c_str());
    std::printf("%s:%s\n", menu.Label1.Caption->c_str(), menu.L_BName.Caption->c_str());
    std::puts("The on-screen menu is not built yet; MRX6 ends as its 終了 button does.");
    menu.CB_Exit.Value = true;
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "MRX6: %s\n", e.what());
    return 2;
  }
}
