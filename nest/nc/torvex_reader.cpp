// A written Torvex program stepped for the NC viewer: its header values in the viewer's grid, then line
// by line a simulated head that moves by the program's increments, draws its path into the viewer's
// store and keeps the distances, the feed and the torch states the viewer shows.
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "nest/nc/torvex_writer.h"
#include "nest/shape/geometry.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "platform/forms/controls.h"
#include "platform/files/file_error.h"
#include "platform/forms/grids.h"
#include "platform/text/error.h"

namespace nest {

namespace fs = std::filesystem;
namespace mo = machine_offset;

// The integer of a header field as the string-to-integer routine reads it; anything else is its
// conversion error.
int32_t ProgramHeaderInt(const std::vector<std::string>& fields, std::size_t i) {
  if (i >= fields.size()) throw vb::RuntimeError("the program's first line has no field " + std::to_string(i));
  const std::string& f = fields[i];
  char* end = nullptr;
  // strtol sets errno on overflow but leaves it alone on success, so an old ERANGE would refuse a
  // good field if it were not cleared first.
  errno = 0;
  // Leading blanks are skipped, so a padded field such as "   1" reads as 1; a blank or letter
  // after the digits leaves end short of the terminator and the field is refused.
  const long v = std::strtol(f.c_str(), &end, 10);
  // A number beyond an Integer of the header is as little a value as a text: never wrapped into one.
  if (f.empty() || end == nullptr || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
    throw vb::RuntimeError("'" + f + "' is not a valid integer value");
  return static_cast<int32_t>(v);
}

// Turns the plain conversion error into a file error, so the report can name the program whose
// header is bad.
int32_t ProgramHeaderInt(const std::vector<std::string>& fields, std::size_t i, const fs::path& file) {
  try {
    return ProgramHeaderInt(fields, i);
  } catch (const vb::RuntimeError& e) {
    throw vb::FileError(e.what(), file);
  }
}

namespace {

// The code number of a G or M word, taken toward zero; a value no code can have (not a number, or beyond
// a Long: only a damaged program holds one) is -1, which no controller knows.
int32_t CodeNumber(double value) {
  const double t = std::trunc(value);
  // The range test is written as a negation so that NaN, which fails both comparisons, is caught
  // too. It has to come before the cast, which is undefined for a value outside int32_t.
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) return -1;
  return static_cast<int32_t>(t);
}

std::string FieldOr(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

bool IsNumberChar(char c) { return c == ' ' || c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// The number after an address letter: the longest run of blanks, signs, points and digits. A run that is
// no number reads as 0.
double ReadNumber(const std::string& line, std::size_t& p) {
  // In "Y 12000 F56000" the run after Y is " 12000 ", ended by the F, and it is trimmed to
  // "12000". A blank or second sign inside the run stops strtod early, and the whole number then
  // reads as 0.
  const std::size_t start = p;
  while (p < line.size() && IsNumberChar(line[p])) ++p;
  std::string text = line.substr(start, p - start);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  text = text.substr(i);
  if (text.empty()) return 0;
  char* end = nullptr;
  // A run too long for a double comes back as infinity and is passed on; ReadLine refuses the line
  // for it once all its words are read.
  const double v = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' ? v : 0;
}

std::string FileTimeText(const fs::path& path) {
  std::error_code ec;
  const auto when = fs::last_write_time(path, ec);
  if (ec) return {};
  // The file clock may have another epoch than the system clock, so the file's age against now is
  // carried over from one to the other.
  const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      when - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  const std::time_t t = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  localtime_r(&t, &local);
  return LogDateTimeText(local);
}

}  // namespace

// Has to succeed before any line is stepped: ReadLine divides by the pulse rates set here, and
// Execute reads nothing while ProgramRefused is set.
bool T_NCDataBrenmore2Class::BindProgramMachine() {
  // A program names the machine it was written for; one that names none of Ruza's machines cannot be
  // stepped with the right pulse rates and table.
  const int32_t number = StrToIntDef0(FieldOr(FirstLineFields, 3));
  ProgramRefused = MainSetting == nullptr || number < 1 || number > 9;
  if (ProgramRefused) {
    WarningWords(61, 3, 0, 0, FieldOr(FirstLineFields, 3));
    return false;
  }
  MachineSetting = &MainSetting->GetMachineByText(FirstLineFields[3]);
  PulseRateX = MachineSetting->Record().Double(mo::PulseRateX);
  PulseRateY = MachineSetting->Record().Double(mo::PulseRateY);
  return true;
}

void T_NCDataBrenmore2Class::FillGrid(vb::StringGrid& grid, int16_t name_word, bool show_zero_return,
                                      bool show_texts) {
  // The header's first value sits at index 1: in "(   3,   0,   1,3600,1830, 110," field 3 is the
  // machine 1, field 4 the width 3600 and field 6 is 110.
  const std::vector<std::string>& f = FirstLineFields;
  const fs::path program(NCFile);
  grid.SetCells(1, 1, GetWord(name_word));
  grid.SetCells(1, 2, FieldOr(f, 3));
  grid.SetCells(1, 3, program.filename().string());
  grid.SetCells(1, 4, program.parent_path().string());
  grid.SetCells(1, 5, FileTimeText(program));
  grid.SetCells(1, 6, FieldOr(f, 4));
  grid.SetCells(1, 7, FieldOr(f, 5));
  grid.SetCells(1, 8, FieldOr(f, 6));
  grid.SetCells(1, 9, FieldOr(f, 7));
  grid.SetCells(1, 10, FieldOr(f, 9));
  grid.SetCells(1, 11, StrToIntDef0(FieldOr(f, 10)) != 0 ? "○" : "");
  if (show_zero_return) grid.SetCells(1, 12, StrToIntDef0(FieldOr(f, 11)) != 0 ? "○" : "");
  grid.SetCells(1, 13, FieldOr(f, 12));
  if (show_texts) {
    grid.SetCells(1, 14, FieldOr(f, 14));
    grid.SetCells(1, 15, FieldOr(f, 15));
  }
}

void T_NCDataBrenmore2Class::LoadNCFile(vb::StringGrid& grid) {
  // Both sizes are converted before either is stored, so a header that throws leaves the earlier
  // table size untouched.
  const int32_t width = ProgramHeaderInt(FirstLineFields, 4, NCFile);
  const int32_t height = ProgramHeaderInt(FirstLineFields, 5, NCFile);
  TableWidth = width;
  TableHeight = height;
  if (!BindProgramMachine()) return;
  // The machine is already bound here, so a program with a short header can still be stepped; just
  // its grid stays unfilled.
  if (FirstLineFields.size() < 13) return;
  FillGrid(grid, 101, false, true);
}

bool T_NCDataBrenmore2Class::ExecuteToEnd() {
  // Neither Execute nor ReadLine sets bit 4, so the run goes on until "END" or a refused line. The
  // result is true in either case.
  Execute(4);
  return true;
}

bool T_NCDataBrenmore2Class::ExecuteLine() {
  Execute(1);
  return Run.Flag2;
}

bool T_NCDataBrenmore2Class::ExecuteParts() {
  Execute(2);
  return Run.Flag2;
}

// Steps lines until a status bit named in stop_mask is set: 1 after any line taken, 2 after a line
// with M20. With mask 2 a run from index 1 that meets its first M20 at index 27 stops with
// LineIndex 28. Returns false when no line was read, as for a refused program or one already at
// its end.
int32_t T_NCDataBrenmore2Class::Execute(int32_t stop_mask) {
  bool line_read = false;
  if (!ProgramRefused && ViewerListBox != nullptr && MachineSetting != nullptr) {
    int32_t status = 0;
    while ((status & stop_mask) == 0) {
      const int32_t count = ViewerListBox->ListCount();
      const std::string line =
          Run.LineIndex < count ? ViewerListBox->List(static_cast<int16_t>(Run.LineIndex)) : std::string("END");
      // LineIndex is not moved past "END", so each later call finds it again and returns at once.
      if (line == "END") {
        // Flag1 tells that ApplyMove has opened a part; clearing it here keeps a repeated "END"
        // from closing that part twice.
        if (Run.Flag1) {
          Run.Flag1 = false;
          if (ViewerStore) ViewerStore->EndParts();
        }
        Run.Flag2 = true;
        break;
      }
      line_read = true;
      // A refused line leaves LineIndex where it is, so the list box points at that line and the
      // next step reads it again.
      if (!ReadLine(line, status)) break;
      ++Run.LineIndex;
      status |= 1;
    }
  }
  if (line_read) {
    if (ViewerListBox) ViewerListBox->ListIndex = static_cast<int16_t>(Run.LineIndex);
    if (ViewerSink) ViewerSink->Redraw();
  } else {
    ActionDone = false;
  }
  return line_read;
}

// Takes the words from left to right. M codes act as they are met, while the move waits for the
// end of the line because X and Y follow their G. With a pulse rate of -240, "G1X-2400 Y 0" moves
// the head 10 mm along x.
bool T_NCDataBrenmore2Class::ReadLine(const std::string& line, int32_t& status) {
  bool have_g = false;
  std::size_t p = 0;
  const std::size_t n = line.size();
  while (p < n) {
    const char c = line[p++];
    switch (c) {
      case '(': {
        const std::size_t close = line.find(')', p);
        p = close == std::string::npos ? n : close + 1;
        break;
      }
      case 'D':
        // Skips the N and the blank of "DN 12" before the line number; the min keeps p inside a
        // line that ends right after the D.
        p = std::min(n, p + 2);
        ReadNumber(line, p);
        break;
      case 'F': Read.F = ReadNumber(line, p); break;
      case 'N': Read.N = ReadNumber(line, p); break;
      case 'G':
        Read.G = ReadNumber(line, p);
        have_g = true;
        Read.X = Read.Y = 0;
        break;
      case 'I': Read.I = ReadNumber(line, p) / PulseRateX; break;
      case 'X': Read.X = ReadNumber(line, p) / PulseRateX; break;
      case 'J': Read.J = ReadNumber(line, p) / PulseRateY; break;
      case 'Y': Read.Y = ReadNumber(line, p) / PulseRateY; break;
      case 'M': {
        Read.M = ReadNumber(line, p);
        const int32_t m = CodeNumber(Read.M);
        ApplyM(m);
        if (m == 20) status |= 2;
        break;
      }
      case 'T':
        Read.T = ReadNumber(line, p);
        // T2 ends a part: the next G1 then opens a new one in ApplyMove instead of drawing a line.
        if (Read.T == 2) Run.NewParts = true;
        break;
      default: {
        const double value = ReadNumber(line, p);
        if (TakeLetter(c, value)) break;
        LogSystemError(39);
        return false;
      }
    }
  }
  // A number beyond a double (a run of some three hundred digits) is no place, speed or code: the line is
  // refused as one the viewer cannot read.
  // The values read stay for the lines after, so the refused one is not kept.
  bool beyond = false;
  for (double* v : {&Read.X, &Read.Y, &Read.I, &Read.J, &Read.F, &Read.N, &Read.G, &Read.M, &Read.T}) {
    if (std::isfinite(*v)) continue;
    *v = 0;
    beyond = true;
  }
  if (beyond) {
    LogSystemError(39);
    return false;
  }
  // Runs after the finite check, so an infinite increment never reaches the head's position, which
  // every later move adds to.
  if (have_g) ApplyMove(CodeNumber(Read.G), Read.X, Read.Y);
  return true;
}

// M01 and M02 switch marking on and off, M10 and M20 cutting; M04 and M08 lower and raise the cut
// torch, M40 and M80 the marking torch. The on states choose the pen and the distance a move
// counts toward, the up and down states do not.
void T_NCDataBrenmore2Class::ApplyM(int32_t m) {
  const auto pen_on_open_part = [this](int16_t pen) {
    if (ViewerStore == nullptr || ViewerStore->ContinueChain()) return;
    ViewerStore->AddPen(pen);
    ViewerStore->AddEnd();
  };
  switch (m) {
    case 1:
      Status.MarkingTorchChanged = true;
      pen_on_open_part(7);
      break;
    case 2: Status.MarkingTorchChanged = false; break;
    case 4: Status.CutTorchDown = true; break;
    case 8: Status.CutTorchDown = false; break;
    case 10:
      Status.CutTorchChanged = true;
      pen_on_open_part(1);
      break;
    case 20: Status.CutTorchChanged = false; break;
    case 40: Status.MarkingTorchDown = true; break;
    case 80: Status.MarkingTorchDown = false; break;
    default:
      // An unknown code is logged, but the line is still taken and stepping goes on.
      if (!AcceptsM(m)) LogSystemError(38);
      break;
  }
  ShowViewerStatus();
}

bool T_NCDataBrenmore2Class::LeavesTable(const DPoint& from, const DPoint& to) const {
  const bool x_mirrored = MachineSetting->Record().Flag(mo::XMirrored);
  const bool y_mirrored = MachineSetting->Record().Flag(mo::YMirrored);
  if (IsOldFormat()) {
    return from.x < -1.0 || to.x < -1.0 || from.y < -1.0 || to.y < -1.0 || from.x > TableWidth || to.x > TableWidth ||
           from.y > TableHeight + 1 || to.y > TableHeight + 1;
  }
  // A mirrored axis runs from the start corner toward negative values.
  const bool x_out = x_mirrored ? (from.x > 1.0 || to.x > 1.0) : (from.x < -1.0 || to.x < -1.0);
  const bool y_out = y_mirrored ? (from.y > 1.0 || to.y > 1.0) : (from.y < -1.0 || to.y < -1.0);
  // The fraction is dropped before comparing: on a 3600 x 1830 table x 3600.9 is still inside and
  // 3601 is out, while y is out from 1832. A last cut that ends at y 1840 is therefore drawn as
  // leaving the table.
  const bool x_far = std::trunc(std::fabs(from.x)) > TableWidth || std::trunc(std::fabs(to.x)) > TableWidth;
  const bool y_far = std::trunc(std::fabs(from.y)) > TableHeight + 1 || std::trunc(std::fabs(to.y)) > TableHeight + 1;
  return x_out || y_out || x_far || y_far;
}

// Relies on ApplyMove having set Previous and Status.Point to the two ends of this move, since
// LeavesTable judges those and not the increment.
void T_NCDataBrenmore2Class::DrawViewerLine(const DPoint& move) {
  if (ViewerStore == nullptr) return;
  if (move.x == 0 && move.y == 0) {
    // Every "G1X 0 Y 0 F1371" shows as a small circle where the head pauses.
    if (IsOldFormat() || ViewerStore->ContinueChain()) return;
    ViewerStore->AddPen(5);
    ViewerStore->AddCircleHere(5.0);
    ViewerStore->AddEnd();
    return;
  }
  if (ViewerStore->ContinueChain()) return;
  int16_t pen = 7;
  // Leaving the table comes first, so such a move shows pen 5 even while cutting or marking is on.
  if (LeavesTable(Previous, Status.Point)) {
    pen = 5;
  } else if (Status.CutTorchChanged) {
    pen = 1;
  } else if (Status.MarkingTorchChanged) {
    pen = 2;
  }
  ViewerStore->AddPen(pen);
  ViewerStore->AddLineTo(move, 0);
  EndViewerLine();
  ViewerStore->AddEnd();
}

void T_NCDataBrenmore2Class::ApplyMove(int32_t g, double x, double y) {
  const RecordImage& m = MachineSetting->Record();
  const bool x_mirrored = m.Flag(mo::XMirrored), y_mirrored = m.Flag(mo::YMirrored);
  Previous = Status.Point;
  // The head moves before the code is looked at, so even an unknown G shifts the position by its X
  // and Y and is then logged.
  Status.Point.x += x;
  Status.Point.y += y;
  double counted = 0;
  switch (g) {
    case 0:
    case 4:
    case 99: break;
    case 1:
      // The first G1 after a part's end is its approach: it is drawn inside the new part, which is
      // placed where the head stood before the move.
      if (Run.NewParts) {
        if (ViewerStore != nullptr) {
          ShapeRecord header = ViewerStore->NewPartsHeader();
          header.SetPen(143);
          header.SetDouble(kPartX, Previous.x);
          header.SetDouble(kPartY, Previous.y);
          ViewerStore->BeginParts(header);
          const DPoint start = IsOldFormat() ? DPoint{0, 0}
                                             : DPoint{x_mirrored ? static_cast<double>(TableWidth) : 0.0,
                                                      y_mirrored ? static_cast<double>(TableHeight) : 0.0};
          ViewerStore->AddMoveTo(start, 0);
          if (x != 0 || y != 0) {
            ViewerStore->AddPen(7);
            ViewerStore->AddLineTo({x, y}, 0);
          }
          ViewerStore->AddEnd();
        }
        Run.NewParts = false;
        Run.Flag1 = true;
      } else {
        DrawViewerLine({x, y});
      }
      counted = GetLength(x, y);
      break;
    case 2:
    case 3:
      if (ApplyOwnMove(g, x, y)) break;
      // No net movement means a full circle, with its centre at I, J from the head. "G2X 0 Y 0I
      // 2400 J 0" gives I = 2400 / -240 = -10 and so a radius of 10. Counted stays 0 here, so the
      // circle adds nothing to the distances.
      if (x == 0 && y == 0 && !IsOldFormat() && ViewerStore != nullptr && !ViewerStore->ContinueChain()) {
        ViewerStore->AddPen(Status.MarkingTorchChanged ? 2 : 1);
        ViewerStore->AddCircle(Read.I, Read.J, GetLength(Read.I, Read.J), 0);
        ViewerStore->AddEnd();
      }
      break;
    case 27: {
      const DPoint origin{m.Double(mo::XOriginOffset), m.Double(mo::YOriginOffset)};
      // The way back is worked out from where the head stands: from (315, 1840) to an origin at
      // (0, 0) it is (-315, -1840).
      const DPoint move{origin.x - Status.Point.x, origin.y - Status.Point.y};
      Previous = Status.Point;
      Status.Point = origin;
      DrawViewerLine(move);
      counted = GetLength(move.x, move.y);
      break;
    }
    default:
      if (!ApplyOwnMove(g, x, y)) LogSystemError(37);
      break;
  }
  // Each length goes into one sum; cutting wins if marking is on as well, and a move with both off
  // is a rapid.
  if (Status.CutTorchChanged) {
    Status.CutDistance += counted;
  } else if (Status.MarkingTorchChanged) {
    Status.MarkingDistance += counted;
  } else {
    Status.RapidDistance += counted;
  }
  // F1371 gives 0.34275, which the viewer shows as 0.34.
  Status.FeedSpeed = Read.F * 0.00025;
  // The position itself stays signed for the next increments; these copies are for display. On a
  // mirrored axis the old format counts back from the table size, the other drops sign and
  // fraction, so -85.4 shows as 85.
  double shown_x = Status.Point.x, shown_y = Status.Point.y;
  if (IsOldFormat()) {
    if (x_mirrored) shown_x = TableWidth - Status.Point.x;
    if (y_mirrored) shown_y = TableHeight - Status.Point.y;
  } else {
    if (x_mirrored) shown_x = std::trunc(std::fabs(Status.Point.x));
    if (y_mirrored) shown_y = std::trunc(std::fabs(Status.Point.y));
  }
  Status.CurrentX = shown_x;
  Status.CurrentY = shown_y;
  // Keeps the largest shown position, rapids and the end move included: a last cut at x 115
  // followed by a 200 mm end move makes it 315.
  Status.RequiredSizeX = std::max(Status.RequiredSizeX, shown_x);
  Status.RequiredSizeY = std::max(Status.RequiredSizeY, shown_y);
  ShowViewerStatus();
}

}  // namespace nest
