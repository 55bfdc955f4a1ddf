/*
 * Turns chains of shape records into DXF entities held in memory and saves them as one file.
 * BeginFile loads the header and opens the entities, WritePartsCopies or WriteSheet sends parts
 * through WalkParts, and SaveFile adds the ending and writes the lines out. The record handlers
 * share Origin, PenPoint and CurrentPen, so records must be handled in chain order. Strokes of the
 * vector font come back through a sink into the same state.
 */
#include "nest/dxf/dxf_writer.h"

#include <cmath>
#include <cstdio>

#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "platform/text/cp932.h"

namespace nest {

std::unique_ptr<T_DXFOutClass> DXFWriter;

namespace {

constexpr int32_t kResultGoOn = 4;
constexpr int32_t kResultStop = 1;
constexpr int32_t kResultBadKind = 8;
// Between copies of a part and between rows, mm.
constexpr double kCopyGap = 10.0;

namespace mso = main_offset;

int32_t SettingPen(std::size_t offset) { return MainSetting ? MainSetting->Record().U16(offset) : 0; }
bool SettingFlag(std::size_t offset) { return MainSetting && MainSetting->Record().Flag(offset); }

std::string Formatted(const char* format, int32_t v) {
  char b[32];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

DPoint At(ShapeRecord r, int32_t x_offset) { return {r.Double(x_offset), r.Double(x_offset + 8)}; }

}  // namespace

std::vector<std::string> DXFHeaderLines() {
  dxf::HeaderSettings h;
  h.ExtentsMax = h.LimitsMax = {5046, 3564};
  h.LineTypeScale = 6;
  h.Layers = {"_0-0_", "ADD_LINE"};
  return dxf::HeaderLines(h);
}

void WriteDXFHeaderFile(const std::filesystem::path& file) { dxf::WriteTextLines(file, DXFHeaderLines()); }

void T_DXFOutVectorFontDrawClass::MoveTo(double x, double y) { Writer->FontMoveTo(x, y); }
void T_DXFOutVectorFontDrawClass::LineTo(double dx, double dy) { Writer->FontLineTo(dx, dy); }

// FontSink has to exist before Font, which is built from its raw pointer; the order of the members
// in the class ensures this.
T_DXFOutClass::T_DXFOutClass()
    : FontSink(std::make_unique<T_DXFOutVectorFontDrawClass>(this)),
      Font(std::make_unique<T_VectorFontClass>(FontSink.get())) {
  Handlers[kKindParts] = &T_DXFOutClass::OnParts;
  Handlers[kKindEnd] = &T_DXFOutClass::OnEnd;
  Handlers[kKindPointer] = &T_DXFOutClass::OnNothing;
  Handlers[kKindControl] = &T_DXFOutClass::OnNothing;
  Handlers[kKindMove] = &T_DXFOutClass::OnMove;
  Handlers[kKindMoveTo] = &T_DXFOutClass::OnMoveTo;
  Handlers[kKindLine] = &T_DXFOutClass::OnLine;
  Handlers[kKindLineTo] = &T_DXFOutClass::OnLineTo;
  Handlers[kKindCircle] = &T_DXFOutClass::OnCircle;
  Handlers[kKindCircleHere] = &T_DXFOutClass::OnCircleHere;
  Handlers[kKindBox] = &T_DXFOutClass::OnBox;
  Handlers[kKindBoxHere] = &T_DXFOutClass::OnBoxHere;
  Handlers[kKindText] = &T_DXFOutClass::OnNothing;
  Handlers[kKindTextV] = &T_DXFOutClass::OnTextV;
  Handlers[kKindPen] = &T_DXFOutClass::OnPen;
  Output.Layer = "_0-0_";
  for (int32_t i = 0; i < 64; ++i) {
    LineTypeNames.push_back(Formatted("LineType%02d", i));
    LayerNames.push_back(Formatted("Layer%02d", i));
  }
}

T_DXFOutClass::~T_DXFOutClass() = default;

void T_DXFOutClass::WriteLine(const DPoint& a, const DPoint& b, int32_t pen) { Output.Line(a, b, pen); }

void T_DXFOutClass::WriteClosedBox(const std::array<DPoint, 4>& corners) {
  Output.ClosedPolyline({corners[0], corners[1], corners[2], corners[3]}, CurrentPen);
}

// Needed before each file: it drops the previous file's lines and puts the first row of copies
// back at the origin.
void T_DXFOutClass::BeginFile(const std::filesystem::path& header) {
  Output.Clear();
  LoadHeader(header);
  WriteEntitiesStart();
  RowPoint = {0, 0};
}

void T_DXFOutClass::LoadHeader(const std::filesystem::path& header) {
  Header = dxf::ReadTextLines(header);
  Output.AppendLines(Header);
}

void T_DXFOutClass::WriteEntitiesStart() { Output.BeginSection("ENTITIES"); }

void T_DXFOutClass::WriteEnd() { Output.EndFile(); }

std::filesystem::path T_DXFOutClass::GetDXFFolder() {
  const std::string text = MainSetting ? MainSetting->GetDXFFolderName() : std::string();
  return text.empty() ? std::filesystem::path() : MapStoredFolder(text);
}

bool T_DXFOutClass::SaveFile(const std::string& file_name) {
  // The ending goes in before the folder is checked, so even a failed save leaves Output ended and
  // the next file must start with BeginFile.
  WriteEnd();
  const std::filesystem::path folder = GetDXFFolder();
  // The folder is made when it is not there yet; one that cannot be made fails the save.
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;
  dxf::WriteTextLines(folder / file_name, Output.Lines());
  return true;
}

// The walk goes on while the bit kResultGoOn is set, so OnEnd's 1 stops it and becomes the result.
// A chain that runs out without an End record returns 4.
int32_t T_DXFOutClass::WalkParts(ShapeRecord part, int16_t mask) {
  Cursor = part;
  int32_t result = kResultGoOn;
  while (Cursor) {
    const uint8_t kind = Cursor.Kind();
    // Checked before Handlers is indexed, since the table has no entry past kLastKind. Entities of
    // earlier records stay in Output.
    if (kind > kLastKind) {
      LogSystemError(23);
      return kResultBadKind;
    }
    if (Handlers[kind] != nullptr) result = (this->*Handlers[kind])(Cursor);
    if ((result & kResultGoOn) == 0) break;
    Cursor = FindNextRecord(Cursor, mask);
  }
  return result;
}

// Later handlers build on this origin: with the part at (300, 100), a line from (0, 0) starts at
// (300, 100). Setting the cut pen keeps the previous part's last pen from carrying over.
int32_t T_DXFOutClass::OnParts(ShapeRecord r) {
  Parts = r;
  Origin = At(r, kPartX);
  PenPoint = Origin;
  CurrentPen = SettingPen(mso::DXFPenCut);
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnEnd(ShapeRecord) { return kResultStop; }
int32_t T_DXFOutClass::OnNothing(ShapeRecord) { return kResultGoOn; }

// Measured from the origin, while OnMoveTo adds to the pen point: with origin (100, 100) and pen
// (150, 100), a step of (10, 0) gives (110, 100) here and (160, 100) there.
int32_t T_DXFOutClass::OnMove(ShapeRecord r) {
  PenPoint = Origin + At(r, kStepX);
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnMoveTo(ShapeRecord r) {
  PenPoint = PenPoint + At(r, kStepX);
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnLine(ShapeRecord r) {
  WriteLine(Origin + At(r, kLineX1), Origin + At(r, kLineX2), CurrentPen);
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnLineTo(ShapeRecord r) {
  const uint32_t joint = r.JointWord();
  const DPoint step = At(r, kStepX);
  // A pierce line that is not written still moves the pen; otherwise the next step would start off
  // by the pierce's length.
  if ((joint & kJointNoJoint) != 0 && !SettingFlag(mso::DXFWritePiercing)) {
    PenPoint = PenPoint + step;
    return kResultGoOn;
  }
  int32_t pen = CurrentPen;
  if ((joint & kJointNoJoint) != 0) pen = SettingPen(mso::DXFPenPiercing);
  else if ((joint & kJointStartCandidate) != 0) pen = SettingPen(mso::DXFPenCut);
  const DPoint from = PenPoint;
  PenPoint = PenPoint + step;
  WriteLine(from, PenPoint, pen);
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnCircle(ShapeRecord r) {
  // The real radius: a hole of 25.4 mm must come out as 12.7, not as a whole millimetre.
  Output.Circle(PenPoint + At(r, kCircleX), r.Double(kCircleRadius), CurrentPen);
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnCircleHere(ShapeRecord r) {
  Output.Circle(Origin + At(r, kCircleX), 500.0, CurrentPen);
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnBox(ShapeRecord r) {
  const DPoint a = At(r, kLineX1), b = At(r, kLineX2);
  WriteClosedBox({Origin + a, Origin + DPoint{b.x, a.y}, Origin + b, Origin + DPoint{a.x, b.y}});
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnBoxHere(ShapeRecord r) {
  const DPoint p = PenPoint;
  const double w = r.Double(kStepX), h = r.Double(kStepY);
  WriteClosedBox({p, DPoint{p.x + w, p.y}, DPoint{p.x + w, p.y + h}, DPoint{p.x, p.y + h}});
  return kResultGoOn;
}

// The marking pen stays current for later records until a pen record or the next part changes it.
int32_t T_DXFOutClass::OnTextV(ShapeRecord r) {
  CurrentPen = SettingPen(mso::DXFPenMarking);
  const double angle = Parts ? Parts.Double(kPartAngle) : 0.0;
  if (SettingFlag(mso::DXFWriteText)) {
    // The base point turns with the part: (10, 20) at 90° becomes (-20, 10), so a part at (300,
    // 100) has its text at (280, 110).
    const DPoint p = Origin + RotateVector(At(r, kTextVBaseX), angle);
    // The length counts units of two bytes; the byte count is held between 0 and kTextBytes, and
    // the text ends at the first NUL.
    const int32_t bytes = std::min<int32_t>(2 * r.I16(kTextVLength), kTextBytes);
    const std::string cp932(reinterpret_cast<const char*>(r.Bytes() + kTextVChars),
                            static_cast<std::size_t>(std::max(bytes, 0)));
    // The height is cut to a whole number: a factor of 0.5 gives 8, and 0.3 gives 4.8 and so 4.
    Output.Text(p, TruncToInt(r.Double(kTextVHeightFactor) * 16.0), vb::FromCP932(cp932.substr(0, cp932.find('\0'))),
                angle, CurrentPen);
  } else {
    Font->DrawText(r.Bytes(), angle);
  }
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnPen(ShapeRecord r) {
  // Three indices stand for pens taken from the settings; any other goes out as the pen number
  // itself.
  switch (r.I32(kPenIndex)) {
    case 1:
      CurrentPen = SettingPen(mso::DXFPenCut);
      break;
    case 7:
      CurrentPen = SettingPen(mso::DXFPenRib);
      break;
    case 10:
      CurrentPen = SettingPen(mso::DXFPenMarking);
      break;
    default:
      CurrentPen = r.I32(kPenIndex);
  }
  return kResultGoOn;
}

void T_DXFOutClass::FontMoveTo(double x, double y) { PenPoint = Origin + DPoint{x, y}; }

void T_DXFOutClass::FontLineTo(double dx, double dy) {
  const DPoint from = PenPoint;
  PenPoint = PenPoint + DPoint{dx, dy};
  WriteLine(from, PenPoint, CurrentPen);
}

// Each copy is the same record walked at a new position, since OnParts reads the origin from it.
// With a part 100 wide and 50 high, three copies start at x 0, 110 and 220, and the next row at y
// 60. With nothing remaining no copy is written, but the row still moves up.
void T_DXFOutClass::WritePartsCopies(ShapeRecord part) {
  const DPoint saved = At(part, kPartX);
  const auto place = [part](const DPoint& p) {
    part.SetDouble(kPartX, p.x);
    part.SetDouble(kPartY, p.y);
  };
  place(RowPoint);
  const T_DuctPartsDataClass* data = PartsDataOf(part);
  const int32_t copies = data != nullptr ? data->Remaining : 0;
  for (int32_t i = 1; i <= copies; ++i) {
    WalkParts(part);
    RowPoint.x += GetPartsWidth(part) + kCopyGap;
    place(RowPoint);
  }
  // The record belongs to the caller's store, so it must get its own position back after the row.
  place(saved);
  RowPoint.x = 0;
  RowPoint.y += GetPartsHeight(part) + kCopyGap;
}

void T_DXFOutClass::WriteSheet(T_DuctSheetDataClass& sheet) {
  sheet.CollectPlacedParts();
  for (int32_t i = 1; i <= sheet.PartsCount; ++i) {
    const ShapeRecord part = sheet.GetParts(i);
    if (part) WalkParts(part);
  }
}

T_DXFOutClass& GetDXFWriter() {
  if (!DXFWriter) DXFWriter = std::make_unique<T_DXFOutClass>();
  return *DXFWriter;
}

void Install_DXF_Writer() {
  Ruza_Seams.Write_DXF_Header = [](const std::filesystem::path& file) { WriteDXFHeaderFile(file); };
}

// References obtained from GetDXFWriter dangle after this; its next call makes a new writer.
void Reset_DXF_Writer_State() { DXFWriter.reset(); }

}  // namespace nest
