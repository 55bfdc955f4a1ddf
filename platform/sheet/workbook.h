// Spreadsheet workbooks (.xlsx, Office Open XML) read, changed and written without a spreadsheet
// program: what the reports did through spreadsheet automation. A workbook is held in memory as its zip
// parts; the parts this layer changes (workbook, styles, worksheets, drawings) are XML documents, every
// other part is written back as it was read, so sheets this layer never touches keep what they hold.
//
//   auto book = sheet::Workbook::Open(path);          // or sheet::Workbook::Create()
//   sheet::Worksheet& s = book->Sheet("単品図_角");
//   s.CopyRows(tmpl, 5, 9, 20, 34);                     // three copies of template rows 5-9
//   s.Set("B3", "=Sum(B5:B9)");
//   book->Save(path);                                   // a temporary file, then a rename
//
// Rows and columns count from 1, as addresses do ("B3" is row 3, column 2).
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/error.h"

namespace sheet {

// Any failure of this layer: a file that is no workbook, a sheet or cell that is not there, a write that
// failed. The text names the file, sheet or cell; a write the system refused keeps its errno (Code), so
// that the user can be told the cause (a full disk, a folder that may not be written).
class Error : public helmcam::Error {
 public:
  explicit Error(const std::string& what, int code = 0) : helmcam::Error(what), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_ = 0;
};

// The workbook is open in a spreadsheet program (its lock file stands beside it): the file is left as it
// was.
class LockedError : public Error {
 public:
  using Error::Error;
};

// A workbook whose parts would unpack beyond what any report template or report holds (a damaged file, or
// one made to exhaust the memory): refused before its parts are unpacked.
class TooLargeError : public Error {
 public:
  using Error::Error;
};

// The most one part of a workbook, and all its parts together, may unpack to. A shop's template with every
// sheet of the suite and its pictures unpacks to a few megabytes.
inline constexpr std::uint64_t Max_Part_Bytes = 64ULL << 20;
inline constexpr std::uint64_t Max_Workbook_Bytes = 256ULL << 20;

struct CellRef {
  int32_t row = 0;
  int32_t col = 0;
};
struct RangeRef {
  CellRef first;
  CellRef last;
};

// "A" for 1, "Z" for 26, "AA" for 27, "XFD" for 16384.
std::string ColumnLetters(int32_t col);
std::string Address(int32_t row, int32_t col);
// "B3" or "$B$3"; anything else is an Error naming the text.
CellRef ParseAddress(std::string_view address);
// "A1:C3" or a single cell.
RangeRef ParseRange(std::string_view range);

class Workbook;
struct WorksheetPart;

class Worksheet {
 public:
  Worksheet(const Worksheet&) = delete;
  Worksheet& operator=(const Worksheet&) = delete;
  ~Worksheet();

  const std::string& Name() const;
  Workbook& Book() const { return *book_; }

  // Removes every cell (values and formats), merge and picture. Column widths and the page set-up stay.
  void Clear();

  // Copies rows r1..r2 of `from` (of this workbook or another; styles are carried over) onto rows
  // r3..r4 of this sheet: values, formats, row heights and merges. When r3..r4 is a whole multiple of the
  // copied rows the block repeats to fill it, else it is pasted once from r3. The rows written are
  // replaced whole. A template row holding a formula is an Error naming the cell: its references would
  // point at the template's rows.
  void CopyRows(const Worksheet& from, int32_t r1, int32_t r2, int32_t r3, int32_t r4);

  // Entered as a user types it: "=..." a formula, "'..." text kept as typed after the quote (marked with
  // the quote prefix), a number text a number, anything else text. An empty text empties the cell's value.
  void Set(int32_t row, int32_t col, std::string_view entry);
  void Set(std::string_view address, std::string_view entry) { Set(Cell(address), entry); }
  void SetNumber(int32_t row, int32_t col, double value);
  void SetNumber(std::string_view address, double value) { const CellRef c = ParseAddress(address); SetNumber(c.row, c.col, value); }
  void SetText(int32_t row, int32_t col, std::string_view text);
  void SetText(std::string_view address, std::string_view text) { const CellRef c = ParseAddress(address); SetText(c.row, c.col, text); }
  // A formula as written with its leading "=" ("=Sum(B5:B9)", "=RoundUp(B3/2,0)"); the workbook
  // computes it when it is opened.
  void SetFormula(int32_t row, int32_t col, std::string_view formula);

  // What a cell shows for its value: a text, a number in its shortest exact form, "" for an empty cell.
  std::string Text(std::string_view address) const;
  std::optional<double> Number(std::string_view address) const;
  // The formula with its leading "=", or "" when the cell holds none.
  std::string Formula(std::string_view address) const;
  bool QuotePrefixed(std::string_view address) const;
  // The last row that holds a row record (cells or a height), 0 for an empty sheet.
  int32_t LastRow() const;
  // The height of a row in points that the sheet sets, or nothing for a row of the default height.
  std::optional<double> RowHeight(int32_t row) const;
  std::vector<std::string> Merges() const;
  int PictureCount() const;

  // Formats over a range ("B3" or "B3:D5").
  void SetNumberFormat(std::string_view range, std::string_view code);
  void SetFontSize(std::string_view range, double points);
  // Merges the range and centres its text across it.
  void MergeCenter(std::string_view range);
  // A PNG picture in its own size (at 96 dots per inch) with its top-left corner at the cell.
  void AddPicture(const std::filesystem::path& png, std::string_view address);
  // The same from the PNG file's bytes (vb::PngBytes), with no file of its own.
  void AddPngPicture(std::string png_bytes, std::string_view address);
  // The cell the sheet opens with selected.
  void SetActiveCell(std::string_view address);
  // Prints each page, given by its last row in ascending order, on a sheet of paper of its own: a manual
  // break after every page but the last, and one print scale (at most 100 %) at which the tallest page
  // and the sheet's used columns fit inside the paper's margins. The paper size, orientation and
  // margins are the sheet's own; a fit to a number of pages is replaced by the scale.
  void PrintPages(const std::vector<int32_t>& page_last_rows);

 private:
  friend class Workbook;
  Worksheet(Workbook* book, std::unique_ptr<WorksheetPart> part);
  static CellRef Cell(std::string_view address) { return ParseAddress(address); }
  void Set(CellRef c, std::string_view entry) { Set(c.row, c.col, entry); }

  Workbook* book_;
  std::unique_ptr<WorksheetPart> part_;
};

struct WorkbookParts;

class Workbook {
 public:
  // Reads a workbook; a missing file or one that is no .xlsx is an Error naming it, one whose parts unpack
  // beyond Max_Part_Bytes or Max_Workbook_Bytes a TooLargeError naming it.
  static std::unique_ptr<Workbook> Open(const std::filesystem::path& file);
  // A new workbook with one empty sheet "Sheet1".
  static std::unique_ptr<Workbook> Create();
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // True while a spreadsheet program has the file open: LibreOffice keeps ".~lock.<name>#" beside it,
  // Excel "~$<name>".
  static bool IsOpenElsewhere(const std::filesystem::path& file);

  // Writes the workbook under a temporary name in the file's folder and renames it over the file, so a
  // failed save leaves the old file whole. A workbook open elsewhere is a LockedError and is not touched.
  void Save(const std::filesystem::path& file);

  std::vector<std::string> SheetNames() const;
  Worksheet* Find(std::string_view name);
  const Worksheet* Find(std::string_view name) const;
  // The sheet of that name; an Error naming it when there is none.
  Worksheet& Sheet(std::string_view name);

  // Copies a sheet of another workbook in before the first sheet, under its own name, with its cells,
  // formats (carried into this workbook's styles), merges, column widths, page set-up and print area.
  // A sheet of that name already here is an Error.
  Worksheet& CopySheetFirst(const Worksheet& from);

  // The sheet the workbook opens on.
  void Activate(std::string_view name);
  std::string ActiveSheetName() const;

 private:
  friend class Worksheet;
  Workbook();

  std::unique_ptr<WorkbookParts> parts_;
  std::vector<std::unique_ptr<Worksheet>> sheets_;
};

}  // namespace sheet
