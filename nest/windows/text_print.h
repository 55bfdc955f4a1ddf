// Printing a list of text lines as one document in a fixed-pitch Japanese font, the document's title
// repeated at the top of every page after the first. The page is the printer's page in its device units;
// the document goes to the printer through the printer host (a PDF of the pages).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture/picture.h"

namespace nest {

// The printer's page: its size in device units and how many units make an inch.
struct TextPrintPage {
  int32_t Width = 4960;   // A4 portrait at 600 units an inch
  int32_t Height = 7016;
  int32_t UnitsPerInch = 600;
};

class T_TextPrintClass {
 public:
  // Positions and sizes in device units: the pen's vertical position of the last line written, the end
  // of a rule line and the margins.
  int32_t y = 0;
  int32_t right = 0;
  int32_t TopMargin = 0, LeftMargin = 0, BottomMargin = 0;
  std::vector<std::string> Lines;
  std::string Title;

  // The page set-up of the printer, and the pages of the document printed last.
  TextPrintPage Page;
  std::vector<std::unique_ptr<vb::Picture>> Pages;
  // Where the document went: the printer's name, or the kept PDF file when there was no printer.
  std::string PrintedTo;

  void Print();
  void PrintLines(const std::vector<std::string>& list, bool ruled);
  // Moves the pen down by a line of height `height`; true when a new page had to be started instead.
  bool AdvanceLine(int32_t height);

 private:
  vb::Picture& Canvas() { return *Pages.back(); }
  void NewPage();
};

}  // namespace nest
