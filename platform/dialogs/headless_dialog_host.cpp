#include "platform/dialogs/headless_dialog_host.h"

#include <cstdio>

#include "platform/dialogs/msgbox.h"

namespace vb {

int Default_Answer(int buttons) {
  static const int answers[][3] = {{vbOK}, {vbOK, vbCancel}, {vbAbort, vbRetry, vbIgnore},
                                   {vbYes, vbNo, vbCancel}, {vbYes, vbNo}, {vbRetry, vbCancel}};
  const int set = buttons & 7;
  const int* row = answers[set <= 5 ? set : 0];
  return row[(buttons & vbDefaultButton2) && row[1] != 0 ? 1 : 0];
}

int HeadlessDialogHost::ShowMessage(const std::string& prompt, int buttons, const std::string& title) {
  const int answer = Default_Answer(buttons);
  std::printf("BOX %s: %s -> %s\n", title.c_str(), prompt.c_str(), AnswerName(answer).c_str());
  std::fflush(stdout);
  return answer;
}

std::optional<PrintChoice> HeadlessDialogHost::PrintDialog(const PrintDialogRequest& request) {
  PrintChoice choice;
  if (request.default_printer.empty()) {
    choice.pdf_file = request.pdf_file;
  } else {
    choice.printer = request.default_printer;
  }
  std::printf("PRINT %s: %s\n", request.title.c_str(), (choice.printer.empty() ? choice.pdf_file : choice.printer).c_str());
  std::fflush(stdout);
  return choice;
}

}  // namespace vb
