/*
 * Turns drawing entities into code and value lines held in memory, and moves such lines to and
 * from CP932 files. The entity and section methods all end in Group, which adds two lines at a
 * time. Layer, LineType and Reals are read at the moment of each call, so they must be set before
 * the entities they apply to.
 */
#include "platform/dxf/dxf_writer.h"

#include <cstdio>

#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"

namespace dxf {
namespace {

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

}  // namespace

// The value must hold no line break, or the pair would take three lines in the file and shift the
// pairs after it.
void Writer::Group(int32_t code, std::string_view value) {
  lines_.push_back(Formatted("%3.1d", code));
  lines_.emplace_back(value);
}
void Writer::GroupReal(int32_t code, double value) {
  Group(code, Reals == RealStyle::BasicStr ? vb::Str(value) + " " : Formatted("%8.8f", value));
}
void Writer::GroupColour(int32_t colour) { Group(62, Formatted("%5.d", colour)); }
void Writer::GroupCount(int32_t code, int32_t value) { Group(code, Formatted("%6.d", value)); }

void Writer::EntityHead(std::string_view name, int32_t colour) {
  Group(0, name);
  Group(8, Layer);
  Group(6, LineType);
  GroupColour(colour);
}

void Writer::Line(const Point& from, const Point& to, int32_t colour) {
  EntityHead("LINE", colour);
  GroupReal(10, from.x);
  GroupReal(20, from.y);
  GroupReal(11, to.x);
  GroupReal(21, to.y);
}

void Writer::Circle(const Point& centre, double radius, int32_t colour) {
  EntityHead("CIRCLE", colour);
  GroupReal(10, centre.x);
  GroupReal(20, centre.y);
  GroupReal(40, radius);
}

void Writer::ClosedPolyline(const std::vector<Point>& corners, int32_t colour) {
  EntityHead("LWPOLYLINE", colour);
  // The count must match the 10/20 pairs that follow. Flag 1 closes the outline, so a rectangle is
  // passed as four corners, without repeating the first.
  GroupCount(90, static_cast<int32_t>(corners.size()));
  GroupCount(70, 1);
  for (const Point& p : corners) {
    GroupReal(10, p.x);
    GroupReal(20, p.y);
  }
}

void Writer::Text(const Point& at, int32_t height, std::string_view text, double angle, int32_t colour) {
  EntityHead("TEXT", colour);
  GroupReal(10, at.x);
  GroupReal(20, at.y);
  // Written directly rather than through GroupReal, so the height stays a bare whole number in
  // either real style.
  Group(40, Formatted("%d", height));
  Group(1, text);
  GroupReal(50, angle);
}

void Writer::BeginSection(std::string_view name) {
  Group(0, "SECTION");
  Group(2, name);
}

void Writer::EndSection() { Group(0, "ENDSEC"); }

void Writer::EndFile() {
  // The last section is ended here; a caller that ends it as well would write ENDSEC twice.
  EndSection();
  Group(0, "EOF");
}

// The lines must not be this writer's own Lines(): a vector cannot insert a range of itself.
void Writer::AppendLines(const std::vector<std::string>& lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }

std::vector<std::string> ReadTextLines(const std::filesystem::path& file) {
  const std::string text = vb::ReadTextFile(file, vb::TextEncoding::CP932);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final line end adds no empty line: "a\r\nb\r\n" and "a\r\nb" both give a and b, while
  // "a\n\n" gives a and an empty line.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

void WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  vb::WriteTextFile(file, text, vb::TextEncoding::CP932);
}

}  // namespace dxf
