// Texts drawn as strokes: each character of a TextV record is a run of pen-up moves and pen-down lines on
// a 16 x 16 grid from the stroke table, scaled by the record's width and height factors, advanced by its
// pitch and turned by its angle plus the angle of the part that holds it. The font draws only through
// the sink's two overridable operations, MoveTo and LineTo, so the same strokes reach a screen, an NC
// program or a DXF file.
#pragma once
#include <cstddef>
#include <cstdint>

namespace nest {

class T_DrawClass;

// A stroke table in the built-in table's form; tests give the font small tables of their own.
struct VectorFontTable {
  const uint32_t* index;         // kVectorFontPositions entries
  const uint32_t* single_index;  // 256 entries
  const uint8_t* strokes;
  std::size_t stroke_bytes;
};
const VectorFontTable& BuiltInVectorFont();

// The stroke bytes of the small box drawn for a code the table does not hold.
constexpr uint8_t kMissingGlyph[] = {0x23, 0x2C, 0xDC, 0xD3, 0x23};
constexpr uint8_t kMissingHalfGlyph[] = {0x21, 0x26, 0xD6, 0xD1, 0x21};

class T_VectorFontClass {
 public:
  explicit T_VectorFontClass(T_DrawClass* sink);
  ~T_VectorFontClass() = default;

  // Draws a TextV record image (its fields at their record offsets) at the part's angle `extra_angle`
  // (degrees). Its position is relative to the part position, as every point the sink's MoveTo takes.
  void DrawText(const uint8_t* record, double extra_angle);

  double SinExtra = 0;
  double CosExtra = 1;
  T_DrawClass* Sink;
  const VectorFontTable* Table;

 private:
  struct Pen;
  void DrawGlyph(const uint8_t* bytes, std::size_t count, double cell, Pen& pen);
};

}  // namespace nest
