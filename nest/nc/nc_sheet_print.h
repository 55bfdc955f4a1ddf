// The work instruction of a sheet with NC data, printed for the shop floor: a summary block (site, NC
// number, machine, plate size, material, areas, yield and cut length), a picture of the nested sheet with
// the part numbers, the last-cut line and a mark every 500 mm along the sheet, and the list of the parts
// in placing order, a part cut mirrored against its drawing marked with "/". One copy goes to every
// printer marked in the printer choice list; a printed document is a PDF of the pages drawn here.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "platform/picture/picture.h"

namespace nest {

class T_DuctSheetDataClass;
class T_ShapeDataClass;

// The pens of the printed picture: all black on a clear brush; pen 11 draws the 500 mm marks (dotted),
// pen 12 the last-cut line.
extern const PenTable kPrintPenTable;
constexpr int32_t kPrintPenMarks = 11;
constexpr int32_t kPrintPenLastCut = 12;

// The printer's page in portrait, in its device units.
struct NCPrintPage {
  int32_t Width = 4960;  // A4 at 600 units an inch
  int32_t Height = 7016;
  int32_t UnitsPerInch = 600;
};

class T_NCDataPrintClass {
 public:
  T_NCDataPrintClass();
  ~T_NCDataPrintClass();
  T_NCDataPrintClass(const T_NCDataPrintClass&) = delete;
  T_NCDataPrintClass& operator=(const T_NCDataPrintClass&) = delete;

  // One copy on every marked printer of the choice list; true when any printed.
  bool PrintOnPrinters(T_DuctSheetDataClass& sheet);
  // One copy on the current printer (PrinterName); false for a sheet without parts or a refused job.
  bool PrintSheet(T_DuctSheetDataClass& sheet);

  void BuildColumnHeader();
  void BuildSummary();
  void BuildPartsList();
  void PrintLines(const std::vector<std::string>& list, bool rules);
  // Moves down by a line of height h; true when a new page had to be started instead.
  bool NextLine(int32_t h);
  void DrawSheetPicture();

  std::unique_ptr<T_ShapeDataClass> PrintStore;
  std::unique_ptr<T_DrawClass> PrintSink;
  std::vector<std::string> SummaryLines;
  std::vector<std::string> PartLines;
  std::string ColumnHeader;
  int32_t x = 0, y = 0;
  int32_t PrintableWidth = 0, PrintableHeight = 0;
  T_DuctSheetDataClass* Sheet = nullptr;
  int32_t TopMargin = 200, LeftMargin = 200, BottomMargin = 200;

  // The printer: its page, its name ("" the default printer), and the page size of the current job
  // after its orientation.
  NCPrintPage Page;
  std::string PrinterName;
  int32_t PageWidth = 0, PageHeight = 0;
  // The pages of the job printed last, and where it went (the printer, or the kept PDF file).
  std::vector<std::unique_ptr<vb::Picture>> Pages;
  std::string PrintedTo;

 private:
  vb::Picture& Canvas() { return *Pages.back(); }
  void NewPage();
  // The page the sink was made on, before any job has a page of its own.
  std::unique_ptr<vb::Picture> blank_;
};

}  // namespace nest
