// The modal message box of the VB run time the program's code calls, answered through a dialog host (a script
// in tests, real dialogs on screen).
#pragma once
#include <string>
#include <string_view>

namespace vb {

// Button sets and icons, combinable as the program's code combines them (vbYesNo + vbQuestion).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
};

// Answers with the values the program's code compares them with.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a modal message box and returns the answer. An empty title shows the application's title
// (App_Title()). Texts may hold CR and CRLF line breaks.
int MsgBox(std::string_view prompt, int buttons = vbOKOnly, std::string_view title = "");

// The application title that an empty message-box title shows ("MRX6" for the main program).
const std::string& App_Title();
void Set_App_Title(std::string title);

}  // namespace vb
