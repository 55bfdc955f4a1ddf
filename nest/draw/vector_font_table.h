// The built-in stroke table of the vector font, generated at build time from the Shinonome bitmap fonts
// (font_table/make_vector_font.cpp). Each entry of an index: the low 24 bits the offset of the
// character's stroke bytes, the high 8 bits their number; 0 a character without strokes. A stroke byte is
// a point of the 16 x 16 grid (x the low four bits, y the high four, y upward); 0x0F lifts the pen.
#pragma once
#include <cstddef>
#include <cstdint>

namespace nest {

// Double-byte positions: (lead - 0x81) x 192 + (trail - 0x40), lead bytes 0x81 to 0xAA.
constexpr int32_t kVectorFontPositions = 7971;
extern const uint32_t kVectorFontIndex[kVectorFontPositions];
// Single-byte codes (ASCII and half-width katakana), drawn in the left half of a cell.
extern const uint32_t kVectorFontSingleIndex[256];
extern const std::size_t kVectorFontStrokeBytes;
// Byte 0 is the point (0, 0): an empty character moves there.
extern const uint8_t kVectorFontStrokes[];

}  // namespace nest
