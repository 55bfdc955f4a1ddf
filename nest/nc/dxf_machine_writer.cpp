/*
 * Builds the drawing as pairs of text lines in NCLines, a group code and then its value.
 * ProgramStart lays down the header and opens the ENTITIES section, the step and record handlers
 * append entities, and ProgramEnd closes the section. A control record leaves its code in
 * ControlCode, and WriteEntityHead turns that into the Category and colour of the entities that
 * follow. Record coordinates are relative, so PositionX and PositionY carry the running sheet
 * position, and a handler that consumes a step has to advance them even when it writes nothing.
 */
#include "nest/nc/dxf_machine_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "nest/model/sheet_model.h"
#include "nest/shape/geometry.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/ruza_folders.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/text/cp932.h"

namespace nest {

namespace dmo = dxf_machine_offset;

namespace {

constexpr int32_t kDXFMachineGoOn = 4;
// The control codes that settle an entity's category: a cut (its pierce lines apart), a marking, a rib.
constexpr int32_t kDXFControlCut = 1;
constexpr int32_t kDXFControlMarking = 4;
constexpr int32_t kDXFControlRib = 16;

// Without a template file the result is empty, and the drawing then begins directly with its
// ENTITIES section.
std::vector<std::string> DXFMachineHeaderLines() {
  const std::filesystem::path file = NestFolder / "DXFHeader.txt";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  return dxf::ReadTextLines(file);
}

}  // namespace

// Zero is answered first because the later branch takes a logarithm. Examples: 0.000001 prints as
// 1.00000000000000E-06 and is trimmed to 1E-6; 12.5 leaves through the %.15g path unchanged.
std::string DXFMachineReal(double value) {
  if (value == 0) return "0";
  char text[64];
  if (std::fabs(value) < 0.00001) {
    // Mantissa without trailing zeros, exponent without padding: 1E-6, -2.5E-7.
    std::snprintf(text, sizeof text, "%.14E", value);
    std::string s = text;
    const std::size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    return mantissa + "E" + std::to_string(std::atoi(s.c_str() + e + 1));
  }
  std::snprintf(text, sizeof text, "%.15g", value);
  // %.15g switches to an exponent below 0.0001, so only values from 0.00001 up to there go on to
  // the fixed form. For 0.00005 the logarithm floors to -5, giving 14 + 5 = 19 decimals, which is
  // 15 significant digits; dropping the zeros leaves 0.00005.
  if (std::fabs(value) >= 1 || std::string_view(text).find('e') == std::string_view::npos) return text;
  // Small values keep the plain form down to 0.00001: 15 significant digits as decimals, zeros dropped.
  const int32_t decimals = 14 - static_cast<int32_t>(std::floor(std::log10(std::fabs(value))));
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Runs after the base constructor, so these four entries replace whatever it put there, while the
// other record kinds keep their inherited handlers.
T_NCDataBrenmore5Class::T_NCDataBrenmore5Class() {
  Handlers[kKindControl] = static_cast<Handler>(&T_NCDataBrenmore5Class::HandleDXFControl);
  Handlers[kKindCircle] = static_cast<Handler>(&T_NCDataBrenmore5Class::HandleDXFCircle);
  Handlers[kKindArc] = static_cast<Handler>(&T_NCDataBrenmore5Class::HandleDXFArc);
  Handlers[kKindTextV] = static_cast<Handler>(&T_NCDataBrenmore5Class::HandleDXFTextV);
}

// Each pair must stay together and in order, since a DXF reader takes the lines two by two.
void T_NCDataBrenmore5Class::WriteGroup(int32_t code, std::string_view text) {
  char c[16];
  std::snprintf(c, sizeof c, "%3d", code);
  NCLines.emplace_back(c);
  NCLines.emplace_back(text);
}

void T_NCDataBrenmore5Class::WriteGroupReal(int32_t code, double value) { WriteGroup(code, DXFMachineReal(value)); }

void T_NCDataBrenmore5Class::WriteGroupInt(int32_t code, int32_t value) {
  char v[32];
  // The empty precision counts as zero: 7 becomes four blanks and a 7, while 0 becomes five blanks
  // with no digit.
  std::snprintf(v, sizeof v, value < 0 ? "%d" : "%5.d", value);
  WriteGroup(code, v);
}

// Belongs directly after the group 0 line that names the entity, before its coordinates. The joint
// bits matter only under the cut code, where they separate piercing lines from cuts.
void T_NCDataBrenmore5Class::WriteEntityHead(uint32_t joint) {
  switch (ControlCode) {
    case kDXFControlCut:
      Category = (joint & kJointNoJoint) != 0 ? kDXFCategoryPiercing : kDXFCategoryCut;
      break;
    case kDXFControlMarking:
      Category = kDXFCategoryMarking;
      break;
    case kDXFControlRib:
      Category = kDXFCategoryRib;
      break;
    default:
      break;  // the category of the entity before
  }
  WriteGroup(8, "_0-0_");
  WriteGroup(6, "CONTINUOUS");
  // Before any category is known an entity is taken as cut, the machine's main work.
  WriteGroupInt(62, PenNumbers[static_cast<std::size_t>(Category == 0 ? kDXFCategoryCut : Category)]);
}

void T_NCDataBrenmore5Class::BeginEntities() {
  const RecordImage& m = MachineSetting->Record();
  // Slot 0 is a filler so that a category from 1 to 4 indexes the table directly.
  PenNumbers = {0, m.U16(dmo::PenCut), m.U16(dmo::PenPiercing), m.U16(dmo::PenMarking), m.U16(dmo::PenRib)};
  LayerNumbers = {0, m.U16(dmo::LayerCut), m.U16(dmo::LayerPiercing), m.U16(dmo::LayerMarking), m.U16(dmo::LayerRib)};
  WriteGroup(0, "SECTION");
  WriteGroup(2, "ENTITIES");
}

void T_NCDataBrenmore5Class::EndEntities() {
  WriteGroup(0, "ENDSEC");
  WriteGroup(0, "EOF");
}

// No NC codes: the drawing holds only entities.
void T_NCDataBrenmore5Class::AddLine(const std::string&) {}

// No head goes down on a drawing, so nothing is measured as cut either.
void T_NCDataBrenmore5Class::HeadState(bool) {}

// Unlike the laser, the sheet is not split for micro-joints.
void T_NCDataBrenmore5Class::BeforePasses() {}

// The base start runs first for its other effects; assigning NCLines then discards the lines
// gathered so far. BeginEntities therefore has to come after the assignment, or its section
// opening would be lost.
void T_NCDataBrenmore5Class::ProgramStart() {
  T_NCDataBrenmore4Class::ProgramStart();
  // The drawing starts with Ruza's header template in place of the program's information line.
  NCLines = DXFMachineHeaderLines();
  BeginEntities();
}

void T_NCDataBrenmore5Class::LastCut() {}

// A zero return only moves the tracked position to the machine's origin offsets; no entity is
// drawn for the way back.
void T_NCDataBrenmore5Class::ProgramEnd() {
  if (Sheet->ZeroReturn) {
    const RecordImage& m = MachineSetting->Record();
    PositionX = m.Double(machine_offset::XOriginOffset);
    PositionY = m.Double(machine_offset::YOriginOffset);
  }
  EndEntities();
}

std::string T_NCDataBrenmore5Class::ProgramName() const { return T_NCDataBrenmore4Class::ProgramName() + ".dxf"; }

void T_NCDataBrenmore5Class::DoLineTo(const DPoint& step, uint32_t joint, uint32_t) {
  RaiseAndFlush();
  const bool piercing = (joint & kJointNoJoint) != 0;
  // A piercing line is left out when the machine setting is off or the line is marked not cut. The
  // picture and the position still move by the step, otherwise every later entity would be
  // shifted.
  if (piercing && (!MachineSetting->Record().Flag(dmo::WritePiercing) || (joint & kJointNotCut) != 0)) {
    PictureSink->DrawMoveTo(step);
    PositionX += step.x;
    PositionY += step.y;
    return;
  }
  WriteGroup(0, "LINE");
  WriteEntityHead(joint);
  // The start is written before the position advances and the end after it: from (100, 50) a step
  // of (30, 0) gives 10/20 = 100, 50 and 11/21 = 130, 50.
  WriteGroupReal(10, PositionX);
  WriteGroupReal(20, PositionY);
  PictureSink->SetPenIndex(1);
  PictureSink->DrawLineTo(step);
  PositionX += step.x;
  PositionY += step.y;
  WriteGroupReal(11, PositionX);
  WriteGroupReal(21, PositionY);
  TakeExtent(PositionX, PositionY);
}

// Writes nothing itself; the code stays in force until another control record or a text replaces
// it.
int32_t T_NCDataBrenmore5Class::HandleDXFControl(ShapeRecord r) {
  ControlCode = r.I32(kControlCode);
  return kDXFMachineGoOn;
}

// The centre is an offset from the current position, which a circle leaves unchanged. Two opposite
// corners of its bounding box cover the extent: at position (100, 100), offset (20, 0) and radius
// 5 they are (115, 95) and (125, 105).
int32_t T_NCDataBrenmore5Class::HandleDXFCircle(ShapeRecord r) {
  RaiseAndFlush();
  const double cx = r.Double(kCircleX), cy = r.Double(kCircleY), radius = r.Double(kCircleRadius);
  WriteGroup(0, "CIRCLE");
  WriteEntityHead(r.JointWord());
  WriteGroupReal(10, PositionX + cx);
  WriteGroupReal(20, PositionY + cy);
  WriteGroupReal(40, radius);
  TakeExtent(PositionX + cx - radius, PositionY + cy - radius);
  TakeExtent(PositionX + cx + radius, PositionY + cy + radius);
  PictureSink->SetPenIndex(1);
  PictureSink->DrawCircleAt(cx, cy, radius);
  return kDXFMachineGoOn;
}

int32_t T_NCDataBrenmore5Class::HandleDXFArc(ShapeRecord r) {
  RaiseAndFlush();
  WriteGroup(0, "ARC");
  WriteEntityHead(r.JointWord());
  // The centre is relative to the arc's start point, so it must be written before the position
  // moves on to the arc's end.
  WriteGroupReal(10, PositionX + r.Double(kArcI));
  WriteGroupReal(20, PositionY + r.Double(kArcJ));
  WriteGroupReal(40, r.Double(kArcRadius));
  WriteGroupReal(50, r.Double(kArcStart));
  WriteGroupReal(51, r.Double(kArcEnd));
  PictureSink->SetPenIndex(1);
  PictureSink->DrawArc(r);
  PositionX += r.Double(kArcX);
  PositionY += r.Double(kArcY);
  TakeExtent(PositionX, PositionY);
  return kDXFMachineGoOn;
}

int32_t T_NCDataBrenmore5Class::HandleDXFTextV(ShapeRecord r) {
  // Set before the branch so that lines drawn by HandleTextV are also categorised as marking.
  ControlCode = kDXFControlMarking;
  if (!MachineSetting->Record().Flag(laser_offset::TextMarking)) return HandleTextV(r);
  const double angle = PartAngle + r.Double(kTextVAngle);
  // Text is placed from the part's origin and turned with the part, independently of the running
  // position, which stays as it was.
  const DPoint turned = RotateVector({r.Double(kTextVBaseX), r.Double(kTextVBaseY)}, angle);
  const double x = PartOriginX + turned.x, y = PartOriginY + turned.y;
  const int16_t length = r.I16(kTextVLength);
  std::string bytes;
  if (length > 0) {
    // The length counts two-byte units; the cap keeps the copy within the record's text field, and
    // anything from the first zero byte on is dropped below.
    bytes.assign(reinterpret_cast<const char*>(r.Bytes()) + kTextVChars,
                 static_cast<std::size_t>(std::min<int32_t>(length * 2, kTextBytes)));
  }
  if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);
  const std::string text = vb::FromCP932(bytes);
  char head[96];
  std::snprintf(head, sizeof head, "%d, %d, %f,", PulseRound(x, PulseRateX), PulseRound(y, PulseRateY), angle);
  // The same text is also listed for the ink-jet, with its position in pulses instead of
  // millimetres.
  InkJetTexts.push_back(std::string(head) + "\"" + text + "\"");
  WriteGroup(0, "TEXT");
  WriteEntityHead(r.JointWord());
  WriteGroupReal(10, x);
  WriteGroupReal(20, y);
  WriteGroupReal(40, r.Double(kTextVHeightFactor) * 16.0);
  WriteGroup(1, text);
  WriteGroupReal(50, angle);
  return kDXFMachineGoOn;
}

}  // namespace nest
