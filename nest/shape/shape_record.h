// The records of Ruza's shape store. A part is a chain of records: a Parts record, primitives (moves,
// lines, steps, circles, arcs, boxes, texts, pens, control codes) and an End record. A record is a byte
// image with a fixed layout per kind: stock-part files carry these images as they are, so every field
// sits at its byte offset, little-endian. `ShapeRecord` is a link to one record image (inside a store's
// block memory or a free-standing template) with typed access to its fields.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace nest {

static_assert(std::endian::native == std::endian::little, "record images are read and written in place");

// Record kinds.
constexpr uint8_t kKindParts = 1;
constexpr uint8_t kKindEnd = 2;
constexpr uint8_t kKindPointer = 3;
constexpr uint8_t kKindControl = 4;
constexpr uint8_t kKindMove = 5;
constexpr uint8_t kKindMoveTo = 6;
constexpr uint8_t kKindLine = 7;
constexpr uint8_t kKindLineTo = 8;
constexpr uint8_t kKindCircle = 9;
constexpr uint8_t kKindCircleHere = 10;
constexpr uint8_t kKindArc = 11;
constexpr uint8_t kKindBox = 12;
constexpr uint8_t kKindBoxHere = 13;
constexpr uint8_t kKindText = 14;
constexpr uint8_t kKindTextV = 15;
constexpr uint8_t kKindPen = 16;
constexpr uint8_t kLastKind = 16;

// Size of a record image by kind (index 0 and anything above 16 have none).
constexpr std::array<int32_t, 17> kRecordSizes = {0, 288, 24, 24, 32, 56, 56, 88, 56, 68, 68, 136, 88, 56, 104, 134, 40};
constexpr int32_t RecordSize(int32_t kind) { return kind >= 1 && kind <= kLastKind ? kRecordSizes[kind] : 0; }

// Header of every record.
constexpr int32_t kHeaderSize = 24;
constexpr int32_t kRecKind = 0;
constexpr int32_t kRecSubLayer = 1;
constexpr int32_t kRecJoint = 2;
constexpr int32_t kRecPen = 6;
constexpr int32_t kRecPenHigh = 8;
constexpr int32_t kRecLayer = 10;
constexpr int32_t kRecPrev = 16;
constexpr int32_t kRecNext = 20;

// The part record (kind 1).
constexpr int32_t kPartEndLink = 24;
constexpr int32_t kPartZero28 = 28;
constexpr int32_t kPartData = 32;
constexpr int32_t kPartStore = 36;
constexpr int32_t kPartFlags = 40;
constexpr int32_t kPartNumber = 44;
constexpr int32_t kPartCutOrder = 46;
constexpr int32_t kPartLayout1 = 48;
constexpr int32_t kPartLayout2 = 50;
constexpr int32_t kPartCopyCount = 52;
constexpr int32_t kPartRectIndex = 54;
constexpr int32_t kPartX = 56;
constexpr int32_t kPartY = 64;
constexpr int32_t kPartSavedX = 72;
constexpr int32_t kPartSavedY = 80;
constexpr int32_t kPartGrabX = 88;
constexpr int32_t kPartGrabY = 96;
constexpr int32_t kPartLeadInX = 104;
constexpr int32_t kPartLeadInY = 112;
constexpr int32_t kPartLastLeadInX = 120;
constexpr int32_t kPartLastLeadInY = 128;
constexpr int32_t kPartBoxMinX = 136;
constexpr int32_t kPartBoxMinY = 144;
constexpr int32_t kPartBoxMaxX = 152;
constexpr int32_t kPartBoxMaxY = 160;
constexpr int32_t kPartAfterBox = 168;  // 16 bytes
constexpr int32_t kPartMinWidth = 184;
constexpr int32_t kPartMinWidthHeight = 192;
constexpr int32_t kPartRelMinX = 200;
constexpr int32_t kPartRelMinY = 208;
constexpr int32_t kPartRelMaxX = 216;
constexpr int32_t kPartRelMaxY = 224;
constexpr int32_t kPartAngle = 232;
constexpr int32_t kPartMinWidthAngle = 240;
constexpr int32_t kPartSavedAngle = 248;
constexpr int32_t kPartPrevAngle = 256;
constexpr int32_t kPartBeginAngle = 264;
constexpr int32_t kPartIntLeft = 272;
constexpr int32_t kPartIntBottom = 276;
constexpr int32_t kPartIntRight = 280;
constexpr int32_t kPartIntTop = 284;

// Control (kind 4).
constexpr int32_t kControlCode = 24;
constexpr int32_t kControlParam1 = 28;
constexpr int32_t kControlParam2 = 30;
// Move, MoveTo, LineTo (kinds 5, 6, 8) and the box at the pen (kind 13): working x, y and base x, y.
constexpr int32_t kStepX = 24;
constexpr int32_t kStepY = 32;
constexpr int32_t kStepBaseX = 40;
constexpr int32_t kStepBaseY = 48;
// Line and Box (kinds 7, 12).
constexpr int32_t kLineX1 = 24;
constexpr int32_t kLineY1 = 32;
constexpr int32_t kLineX2 = 40;
constexpr int32_t kLineY2 = 48;
constexpr int32_t kLineBaseX1 = 56;
constexpr int32_t kLineBaseY1 = 64;
constexpr int32_t kLineBaseX2 = 72;
constexpr int32_t kLineBaseY2 = 80;
// Circle (kind 9); the circle at the pen (kind 10) has only the radius.
constexpr int32_t kCircleX = 24;
constexpr int32_t kCircleY = 32;
constexpr int32_t kCircleRadius = 40;
constexpr int32_t kCircleBaseX = 48;
constexpr int32_t kCircleBaseY = 56;
// Arc (kind 11).
constexpr int32_t kArcI = 24;
constexpr int32_t kArcJ = 32;
constexpr int32_t kArcX = 40;
constexpr int32_t kArcY = 48;
constexpr int32_t kArcRadius = 56;
constexpr int32_t kArcStart = 64;
constexpr int32_t kArcEnd = 72;
constexpr int32_t kArcBaseI = 88;
constexpr int32_t kArcBaseJ = 96;
constexpr int32_t kArcBaseX = 104;
constexpr int32_t kArcBaseY = 112;
constexpr int32_t kArcBaseStart = 120;
constexpr int32_t kArcBaseEnd = 128;
// Text (kind 14).
constexpr int32_t kTextX = 24;
constexpr int32_t kTextY = 32;
constexpr int32_t kTextBaseX = 40;
constexpr int32_t kTextBaseY = 48;
constexpr int32_t kTextColour = 56;
constexpr int32_t kTextSize = 60;
constexpr int32_t kTextLength = 62;
constexpr int32_t kTextChars = 64;
// TextV (kind 15).
constexpr int32_t kTextVX = 24;
constexpr int32_t kTextVY = 32;
constexpr int32_t kTextVAngle = 40;
constexpr int32_t kTextVBaseX = 48;
constexpr int32_t kTextVBaseY = 56;
constexpr int32_t kTextVBaseAngle = 64;
constexpr int32_t kTextVWidthFactor = 72;
constexpr int32_t kTextVHeightFactor = 80;
constexpr int32_t kTextVSize = 88;
constexpr int32_t kTextVLength = 90;
constexpr int32_t kTextVMirror = 92;
constexpr int32_t kTextVChars = 94;
// Pen (kind 16).
constexpr int32_t kPenIndex = 24;

// Room for text in a Text or TextV record: 40 bytes, 20 two-byte characters.
constexpr int32_t kTextBytes = 40;
constexpr int32_t kTextMaxChars = 20;

// Part flags (flag word of the part record).
constexpr uint32_t kPartPlaced = 0x1;
constexpr uint32_t kPartSelected = 0x2;
constexpr uint32_t kPartMoving = 0x8;
constexpr uint32_t kPartInterfering = 0x20;
constexpr uint32_t kPartMirrored = 0x40;
constexpr uint32_t kPartTurned = 0x100;
constexpr uint32_t kPartEraseRequest = 0x200;
constexpr uint32_t kPartRedrawSelected = 0x400;
constexpr uint32_t kPartHidden = 0x1000;

// Joint word bits of a primitive.
constexpr uint32_t kJointCurveSegment = 0x1;
constexpr uint32_t kJointCutLine = 0x2;
constexpr uint32_t kJointCountedWithCut = 0x4;
constexpr uint32_t kJointHandOverCurve = 0x40;
constexpr uint32_t kJointNoJoint = 0x400;
constexpr uint32_t kJointNotCut = 0x800;
constexpr uint32_t kJointStartCandidate = 0x2000;
constexpr uint32_t kJointEligible = 0x4000;
constexpr uint32_t kJointMark = 0x8000;
constexpr uint32_t kJointSplit = 0x10000;
constexpr uint32_t kJointLeadIn = 0x20000;
constexpr uint32_t kJointCircleFirst = 0x80000;

// Pen bits and masks.
constexpr int16_t kPenCut = 0x8;
constexpr int16_t kPenMarkingArea = 0x10;
constexpr int16_t kPenOutline = 0x80;
constexpr int16_t kPenMaskPartBox = 0x8F;
constexpr int16_t kPenSheetFrame = 0x106;
constexpr int16_t kPenPartNumber = 0x204;
constexpr int16_t kPenMirroredText = 0x400;
constexpr int16_t kPenMaskJoint = 0x808;
constexpr int16_t kPenAll = 0x7FFF;

class ShapeRecord {
 public:
  ShapeRecord() = default;
  explicit ShapeRecord(uint8_t* bytes) : p_(bytes) {}

  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const ShapeRecord&) const = default;
  uint8_t* Bytes() const { return p_; }
  // The image's size by its kind.
  int32_t Size() const { return RecordSize(Kind()); }

  uint8_t Kind() const { return p_[kRecKind]; }
  void SetKind(uint8_t kind) const { p_[kRecKind] = kind; }
  uint8_t SubLayer() const { return p_[kRecSubLayer]; }
  void SetSubLayer(uint8_t v) const { p_[kRecSubLayer] = v; }
  uint32_t JointWord() const { return U32(kRecJoint); }
  void SetJointWord(uint32_t v) const { SetU32(kRecJoint, v); }
  int16_t Pen() const { return I16(kRecPen); }
  void SetPen(int16_t v) const { SetI16(kRecPen, v); }
  int16_t Layer() const { return I16(kRecLayer); }
  void SetLayer(int16_t v) const { SetI16(kRecLayer, v); }

  // The 4-byte link fields, and the records they lead to (none for 0 or a link that leads nowhere).
  uint32_t PrevLink() const { return U32(kRecPrev); }
  uint32_t NextLink() const { return U32(kRecNext); }
  void SetPrevLink(uint32_t v) const { SetU32(kRecPrev, v); }
  void SetNextLink(uint32_t v) const { SetU32(kRecNext, v); }
  ShapeRecord Prev() const;
  ShapeRecord Next() const;
  // This record's own link (0 for an image outside every block, such as a template).
  uint32_t Link() const;

  uint8_t U8(int32_t offset) const { return p_[offset]; }
  void SetU8(int32_t offset, uint8_t v) const { p_[offset] = v; }
  int16_t I16(int32_t offset) const { return Get<int16_t>(offset); }
  void SetI16(int32_t offset, int16_t v) const { Put(offset, v); }
  uint16_t U16(int32_t offset) const { return Get<uint16_t>(offset); }
  void SetU16(int32_t offset, uint16_t v) const { Put(offset, v); }
  int32_t I32(int32_t offset) const { return Get<int32_t>(offset); }
  void SetI32(int32_t offset, int32_t v) const { Put(offset, v); }
  uint32_t U32(int32_t offset) const { return Get<uint32_t>(offset); }
  void SetU32(int32_t offset, uint32_t v) const { Put(offset, v); }
  double Double(int32_t offset) const { return Get<double>(offset); }
  void SetDouble(int32_t offset, double v) const { Put(offset, v); }

  // Part records: the flag word.
  uint32_t Flags() const { return U32(kPartFlags); }
  void SetFlags(uint32_t v) const { SetU32(kPartFlags, v); }
  bool HasFlag(uint32_t bit) const { return (Flags() & bit) != 0; }
  void SetFlag(uint32_t bit, bool on) const { SetFlags(on ? Flags() | bit : Flags() & ~bit); }

  // The image as bytes (its size by kind).
  std::string Image() const { return std::string(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(Size())); }

 private:
  template <typename T>
  T Get(int32_t offset) const {
    T v;
    std::memcpy(&v, p_ + offset, sizeof v);
    return v;
  }
  template <typename T>
  void Put(int32_t offset, T v) const {
    std::memcpy(p_ + offset, &v, sizeof v);
  }

  uint8_t* p_ = nullptr;
};

// A free-standing record image of any kind (a template, or an image built before it goes into a store).
class RecordBuffer {
 public:
  explicit RecordBuffer(std::size_t size = 288) : bytes_(size, 0) {}
  ShapeRecord Record() { return ShapeRecord(bytes_.data()); }
  std::string_view Bytes() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace nest
