// The dialog host of a program run without a screen (HELMCAM_HEADLESS, or no display): each message box
// is written to standard output as "BOX <title>: <prompt> -> <answer>" and answered with its default
// button, the one a user pressing Enter would choose; file and folder dialogs are cancelled. A print dialog
// is answered as Enter answers it, with the printer it opens on (the default one, else the PDF file it
// offers), and written as "PRINT <document>: <printer or file>".
#pragma once
#include <optional>
#include <string>

#include "platform/dialogs/dialog_host.h"

namespace vb {

// The default button of a message box style: its first button, or its second with vbDefaultButton2 where
// the set has one.
int Default_Answer(int buttons);

class HeadlessDialogHost : public DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<PrintChoice> PrintDialog(const PrintDialogRequest& request) override;
};

}  // namespace vb
