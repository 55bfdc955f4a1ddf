// From the display list to device pixels, with the drawing rules of the VB run time the drawing code expects.
#include "platform/picture/picture_scene.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/text/utf8.h"

namespace vb::scene {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The usual Windows values of the system colours &H80000000 + index.
constexpr uint32_t kSystemColors[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1,
};

struct Mapper {
  const ScaleFrame& f;
  double zoom;
  double X(double x) const { return (x - f.left) * f.twips_per_x / kTwipsPerPixel * zoom; }
  double Y(double y) const { return (y - f.top) * f.twips_per_y / kTwipsPerPixel * zoom; }
  // A length along the x axis of the scale (the circle radius is measured in horizontal units).
  double LenX(double d) const { return std::abs(d * f.twips_per_x) / kTwipsPerPixel * zoom; }
};

// Line styles apply to thin pens only: a pen wider than one pixel draws solid, whatever DrawStyle says, as
// the program's drawings are made for. The dash lengths are those of the screen's cosmetic pens.
Pen PenOf(const DrawState& s, Color color, double zoom) {
  Pen pen;
  pen.rgb = Rgb24(color);
  pen.on = s.DrawStyle != 5;
  const double width = std::max(1.0, s.DrawWidth);
  pen.width = width * zoom;
  if (width <= 1) {
    switch (s.DrawStyle) {
      case 1: pen.dash = {18, 6}; break;
      case 2: pen.dash = {3, 3}; break;
      case 3: pen.dash = {9, 6, 3, 6}; break;
      case 4: pen.dash = {9, 3, 3, 3, 3, 3}; break;
      default: break;
    }
    for (double& d : pen.dash) d *= zoom;
  }
  return pen;
}

// Closed figures (boxes, whole circles, pie slices) are filled by FillStyle with FillColor.
Fill FillOf(const DrawState& s) {
  Fill fill;
  fill.rgb = Rgb24(s.FillColor);
  if (s.FillStyle == 0) {
    fill.kind = Fill::kSolid;
  } else if (s.FillStyle >= 2 && s.FillStyle <= 7) {
    fill.kind = Fill::kHatch;
    fill.hatch = s.FillStyle;
  }
  return fill;
}

PathEl Move(double x, double y) { return {PathEl::kMove, x, y}; }
PathEl LineTo(double x, double y) { return {PathEl::kLine, x, y}; }

// Valid UTF-8 without control characters, so both writers can take it as it is.
std::string CleanText(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const char32_t c = utf8::Next(s, i);
    if (c < 0x20 || c == 0x7F) continue;
    utf8::Append(out, c >= 0xD800 && c <= 0xDFFF ? U'\uFFFD' : c);
  }
  return out;
}

// An angle of Circle as the run time took it: the absolute value, brought into [0, 2 pi).
// An angle past a full turn is taken modulo the turn rather than refused.
double ArcAngle(double a) { return std::fmod(std::abs(a), kTwoPi); }

void AddCircle(Scene& scene, const CircleOp& c, const DrawState& s, const Mapper& m) {
  if (!(c.radius > 0) || !std::isfinite(c.radius)) return;
  // Below 1, negative values included, the radius is the horizontal one and |aspect| times it the
  // vertical one (the sketches pass a tall quarter ellipse as a negative aspect); 1 or more makes the
  // radius the vertical one and the circle narrows.
  const double r = m.LenX(c.radius);
  const double aspect = std::abs(c.aspect);
  const bool horizontal_radius = c.aspect < 1;
  const double rx = horizontal_radius ? r : r / aspect;
  const double ry = horizontal_radius ? r * aspect : r;
  if (!(rx > 0) || !(ry > 0)) return;
  const double cx = m.X(c.x), cy = m.Y(c.y);

  const double start = c.start ? ArcAngle(*c.start) : 0;
  const double end = c.end ? ArcAngle(*c.end) : 0;
  double sweep = end - start;
  if (sweep <= 1e-12) sweep += kTwoPi;  // equal angles give the whole ellipse
  const bool radius_at_start = c.start && *c.start < 0;
  const bool radius_at_end = c.end && *c.end < 0;

  Shape shape;
  shape.pen = PenOf(s, c.color, m.zoom);
  PathEl arc{PathEl::kArc, cx, cy, rx, ry, start, sweep};
  if (radius_at_start) shape.path.push_back(Move(cx, cy));
  shape.path.push_back(arc);
  if (radius_at_start && radius_at_end) {
    shape.path.push_back({PathEl::kClose});  // back along the start's radius line: a pie slice
  } else if (radius_at_end) {
    shape.path.push_back(LineTo(cx, cy));
  }
  const bool whole = sweep >= kTwoPi - 1e-9;
  if (whole || (radius_at_start && radius_at_end)) shape.fill = FillOf(s);
  scene.items.push_back(std::move(shape));
}

void AddBox(Scene& scene, const BoxOp& b, const DrawState& s, const Mapper& m) {
  const double x1 = m.X(b.x1), y1 = m.Y(b.y1), x2 = m.X(b.x2), y2 = m.Y(b.y2);
  Shape shape;
  shape.path = {Move(x1, y1), LineTo(x2, y1), LineTo(x2, y2), LineTo(x1, y2), {PathEl::kClose}};
  shape.pen = PenOf(s, b.color, m.zoom);
  if (b.filled) {
    shape.fill = {Fill::kSolid, Rgb24(b.color), 0};  // BF fills with the line colour, whatever FillStyle
  } else {
    shape.fill = FillOf(s);
  }
  scene.items.push_back(std::move(shape));
}

}  // namespace

uint32_t Rgb24(Color c) {
  const auto u = static_cast<uint32_t>(c);
  if (u & 0x80000000u) {
    const uint32_t index = u & 0xFF;
    return index < std::size(kSystemColors) ? kSystemColors[index] : 0x000000;
  }
  const uint32_t r = u & 0xFF, g = (u >> 8) & 0xFF, b = (u >> 16) & 0xFF;
  return (r << 16) | (g << 8) | b;
}

std::vector<std::array<double, 4>> HatchCell(int fill_style) {
  const double n = kHatchCell, h = n / 2;
  // The diagonals run past the cell's corners so that the repeated cells join into unbroken lines.
  std::vector<std::array<double, 4>> rising = {{-h, h, h, -h}, {0, n, n, 0}, {h, n + h, n + h, h}};
  std::vector<std::array<double, 4>> falling = {{-h, h, h, n + h}, {0, 0, n, n}, {h, -h, n + h, h}};
  switch (fill_style) {
    case 2: return {{0, h, n, h}};
    case 3: return {{h, 0, h, n}};
    case 4: return rising;
    case 5: return falling;
    case 6: return {{0, h, n, h}, {h, 0, h, n}};
    case 7: {
      auto both = rising;
      both.insert(both.end(), falling.begin(), falling.end());
      return both;
    }
    default: return {};
  }
}

Scene Build(const Picture& pic, double zoom) {
  if (!(zoom > 0) || !std::isfinite(zoom)) throw std::invalid_argument("Picture zoom must be a positive number");
  Scene scene;
  scene.zoom = zoom;
  scene.width = std::max(1L, std::lround(pic.PictureWidth() / kTwipsPerPixel * zoom));
  scene.height = std::max(1L, std::lround(pic.PictureHeight() / kTwipsPerPixel * zoom));
  scene.background = Rgb24(pic.BackColor);

  const auto& ops = pic.DisplayList();
  std::size_t first = 0;  // what a Cls cleared is not drawn
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (std::holds_alternative<ClsOp>(ops[i].op)) first = i + 1;
  }
  for (std::size_t i = first; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    const DrawState& s = op.state;
    const Mapper m{op.frame, zoom};
    const std::size_t before = scene.items.size();
    if (const auto* l = std::get_if<LineOp>(&op.op)) {
      Shape shape;
      shape.path = {Move(m.X(l->x1), m.Y(l->y1)), LineTo(m.X(l->x2), m.Y(l->y2))};
      shape.pen = PenOf(s, l->color, zoom);
      scene.items.push_back(std::move(shape));
    } else if (const auto* b = std::get_if<BoxOp>(&op.op)) {
      AddBox(scene, *b, s, m);
    } else if (const auto* c = std::get_if<CircleOp>(&op.op)) {
      AddCircle(scene, *c, s, m);
    } else if (const auto* p = std::get_if<PSetOp>(&op.op)) {
      // One dot of DrawWidth pixels about the point.
      const double half = std::max(1.0, s.DrawWidth) * zoom / 2;
      const double x = m.X(p->x), y = m.Y(p->y);
      Shape shape;
      shape.path = {Move(x - half, y - half), LineTo(x + half, y - half), LineTo(x + half, y + half),
                    LineTo(x - half, y + half), {PathEl::kClose}};
      shape.fill = {Fill::kSolid, Rgb24(p->color), 0};
      shape.pen.on = false;
      scene.items.push_back(std::move(shape));
    } else if (const auto* t = std::get_if<TextOp>(&op.op)) {
      Text text;
      text.size_px = s.FontSize * 20 / kTwipsPerPixel * zoom;
      text.x = m.X(t->x);
      // The line is 1.2 em high with the baseline one em below its top (ascent plus half the leading).
      text.baseline = m.Y(t->y) + text.size_px;
      text.rgb = Rgb24(s.ForeColor);
      text.text = CleanText(t->text);
      text.font = CleanText(s.FontName);
      if (!text.text.empty()) scene.items.push_back(std::move(text));
    }
    if (s.DrawMode == vbXorPen) {
      for (std::size_t k = before; k < scene.items.size(); ++k) {
        if (auto* shape = std::get_if<Shape>(&scene.items[k])) shape->xor_pen = true;
      }
    }
  }
  return scene;
}

}  // namespace vb::scene
