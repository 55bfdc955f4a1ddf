// Printing the licence agreement: plain text lines laid on printer pages in a fixed-pitch Japanese font
// with fixed margins, each line cut between characters where it is wider than the printable width, a
// new page where the next line would pass the bottom margin. The pages are kept (their display lists)
// and go to the printer host as one PDF document.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_host.h"
#include "platform/picture/picture.h"

namespace setup {

class T_TextPrintClass {
 public:
  // The printer's page in device units: A4 portrait at 600 units an inch.
  int32_t PageWidth = 4960;
  int32_t PageHeight = 7016;
  int32_t UnitsPerInch = 600;

  int32_t PosX = 0;
  int32_t PosY = 0;
  int32_t PrintWidth = 0;
  int32_t PrintHeight = 0;
  // Where the document goes: the printer, or the PDF file, the user chose in the print dialog.
  vb::PrintChoice Printer;
  std::vector<std::string> Lines;
  // The document's name in the print queue and the line at the top of every page after the first.
  std::string Title;
  int32_t MarginTop = 200;
  int32_t MarginBottom = 200;
  int32_t MarginLeft = 200;
  int32_t MarginRight = 200;

  // The pages of the document laid out last, and where it went (the printer, or the kept PDF file).
  std::vector<std::unique_ptr<vb::Picture>> Pages;
  std::string PrintedTo;

  void SetPrinter(const vb::PrintChoice& printer) { Printer = printer; }
  // The document's name in the print dialog and the queue: the title, "license" while it is empty.
  std::string Document_Name() const { return Title.empty() ? "license" : Title; }
  // Lays `Lines` out as one document and prints it where `Printer` says.
  void Print();
  // Lays the lines out from the current position on.
  void PrintLines(const std::vector<std::string>& lines);
  // How many leading characters of `text` fit the printable width (at least 1).
  int32_t FitCount(const std::string& text) const;
  // Moves down a line of height `h`; true when a new page was started instead.
  bool NextLine(int32_t h);

  // Lays the document out without printing it (Print's first half).
  void Layout();

 private:
  vb::Picture& Canvas() { return *Pages.back(); }
  void NewPage();
};

}  // namespace setup
