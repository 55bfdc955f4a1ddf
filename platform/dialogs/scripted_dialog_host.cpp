#include "platform/dialogs/scripted_dialog_host.h"

#include <algorithm>

#include "platform/dialogs/msgbox.h"

namespace vb {

namespace {
const char* KindName(ScriptedDialogHost::Kind kind) {
  switch (kind) {
    case ScriptedDialogHost::Kind::Message: return "message box";
    case ScriptedDialogHost::Kind::OpenFile: return "file-open dialog";
    case ScriptedDialogHost::Kind::SaveFile: return "file-save dialog";
    case ScriptedDialogHost::Kind::Folder: return "folder dialog";
    case ScriptedDialogHost::Kind::Print: return "print dialog";
  }
  return "dialog";
}

std::string Describe(ScriptedDialogHost::Kind kind, const std::string& title, const std::string& prompt) {
  std::string text = KindName(kind);
  if (!title.empty()) text += " \"" + title + "\"";  // a file dialog with its own title has none here
  if (!prompt.empty()) text += ": " + prompt;
  return text;
}
}  // namespace

void ScriptedDialogHost::Answer(int answer, std::optional<std::string> prompt, std::optional<std::string> title) {
  queue_.push_back(Expected{Kind::Message, answer, std::move(prompt), std::move(title), std::nullopt, std::nullopt});
}
void ScriptedDialogHost::AnswerOpenFile(std::optional<std::string> path) {
  queue_.push_back(Expected{Kind::OpenFile, 0, std::nullopt, std::nullopt, std::move(path), std::nullopt});
}
void ScriptedDialogHost::AnswerSaveFile(std::optional<std::string> path) {
  queue_.push_back(Expected{Kind::SaveFile, 0, std::nullopt, std::nullopt, std::move(path), std::nullopt});
}
void ScriptedDialogHost::AnswerFolder(std::optional<std::string> path) {
  queue_.push_back(Expected{Kind::Folder, 0, std::nullopt, std::nullopt, std::move(path), std::nullopt});
}

void ScriptedDialogHost::AnswerPrint(std::optional<PrintChoice> choice) {
  queue_.push_back(Expected{Kind::Print, 0, std::nullopt, std::nullopt, std::nullopt, std::move(choice)});
}

std::string ScriptedDialogHost::PendingDescription() const {
  std::string text;
  for (const auto& e : queue_) {
    if (!text.empty()) text += "; ";
    text += KindName(e.kind);
    if (e.title) text += " \"" + *e.title + "\"";
    if (e.prompt) text += ": " + *e.prompt;
  }
  return text;
}

void ScriptedDialogHost::Fail(const std::string& text) {
  failures_.push_back(text);
  throw UnscriptedDialog(text);
}

// The next queued answer, when it is for this kind of dialog; it leaves the queue only once the dialog
// has been accepted, so a mismatch keeps the script as it was.
ScriptedDialogHost::Expected ScriptedDialogHost::Take(Kind kind, const std::string& what) {
  if (queue_.empty()) Fail("unscripted " + what);
  if (queue_.front().kind != kind) {
    Fail("unscripted " + what + " (the script expects a " + KindName(queue_.front().kind) + " next)");
  }
  return queue_.front();
}

int ScriptedDialogHost::ShowMessage(const std::string& prompt, int buttons, const std::string& title) {
  const std::string what = Describe(Kind::Message, title, prompt);
  Expected e = Take(Kind::Message, what);
  if ((e.prompt && *e.prompt != prompt) || (e.title && *e.title != title)) {
    Fail("unscripted " + what + "\n  the script expects " +
         Describe(Kind::Message, e.title.value_or(title), e.prompt.value_or(prompt)));
  }
  if (!AnswerFits(buttons, e.answer)) {
    Fail("scripted answer " + AnswerName(e.answer) + " does not fit the buttons " + ButtonSetName(buttons) +
         " of " + what);
  }
  queue_.pop_front();
  transcript_.push_back(Shown{Kind::Message, title, prompt, buttons, e.answer, std::nullopt, {}, {}, std::nullopt});
  return e.answer;
}

std::optional<std::string> ScriptedDialogHost::FileAnswer(Kind kind, const FileDialogRequest& request) {
  Expected e = Take(kind, Describe(kind, request.title, ""));
  queue_.pop_front();
  transcript_.push_back(Shown{kind, request.title, "", 0, e.path ? vbOK : vbCancel, e.path, request, {}, std::nullopt});
  return e.path;
}

std::optional<std::string> ScriptedDialogHost::OpenFileDialog(const FileDialogRequest& request) {
  return FileAnswer(Kind::OpenFile, request);
}
std::optional<std::string> ScriptedDialogHost::SaveFileDialog(const FileDialogRequest& request) {
  return FileAnswer(Kind::SaveFile, request);
}
std::optional<std::string> ScriptedDialogHost::SelectFolder(const std::string& title,
                                                             const std::string& initial_folder) {
  return FileAnswer(Kind::Folder, FileDialogRequest{title, initial_folder, "", ""});
}

std::optional<PrintChoice> ScriptedDialogHost::PrintDialog(const PrintDialogRequest& request) {
  Expected e = Take(Kind::Print, Describe(Kind::Print, request.title, ""));
  // A queue the dialog does not list cannot be chosen in it.
  if (e.print && !e.print->printer.empty() &&
      std::find(request.printers.begin(), request.printers.end(), e.print->printer) == request.printers.end()) {
    Fail("scripted printer " + e.print->printer + " is not among the print dialog's printers");
  }
  queue_.pop_front();
  transcript_.push_back(Shown{Kind::Print, request.title, "", 0, e.print ? vbOK : vbCancel, std::nullopt, {}, request, e.print});
  return e.print;
}

}  // namespace vb
