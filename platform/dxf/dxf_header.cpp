// The header of a DXF R12 drawing without entities. The tables define what shops' CAD templates expect to
// find: the full set of line types, the text styles, and the layers the caller names.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "platform/dxf/dxf_writer.h"

namespace dxf {
namespace {

struct LineTypeRow {
  const char* name;
  // Dash lengths in mm: a dash above 0, a gap below 0, a dot 0.
  std::initializer_list<double> pattern;
};

// clang-format off
const LineTypeRow kLineTypes[] = {
    {"CONTINUOUS", {}},
    {"DASHED1", {6, -2}},
    {"DASHED2", {4, -2}},
    {"DASHED3", {2, -1}},
    {"CENTER1", {10, -2, 2, -2}},
    {"CENTER2", {6, -1.5, 1.5, -1.5}},
    {"PHANTOM1", {10, -2, 2, -2, 2, -2}},
    {"PHANTOM2", {6, -1.5, 1.5, -1.5, 1.5, -1.5}},
    {"DOT", {0, -1.5}},
    {"DUMMY", {1, -1}},
    {"RAND1", {2, -1, 1, -1}},
    {"RAND2", {3, -1, 1, -1}},
    {"RAND3", {4, -1, 1, -1}},
    {"RAND4", {5, -1, 1, -1}},
    {"RAND5", {6, -1, 1, -1}},
    {"LONG1", {12, -2}},
    {"LONG2", {16, -2}},
    {"LONG3", {20, -2}},
    {"LONG4", {24, -2}},
    {"LONG5", {28, -2}},
    {"dashed", {3, -1.5}},
    {"dashed_spaced", {3, -3}},
    {"long_dashed_dotted", {8, -1.5, 0, -1.5}},
    {"long_dashed_double-dotted", {8, -1.5, 0, -1.5, 0, -1.5}},
    {"long_dashed_triplicate-dotted", {8, -1.5, 0, -1.5, 0, -1.5, 0, -1.5}},
    {"dotted", {0, -1}},
    {"chain", {8, -1.5, 1.5, -1.5}},
    {"chain_double_dash", {8, -1.5, 1.5, -1.5, 1.5, -1.5}},
    {"dashed_dotted", {3, -1, 0, -1}},
    {"double-dashed_dotted", {3, -1, 3, -1, 0, -1}},
    {"dashed_double-dotted", {3, -1, 0, -1, 0, -1}},
    {"double-dashed_double-dotted", {3, -1, 3, -1, 0, -1, 0, -1}},
    {"dashed_triplicate-dotted", {3, -1, 0, -1, 0, -1, 0, -1}},
    {"double-dashed_triplicate-dotted", {3, -1, 3, -1, 0, -1, 0, -1, 0, -1}},
    {"undefined", {}},
    {"_", {}},
    {"__18", {1.8, -1}},
    {"__19", {1.9, -1}},
    {"__20", {2.0, -1}},
    {"__21", {2.1, -1}},
    {"__22", {2.2, -1}},
    {"__23", {2.3, -1}},
    {"__24", {2.4, -1}},
    {"__25", {2.5, -1}},
    {"__26", {2.6, -1}},
    {"__27", {2.7, -1}},
    {"__28", {2.8, -1}},
    {"__29", {2.9, -1}},
    {"__30", {3.0, -1}},
    {"__31", {3.1, -1}},
    {"__32", {3.2, -1}},
};
// clang-format on

struct HeaderText {
  std::vector<std::string> lines;
  void Pair(int code, const std::string& value) {
    char c[8];
    std::snprintf(c, sizeof c, "%3.1d", code);
    lines.emplace_back(c);
    lines.push_back(value);
  }
  void Real(int code, double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    Pair(code, b);
  }
  void Int(int code, int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%6d", v);
    Pair(code, b);
  }
};

// The pattern drawn in characters, as CAD programs show it in their line-type lists.
std::string Picture(const LineTypeRow& row) {
  if (row.pattern.size() == 0) return "Solid line";
  std::string s;
  for (int repeat = 0; repeat < 3; ++repeat) {
    for (double d : row.pattern) {
      if (d > 0) s += "__";
      else if (d < 0) s += " ";
      else s += ".";
    }
  }
  return s;
}

}  // namespace

std::vector<std::string> HeaderLines(const HeaderSettings& settings) {
  HeaderText h;
  h.Pair(0, "SECTION");
  h.Pair(2, "HEADER");
  h.Pair(9, "$ACADVER");
  h.Pair(1, "AC1009");
  // Texts are CP932: CAD programs that read this know the marking texts are Japanese.
  h.Pair(9, "$DWGCODEPAGE");
  h.Pair(3, "ANSI_932");
  h.Pair(9, "$INSBASE");
  h.Real(10, 0);
  h.Real(20, 0);
  h.Real(30, 0);
  const auto point = [&h](const char* name, double x, double y) {
    h.Pair(9, name);
    h.Real(10, x);
    h.Real(20, y);
  };
  point("$EXTMIN", settings.ExtentsMin.x, settings.ExtentsMin.y);
  point("$EXTMAX", settings.ExtentsMax.x, settings.ExtentsMax.y);
  point("$LIMMIN", settings.LimitsMin.x, settings.LimitsMin.y);
  point("$LIMMAX", settings.LimitsMax.x, settings.LimitsMax.y);
  h.Pair(9, "$LTSCALE");
  h.Real(40, settings.LineTypeScale);
  h.Pair(0, "ENDSEC");

  h.Pair(0, "SECTION");
  h.Pair(2, "TABLES");
  h.Pair(0, "TABLE");
  h.Pair(2, "LTYPE");
  h.Int(70, static_cast<int>(std::size(kLineTypes)));
  for (const LineTypeRow& row : kLineTypes) {
    h.Pair(0, "LTYPE");
    h.Pair(2, row.name);
    h.Int(70, 0);
    h.Pair(3, Picture(row));
    h.Int(72, 65);  // 'A': the only alignment R12 knows
    h.Int(73, static_cast<int>(row.pattern.size()));
    double total = 0;
    for (double d : row.pattern) total += std::fabs(d);
    h.Real(40, total);
    for (double d : row.pattern) h.Real(49, d);
  }
  h.Pair(0, "ENDTAB");

  h.Pair(0, "TABLE");
  h.Pair(2, "STYLE");
  h.Int(70, 2);
  for (const auto& [name, flags] : {std::pair<const char*, int>{"STANDARD", 0}, {"TATEGAKI", 4}}) {
    // TATEGAKI writes its characters downwards (flag 4: vertical text).
    h.Pair(0, "STYLE");
    h.Pair(2, name);
    h.Int(70, flags);
    h.Real(40, 0);
    h.Real(41, 1);
    h.Real(50, 0);
    h.Int(71, 0);
    h.Real(42, 2.5);
    h.Pair(3, "txt");
    h.Pair(4, "bigfont.shx");
  }
  h.Pair(0, "ENDTAB");

  h.Pair(0, "TABLE");
  h.Pair(2, "LAYER");
  h.Int(70, static_cast<int>(settings.Layers.size()));
  for (const std::string& name : settings.Layers) {
    h.Pair(0, "LAYER");
    h.Pair(2, name);
    h.Int(70, 0);
    h.Int(62, 7);
    h.Pair(6, "CONTINUOUS");
  }
  h.Pair(0, "ENDTAB");
  h.Pair(0, "ENDSEC");

  h.Pair(0, "SECTION");
  h.Pair(2, "BLOCKS");
  h.Pair(0, "ENDSEC");
  return h.lines;
}

}  // namespace dxf
