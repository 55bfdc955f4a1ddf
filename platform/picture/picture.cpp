// Picture state, scale and the recording of drawing calls.
#include "platform/picture/picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/utf8.h"

namespace vb {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kLineHeightEm = 1.2;

// Twips in one unit of a fixed scale mode, horizontally and vertically. Twips are 1/1440 inch, so the
// metric units follow from the inch (a millimetre is 1440 / 25.4 = 56.69... twips).
struct ModeUnit {
  double x, y;
};
ModeUnit UnitOf(int16_t mode) {
  switch (mode) {
    case 1: return {1, 1};
    case 2: return {20, 20};
    case 3: return {15, 15};
    case 4: return {120, 240};
    case 5: return {1440, 1440};
    case 6: return {1440 / 25.4, 1440 / 25.4};
    case 7: return {1440 / 2.54, 1440 / 2.54};
    default: throw std::invalid_argument("ScaleMode " + std::to_string(mode) + " is not 0 to 7");
  }
}

void RequireFinite(double v, const char* what) {
  if (!std::isfinite(v)) throw std::invalid_argument(std::string(what) + " is not a finite number");
}

// ASCII and half-width katakana are half an em wide (one byte in the Japanese code page); everything
// else a full em.
bool IsHalfWidth(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F); }

// Splits text into lines at CR LF, CR or LF.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Width of one line in half-ems.
int HalfEms(std::string_view line) {
  int n = 0;
  for (std::size_t i = 0; i < line.size();) n += IsHalfWidth(utf8::Next(line, i)) ? 1 : 2;
  return n;
}

}  // namespace

void Picture::SetPictureSize(double width_twips, double height_twips) {
  RequireFinite(width_twips, "Picture width");
  RequireFinite(height_twips, "Picture height");
  if (width_twips < 0 || height_twips < 0) throw std::invalid_argument("Picture size must not be negative");
  width_ = width_twips;
  height_ = height_twips;
  // A fixed scale follows the new size; a user scale keeps its numbers and stretches with the surface.
  if (scale_mode_ != 0) SetScaleMode(scale_mode_);
}

void Picture::SetScaleMode(int16_t mode) {
  if (mode == 0) {
    scale_mode_ = 0;
    return;
  }
  const ModeUnit unit = UnitOf(mode);
  scale_mode_ = mode;
  scale_left_ = 0;
  scale_top_ = 0;
  scale_width_ = width_ / unit.x;
  scale_height_ = height_ / unit.y;
}

void Picture::Scale(double x1, double y1, double x2, double y2) {
  for (double v : {x1, y1, x2, y2}) RequireFinite(v, "Scale coordinate");
  if (x2 == x1 || y2 == y1) throw std::invalid_argument("Scale needs two different corners");
  scale_mode_ = 0;
  scale_left_ = x1;
  scale_top_ = y1;
  scale_width_ = x2 - x1;
  scale_height_ = y2 - y1;
}

void Picture::Scale() { SetScaleMode(1); }

void Picture::SetScaleWidth(double w) {
  RequireFinite(w, "ScaleWidth");
  if (w == 0) throw std::invalid_argument("ScaleWidth must not be 0");
  scale_mode_ = 0;
  scale_width_ = w;
}

void Picture::SetScaleHeight(double h) {
  RequireFinite(h, "ScaleHeight");
  if (h == 0) throw std::invalid_argument("ScaleHeight must not be 0");
  scale_mode_ = 0;
  scale_height_ = h;
}

void Picture::SetScaleLeft(double x) {
  RequireFinite(x, "ScaleLeft");
  scale_mode_ = 0;
  scale_left_ = x;
}

void Picture::SetScaleTop(double y) {
  RequireFinite(y, "ScaleTop");
  scale_mode_ = 0;
  scale_top_ = y;
}

ScaleFrame Picture::Frame() const {
  ScaleFrame f;
  f.left = scale_left_;
  f.top = scale_top_;
  if (scale_mode_ == 0) {
    f.twips_per_x = width_ / scale_width_;
    f.twips_per_y = height_ / scale_height_;
  } else {
    // Straight from the unit, so a surface of size 0 still has a usable scale.
    const ModeUnit unit = UnitOf(scale_mode_);
    f.twips_per_x = unit.x;
    f.twips_per_y = unit.y;
  }
  return f;
}

void Picture::Record(DrawOp op) {
  op.frame = Frame();
  ops_.push_back(std::move(op));
  if (hook_) hook_(hook_ctx_);
}

void Picture::SetChangedHook(void (*hook)(void* ctx), void* ctx) {
  hook_ = hook;
  hook_ctx_ = ctx;
}

void Picture::Cls() {
  // The list holds only what is on the surface: a clear drops the rest and leaves its own mark first.
  ops_.clear();
  CurrentX = 0;
  CurrentY = 0;
  if (Recording) Record({ClsOp{}, state, {}});
}

void Picture::Line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
  if (Recording) Record({LineOp{x1, y1, x2, y2, color.value_or(state.ForeColor)}, state, {}});
  CurrentX = x2;
  CurrentY = y2;
}

void Picture::Box(double x1, double y1, double x2, double y2, std::optional<Color> color, bool filled) {
  if (Recording) Record({BoxOp{x1, y1, x2, y2, color.value_or(state.ForeColor), filled}, state, {}});
  CurrentX = x2;
  CurrentY = y2;
}

void Picture::Circle(double x, double y, double radius, std::optional<Color> color, std::optional<double> start,
                     std::optional<double> end, std::optional<double> aspect) {
  if (Recording) Record({CircleOp{x, y, radius, color.value_or(state.ForeColor), start, end, aspect.value_or(1.0)}, state, {}});
  CurrentX = x;
  CurrentY = y;
}

void Picture::PSet(double x, double y, std::optional<Color> color) {
  if (Recording) Record({PSetOp{x, y, color.value_or(state.ForeColor)}, state, {}});
  CurrentX = x;
  CurrentY = y;
}

void Picture::Print(std::string_view text, bool keep_line) {
  const ScaleFrame f = Frame();
  const double em = state.FontSize * kTwipsPerPoint;
  // Moves in scale units; "down" is down the screen whichever way the scale runs.
  const double line_down = f.twips_per_y != 0 ? em * kLineHeightEm / f.twips_per_y : 0;
  const double half_em_across = f.twips_per_x != 0 ? em / 2 / f.twips_per_x : 0;
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      CurrentX = scale_left_;
      CurrentY += line_down;
    }
    if (Recording && !lines[i].empty()) Record({TextOp{CurrentX, CurrentY, std::string(lines[i])}, state, {}});
  }
  if (keep_line) {
    CurrentX += HalfEms(lines.back()) * half_em_across;
  } else {
    CurrentX = scale_left_;
    CurrentY += line_down;
  }
}

double Picture::TextWidth(std::string_view text) const {
  int widest = 0;
  for (std::string_view line : Lines(text)) widest = std::max(widest, HalfEms(line));
  const double tpx = std::abs(Frame().twips_per_x);
  return tpx == 0 ? 0 : widest * state.FontSize * kTwipsPerPoint / 2 / tpx;
}

double Picture::TextHeight(std::string_view text) const {
  const double tpy = std::abs(Frame().twips_per_y);
  const auto lines = static_cast<double>(Lines(text).size());
  return tpy == 0 ? 0 : lines * state.FontSize * kTwipsPerPoint * kLineHeightEm / tpy;
}

}  // namespace vb
