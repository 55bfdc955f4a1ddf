// The dialog host: every message box and common dialog of the suite goes through it. On screen it asks
// the user; in tests a ScriptedDialogHost answers from a script, so product code never blocks on a terminal.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/error.h"

namespace vb {

// A dialog that nothing is there to answer: no host installed, or a scripted host whose script does not
// expect it. The text names the dialog's title and prompt so the failing test shows what was asked.
class UnscriptedDialog : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// What a file-open or file-save dialog is asked with. `filter` is in the form the program's code writes:
// "Access (*.mdb)|*.mdb|All files (*.*)|*.*" (pairs of description and pattern).
struct FileDialogRequest {
  std::string title;  // empty: the dialog's own title
  std::string initial_folder;
  std::string file_name;  // the preset name shown in the name box
  std::string filter;
};

// What a print dialog is asked with: the print system's queues, the one chosen when the dialog opens
// ("" none), and the PDF file offered when the user prints to a file instead.
struct PrintDialogRequest {
  std::string title;  // the document's name
  std::vector<std::string> printers;
  std::string default_printer;
  std::string pdf_file;
};

// Where the user chose to print: a queue of the request, or a PDF file (printer empty).
struct PrintChoice {
  std::string printer;
  std::string pdf_file;
  bool operator==(const PrintChoice&) const = default;
};

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // `title` is never empty here: MsgBox has put the application title in its place.
  virtual int ShowMessage(const std::string& prompt, int buttons, const std::string& title) = 0;
  // A chosen path, or nothing when the user cancels.
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SelectFolder(const std::string& title, const std::string& initial_folder) = 0;
  // The chosen printer or file, or nothing when the user cancels.
  virtual std::optional<PrintChoice> PrintDialog(const PrintDialogRequest& request) = 0;
};

// The installed host (nullptr: none, and every dialog throws UnscriptedDialog).
void SetDialogHost(DialogHost* host);
DialogHost* CurrentDialogHost();

// Installs a host for the lifetime of the guard and puts the previous one back afterwards.
class ScopedDialogHost {
 public:
  explicit ScopedDialogHost(DialogHost& host) : previous_(CurrentDialogHost()) { SetDialogHost(&host); }
  ~ScopedDialogHost() { SetDialogHost(previous_); }
  ScopedDialogHost(const ScopedDialogHost&) = delete;
  ScopedDialogHost& operator=(const ScopedDialogHost&) = delete;

 private:
  DialogHost* previous_;
};

// The common dialogs, through the installed host. A file dialog with an empty title shows the dialog's
// own title (Open, Save As in the program's language); a folder dialog's empty title shows the
// application title.
std::optional<std::string> OpenFileDialog(std::string_view title, std::string_view initial_folder,
                                          std::string_view file_name, std::string_view filter);
std::optional<std::string> SaveFileDialog(std::string_view title, std::string_view initial_folder,
                                          std::string_view file_name, std::string_view filter);
std::optional<std::string> SelectFolder(std::string_view title, std::string_view initial_folder);
std::optional<PrintChoice> PrintDialog(const PrintDialogRequest& request);

// The button set of a MsgBox style (the low three bits) as a text, e.g. "Yes/No", and the answers it allows.
std::string ButtonSetName(int buttons);
bool AnswerFits(int buttons, int answer);
// "OK", "Cancel", "Yes", "No", ... for an answer code.
std::string AnswerName(int answer);

}  // namespace vb
