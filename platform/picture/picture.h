// The drawing surface of a picture box (and of a printed page): the drawing state of the VB run time the
// program's drawing code is written for, and a display list that records every call with the state of that
// moment, in the picture's own scale units and unrounded. Tests assert on the list; the SVG and PNG writers
// render it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vb {

// Colours are VB's BGR longs, as the program's code and stored settings give them: red in the low byte
// (vbRed = 0x0000FF).
using Color = int32_t;
constexpr Color vbBlack = 0x000000;
constexpr Color vbWhite = 0xFFFFFF;
constexpr Color vbRed = 0x0000FF;
constexpr Color vbGreen = 0x00FF00;
constexpr Color vbBlue = 0xFF0000;
constexpr Color vbYellow = 0x00FFFF;
constexpr Color vbMagenta = 0xFF00FF;
constexpr Color vbCyan = 0xFFFF00;
constexpr Color RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

// DrawStyle values: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid.
// FillStyle values: 0 solid, 1 transparent (the default), 2-7 hatches.
// DrawMode values: 13 copy pen (the default): a figure covers what is under it; 7 XOR pen: each pixel of
// the figure becomes the pixel under it XOR the figure's colour, so the same figure drawn twice in XOR
// leaves the surface as it was (how moving and selected figures are drawn and taken away again).
constexpr int16_t vbCopyPen = 13;
constexpr int16_t vbXorPen = 7;
// ScaleMode values: 0 user, 1 twips (the default), 2 points, 3 pixels (15 twips), 4 characters (120 x
// 240 twips), 5 inches (1440 twips), 6 millimetres, 7 centimetres.

// The drawing state that a call was made with.
struct DrawState {
  double DrawWidth = 1;
  int16_t DrawStyle = 0;
  Color ForeColor = vbBlack;
  Color FillColor = vbBlack;
  int16_t FillStyle = 1;
  std::string FontName;
  double FontSize = 9;
  int16_t DrawMode = vbCopyPen;  // vbCopyPen or vbXorPen; other values draw as copy pen
};

struct LineOp {        // Line (x1, y1)-(x2, y2), color
  double x1, y1, x2, y2;
  Color color;
};
struct BoxOp {         // Line (x1, y1)-(x2, y2), color, B or BF
  double x1, y1, x2, y2;
  Color color;
  bool filled;         // BF: filled with the line colour
};
struct CircleOp {      // Circle (x, y), radius, color, start, end, aspect
  double x, y, radius;
  Color color;
  std::optional<double> start, end;  // radians as given (a negative angle also draws its radius line)
  double aspect = 1.0;
};
struct PSetOp {
  double x, y;
  Color color;
};
struct TextOp {        // Print at (x, y): the top-left corner of the text
  double x, y;
  std::string text;
};
struct ClsOp {};

// Where the scale units of an op lay on the surface when it was drawn: twips = (x - left) * twips_per_x.
// Kept per op because what is drawn stays where it was drawn when the scale changes later.
struct ScaleFrame {
  double left = 0, top = 0;
  double twips_per_x = 1, twips_per_y = 1;  // negative when the scale runs right-to-left or bottom-up
};

struct DrawOp {
  std::variant<LineOp, BoxOp, CircleOp, PSetOp, TextOp, ClsOp> op;
  DrawState state;
  ScaleFrame frame;
};

class Picture {
 public:
  // Drawing state (public fields, as the program's drawing code sets them as properties).
  double CurrentX = 0, CurrentY = 0;
  DrawState state;  // DrawWidth, DrawStyle, ForeColor, FillColor, FillStyle, FontName, FontSize
  Color BackColor = vbWhite;
  bool AutoRedraw = false;
  // False for a picture drawn for no one (an entry form's sketch while its item is turned into data):
  // the drawing calls move the current point as they would and leave nothing in the display list, which
  // a clear still empties.
  bool Recording = true;

  // Size of the surface in twips, and its scale (ScaleMode 1 = twips: ScaleWidth == width in twips).
  double PictureWidth() const { return width_; }
  double PictureHeight() const { return height_; }
  void SetPictureSize(double width_twips, double height_twips);
  int16_t ScaleMode() const { return scale_mode_; }
  void SetScaleMode(int16_t mode);
  double ScaleLeft() const { return scale_left_; }
  double ScaleTop() const { return scale_top_; }
  double ScaleWidth() const { return scale_width_; }
  double ScaleHeight() const { return scale_height_; }
  // Scale(x1, y1)-(x2, y2): a user scale (ScaleMode 0); x2 == x1 or y2 == y1 is an error.
  void Scale(double x1, double y1, double x2, double y2);
  // Scale without arguments: back to twips (ScaleMode 1).
  void Scale();
  // Setting any of these switches to a user scale (ScaleMode 0); a zero width or height is an error.
  void SetScaleWidth(double w);
  void SetScaleHeight(double h);
  void SetScaleLeft(double x);
  void SetScaleTop(double y);
  // The scale of the surface now, as recorded with each op.
  ScaleFrame Frame() const;

  void Cls();
  void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt);
  // Line ... ,B (outline) or ,BF (filled).
  void Box(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt,
           bool filled = false);
  // Angles in radians, counter-clockwise on the screen from +X, start 0 and end 2 pi by default; a
  // negative angle also draws the radius line to that end (both negative: a pie slice, which fills like
  // a whole circle). Aspect below 1, negative values included: `radius` is the horizontal radius and
  // |aspect| x radius the vertical one; 1 or more: `radius` is the vertical radius.
  // CurrentX/CurrentY move to the centre.
  void Circle(double x, double y, double radius, std::optional<Color> color = std::nullopt,
              std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
              std::optional<double> aspect = std::nullopt);
  void PSet(double x, double y, std::optional<Color> color = std::nullopt);
  // Print text at CurrentX/CurrentY; afterwards CurrentX returns to the left edge and CurrentY moves one
  // text height down, as the run time did after a Print without a trailing semicolon. With
  // `keep_line` (Print "..."; ) CurrentX advances by the text width and CurrentY stays. A line break in
  // the text starts a new line at the left edge (ScaleLeft), one TextOp per line; empty lines only move.
  void Print(std::string_view text, bool keep_line = false);
  // One deterministic metric in scale units: each character one em wide for full-width characters,
  // half an em for ASCII and half-width katakana; height 1.2 em; em = FontSize points (20 twips a point).
  // CR, LF and CR LF break lines: the width is that of the longest line, the height 1.2 em a line
  // (one line for ""). Both are sizes, positive whichever way the scale runs.
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text) const;

  const std::vector<DrawOp>& DisplayList() const { return ops_; }
  // Called after every change of the display list (the on-screen host redraws).
  void SetChangedHook(void (*hook)(void* ctx), void* ctx);

 private:
  void Record(DrawOp op);
  double width_ = 4800, height_ = 3600;  // twips
  int16_t scale_mode_ = 1;
  double scale_left_ = 0, scale_top_ = 0, scale_width_ = 4800, scale_height_ = 3600;
  std::vector<DrawOp> ops_;
  void (*hook_)(void*) = nullptr;
  void* hook_ctx_ = nullptr;
};

// Writers: render a picture's display list. The image is the picture's size at 15 twips a pixel
// (times `zoom` for PNG); scale units map onto it through ScaleLeft/Top/Width/Height.
std::string ToSvg(const Picture& pic);
void WriteSvg(const Picture& pic, const std::string& path);
void WritePng(const Picture& pic, const std::string& path, double zoom = 1.0);
// The bytes WritePng writes, for a picture that goes into another file (a workbook) and needs no file of
// its own.
std::string PngBytes(const Picture& pic, double zoom = 1.0);
// A PDF document with one page per picture, each the picture's size on paper (1440 twips an inch), the
// display list drawn as WritePng draws it (XOR figures in their own colours). Errors name the path.
void WritePdf(const std::vector<const Picture*>& pages, const std::string& path);

}  // namespace vb
