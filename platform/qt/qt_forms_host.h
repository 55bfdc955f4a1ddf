// The on-screen host of the headless forms: every loaded form is a Qt window and every control a widget in
// it, kept in step both ways. The model stays the truth: a change from code shows at once, and what a user
// does reaches the model as the VB run time's events the handlers are written for (typing as KeyPress per
// character, which the handler may change or discard; clicks, list choices, option and check values, focus
// moves), after which the widget shows what the model decided. Message boxes and file/folder dialogs are Qt
// dialogs.
//
// Only the programs (apps/) and this folder include Qt; the header itself keeps Qt out.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/dialogs/dialog_host.h"
#include "platform/forms/runtime.h"
#include "platform/text/error.h"

class QWidget;

namespace vb {

class Form;
class Control;

class QtFormsHost final : public FormsHost, public DialogHost {
 public:
  // Needs a QApplication. Installs itself as the forms host and the dialog host and puts the forms loaded
  // so far on screen; the destructor closes the windows and puts the previous hosts back.
  QtFormsHost();
  ~QtFormsHost() override;
  QtFormsHost(const QtFormsHost&) = delete;
  QtFormsHost& operator=(const QtFormsHost&) = delete;

  // The window of a loaded form and the widget of a control (nullptr when there is none, e.g. a Timer).
  QWidget* WindowOf(const Form& form) const;
  QWidget* WidgetOf(const Control& control) const;

  // Runs program code as one user event: an error escaping it goes to the error handler instead of
  // through Qt, and when no form code is left on the stack, the forms unloaded meanwhile are disposed.
  void RunUserCode(const std::function<void()>& code);
  // What an error escaping an event handler does (default: a critical message box with its text).
  void SetErrorHandler(std::function<void(const std::string&)> handler);
  // Every modal form stops waiting (the program is ending).
  void StopModalRuns();
  // Called (from the event loop) once no form is loaded any more, or once the main form is gone.
  void SetAllUnloadedHandler(std::function<void()> handler);
  // The program's main form: a program ends with its main window, whatever other forms stay loaded
  // (hidden ones among them), as its users expect.
  void SetMainForm(const Form* form);

  // FormsHost
  void FormLoaded(Form& form) override;
  void FormUnloaded(Form& form) override;
  void ControlAdded(Control& control) override;
  void ControlRemoved(Control& control) override;
  void PropertyChanged(Component& component, const char* property) override;
  void ShowModal(Form& form) override;
  void DoEvents() override;
  void BeginDrag(Control& control) override;
  bool SetClipboardText(const std::string& text) override;
  std::optional<std::string> GetClipboardText() override;
  std::optional<ScreenPixel> CursorPosition() override;
  bool MoveCursor(ScreenPixel at) override;
  std::optional<ScreenPixel> ScreenOrigin(const Control& control) override;
  bool HoldUntilWindowDrawn(std::function<void()>& work) override;

  // DialogHost
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SelectFolder(const std::string& title, const std::string& initial_folder) override;
  std::optional<PrintChoice> PrintDialog(const PrintDialogRequest& request) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  FormsHost* previous_forms_host_;
  DialogHost* previous_dialog_host_;
};

// How a program words an error of its own that escapes a user event, for the box the user sees (a
// database error as its cause, naming the file, with the raw text only in the program's log). Unset, the
// box shows the error's own text.
void SetErrorWords(std::function<std::string(const helmcam::Error&)> words);

// A file-dialog filter as the program writes it ("Access (*.mdb)|*.mdb|All files (*.*)|*.*") as Qt writes it
// ("Access (*.mdb);;All files (*.*)"): each description keeps its text and carries its patterns.
std::string QtFileFilter(const std::string& filter);

}  // namespace vb
