// A dialog host for tests: answers message boxes and file dialogs from a queue and keeps a transcript of
// everything shown. A dialog that the script does not expect throws UnscriptedDialog and is also kept in
// Failures(), so a test fails even when product code swallows the exception.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_host.h"

namespace vb {

class ScriptedDialogHost : public DialogHost {
 public:
  enum class Kind { Message, OpenFile, SaveFile, Folder, Print };

  // One dialog as it was shown and answered.
  struct Shown {
    Kind kind;
    std::string title;
    std::string prompt;       // message text (file dialogs: empty)
    int buttons = 0;          // MsgBox style as passed, icons included
    int answer = 0;           // message answer (file dialogs: 1 chosen, 2 cancelled)
    std::optional<std::string> path;  // file dialogs: the path answered
    FileDialogRequest request;        // file dialogs: what they were asked with
    PrintDialogRequest print_request;  // print dialogs: what they were asked with
    std::optional<PrintChoice> print;  // print dialogs: the choice answered
  };

  // Queues the answer to the next message box. With `prompt` and/or `title`, the box must show exactly
  // that text, or it fails as unscripted.
  void Answer(int answer, std::optional<std::string> prompt = std::nullopt,
              std::optional<std::string> title = std::nullopt);
  // Queues the answer to the next file-open / file-save / folder dialog (nullopt: the user cancels).
  void AnswerOpenFile(std::optional<std::string> path);
  void AnswerSaveFile(std::optional<std::string> path);
  void AnswerFolder(std::optional<std::string> path);
  // Queues the answer to the next print dialog (nullopt: the user cancels).
  void AnswerPrint(std::optional<PrintChoice> choice);

  const std::vector<Shown>& Transcript() const { return transcript_; }
  // Texts of the dialogs that failed as unscripted (each also thrown as UnscriptedDialog).
  const std::vector<std::string>& Failures() const { return failures_; }
  // Queued answers no dialog has taken yet.
  std::size_t Pending() const { return queue_.size(); }
  std::string PendingDescription() const;

  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SelectFolder(const std::string& title, const std::string& initial_folder) override;
  std::optional<PrintChoice> PrintDialog(const PrintDialogRequest& request) override;

 private:
  struct Expected {
    Kind kind;
    int answer = 0;
    std::optional<std::string> prompt, title, path;
    std::optional<PrintChoice> print;
  };
  [[noreturn]] void Fail(const std::string& text);
  Expected Take(Kind kind, const std::string& what);
  std::optional<std::string> FileAnswer(Kind kind, const FileDialogRequest& request);

  std::deque<Expected> queue_;
  std::vector<Shown> transcript_;
  std::vector<std::string> failures_;
};

}  // namespace vb
