// Builds the stroke table of the vector font from two bitmap fonts at build time: the 16-dot gothic
// JIS X 0208 font for the double-byte codes and the 8 x 16 font for the single-byte codes (the Shinonome
// fonts, public domain), read through FreeType. Each glyph's pixel runs become strokes on the 16 x 16
// grid through the pixel centres, y upward: horizontal and vertical runs of two or more pixels, diagonal
// steps where a pixel would otherwise stand alone, and a short dash for a pixel with no neighbour.
//
// Usage: make_vector_font <output .cpp> <double-byte font> <single-byte font>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_swap.h"
#include "platform/geometry/point2.h"

namespace {

constexpr int kPositions = 7971;   // lead 0x81..0xAA, trail 0x40..0xFF, last lead 0xAA trail 0xA2
constexpr int kRow = 192;
constexpr uint8_t kPenUp = 0x0F;

using Bitmap = std::array<std::array<bool, 16>, 16>;  // [row from the top][column]

struct Font {
  FT_Face face = nullptr;
  int ascent = 0;
};

Font OpenFont(FT_Library lib, const std::string& path) {
  Font f;
  if (FT_New_Face(lib, path.c_str(), 0, &f.face) != 0) throw std::runtime_error("cannot read the font " + path);
  if (f.face->num_fixed_sizes > 0) FT_Select_Size(f.face, 0);
  // The fonts' own encodings (JIS X 0208 row and cell, JIS X 0201 bytes) are their first character map.
  if (f.face->num_charmaps > 0) FT_Set_Charmap(f.face, f.face->charmaps[0]);
  f.ascent = static_cast<int>(f.face->size->metrics.ascender >> 6);
  return f;
}

// The glyph of a code of the font's own encoding in a 16 x 16 cell, or nothing.
bool Render(const Font& f, unsigned long code, Bitmap& out) {
  out = {};
  const FT_UInt index = FT_Get_Char_Index(f.face, code);
  if (index == 0) return false;
  if (FT_Load_Glyph(f.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
  const FT_GlyphSlot g = f.face->glyph;
  const FT_Bitmap& bm = g->bitmap;
  bool any = false;
  for (unsigned r = 0; r < bm.rows; ++r) {
    for (unsigned c = 0; c < bm.width; ++c) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
      const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[c >> 3] >> (7 - (c & 7))) & 1) != 0 : row[c] >= 0x80;
      if (!on) continue;
      const int y = f.ascent - g->bitmap_top + static_cast<int>(r);
      const int x = g->bitmap_left + static_cast<int>(c);
      if (x < 0 || x > 15 || y < 0 || y > 15) continue;
      out[y][x] = true;
      any = true;
    }
  }
  return any;
}

using vb::Point2i;  // a cell of the 16 × 16 grid, y upward
using Segment = std::pair<Point2i, Point2i>;

std::vector<Segment> Segments(const Bitmap& b) {
  auto on = [&b](int c, int r) { return c >= 0 && c < 16 && r >= 0 && r < 16 && b[r][c]; };
  auto pt = [](int c, int r) { return Point2i{c, 15 - r}; };
  std::vector<Segment> segs;
  Bitmap covered{};
  for (int r = 0; r < 16; ++r) {  // horizontal runs
    for (int c = 0; c < 16;) {
      if (!on(c, r)) { ++c; continue; }
      int e = c;
      while (on(e + 1, r)) ++e;
      if (e > c) {
        segs.push_back({pt(c, r), pt(e, r)});
        for (int k = c; k <= e; ++k) covered[r][k] = true;
      }
      c = e + 1;
    }
  }
  for (int c = 0; c < 16; ++c) {  // vertical runs
    for (int r = 0; r < 16;) {
      if (!on(c, r)) { ++r; continue; }
      int e = r;
      while (on(c, e + 1)) ++e;
      if (e > r) {
        segs.push_back({pt(c, r), pt(c, e)});
        for (int k = r; k <= e; ++k) covered[k][c] = true;
      }
      r = e + 1;
    }
  }
  // Diagonal steps join a pixel that no run covers to its diagonal neighbours, where no pixel at the
  // elbow already joins them.
  Bitmap linked{};
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) {
      if (!on(c, r)) continue;
      for (int dr : {-1, 1}) {
        const int c2 = c + 1, r2 = r + dr;
        if (!on(c2, r2)) continue;
        if (covered[r][c] && covered[r2][c2]) continue;
        if (on(c2, r) || on(c, r2)) continue;
        segs.push_back({pt(c, r), pt(c2, r2)});
        linked[r][c] = linked[r2][c2] = true;
      }
    }
  }
  for (int r = 0; r < 16; ++r) {  // a pixel alone: a dash of one grid step
    for (int c = 0; c < 16; ++c) {
      if (on(c, r) && !covered[r][c] && !linked[r][c]) segs.push_back({pt(c, r), pt(c < 15 ? c + 1 : c - 1, r)});
    }
  }
  return segs;
}

// Joins segments that meet end to end into polylines, so a glyph needs few pen lifts.
std::vector<std::vector<Point2i>> Polylines(const std::vector<Segment>& segs) {
  std::map<Point2i, std::vector<int>> at;
  for (int i = 0; i < static_cast<int>(segs.size()); ++i) {
    at[segs[i].first].push_back(i);
    at[segs[i].second].push_back(i);
  }
  std::vector<bool> used(segs.size(), false);
  auto open_count = [&](const Point2i& p) {
    int n = 0;
    for (int i : at[p]) n += used[i] ? 0 : 1;
    return n;
  };
  std::vector<std::vector<Point2i>> lines;
  for (;;) {
    // Start where an odd number of unused segments meet, so that a path runs through as many as it can.
    int first = -1;
    Point2i start{};
    for (int i = 0; i < static_cast<int>(segs.size()) && first < 0; ++i) {
      if (used[i]) continue;
      for (const Point2i& p : {segs[i].first, segs[i].second}) {
        if (open_count(p) % 2 == 1) {
          first = i;
          start = p;
          break;
        }
      }
    }
    if (first < 0) {
      for (int i = 0; i < static_cast<int>(segs.size()); ++i) {
        if (!used[i]) {
          first = i;
          start = segs[i].first;
          break;
        }
      }
    }
    if (first < 0) break;
    std::vector<Point2i> line{start};
    Point2i cur = start;
    for (;;) {
      int next = -1;
      for (int i : at[cur]) {
        if (!used[i]) {
          next = i;
          break;
        }
      }
      if (next < 0) break;
      used[next] = true;
      cur = segs[next].first == cur ? segs[next].second : segs[next].first;
      line.push_back(cur);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

uint8_t Byte(Point2i p) {
  // (15, 0) would read as the pen-up mark: the corner pixel is drawn one step to the left.
  if (p.x == 15 && p.y == 0) p.x = 14;
  return static_cast<uint8_t>((p.y << 4) | p.x);
}

std::vector<uint8_t> Strokes(const Bitmap& b) {
  std::vector<uint8_t> out;
  for (const auto& line : Polylines(Segments(b))) {
    if (!out.empty()) out.push_back(kPenUp);
    for (const Point2i& p : line) out.push_back(Byte(p));
  }
  return out;
}

// The JIS X 0208 row and cell of a double-byte code of the Japanese code page, or 0. The lead bytes
// 0xE0 to 0xEA stand in the table's rows 0xA0 to 0xAA (the lead bytes 0xA0 to 0xDF are single-byte codes).
unsigned long JisOf(int lead, int trail) {
  if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return 0;
  if (lead < 0x81 || lead > 0xEF || (lead > 0x9F && lead < 0xE0)) return 0;
  int s1 = lead - (lead >= 0xE0 ? 0xB0 : 0x70);
  int j1 = s1 * 2, j2;
  if (trail >= 0x9F) {
    j2 = trail - 0x7E;
  } else {
    j1 -= 1;
    j2 = trail - (trail >= 0x80 ? 0x20 : 0x1F);
  }
  return static_cast<unsigned long>((j1 << 8) | j2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <output .cpp> <double-byte font> <single-byte font>\n", argv[0]);
    return 2;
  }
  try {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
    const Font wide = OpenFont(lib, argv[2]);
    const Font narrow = OpenFont(lib, argv[3]);

    std::vector<uint8_t> data{0x00};  // offset 0: the point an empty character moves to
    std::vector<uint32_t> index(kPositions, 0), single(256, 0);
    int filled = 0;
    std::size_t longest = 0;
    auto add = [&](const Bitmap& b) -> uint32_t {
      const std::vector<uint8_t> s = Strokes(b);
      if (s.empty()) return 0;
      if (s.size() > 255) throw std::runtime_error("a glyph needs more than 255 stroke bytes");
      longest = std::max(longest, s.size());
      const auto offset = static_cast<uint32_t>(data.size());
      data.insert(data.end(), s.begin(), s.end());
      return (static_cast<uint32_t>(s.size()) << 24) | offset;
    };
    Bitmap b;
    for (int pos = 0; pos < kPositions; ++pos) {
      int lead = 0x81 + pos / kRow;
      const int trail = 0x40 + pos % kRow;
      if (lead >= 0xA0) lead += 0x40;
      const unsigned long jis = JisOf(lead, trail);
      if (jis != 0 && Render(wide, jis, b)) {
        index[pos] = add(b);
        if (index[pos] != 0) ++filled;
      }
    }
    for (int code = 0x21; code < 0x100; ++code) {
      if (code >= 0x7F && code < 0xA1) continue;
      if (code > 0xDF) continue;
      if (Render(narrow, static_cast<unsigned long>(code), b)) single[code] = add(b);
    }
    if (filled < 6000) throw std::runtime_error("only " + std::to_string(filled) + " double-byte glyphs were found");
    if (data.size() >= (1u << 24)) throw std::runtime_error("the stroke data outgrow 24-bit offsets");

    std::ostringstream out;
    out << "// Generated by make_vector_font from the Shinonome bitmap fonts; do not edit.\n"
        << "#include \"nest/draw/vector_font_table.h\"\n\nnamespace nest {\n\n";
    auto write = [&out](const char* decl, const auto& values) {
      out << decl << " = {";
      for (std::size_t i = 0; i < values.size(); ++i) out << (i % 16 == 0 ? "\n" : "") << static_cast<uint32_t>(values[i]) << ",";
      out << "\n};\n";
    };
    write("const uint32_t kVectorFontIndex[kVectorFontPositions]", index);
    write("const uint32_t kVectorFontSingleIndex[256]", single);
    out << "const std::size_t kVectorFontStrokeBytes = " << data.size() << ";\n";
    write("const uint8_t kVectorFontStrokes[]", data);
    out << "\n}  // namespace nest\n";
    vb::Write_File_Whole(argv[1], out.str());
    std::printf("vector font: %d double-byte glyphs, %zu stroke bytes, at most %zu a glyph\n", filled, data.size(), longest);
    FT_Done_Face(wide.face);
    FT_Done_Face(narrow.face);
    FT_Done_FreeType(lib);
  } catch (const std::exception& e) {  // the program's top: any fault ends it with its words
    std::fprintf(stderr, "make_vector_font: %s\n", e.what());
    return 1;
  }
  return 0;
}
