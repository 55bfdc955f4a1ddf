// Geometry the store builds itself: circles and arcs as chains of straight steps (cutting machines and
// the interference tests work on straight steps only), the sheet frame and axes parts, the part-number
// text of an imported part, the DXF text scale, and the debug dump of a whole store.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "nest/shape/shape_data.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"

namespace nest {

namespace {

// Circles are divided finely enough for a cut within half a millimetre; DXF arcs by ten millimetres.
constexpr double kDxfArcTolerance = 10.0;
// The pen of the frame's and the axes' drawing.
constexpr int16_t kFramePenIndex = 8;
// The placeholder of the part-number text: full-width nine, eight, seven.
constexpr char kNumberPlaceholder[] = "\x82\x58\x82\x57\x82\x56";

// Offset from curve point `previous` to point i. The points belong to the curve computed last by
// ArcPointsCW or ArcPointsCCW, so take all steps of one curve before computing the next. Equal
// indexes give a zero step.
DPoint Step(int32_t i, int32_t previous) {
  const DPoint a = GetArcPoint(i);
  const DPoint b = GetArcPoint(previous);
  return {a.x - b.x, a.y - b.y};
}

// Output longer than 255 bytes is cut to fit the buffer.
std::string Format(const char* format, auto... values) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, values...);
  return buf;
}

// Text bytes of a record as UTF-8 for the dump; bytes that are no text show as '?'.
std::string Cp932Text(const uint8_t* bytes, int32_t n) {
  // A negative length counts as zero, and the text ends at its first NUL even when the length
  // reaches further.
  std::string raw(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(std::max(n, 0)));
  raw = raw.substr(0, raw.find('\0'));
  try {
    return vb::FromCP932(raw);
  } catch (const vb::RuntimeError&) {
    for (char& c : raw) {
      if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    return raw;
  }
}

// Converts UTF-16LE text of a record to UTF-8. It stops at the first zero unit, after `chars`
// units or after kTextMaxChars, whichever comes first.
std::string Utf16Text(const uint8_t* bytes, int32_t chars) {
  std::string out;
  for (int32_t i = 0; i < chars && i < kTextMaxChars; ++i) {
    uint32_t c = static_cast<uint32_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    if (c == 0) break;
    // A surrogate pair makes one code point and uses up two units: D83D DE00 gives 10000 + F400 +
    // 200 = 1F600 (hex). The test on i + 1 keeps the second read within the text's length.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < chars) {
      const uint32_t low = static_cast<uint32_t>(bytes[2 * i + 2] | bytes[2 * i + 3] << 8);
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      ++i;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // Three-byte form, which covers kana and most kanji: 3042 (hex) becomes E3 81 82.
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

// --- Curves as line chains ---

int32_t T_ShapeDataClass::AddCircleAsLines(const DPoint& centre, double radius, uint32_t joint) {
  // The steps are relative and no Move is added, so the pen must already stand at the circle's 0
  // degree point, (centre.x + radius, centre.y). The chain runs clockwise from there.
  ArcRecord arc;
  arc.cx = centre.x;
  arc.cy = centre.y;
  arc.radius = radius;
  arc.start = 0.0;
  arc.end = 360.0;
  arc.sweep = 360.0;
  SetArcDivisionHalfMM(arc);
  const int32_t n = ArcPointsCW(arc);
  // A zero first step, the steps around, and a step that closes exactly onto the first point.
  for (int32_t i = 0; i <= n; ++i) AddLineTo(Step(i, i == 0 ? 0 : i - 1), joint | kJointCurveSegment);
  // One less than the number of LineTo records added, because the loop runs from 0 to n inclusive:
  // radius 1 returns 13 and adds 14.
  return n;
}

// Returns the number of points including the start, so n - 1 steps are added, plus the Move if
// asked for. Without the Move the pen must already be at the start angle's point. From 0 to 90
// degrees at division 72, a Move and steps of 5 degrees are added.
int32_t T_ShapeDataClass::AddArcAsLines(const DPoint& centre, double radius, double start, double end, uint32_t joint,
                                        bool clockwise, int32_t division, bool with_move) {
  ArcRecord arc;
  arc.cx = centre.x;
  arc.cy = centre.y;
  arc.radius = radius;
  arc.start = start;
  arc.end = end;
  SetArcSweep(arc, clockwise);
  // A radius within the tolerance leaves the division of the curve before it in force, so the
  // result depends on the order of calls. After a circle of radius 1 (12 per circle), a quarter
  // arc of radius 10 gets 3 steps.
  SetArcDivision(arc, kDxfArcTolerance);
  // A division given by the caller must be set after SetArcDivision, which could otherwise replace
  // it. Count and step angle in radians are set together so that they agree: 72 gives 2 pi / 72,
  // or 5 degrees.
  if (division != 0) {
    ArcDivision = division;
    ArcStep = 2.0 * kPi / division;
  }
  const int32_t n = clockwise ? ArcPointsCW(arc) : ArcPointsCCW(arc);
  if (with_move) AddMove(GetArcPoint(0), joint | kJointCurveSegment);
  for (int32_t i = 1; i < n; ++i) AddLineTo(Step(i, i - 1), joint | kJointCurveSegment);
  return n;
}

// --- Sheet frame and axes ---

void T_ShapeDataClass::AddSheetFrame(double width, double height) {
  ShapeRecord t = NewPartsHeader();
  t.SetPen(kPenSheetFrame);
  t.SetDouble(kPartAngle, 0.0);
  // If no part could be opened, nothing is drawn and HasFrame keeps its value.
  if (!BeginParts(t)) return;
  AddPen(kFramePenIndex);
  AddBox({0.0, 0.0}, {width, height}, 0);
  EndParts();
  HasFrame = true;
  // A box adds nothing to a part's box: the frame's extent is set directly.
  CurrentParts.SetDouble(kPartRelMinX, 0.0);
  CurrentParts.SetDouble(kPartRelMinY, 0.0);
  CurrentParts.SetDouble(kPartRelMaxX, width);
  CurrentParts.SetDouble(kPartRelMaxY, height);
}

// Draws two lines from the origin with the frame's pen, but leaves HasFrame alone. Lines, unlike a
// box, widen the part's box themselves, so the extent needs no setting here.
void T_ShapeDataClass::AddSheetAxes(double x_length, double y_length) {
  ShapeRecord t = NewPartsHeader();
  t.SetPen(kPenSheetFrame);
  t.SetDouble(kPartAngle, 0.0);
  if (!BeginParts(t)) return;
  AddPen(kFramePenIndex);
  AddLine({0.0, 0.0}, {x_length, 0.0}, 0);
  AddLine({0.0, 0.0}, {0.0, y_length}, 0);
  EndParts();
}

// --- Part-number text ---

void T_ShapeDataClass::AddPartsNumberText() {
  // Works on the current part, which must already be ended so that its box is known. A box of
  // 10..110 by 20..60 puts the text at (60, 40).
  if (!CurrentParts) return;
  const DPoint centre{(CurrentParts.Double(kPartBoxMinX) + CurrentParts.Double(kPartBoxMaxX)) / 2.0,
                      (CurrentParts.Double(kPartBoxMinY) + CurrentParts.Double(kPartBoxMaxY)) / 2.0};
  // Re-opening turns the part's End into a Pointer, through which walks reach the text added
  // behind it. A nonzero result means there is nothing to append to.
  if (ContinueChain()) return;
  CurrentPen = kPenPartNumber;
  RecordBuffer image(static_cast<std::size_t>(RecordSize(kKindTextV)));
  ShapeRecord t = image.Record();
  t.SetKind(kKindTextV);
  t.SetDouble(kTextVX, centre.x);
  t.SetDouble(kTextVY, centre.y);
  t.SetDouble(kTextVAngle, 0.0);
  t.SetDouble(kTextVWidthFactor, 3.0);
  t.SetDouble(kTextVHeightFactor, 3.0);
  t.SetI16(kTextVSize, 10);
  // Counts full-width characters of two bytes each, hence the 6 bytes copied below.
  t.SetI16(kTextVLength, 3);
  t.SetI16(kTextVMirror, 0);
  std::memcpy(t.Bytes() + kTextVChars, kNumberPlaceholder, 6);
  AddTextVRecord(image.Bytes());
  // The part's end link still names the old End, now a Pointer, so it must be moved to the new
  // one.
  if (const ShapeRecord end = AddEnd(); end) CurrentParts.SetU32(kPartEndLink, end.Link());
}

// Changes its arguments in place, so a second call scales the factors again: 16 becomes 1, then
// 0.0625. Only a size of exactly zero is replaced by 10.
void T_ShapeDataClass::ScaleTextHeight(double& width_factor, double& height_factor, double& size) {
  width_factor *= 0.0625;
  height_factor *= 0.0625;
  if (size == 0.0) size = 10.0;
}

// --- Dump ---

void T_ShapeDataClass::DumpToList(std::vector<std::string>& list) {
  // DumpRecord receives only a record, so the target list reaches it through this member, which is
  // cleared at the end. Lines are appended to what the list already holds.
  DumpList = &list;
  // Slots can be empty between parts, so the loop counts the parts found and stops after the last
  // one.
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    // Makes the walk call DumpRecord for the records it visits.
    SelectTable(kTableDump);
    WalkParts(p, kPenAll);
  }
  DumpList = nullptr;
}

// Walk handler: its return value tells the walk to go on or to stop, and without a list it stops
// at once.
int32_t T_ShapeDataClass::DumpRecord(ShapeRecord r) {
  if (DumpList == nullptr) return kWalkEnd;
  std::vector<std::string>& out = *DumpList;
  const char* prefix = "";
  auto d = [&](int32_t offset) { return r.Double(offset); };
  switch (r.Kind()) {
    case kKindParts:
      out.push_back(Format("[Parts  ] %s %04d", prefix, static_cast<int>(r.U16(kPartNumber))));
      out.push_back(Format("%7.1f %7.1f %4.1f", d(kPartX), d(kPartY), d(kPartAngle)));
      out.emplace_back();
      return kWalkGoOn;
    case kKindEnd:
      out.push_back(Format("[End    ] %s", prefix));
      out.emplace_back();
      return kWalkEnd;
    case kKindPointer:
      out.push_back(Format("[Pointer] %s", prefix));
      break;
    case kKindControl:
      // The parameters are sign-extended to 32 bits before printing in hex, so -1 shows as
      // ffffffff.
      out.push_back(Format("[Control] %s %8x %8x %8x ", prefix, static_cast<unsigned>(r.I32(kControlCode)),
                           static_cast<unsigned>(static_cast<int32_t>(r.I16(kControlParam1))),
                           static_cast<unsigned>(static_cast<int32_t>(r.I16(kControlParam2)))));
      break;
    case kKindMove:
      out.push_back(Format("[Move   ] %s %7.1f %7.1f", prefix, d(kStepX), d(kStepY)));
      break;
    case kKindMoveTo:
      out.push_back(Format("[MoveTo ] %s %7.1f %7.1f", prefix, d(kStepX), d(kStepY)));
      break;
    case kKindLine:
      out.push_back(Format("[Line   ] %s %7.1f %7.1f %7.1f %7.1f", prefix, d(kLineX1), d(kLineY1), d(kLineX2),
                           d(kLineY2)));
      break;
    case kKindLineTo:
      out.push_back(Format("[LineTo ] %s %7.1f %7.1f", prefix, d(kStepX), d(kStepY)));
      break;
    case kKindCircle:
      out.push_back(Format("[Circle ] %s %7.1f %7.1f %7.1f", prefix, d(kCircleX), d(kCircleY), d(kCircleRadius)));
      break;
    // Only the kind number is printed for these two, without their values.
    case kKindCircleHere:
    case kKindBoxHere:
      out.push_back(Format("[UnKnoun] %4d", static_cast<int>(r.Kind())));
      break;
    case kKindArc:
      out.push_back(Format("[Arc    ] %s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f", prefix, d(kArcI), d(kArcJ),
                           d(kArcX), d(kArcY), d(kArcRadius), d(kArcStart), d(kArcEnd)));
      break;
    case kKindBox:
      out.push_back(Format("[Box    ] %s %7.1f %7.1f %7.1f %7.1f", prefix, d(kLineX1), d(kLineY1), d(kLineX2),
                           d(kLineY2)));
      break;
    case kKindText:
      out.push_back(Format("[Text   ] %s %7.1f %7.1f %s", prefix, d(kTextX), d(kTextY),
                           Utf16Text(r.Bytes() + kTextChars, r.I16(kTextLength)).c_str()));
      break;
    case kKindTextV:
      // The length counts two-byte characters, so it is doubled to bytes and capped at the size of
      // the text field.
      out.push_back(Format("[TextV  ] %s %7.1f %7.1f %4.1f %s", prefix, d(kTextVX), d(kTextVY), d(kTextVAngle),
                           Cp932Text(r.Bytes() + kTextVChars, std::min(2 * r.I16(kTextVLength), kTextBytes)).c_str()));
      break;
    case kKindPen:
      out.push_back(Format("[Pen    ] %s %8d", prefix, r.I32(kPenIndex)));
      break;
    default:
      break;
  }
  return kWalkGoOn;
}

void T_ShapeDataClass::FillDumpTable() {
  auto& dump = Handlers[kTableDump];
  // One handler serves all kinds, because DumpRecord itself switches on the kind.
  for (uint8_t k = kKindParts; k <= kLastKind; ++k) dump[k] = &T_ShapeDataClass::DumpRecord;
}

}  // namespace nest
