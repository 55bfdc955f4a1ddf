// Running a program on screen: the Qt application, the on-screen forms host and the event loop.
#pragma once
#include <functional>
#include <string>

#include "platform/text/ui_language.h"

namespace vb {

// Why no window can be shown here ("" when one can): no QT_QPA_PLATFORM and neither DISPLAY nor
// WAYLAND_DISPLAY set.
std::string NoDisplayReason();

struct QtRunResult {
  int exit_code = 0;
  std::string error;  // what went wrong, for the program to print; empty when all went well
};

// Creates the QApplication (or uses the one there is), installs the on-screen forms host and dialog
// host, runs `startup` (the program's start-up: it loads and shows its first form), then runs the event
// loop until no form is loaded any more. With no display it returns at once with exit code 1 and
// NoDisplayReason(); an error escaping `startup` is shown and returned with exit code 1.
QtRunResult RunQtApplication(int& argc, char** argv, const std::function<void()>& startup);

// Qt's own texts (the file dialogs, the message boxes' buttons) in the program's language: Japanese
// loads Qt's Japanese translation (qtbase_ja.qm of the system's Qt translations), English leaves Qt's own
// English. Needs a QApplication; a later call replaces the earlier one's choice. Returns false when the
// Japanese translation is not installed (Qt's texts then stay English).
bool UseQtTranslation(Ui_Language language);

// The main window of the running RunQtApplication: once it is unloaded the event loop stops and what is
// still loaded (hidden windows among them) goes without its events: the program ends with its main
// window, as its users expect. Outside RunQtApplication it does nothing.
class Form;
void SetQtMainForm(const Form& form);

// Program code started by the program itself from the event loop (a timer's one-shot start, a socket's
// message), run as one user event of the running RunQtApplication: an error escaping it is shown as an
// event handler's is, and the program goes on; none crosses Qt's event loop. Outside RunQtApplication
// the code runs as it stands.
void RunQtUserCode(const std::function<void()>& code);

// The End statement on screen: the running RunQtApplication stops its event loop (modal forms stop
// waiting too) and unloads every form without their QueryUnload and Unload events. The code that
// called it runs on to its end first. Outside RunQtApplication it does nothing.
void EndQtApplication();

}  // namespace vb
