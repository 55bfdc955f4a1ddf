// DXF drawings written as text (R12): group pairs, the entities the programs draw with (LINE, CIRCLE,
// closed LWPOLYLINE, TEXT), sections, the header with its tables, and the file itself. The writer only
// collects lines; what a drawing holds, on which layer and in which colours, is the caller's.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/point2.h"

namespace dxf {

using Point = vb::Point2;

class Writer {
 public:
  // A group pair: the code right-aligned in three characters, then the value.
  void Group(int32_t code, std::string_view value);
  // A real value in the writer's number style (Reals).
  void GroupReal(int32_t code, double value);
  // The colour number (group 62) right-aligned in five characters.
  void GroupColour(int32_t colour);
  // A count or flag word right-aligned in six characters.
  void GroupCount(int32_t code, int32_t value);

  // An entity's start: its name, then Layer, LineType and the colour.
  void EntityHead(std::string_view name, int32_t colour);
  void Line(const Point& from, const Point& to, int32_t colour);
  void Circle(const Point& centre, double radius, int32_t colour);
  // A LWPOLYLINE of straight pieces through the corners, closed back to the first.
  void ClosedPolyline(const std::vector<Point>& corners, int32_t colour);
  // A one-line TEXT at its insertion point; the height goes out in whole units, the angle in degrees.
  void Text(const Point& at, int32_t height, std::string_view text, double angle, int32_t colour);

  void BeginSection(std::string_view name);
  void EndSection();
  // ENDSEC of the open section, then EOF.
  void EndFile();

  void AppendLines(const std::vector<std::string>& lines);
  void Clear() { lines_.clear(); }
  const std::vector<std::string>& Lines() const { return lines_; }

  // What every entity is drawn on and with.
  std::string Layer = "0";
  std::string LineType = "CONTINUOUS";

  // How reals are written: eight decimals ("12.70000000", Ruza's drawings), or as Basic's Str prints a
  // number followed by one blank (" 250 ", "-12.5 ", " .5 ", MRX6's cut-path drawing).
  enum class RealStyle { Fixed8, BasicStr };
  RealStyle Reals = RealStyle::Fixed8;

 private:
  std::vector<std::string> lines_;
};

// What the header of a drawing says: its extents and limits, the line-type scale, and the layers its
// LAYER table defines (colour 7, CONTINUOUS). The line-type table is always the full set CAD programs of
// the shops know, the text styles STANDARD and the vertical TATEGAKI; texts are CP932 (ANSI_932).
struct HeaderSettings {
  Point ExtentsMin, ExtentsMax;
  Point LimitsMin, LimitsMax;
  double LineTypeScale = 1.0;
  std::vector<std::string> Layers = {"0"};
};

// HEADER, TABLES (line types, text styles, layers) and an empty BLOCKS section, one text line per entry,
// ending with "ENDSEC": a drawing without entities, to which the ENTITIES section is added.
std::vector<std::string> HeaderLines(const HeaderSettings& settings);

// The lines of a text file kept as DXF files are: CP932, lines ended by CR LF or LF (a FileError when it
// cannot be read).
std::vector<std::string> ReadTextLines(const std::filesystem::path& file);
// Writes lines as a DXF file is kept: CP932 with CR LF (a FileError when it cannot be written).
void WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace dxf
