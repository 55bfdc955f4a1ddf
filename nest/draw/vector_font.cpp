#include "nest/draw/vector_font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "nest/draw/draw_class.h"
#include "nest/draw/vector_font_table.h"
#include "nest/shape/shape_record.h"

namespace nest {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr uint8_t kPenUp = 0x0F;

template <typename T>
T Field(const uint8_t* record, int32_t offset) {
  T v;
  std::memcpy(&v, record + offset, sizeof v);
  return v;
}

bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace

const VectorFontTable& BuiltInVectorFont() {
  static const VectorFontTable table{kVectorFontIndex, kVectorFontSingleIndex, kVectorFontStrokes, kVectorFontStrokeBytes};
  return table;
}

struct T_VectorFontClass::Pen {
  double bx, by;       // base point: the record's position turned by the part's angle
  double cos_t, sin_t; // the text's direction
  double sx, sy;       // width and height factors
};

T_VectorFontClass::T_VectorFontClass(T_DrawClass* sink) : Sink(sink), Table(&BuiltInVectorFont()) {}

// One character whose grid x starts at `cell` grid units along the text.
void T_VectorFontClass::DrawGlyph(const uint8_t* bytes, std::size_t count, double cell, Pen& pen) {
  auto absolute = [&](int gx, int gy) {
    const double x = (gx + cell) * pen.sx, y = gy * pen.sy;
    Sink->MoveTo(pen.bx + x * pen.cos_t - y * pen.sin_t, pen.by + x * pen.sin_t + y * pen.cos_t);
  };
  int px = bytes[0] & 0x0F, py = bytes[0] >> 4;
  absolute(px, py);  // an empty character still moves to its first point
  bool down = true;
  for (std::size_t k = 1; k < count; ++k) {
    const uint8_t b = bytes[k];
    if (b == kPenUp) {
      down = false;
      continue;
    }
    const int gx = b & 0x0F, gy = b >> 4;
    if (down) {
      const double dx = (gx - px) * pen.sx, dy = (gy - py) * pen.sy;
      Sink->LineTo(dx * pen.cos_t - dy * pen.sin_t, dx * pen.sin_t + dy * pen.cos_t);
    } else {
      absolute(gx, gy);
    }
    px = gx;
    py = gy;
    down = true;
  }
}

void T_VectorFontClass::DrawText(const uint8_t* record, double extra_angle) {
  if (record == nullptr || Sink == nullptr || Table == nullptr) return;
  const double theta = (Field<double>(record, kTextVAngle) + extra_angle) * kRadiansPerDegree;
  const double phi = extra_angle * kRadiansPerDegree;
  SinExtra = std::sin(phi);
  CosExtra = std::cos(phi);
  // The text's point is its base point turned with its part: the working point already holds that turn,
  // so turning it again would put the text of a turned part somewhere else on the sheet.
  const double x = Field<double>(record, kTextVBaseX), y = Field<double>(record, kTextVBaseY);
  Pen pen{x * CosExtra - y * SinExtra, x * SinExtra + y * CosExtra, std::cos(theta), std::sin(theta),
          Field<double>(record, kTextVWidthFactor), Field<double>(record, kTextVHeightFactor)};
  const double pitch = Field<int16_t>(record, kTextVSize);
  // The length counts two-byte cells; the record has room for 20.
  const int32_t n = std::min<int32_t>(Field<int16_t>(record, kTextVLength), kTextMaxChars);

  auto entry_glyph = [this](uint32_t entry, const uint8_t*& bytes, std::size_t& count) {
    const std::size_t offset = entry & 0xFFFFFF;
    count = entry >> 24;
    if (offset + count > Table->stroke_bytes) count = 0;  // a broken entry draws as an empty one
    bytes = Table->strokes + (count == 0 ? 0 : offset);
    if (count == 0) count = 1;
  };
  for (int32_t i = 0; i < n; ++i) {
    const uint8_t lead = record[kTextVChars + 2 * i];
    const uint8_t trail = record[kTextVChars + 2 * i + 1];
    const double cell = i * pitch;
    const uint8_t* bytes = nullptr;
    std::size_t count = 0;
    if (IsLeadByte(lead)) {
      // The lead bytes 0xE0 and above stand in the table's rows after 0x9F.
      const int row = (lead >= 0xE0 ? lead - 0x40 : lead) - 0x81;
      const int position = row * 192 + (trail - 0x40);
      if (trail >= 0x40 && position < kVectorFontPositions) {
        entry_glyph(Table->index[position], bytes, count);
      } else {
        bytes = kMissingGlyph;
        count = sizeof kMissingGlyph;
      }
      DrawGlyph(bytes, count, cell, pen);
      continue;
    }
    // Two single-byte characters share the cell, each half its pitch wide; a 0 byte is no character.
    for (int half = 0; half < 2; ++half) {
      const uint8_t code = half == 0 ? lead : trail;
      if (code == 0) continue;
      const uint32_t entry = Table->single_index[code];
      if (entry != 0 || code == 0x20) {
        entry_glyph(entry, bytes, count);
      } else {
        bytes = kMissingHalfGlyph;
        count = sizeof kMissingHalfGlyph;
      }
      DrawGlyph(bytes, count, cell + half * pitch / 2, pen);
    }
  }
}

}  // namespace nest
