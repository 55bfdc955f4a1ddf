/*
 * Passes each common dialog to the one installed host and hands its answer back unchanged. The
 * free functions fill in a request or title, then fetch the host through RequireHost, which throws
 * when none is installed, so a call never waits for an answer nobody can give. The rest puts names
 * to button sets and answers and tells which answers a box can return.
 */
#include "platform/dialogs/dialog_host.h"

#include "platform/dialogs/msgbox.h"

namespace vb {

namespace {
// Not owned: the host must stay alive until another one, or nullptr, is set.
DialogHost* g_host = nullptr;

// The application title is read at each call, so a later change of it shows in the next dialog.
std::string TitleOrApp(std::string_view title) { return title.empty() ? App_Title() : std::string(title); }

DialogHost& RequireHost(const std::string& what) {
  // The caller's description ends up in the message, as in: no dialog host for file-open dialog
  // "DB".
  if (!g_host) throw UnscriptedDialog("no dialog host for " + what);
  return *g_host;
}

// A file dialog without a title of its own shows the dialog's own ("開く", "名前を付けて保存"), as the
// Windows common dialog does, which users know: the request leaves the title empty.
FileDialogRequest MakeRequest(std::string_view title, std::string_view folder, std::string_view name,
                              std::string_view filter) {
  // The views are copied into strings, so a host may keep the request after the caller's texts are
  // gone.
  return FileDialogRequest{std::string(title), std::string(folder), std::string(name), std::string(filter)};
}

// An untitled dialog is named by its kind alone, without empty quotes.
std::string Named(const char* kind, const FileDialogRequest& r) {
  return r.title.empty() ? std::string(kind) : std::string(kind) + " \"" + r.title + "\"";
}
}  // namespace

void SetDialogHost(DialogHost* host) { g_host = host; }
DialogHost* CurrentDialogHost() { return g_host; }

std::optional<std::string> OpenFileDialog(std::string_view title, std::string_view initial_folder,
                                          std::string_view file_name, std::string_view filter) {
  auto request = MakeRequest(title, initial_folder, file_name, filter);
  return RequireHost(Named("file-open dialog", request)).OpenFileDialog(request);
}

std::optional<std::string> SaveFileDialog(std::string_view title, std::string_view initial_folder,
                                          std::string_view file_name, std::string_view filter) {
  auto request = MakeRequest(title, initial_folder, file_name, filter);
  return RequireHost(Named("file-save dialog", request)).SaveFileDialog(request);
}

std::optional<std::string> SelectFolder(std::string_view title, std::string_view initial_folder) {
  // Resolved once, so that the error text and the host name the same title.
  const std::string shown = TitleOrApp(title);
  return RequireHost("folder dialog \"" + shown + "\"").SelectFolder(shown, std::string(initial_folder));
}

std::optional<PrintChoice> PrintDialog(const PrintDialogRequest& request) {
  return RequireHost("print dialog \"" + request.title + "\"").PrintDialog(request);
}

std::string AnswerName(int answer) {
  switch (answer) {
    case vbOK: return "OK";
    case vbCancel: return "Cancel";
    case vbAbort: return "Abort";
    case vbRetry: return "Retry";
    case vbIgnore: return "Ignore";
    case vbYes: return "Yes";
    case vbNo: return "No";
  }
  return "answer " + std::to_string(answer);
}

std::string ButtonSetName(int buttons) {
  // The low three bits hold the button set, the higher ones icon and default button: vbYesNo +
  // vbQuestion is 36, and 36 & 7 = 4, which is vbYesNo.
  switch (buttons & 7) {
    case vbOKOnly: return "OK";
    case vbOKCancel: return "OK/Cancel";
    case vbAbortRetryIgnore: return "Abort/Retry/Ignore";
    case vbYesNoCancel: return "Yes/No/Cancel";
    case vbYesNo: return "Yes/No";
    case vbRetryCancel: return "Retry/Cancel";
  }
  // Reached for 6 and 7, which are none of the sets above.
  return "buttons " + std::to_string(buttons & 7);
}

bool AnswerFits(int buttons, int answer) {
  switch (buttons & 7) {
    case vbOKOnly: return answer == vbOK;
    case vbOKCancel: return answer == vbOK || answer == vbCancel;
    case vbAbortRetryIgnore: return answer == vbAbort || answer == vbRetry || answer == vbIgnore;
    case vbYesNoCancel: return answer == vbYes || answer == vbNo || answer == vbCancel;
    case vbYesNo: return answer == vbYes || answer == vbNo;
    case vbRetryCancel: return answer == vbRetry || answer == vbCancel;
  }
  // An unknown button set accepts no answer at all.
  return false;
}

}  // namespace vb
