// The message box and the common dialogs as Qt dialogs (internal to the on-screen host, which wraps them
// as its DialogHost).
#pragma once
#include <optional>
#include <string>

#include "platform/dialogs/dialog_host.h"

class QWidget;

namespace vb::qt {

// A modal QMessageBox with the MsgBox style's buttons, icon and default button; returns vbOK .. vbNo.
int RunMessageBox(QWidget* parent, const std::string& prompt, int buttons, const std::string& title);
std::optional<std::string> RunOpenFileDialog(QWidget* parent, const FileDialogRequest& request);
std::optional<std::string> RunSaveFileDialog(QWidget* parent, const FileDialogRequest& request);
std::optional<std::string> RunFolderDialog(QWidget* parent, const std::string& title, const std::string& initial_folder);
// The print dialog: the request's queues in a list (its default chosen) with a PDF file as the last choice,
// the file's name editable and browsable; OK gives the choice, Cancel or closing nothing.
std::optional<PrintChoice> RunPrintDialog(QWidget* parent, const PrintDialogRequest& request);

}  // namespace vb::qt
