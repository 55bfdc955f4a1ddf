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
#include "platform/files/text_file.h"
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

std::string Formatted(const char* format, double v) {
  char b[64];
  std::snprintf(b, sizeof b, format, v);
  return b;
}
std::string Formatted(const char* format, int32_t v) {
  char b[32];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

DPoint At(ShapeRecord r, int32_t x_offset) { return {r.Double(x_offset), r.Double(x_offset + 8)}; }
DPoint operator+(const DPoint& a, const DPoint& b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace

void T_DXFOutVectorFontDrawClass::MoveTo(double x, double y) { Writer->FontMoveTo(x, y); }
void T_DXFOutVectorFontDrawClass::LineTo(double dx, double dy) { Writer->FontLineTo(dx, dy); }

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
  for (int32_t i = 0; i < 64; ++i) {
    LineTypeNames.push_back(Formatted("LineType%02d", i));
    LayerNames.push_back(Formatted("Layer%02d", i));
  }
}

T_DXFOutClass::~T_DXFOutClass() = default;

// Group pairs: the code right-aligned in three characters, then the value.
void T_DXFOutClass::Group(int32_t code, std::string_view value) {
  Output.push_back(Formatted("%3.1d", code));
  Output.emplace_back(value);
}
void T_DXFOutClass::GroupReal(int32_t code, double value) { Group(code, Formatted("%8.8f", value)); }
void T_DXFOutClass::GroupPen(int32_t pen) { Group(62, Formatted("%5.d", pen)); }
void T_DXFOutClass::GroupCount(int32_t code, int32_t value) { Group(code, Formatted("%6.d", value)); }

void T_DXFOutClass::EntityHead(std::string_view name, int32_t pen) {
  Group(0, name);
  Group(8, "_0-0_");
  Group(6, "CONTINUOUS");
  GroupPen(pen);
}

void T_DXFOutClass::WriteLine(const DPoint& a, const DPoint& b, int32_t pen) {
  EntityHead("LINE", pen);
  GroupReal(10, a.x);
  GroupReal(20, a.y);
  GroupReal(11, b.x);
  GroupReal(21, b.y);
}

void T_DXFOutClass::WriteClosedBox(const std::array<DPoint, 4>& corners) {
  EntityHead("LWPOLYLINE", CurrentPen);
  GroupCount(90, 4);
  GroupCount(70, 1);
  for (const DPoint& p : corners) {
    GroupReal(10, p.x);
    GroupReal(20, p.y);
  }
}

void T_DXFOutClass::BeginFile(const std::filesystem::path& header) {
  Output.clear();
  LoadHeader(header);
  WriteEntitiesStart();
  RowPoint = {0, 0};
}

void T_DXFOutClass::LoadHeader(const std::filesystem::path& header) {
  const std::string text = vb::ReadTextFile(header, vb::TextEncoding::CP932);
  Header.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Header.push_back(std::move(line));
    start = end + 1;
  }
  Output.insert(Output.end(), Header.begin(), Header.end());
}

void T_DXFOutClass::WriteEntitiesStart() {
  Group(0, "SECTION");
  Group(2, "ENTITIES");
}

void T_DXFOutClass::WriteEnd() {
  Group(0, "ENDSEC");
  Group(0, "EOF");
}

std::filesystem::path T_DXFOutClass::GetDXFFolder() {
  const std::string text = MainSetting ? MainSetting->GetDXFFolderName() : std::string();
  return text.empty() ? std::filesystem::path() : MapStoredFolder(text);
}

bool T_DXFOutClass::SaveFile(const std::string& file_name) {
  WriteEnd();
  const std::filesystem::path folder = GetDXFFolder();
  // The folder is made when it is not there yet; one that cannot be made fails the save.
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;
  std::string text;
  for (const std::string& line : Output) text += line + "\r\n";
  vb::WriteTextFile(folder / file_name, text, vb::TextEncoding::CP932);
  return true;
}

int32_t T_DXFOutClass::WalkParts(ShapeRecord part, int16_t mask) {
  Cursor = part;
  int32_t result = kResultGoOn;
  while (Cursor) {
    const uint8_t kind = Cursor.Kind();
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

int32_t T_DXFOutClass::OnParts(ShapeRecord r) {
  Parts = r;
  Origin = At(r, kPartX);
  PenPoint = Origin;
  CurrentPen = SettingPen(mso::DXFPenCut);
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnEnd(ShapeRecord) { return kResultStop; }
int32_t T_DXFOutClass::OnNothing(ShapeRecord) { return kResultGoOn; }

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
  EntityHead("CIRCLE", CurrentPen);
  const DPoint c = PenPoint + At(r, kCircleX);
  GroupReal(10, c.x);
  GroupReal(20, c.y);
  // The real radius: a hole of 25.4 mm must come out as 12.7, not as a whole millimetre.
  GroupReal(40, r.Double(kCircleRadius));
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnCircleHere(ShapeRecord r) {
  EntityHead("CIRCLE", CurrentPen);
  const DPoint c = Origin + At(r, kCircleX);
  GroupReal(10, c.x);
  GroupReal(20, c.y);
  GroupReal(40, 500.0);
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

int32_t T_DXFOutClass::OnTextV(ShapeRecord r) {
  CurrentPen = SettingPen(mso::DXFPenMarking);
  const double angle = Parts ? Parts.Double(kPartAngle) : 0.0;
  if (SettingFlag(mso::DXFWriteText)) {
    EntityHead("TEXT", CurrentPen);
    const DPoint p = Origin + RotateVector(At(r, kTextVBaseX), angle);
    GroupReal(10, p.x);
    GroupReal(20, p.y);
    Group(40, Formatted("%d", TruncToInt(r.Double(kTextVHeightFactor) * 16.0)));
    const int32_t bytes = std::min<int32_t>(2 * r.I16(kTextVLength), kTextBytes);
    const std::string cp932(reinterpret_cast<const char*>(r.Bytes() + kTextVChars),
                            static_cast<std::size_t>(std::max(bytes, 0)));
    Group(1, vb::FromCP932(cp932.substr(0, cp932.find('\0'))));
    GroupReal(50, angle);
  } else {
    Font->DrawText(r.Bytes(), angle);
  }
  return kResultGoOn;
}

int32_t T_DXFOutClass::OnPen(ShapeRecord r) {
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

void Reset_DXF_Writer_State() { DXFWriter.reset(); }

}  // namespace nest
