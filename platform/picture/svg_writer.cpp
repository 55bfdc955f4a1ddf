// A picture as an SVG document, one element per drawn item, in pixels of the picture.
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "platform/files/file_swap.h"
#include "platform/picture/picture.h"
#include "platform/geometry/point2.h"
#include "platform/picture/picture_scene.h"
#include "platform/text/error.h"

namespace vb {
namespace {

// Numbers with at most four decimals and no trailing zeros: "32", "160.5", "-0.25".
std::string Num(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

std::string Hex(uint32_t rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
  return buf;
}

std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

using vb::Point2;
Point2 OnEllipse(const scene::PathEl& a, double angle) {
  return {a.x + a.rx * std::cos(angle), a.y - a.ry * std::sin(angle)};
}

// Path data; an arc is joined to the current point by a line (or starts the path), and is split in two
// halves so that whole ellipses and arcs over 180 degrees come out right.
std::string PathData(const std::vector<scene::PathEl>& path) {
  std::string d;
  bool has_point = false;
  auto add = [&](char cmd, Point2 p) {
    if (!d.empty()) d += ' ';
    d += cmd;
    d += Num(p.x) + ' ' + Num(p.y);
  };
  for (const auto& el : path) {
    switch (el.kind) {
      case scene::PathEl::kMove: add('M', {el.x, el.y}); has_point = true; break;
      case scene::PathEl::kLine: add(has_point ? 'L' : 'M', {el.x, el.y}); has_point = true; break;
      case scene::PathEl::kClose: d += " Z"; break;
      case scene::PathEl::kArc: {
        add(has_point ? 'L' : 'M', OnEllipse(el, el.start));
        has_point = true;
        const double half = el.sweep / 2;
        for (int k = 1; k <= 2; ++k) {
          // Counter-clockwise on the screen is SVG's negative sweep direction (flag 0).
          const Point2 p = OnEllipse(el, el.start + half * k);
          d += " A" + Num(el.rx) + ' ' + Num(el.ry) + " 0 0 0 " + Num(p.x) + ' ' + Num(p.y);
        }
        break;
      }
    }
  }
  return d;
}

std::string HatchId(const scene::Fill& f) { return "hatch" + std::to_string(f.hatch) + "-" + Hex(f.rgb).substr(1); }

std::string HatchPattern(const scene::Fill& f, double zoom) {
  const double n = scene::kHatchCell * zoom;
  std::string d;
  for (const auto& seg : scene::HatchCell(f.hatch)) {
    d += (d.empty() ? "M" : " M") + Num(seg[0] * zoom) + ' ' + Num(seg[1] * zoom) + " L" + Num(seg[2] * zoom) +
         ' ' + Num(seg[3] * zoom);
  }
  return "<pattern id=\"" + HatchId(f) + "\" width=\"" + Num(n) + "\" height=\"" + Num(n) +
         "\" patternUnits=\"userSpaceOnUse\"><path d=\"" + d + "\" stroke=\"" + Hex(f.rgb) +
         "\" stroke-width=\"" + Num(zoom) + "\"/></pattern>\n";
}

}  // namespace

std::string ToSvg(const Picture& pic) {
  const scene::Scene sc = scene::Build(pic, 1.0);
  std::string body;
  std::set<std::string> hatch_ids;
  std::string defs;
  // SVG has no pixel XOR: a shape drawn in XOR mode is drawn in its colour, and a pair of XOR drawings
  // that cancel out on a raster shows twice here. The PNG writer and the screen render the XOR.
  for (const auto& item : sc.items) {
    if (const auto* shape = std::get_if<scene::Shape>(&item)) {
      std::string fill = "none";
      if (shape->fill.kind == scene::Fill::kSolid) {
        fill = Hex(shape->fill.rgb);
      } else if (shape->fill.kind == scene::Fill::kHatch) {
        const std::string id = HatchId(shape->fill);
        if (hatch_ids.insert(id).second) defs += HatchPattern(shape->fill, sc.zoom);
        fill = "url(#" + id + ")";
      }
      if (fill == "none" && !shape->pen.on) continue;
      body += "<path d=\"" + PathData(shape->path) + "\" fill=\"" + fill + "\"";
      if (shape->pen.on) {
        const bool dashed = !shape->pen.dash.empty();
        body += " stroke=\"" + Hex(shape->pen.rgb) + "\" stroke-width=\"" + Num(shape->pen.width) + "\"";
        body += dashed ? " stroke-linecap=\"butt\"" : " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        if (dashed) {
          body += " stroke-dasharray=\"";
          for (std::size_t i = 0; i < shape->pen.dash.size(); ++i) body += (i ? " " : "") + Num(shape->pen.dash[i]);
          body += "\"";
        }
      }
      body += "/>\n";
    } else {
      const auto& t = std::get<scene::Text>(item);
      std::string family;
      if (!t.font.empty()) family = "'" + Escape(t.font) + "', ";
      family += scene::kJapaneseFont;
      family += ", sans-serif";
      body += "<text x=\"" + Num(t.x) + "\" y=\"" + Num(t.baseline) + "\" font-family=\"" + family +
              "\" font-size=\"" + Num(t.size_px) + "\" fill=\"" + Hex(t.rgb) + "\" xml:space=\"preserve\">" +
              Escape(t.text) + "</text>\n";
    }
  }
  const std::string w = std::to_string(sc.width), h = std::to_string(sc.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
         ' ' + h + "\">\n";
  if (!defs.empty()) svg += "<defs>\n" + defs + "</defs>\n";
  svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + Hex(sc.background) + "\"/>\n";
  svg += body;
  svg += "</svg>\n";
  return svg;
}

void WriteSvg(const Picture& pic, const std::string& path) {
  const std::string svg = ToSvg(pic);
  Write_File_Whole(path, svg);
}

}  // namespace vb
