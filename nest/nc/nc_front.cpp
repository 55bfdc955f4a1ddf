/*
 * Takes a nested sheet, or a saved program, to the one writer kept for its machine type, and
 * supplies the base behaviour that writers inherit. Writing runs from the front's MakeNCData
 * through GetMachineWriter to the writer's own MakeNCData, with the sheet and machine bound just
 * before that call because one writer serves many sheets. Loading reads the program into a list
 * box, splits its first line into fields and picks the writer from the type found there. The base
 * holds the picture objects, the viewer status and the stepping state, which RestartView puts back
 * to the start of a program.
 */
#include "nest/nc/nc_front.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "nest/model/sheet_model.h"
#include "nest/nc/dxf_machine_writer.h"
#include "nest/nc/laser_writer.h"
#include "nest/nc/nc_run_folders.h"
#include "nest/nc/torvex_variants.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ui_words.h"
#include "platform/files/file_error.h"
#include "platform/files/text_file.h"
#include "platform/forms/controls.h"
#include "platform/forms/grids.h"
#include "platform/text/error.h"

namespace nest {

namespace mo = machine_offset;

// One counter for all writer objects: constructing a writer of whatever type puts it back to 0 for
// those already made as well.
int32_t T_NCDataMachineClass::LineCounter = 0;

namespace {

// The machine types in type order: the UI word that names each in messages.
constexpr std::array<int16_t, kMachineTypeCount> kTypeNameWords = {100, 101, 102, 185, 191};

// Two decimals, padded on the left to at least five characters: 0.004 gives " 0.00", while
// 1234.567 gives "1234.57" and simply runs wider.
std::string StatusNumberText(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%5.2f", v);
  return text;
}

// The program's lines as the file holds them (CP932; CR LF or LF ends a line, a last line may lack one).
std::vector<std::string> ReadNCProgramLines(const std::filesystem::path& path) {
  const std::string text = vb::ReadTextFile(path, vb::TextEncoding::CP932);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The loop ends when start reaches the end of the text, so a closing line break adds no empty
  // last line: "A\r\nB\r\n" gives two lines, and "A\n\nB" gives three with an empty one between.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t stop = end;
    // The stop > start test keeps an empty line from looking at the character before it, which for
    // the first line would lie outside the text. Just one CR is dropped.
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

// The integer a field holds, as the string-to-integer routine reads it; anything else is its conversion
// error.
int32_t FirstLineFieldToInt(const std::string& field) {
  std::size_t i = 0;
  bool negative = false;
  // The i++ steps past either sign while the comparison notes whether it was a minus.
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  // Catches both an empty field and a sign with no digits after it.
  if (i == field.size()) throw vb::RuntimeError("'" + field + "' is not a valid integer value");
  int64_t value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') throw vb::RuntimeError("'" + field + "' is not a valid integer value");
    value = value * 10 + (field[i] - '0');
    // Checked after each digit, so value never grows far enough to overflow 64 bits however long
    // the field is. 2147483648 itself still passes here because with a minus sign it is the lowest
    // int32_t; the test after the sign is applied turns away the positive one.
    if (value > 2147483648LL) throw vb::RuntimeError("'" + field + "' is not a valid integer value");
  }
  if (negative) value = -value;
  if (value > 2147483647LL) throw vb::RuntimeError("'" + field + "' is not a valid integer value");
  return static_cast<int32_t>(value);
}

// NUL is left out because it ends the scan in SplitDelimitedText instead of separating fields.
// Bytes from 0x80 up are not blanks either, whether char is signed or not.
bool IsDelimitedTextBlank(char c) { return c >= 1 && c <= ' '; }

}  // namespace

// ---- the vector-font sink ----

void T_NCDataVectorFontDrawClass::MoveTo(double x, double y) {
  // Writer's MoveTo is virtual, so the stroke lands in the concrete writer; with the base's empty
  // MoveTo it has no effect.
  if (Writer) Writer->MoveTo(x, y);
}

void T_NCDataVectorFontDrawClass::LineTo(double dx, double dy) {
  if (Writer) Writer->LineTo(dx, dy);
}

// ---- the writer base ----

T_NCDataMachineClass::T_NCDataMachineClass()
    : PictureStore(std::make_unique<T_ShapeDataClass>()),
      VectorFontSink(std::make_unique<T_NCDataVectorFontDrawClass>(this)) {
  // The bitmap is sized at 15 units to the pixel, 2700 x 1350, whereas the sink's view size below
  // is given in pixels, 180 x 90.
  PictureBitmap.SetPictureSize(kNCPictureWidth * 15.0, kNCPictureHeight * 15.0);
  // The sink is handed raw pointers to this writer's own bitmap and store, so both have to exist
  // before it is made.
  PictureSink = std::make_unique<T_DrawClass>(PictureCanvas, PictureStore.get());
  PictureSink->SetViewSize(kNCPictureWidth, kNCPictureHeight);
  ClearViewerStatus();
  ClearRunState();
  LineCounter = 0;
}

T_NCDataMachineClass::~T_NCDataMachineClass() = default;

// False does not mean the same for all of these: from MakeNCData it reports no failure, from the
// Execute operations that the program has not ended.
bool T_NCDataMachineClass::MakeNCData(bool /*group_change*/, bool /*first_of_run*/) { return false; }
bool T_NCDataMachineClass::ExecuteToEnd() { return false; }
bool T_NCDataMachineClass::ExecuteLine() { return false; }
bool T_NCDataMachineClass::ExecuteParts() { return false; }
uint16_t T_NCDataMachineClass::AssignNCNumber(bool /*advance*/, bool /*bind*/, bool /*clear*/) { return 0; }

void T_NCDataMachineClass::UseDefaultMachine() {
  if (!MainSetting) return;
  // Keeps the address of the current machine, which must therefore outlive its use here, but
  // copies the pulse rates. A later change of the rates in the setting shows up only after another
  // call.
  MachineSetting = &MainSetting->GetCurrentMachine();
  PulseRateX = MachineSetting->Record().Double(mo::PulseRateX);
  PulseRateY = MachineSetting->Record().Double(mo::PulseRateY);
  TableWidth = kViewerTableWidth;
  TableHeight = kViewerTableHeight;
}

void T_NCDataMachineClass::MirrorPoint(const DPoint& point, DPoint& out) const {
  // Copying first lets an unbound machine or an unmirrored axis pass the point through. On a 3600
  // wide table a mirrored x of 100 becomes 3500. Each axis reads only its own coordinate, so point
  // and out may be the same object.
  out = point;
  if (MachineSetting == nullptr) return;
  if (MachineSetting->Record().Flag(mo::XMirrored)) out.x = TableWidth - point.x;
  if (MachineSetting->Record().Flag(mo::YMirrored)) out.y = TableHeight - point.y;
}

void T_NCDataMachineClass::RestartView() {
  if (ViewerListBox && ViewerListBox->ListCount() > 0) ViewerListBox->ListIndex = 0;
  ClearRunState();
  ClearViewerStatus();
  if (MachineSetting) {
    // Must follow ClearViewerStatus, which zeroes the origin, and come before ShowViewerStatus, so
    // that the boxes show the state in its final form.
    Status.Origin = {MachineSetting->Record().Double(mo::XOriginOffset),
                     MachineSetting->Record().Double(mo::YOriginOffset)};
  }
  ShowViewerStatus();
  if (ViewerStore) {
    // The store is emptied of the previous drawing and given the bare sheet frame before the sink
    // below fits its zoom to the same table size and redraws.
    ViewerStore->Clear();
    ViewerStore->AddSheetFrame(TableWidth, TableHeight);
  }
  if (ViewerSink) {
    ViewerSink->FitZoom(TableWidth, TableHeight);
    ViewerSink->Redraw();
  }
}

// Clears the values only: the edit box pointers stay bound, and the boxes keep their old text
// until ShowViewerStatus is called.
void T_NCDataMachineClass::ClearViewerStatus() {
  Status.PartDirection = 0;
  Status.Point = {};
  Status.Origin = {};
  Status.CurrentX = Status.CurrentY = 0;
  Status.RapidDistance = Status.CutDistance = Status.MarkingDistance = Status.FeedSpeed = 0;
  Status.RequiredSizeX = Status.RequiredSizeY = 0;
  Status.CutTorchChanged = Status.MarkingTorchChanged = false;
  Status.CutTorchDown = Status.MarkingTorchDown = false;
}

void T_NCDataMachineClass::ShowViewerStatus() {
  const auto set = [this](ViewerEdit which, const std::string& text) {
    // A box that was not handed over is null and is skipped, so the status can be shown with some
    // or none of the boxes bound.
    if (vb::TextBox* edit = Status.Edits[which]) edit->Text = text;
  };
  set(kEdit現在位置X, StatusNumberText(Status.CurrentX));
  set(kEdit現在位置Y, StatusNumberText(Status.CurrentY));
  set(kEdit切断距離, StatusNumberText(Status.CutDistance));
  set(kEdit空走距離, StatusNumberText(Status.RapidDistance));
  set(kEditマーキング距離, StatusNumberText(Status.MarkingDistance));
  set(kEdit移動速度, StatusNumberText(Status.FeedSpeed));
  set(kEdit必要板サイズX, StatusNumberText(Status.RequiredSizeX));
  set(kEdit必要板サイズY, StatusNumberText(Status.RequiredSizeY));
  // Sixteen characters hold any int32_t, which needs at most eleven and the terminator. 90 is
  // shown as "  90".
  char direction[16];
  std::snprintf(direction, sizeof direction, "%4d", Status.PartDirection);
  set(kEdit部材方向, direction);
  const auto torch = [this](ViewerEdit which, bool down, bool changed) {
    vb::TextBox* edit = Status.Edits[which];
    if (edit == nullptr) return;
    edit->Text = down ? "Down" : "Up";
    // Written on each call, so the red of a change goes away at the next showing in which the
    // torch did not change.
    edit->BackColor = changed ? clRed : vb::vbWindowBackground;
  };
  torch(kEdit切断トーチ, Status.CutTorchDown, Status.CutTorchChanged);
  torch(kEditマーキングトーチ, Status.MarkingTorchDown, Status.MarkingTorchChanged);
}

void T_NCDataMachineClass::ClearRunState() {
  Run.LineIndex = 0;
  Run.NewParts = true;
  Run.Flag1 = false;
  Run.Flag2 = false;
}

// ---- the front ----

std::unique_ptr<T_NCDataMachineClass> MakeMachineWriter(int16_t type) {
  // The writers of each machine type take their place here as they are built; until then a type gets
  // the base, which writes nothing.
  switch (type) {
    case kMachineTypeBrenmore1: return std::make_unique<T_NCDataBrenmore1Class>();
    case kMachineTypeBrenmore2: return std::make_unique<T_NCDataBrenmore2Class>();
    case kMachineTypeBrenmore3: return std::make_unique<T_NCDataBrenmore3Class>();
    case kMachineTypeLaser: return std::make_unique<T_NCDataBrenmore4Class>();
    case kMachineTypeDXF: return std::make_unique<T_NCDataBrenmore5Class>();
    default: break;
  }
  if (type < 0 || type >= kMachineTypeCount) return nullptr;
  return std::make_unique<T_NCDataMachineClass>();
}

// The range is tested before the cast, since a negative type turned into size_t would index far
// past the table.
int16_t MachineTypeNameWord(int16_t type) {
  return type >= 0 && type < kMachineTypeCount ? kTypeNameWords[static_cast<std::size_t>(type)] : 0;
}

// The maker is a replaceable member. A replacement affects only types whose writer has not been
// made yet, because GetMachineWriter keeps what it has.
T_NCDataClass::T_NCDataClass() : TypeNameWords(kTypeNameWords), MakeWriter(&MakeMachineWriter) {}

T_NCDataClass::~T_NCDataClass() = default;

T_NCDataMachineClass* T_NCDataClass::GetMachineWriter(int16_t type) {
  if (type < 0 || type >= kMachineTypeCount) return nullptr;
  auto& writer = Writers[static_cast<std::size_t>(type)];
  // A maker that returns null leaves the slot empty, so the next request for this type tries
  // again.
  if (!writer) writer = MakeWriter(type);
  // Set here because neither the base constructor nor the maker's result has to carry the type;
  // until then it is 0.
  if (writer) writer->MachineType = type;
  return writer.get();
}

// True means failure, so a null sheet counts as one. CurrentWriter changes only once a writer has
// been found.
bool T_NCDataClass::MakeNCData(T_DuctSheetDataClass* sheet, bool group_change, bool first_of_run) {
  if (sheet == nullptr) return true;
  sheet->LoadMachineSetting();
  if (sheet->MachineSetting) sheet->MachineSetting->CheckNCDataFolder();
  T_NCDataMachineClass* writer = GetMachineWriter(static_cast<int16_t>(sheet->MachineTypeID));
  if (writer == nullptr) {
    // A machine whose type names no writer cannot have a program: say so, and leave the sheet as it is.
    ErrorWords(93, 94, 0, 0, GetWords2(61, 103) + " " + std::to_string(sheet->MachineTypeID));
    return true;
  }
  CurrentWriter = writer;
  // A sheet written on its own is a run of its own; within a sheet list's run the folders wait for it.
  const NCRunScope run;
  // Sheet and machine are bound anew on each call, since the previous sheet of this type left its
  // own in the shared writer.
  writer->Sheet = sheet;
  writer->MachineSetting = sheet->MachineSetting;
  return writer->MakeNCData(group_change, first_of_run);
}

bool T_NCDataClass::RefusesRun(T_MachineSettingClass* machine) {
  if (machine == nullptr) return false;
  T_NCDataMachineClass* writer = GetMachineWriter(static_cast<int16_t>(machine->Record().U16(machine_offset::MachineType)));
  if (writer == nullptr) return false;  // each sheet says so itself
  // Bound before PrepareRun, which takes no argument and so can learn the machine only from the
  // writer. The writer's Sheet is left as it was.
  writer->MachineSetting = machine;
  const T_NCDataMachineClass::Refusal refusal = writer->PrepareRun();
  if (refusal.Text.empty()) return false;
  WarningBox(refusal.Text, refusal.File);
  return true;
}

T_NCDataMachineClass* T_NCDataClass::LoadNCFile(const std::string& path, vb::ListBox& list_box) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A path that does not exist returns quietly, while an existing companion without its program
  // gives a warning below. The error_code overloads keep the file system checks from throwing.
  if (!fs::exists(fs::path(path), ec)) return nullptr;
  // The program is the companion's name without its extension, in the same folder.
  const std::string program = fs::path(path).replace_extension().string();
  if (!fs::is_regular_file(fs::path(program), ec)) {
    WarningWords(93, 2, 3, 0, program);
    return nullptr;
  }
  const std::vector<std::string> lines = ReadNCProgramLines(program);
  // Cleared only after the program has been read, so a missing or unreadable program leaves the
  // list as it was.
  list_box.Clear();
  for (const std::string& line : lines) list_box.AddItem(line);
  // An extra row after the last program line, at index lines.size(); even an empty program thus
  // gives a list with one row.
  list_box.AddItem("END");
  T_NCDataMachineClass* writer = nullptr;
  try {
    // An empty program passes an empty first line, which selects type 0.
    writer = GetWriterForFirstLine(lines.empty() ? std::string_view() : lines.front());
  } catch (const vb::FileError&) {
    // Rethrown unchanged, so that the handler below does not wrap an error that already is a file
    // error.
    throw;
  } catch (const vb::RuntimeError& e) {
    throw vb::FileError(e.what(), program);  // a machine type that is no number: the user learns the file
  }
  if (writer == nullptr) return nullptr;
  writer->NCFile = program;
  writer->ViewerListBox = &list_box;
  // The writer may still be bound to the sheet it last wrote, which has nothing to do with the
  // loaded program.
  writer->Sheet = nullptr;
  LogWords(93, 2, 10, 0, program);
  LogWords(61, 103, MachineTypeNameWord(writer->MachineType), 0, "");
  return writer;
}

T_NCDataMachineClass* T_NCDataClass::GetWriterForFirstLine(std::string_view first_line) {
  const std::vector<std::string> fields = SplitDelimitedText(first_line);
  int32_t type = 0;
  if (!fields.empty() && fields.front() == "(") {
    type = 1;
    // Field 0 is the "(" and the numbers follow, so index 13 is the thirteenth number. A line with
    // fewer than 14 fields stays at type 1, and one that does not open with a lone "(" stays at 0.
    if (fields.size() >= 14) type = FirstLineFieldToInt(fields[13]);
  }
  // Tested at full width before the cast to int16_t, where 65536 would otherwise turn into type 0.
  if (type < 0 || type >= kMachineTypeCount) return nullptr;
  T_NCDataMachineClass* writer = GetMachineWriter(static_cast<int16_t>(type));
  if (writer && type >= 1) writer->FirstLineFields = fields;
  return writer;
}

std::vector<std::string> SplitDelimitedText(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t p = 0;
  const std::size_t n = line.size();
  while (p < n && IsDelimitedTextBlank(line[p])) ++p;
  while (p < n && line[p] != '\0') {
    std::string field;
    // Quotes group only when they open a field; inside an unquoted field a quote is an ordinary
    // character. A quoted field that is never closed runs to the end of the line.
    if (line[p] == '"') {
      ++p;
      while (p < n) {
        if (line[p] == '"') {
          // A doubled quote adds one quote and the field goes on; a single one closes it.
          if (p + 1 < n && line[p + 1] == '"') {
            field += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        field += line[p++];
      }
    } else {
      // This field can be empty only when it stands at a comma, as the second field of "a,,b"
      // does. That comma is consumed further down, so each round of the loop moves forward.
      const std::size_t start = p;
      while (p < n && static_cast<unsigned char>(line[p]) > ' ' && line[p] != ',') ++p;
      field.assign(line.substr(start, p - start));
    }
    fields.push_back(std::move(field));
    while (p < n && IsDelimitedTextBlank(line[p])) ++p;
    if (p < n && line[p] == ',') {
      // A comma that is the last character has no further round to produce the field after it, so
      // the empty field is added here: "a," gives "a" and "".
      if (p + 1 == n) fields.emplace_back();
      do {
        ++p;
      } while (p < n && IsDelimitedTextBlank(line[p]));
    }
  }
  return fields;
}

void Reset_NC_Front_State() { T_NCDataMachineClass::LineCounter = 0; }

}  // namespace nest
