// The display list turned into device pixels: paths with pen and fill, and texts. Both writers (SVG and
// PNG) draw from this, so the geometry of arcs, scales and line styles is worked out once.
// Internal to the picture library.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/picture/picture.h"

namespace vb::scene {

// Pixels in a twip at zoom 1.
constexpr double kTwipsPerPixel = 15;

// 0xRRGGBB of a BGR long; system colours (high bit set) map to the usual window colours.
uint32_t Rgb24(Color c);

struct PathEl {
  enum Kind { kMove, kLine, kArc, kClose } kind;
  double x = 0, y = 0;  // kMove, kLine
  // kArc: an elliptic arc about (x, y) with radii rx, ry from angle `start` through `sweep` (radians,
  // counter-clockwise on the screen, sweep > 0). A line joins the current point to the arc's start.
  double rx = 0, ry = 0, start = 0, sweep = 0;
};

struct Pen {
  bool on = true;
  uint32_t rgb = 0;
  double width = 1;            // pixels
  std::vector<double> dash;    // pixels on, off, ...; empty = solid
};

struct Fill {
  enum Kind { kNone, kSolid, kHatch } kind = kNone;
  uint32_t rgb = 0;
  int hatch = 0;  // FillStyle 2-7
};

struct Shape {
  std::vector<PathEl> path;
  Fill fill;
  Pen pen;
  // Drawn as a pixel XOR (DrawMode vbXorPen): without smoothing, each covered pixel XOR the colour, so
  // that drawing the same shape again restores the pixels exactly.
  bool xor_pen = false;
};

struct Text {
  double x = 0, baseline = 0;  // pixels
  double size_px = 12;
  uint32_t rgb = 0;
  std::string text;   // valid UTF-8 without control characters
  std::string font;   // the picture's FontName, may be empty
};

struct Scene {
  int width = 1, height = 1;  // pixels
  uint32_t background = 0xFFFFFF;
  double zoom = 1;
  std::vector<std::variant<Shape, Text>> items;
};

Scene Build(const Picture& pic, double zoom);

// The 8 x 8 pixel cell of a hatch fill (FillStyle 2-7) as line segments x1, y1, x2, y2.
std::vector<std::array<double, 4>> HatchCell(int fill_style);
constexpr double kHatchCell = 8;

// The font that renders Japanese text on this system.
constexpr const char* kJapaneseFont = "IPAGothic";
// The Mincho face stands in for a Windows Mincho font the program asks for ("MS 明朝", "ＭＳ Ｐ明朝"), the Gothic
// face for every other.
constexpr const char* kJapaneseMinchoFont = "IPAMincho";
inline const char* FaceOf(const std::string& font) {
  return font.find("明朝") != std::string::npos ? kJapaneseMinchoFont : kJapaneseFont;
}

}  // namespace vb::scene
