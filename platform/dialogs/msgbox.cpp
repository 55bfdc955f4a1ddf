#include "platform/dialogs/msgbox.h"

#include "platform/dialogs/dialog_host.h"

namespace vb {

namespace {
std::string& TitleStore() {
  static std::string title = "MRX6";
  return title;
}
}  // namespace

const std::string& App_Title() { return TitleStore(); }
void Set_App_Title(std::string title) { TitleStore() = std::move(title); }

int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
  const std::string shown_title = title.empty() ? App_Title() : std::string(title);
  DialogHost* host = CurrentDialogHost();
  if (!host) {
    // Headless with no host: never wait on a terminal; whoever runs this must script the answer.
    throw UnscriptedDialog("no dialog host for message box \"" + shown_title + "\": " + std::string(prompt));
  }
  return host->ShowMessage(std::string(prompt), buttons, shown_title);
}

}  // namespace vb
