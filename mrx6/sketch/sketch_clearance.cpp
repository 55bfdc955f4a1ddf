#include "mrx6/sketch/sketch_clearance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "mrx6/common/figure_state.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_controls.h"

namespace mrx6 {

namespace {

// Places on the sketch in twips, the unit the sketch's controls stand in.
struct Rect {
  double left, top, right, bottom;
};

Rect Of(const vb::Control& c) {
  return {c.Left, c.Top, c.Left + static_cast<double>(c.Width), c.Top + static_cast<double>(c.Height)};
}

Rect Shifted(const Rect& r, double dx, double dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Two places closer than `gap`.
bool Meet(const Rect& a, const Rect& b, double gap) {
  return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

constexpr double Pixel = 15;       // twips: the gap that keeps two places apart once rounded to pixels
constexpr double Step = 30;        // how far apart the places tried stand
constexpr double Farthest = 3000;  // past this a caption or box no longer reads as its end's or size's

struct Segment {
  double x1, y1, x2, y2;
};

// Whether the segment crosses the rectangle (clipped against it, Liang-Barsky).
bool Crosses(const Segment& s, const Rect& r) {
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.x1 - r.left, r.right - s.x1, s.y1 - r.top, r.bottom - s.y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

// What the figure drew on the picture, in twips: its lines and arcs as segments, its texts by the room
// they take (a half-width character about 105 twips wide in the sketch's font, a full-width one twice).
struct Drawing {
  std::vector<Segment> segments;
  std::vector<Rect> texts;

  bool Clear_Of(const Rect& r) const {
    for (const Segment& s : segments)
      if (Crosses(s, r)) return false;
    for (const Rect& t : texts)
      if (Meet(r, t, 0)) return false;
    return true;
  }
};

double Text_Width(std::string_view text) {
  double width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Half-width katakana (U+FF61 to U+FF9F: EF BD A1 to EF BE 9F) is as narrow as ASCII.
    const bool half = n == 1 || (n == 3 && c == 0xEF && i + 1 < text.size() &&
                                 (static_cast<unsigned char>(text[i + 1]) == 0xBD ||
                                  static_cast<unsigned char>(text[i + 1]) == 0xBE));
    width += half ? 105 : 210;
    i += n;
  }
  return width;
}

Drawing Drawn_On(const vb::PictureBox& pic) {
  Drawing d;
  for (const vb::DrawOp& op : pic.DisplayList()) {
    const vb::ScaleFrame& f = op.frame;
    const auto X = [&](double x) { return (x - f.left) * f.twips_per_x; };
    const auto Y = [&](double y) { return (y - f.top) * f.twips_per_y; };
    if (const auto* line = std::get_if<vb::LineOp>(&op.op)) {
      d.segments.push_back({X(line->x1), Y(line->y1), X(line->x2), Y(line->y2)});
    } else if (const auto* box = std::get_if<vb::BoxOp>(&op.op)) {
      const double l = X(box->x1), t = Y(box->y1), r = X(box->x2), b = Y(box->y2);
      d.segments.insert(d.segments.end(), {{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}});
    } else if (const auto* arc = std::get_if<vb::CircleOp>(&op.op)) {
      // The arc as short chords, its radius in the picture's x units.
      const double from = arc->start ? std::abs(*arc->start) : 0;
      double to = arc->end ? std::abs(*arc->end) : 2 * std::numbers::pi;
      if (to < from) to += 2 * std::numbers::pi;
      constexpr int Chords = 16;
      const double rx = arc->radius * std::abs(f.twips_per_x);
      const double ry = arc->radius * arc->aspect * std::abs(f.twips_per_x);
      const double cx = X(arc->x), cy = Y(arc->y);
      for (int k = 0; k < Chords; ++k) {
        const double a = from + (to - from) * k / Chords, b = from + (to - from) * (k + 1) / Chords;
        d.segments.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a), cx + rx * std::cos(b), cy - ry * std::sin(b)});
      }
    } else if (const auto* text = std::get_if<vb::TextOp>(&op.op)) {
      const double x = X(text->x), y = Y(text->y);
      d.texts.push_back({x, y, x + Text_Width(text->text), y + 240});
    }
  }
  return d;
}

// A caption, a size box with its label, or two of them with the sign between them: moved as one.
struct Unit {
  std::vector<vb::Control*> parts;
};

struct Pair {
  int16_t first, sign, second;
};
std::vector<Pair> Pairs;

}  // namespace

void Sketch_Pair_Placed(int16_t i, int16_t k, int16_t j) { Pairs.push_back({i, k, j}); }

void Sketch_Pairs_Forget() { Pairs.clear(); }

void Keep_Sketch_Readable() {
  std::vector<Pair> pairs;
  pairs.swap(Pairs);
  auto* entry = dynamic_cast<Input_F_Form*>(Target_Form);
  if (!Sketch_Seen() || entry == nullptr) return;
  Input_F_Form& f = *entry;
  vb::PictureBox& pic = f.Pic1;
  const double width = pic.ScaleWidth(), height = pic.ScaleHeight();
  // What the user sees on the sketch; the lines and shapes are the drawing's own.
  std::vector<vb::Control*> shown;
  for (vb::Control* c : f.Controls()) {
    const std::string_view kind = c->TypeName();
    if (c->Container.get() != &pic || !c->Visible || kind == "Line" || kind == "Shape") continue;
    if (!(c->Width > 0) || !(c->Height > 0)) continue;
    shown.push_back(c);
  }
  std::vector<Unit> units;
  for (vb::Label& caption : f.L_SetuNum)
    if (caption.Visible) units.push_back({{&caption}});
  const auto shows = [&](int16_t i) { return i >= 0 && i <= 25 && f.Size[i].Visible && f.LabelN[i].Visible; };
  std::vector<bool> paired(26, false);
  for (const Pair& p : pairs) {
    if (!shows(p.first) || !shows(p.second) || p.sign < 0 || p.sign > 5 || paired[p.first] || paired[p.second]) continue;
    paired[p.first] = paired[p.second] = true;
    units.push_back({{&f.LabelN[p.first], &f.Size[p.first], &f.Fugou[p.sign], &f.LabelN[p.second], &f.Size[p.second]}});
  }
  for (int16_t i = 0; i <= 25; ++i)
    if (shows(i) && !paired[i]) units.push_back({{&f.LabelN[i], &f.Size[i]}});
  std::optional<Drawing> drawing;  // read once, when something has to move
  for (const Unit& u : units) {
    Rect at = Of(*u.parts.front());
    for (const vb::Control* p : u.parts) {
      const Rect r = Of(*p);
      at = {std::min(at.left, r.left), std::min(at.top, r.top), std::max(at.right, r.right), std::max(at.bottom, r.bottom)};
    }
    // Whether a place is clear of every other control by `gap`.
    const auto clear = [&](const Rect& moved, double gap) {
      if (moved.left < 0 || moved.top < 0 || moved.right > width || moved.bottom > height) return false;
      for (const vb::Control* c : shown)
        if (std::find(u.parts.begin(), u.parts.end(), c) == u.parts.end() && Meet(moved, Of(*c), gap)) return false;
      return true;
    };
    // Where it stands, a caption or box that covers nothing stays; one that has no room inside the
    // picture stays too (the edge check tells of it).
    if (at.left < 0 || at.top < 0 || at.right > width || at.bottom > height || clear(at, 0)) continue;
    if (!drawing) drawing = Drawn_On(pic);
    // The nearest place clear of the other controls and of what is drawn (up and down, then sideways,
    // then aslant, each a step farther); failing that, the nearest clear of the other controls.
    static constexpr double Ways[][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    std::optional<std::pair<double, double>> best, fallback;
    for (double d = Step; d <= Farthest && !best; d += Step) {
      for (const auto& way : Ways) {
        const Rect moved = Shifted(at, way[0] * d, way[1] * d);
        if (!clear(moved, Pixel)) continue;
        if (!fallback) fallback = {way[0] * d, way[1] * d};
        if (drawing->Clear_Of(moved)) {
          best = {way[0] * d, way[1] * d};
          break;
        }
      }
    }
    if (!best) best = fallback;
    if (!best) continue;
    for (vb::Control* p : u.parts) {
      p->Left = p->Left + best->first;
      p->Top = p->Top + best->second;
    }
  }
}

}  // namespace mrx6
