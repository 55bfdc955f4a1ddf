#include "mrx6/sketch/figure_primitives.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/forms/input_f_sketch_area.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Pen_Code = 0;
vb::Color Pen_Color = vb::RGB(0, 0, 0);
double DimText_OffsetX = 0;
double DimText_OffsetY = 0;

namespace {

// Width and style by the last digit of the pen code (DrawStyle 0 solid, 2 dot, 3 dash-dot).
struct Pen_Digit_Row {
  int digit;
  double width;
  int16_t style;
};
constexpr Pen_Digit_Row Pen_Digits[] = {
  {0, 1, 0},
  {1, 1, 0},
  {2, 2, 0},
  {3, 3, 0},
  {4, 4, 0},
  {5, 1, 3},
  {6, 1, 2},
  {7, 1, 0},
  {8, 1, 0},
  {9, 1, 0},
};

// Colours by the tens of the pen code, per kind of primitive; nullopt keeps the previous colour.
constexpr vb::Color Black = vb::RGB(0, 0, 0);
constexpr vb::Color Red = vb::RGB(255, 0, 0);
constexpr vb::Color Grey = vb::RGB(150, 150, 150);
constexpr vb::Color Blue = vb::RGB(0, 0, 255);
struct Pen_Colour_Row {
  int upto;                           // the row holds codes up to this one
  std::optional<vb::Color> line;      // Pic_Line, Pic_LineAbs, Pic_Box, Pic_DimMark, Pic_DimMarkAbs
  std::optional<vb::Color> arc;       // Pic_Circle
  std::optional<vb::Color> circle;    // Pic_FullCircle
};
constexpr Pen_Colour_Row Pen_Colours[] = {
  {9, Black, Black, Black},
  {19, Red, Red, Red},
  {29, Grey, std::nullopt, Grey},
  {39, std::nullopt, std::nullopt, Blue},
  {std::numeric_limits<int>::max(), std::nullopt, std::nullopt, std::nullopt},
};

enum class Drawn { Line, Arc, Circle };

void Set_Pen_Color(int16_t code, Drawn drawn) {
  for (const Pen_Colour_Row& row : Pen_Colours) {
    if (code > row.upto) continue;
    const auto& colour = drawn == Drawn::Line ? row.line : drawn == Drawn::Arc ? row.arc : row.circle;
    if (colour) Pen_Color = *colour;
    return;
  }
}

// The picture points of model points at the figure's scale, found once for all the points of one
// primitive: nothing between them changes what the scale is worked out from, and the scale is worked out
// from the shape and its sizes anew at every call.
struct On_Picture {
  double scale = Figure_Scale(0);
  double X(double x) const { return Figure_Origin_X + scale * x; }
  double Y(double y) const { return Figure_Origin_Y - scale * y; }
};

// Pic_Pen on the picture already found: a figure strokes hundreds of lines, each on the same picture.
void Pen_On(vb::PictureBox& pic, int16_t code) {
  pic.state.DrawStyle = 0;
  // The last character of the code's decimal text: a negative code goes by its last digit too.
  const Pen_Digit_Row& row = Pen_Digits[std::abs(static_cast<int>(code)) % 10];
  pic.state.DrawWidth = row.width;
  pic.state.DrawStyle = row.style;
  Pen_Code = code;
  if (Target_Is_Print_Form()) pic.state.DrawWidth = 1;  // dash-dot and dot keep their style
}

void Stroke(double X1, double Y1, double X2, double Y2, int16_t pen) {
  vb::PictureBox& pic = Target_Picture();
  Pen_On(pic, pen);
  Set_Pen_Color(pen, Drawn::Line);
  pic.Line(X1, Y1, X2, Y2, Pen_Color);
}

void Mark(double X, double Y, double angle, double length, int16_t pen) {
  const double cx = Mul_Cos(length, angle);
  const double cy = Mul_Sin(length, angle);
  // The stroke is taken in picture orientation: cy goes onto the downward-growing picture Y.
  Stroke(X + 4 * cx, Y + 4 * cy, X - 4 * cx, Y - 4 * cy, pen);
}

void Print_At(double X, double Y, std::string_view text) {
  if (!Sketch_Seen()) return;
  vb::PictureBox& pic = Target_Picture();
  pic.CurrentX = X;
  pic.CurrentY = Y;
  pic.Print(text);
}

}  // namespace

double Pic_Scale(double x) { return Figure_Scale(0) * x; }

void Pic_Pen(int16_t code) {
  if (Sketch_Seen()) Pen_On(Target_Picture(), code);
}

void Pic_Line(double x1, double y1, double x2, double y2, int16_t pen) {
  if (!Sketch_Seen()) return;
  Pic_Line_At(Figure_Scale(0), x1, y1, x2, y2, pen);
}

void Pic_Line_At(double scale, double x1, double y1, double x2, double y2, int16_t pen) {
  if (!Sketch_Seen()) return;
  const On_Picture at{scale};
  Stroke(at.X(x1), at.Y(y1), at.X(x2), at.Y(y2), pen);
}

void Pic_LineAbs(double ua, double va, double ub, double vb, int16_t pen) {
  if (!Sketch_Seen()) return;
  const double X1 = Figure_Origin_X + ua;
  const double Y1 = Figure_Origin_Y - va;
  Stroke(X1, Y1, X1 + (ub - ua), Y1 - (vb - va), pen);
}

void Pic_Box(double x1, double y1, double x2, double y2, int16_t pen) {
  if (!Sketch_Seen()) return;
  const On_Picture at;
  const double X1 = at.X(x1), Y1 = at.Y(y1), X2 = at.X(x2), Y2 = at.Y(y2);
  vb::PictureBox& pic = Target_Picture();
  Pen_On(pic, pen);
  Set_Pen_Color(pen, Drawn::Line);
  pic.Box(X1, Y1, X2, Y2, Pen_Color);
}

void Pic_DimMark(double x, double y, double angle, double length, int16_t pen) {
  if (!Sketch_Seen()) return;
  const On_Picture at;
  Mark(at.X(x), at.Y(y), angle, length, pen);
}

void Pic_DimMarkAbs(double ua, double va, double angle, double length, int16_t pen) {
  if (!Sketch_Seen()) return;
  Mark(Figure_Origin_X + ua, Figure_Origin_Y - va, angle, length, pen);
}

void Pic_Circle(double x, double y, double r, double start, double end, double aspect, int16_t pen) {
  if (!Sketch_Seen()) return;
  if (!(r > 0)) return;
  const On_Picture at;
  const double X = at.X(x), Y = at.Y(y), R = at.scale * r;
  vb::PictureBox& pic = Target_Picture();
  Pen_On(pic, pen);
  Set_Pen_Color(pen, Drawn::Arc);
  pic.Circle(X, Y, R, Pen_Color, Deg_Rad(start), Deg_Rad(end), aspect);
}

void Pic_FullCircle(double x, double y, double r, int16_t pen) {
  if (!Sketch_Seen()) return;
  const On_Picture at;
  const double X = at.X(x), Y = at.Y(y), R = at.scale * r;
  vb::PictureBox& pic = Target_Picture();
  Pen_On(pic, pen);
  Set_Pen_Color(pen, Drawn::Circle);
  pic.state.FillColor = Pen_Color;
  pic.state.FillStyle = 1;
  pic.Circle(X, Y, R, Pen_Color);
}

void Pic_Text(double x, double y, std::string_view text) {
  if (!Sketch_Seen()) return;
  const On_Picture at;
  Print_At(at.X(x), at.Y(y), text);
}

double Sketch_Area_Height() { return Form_Picture("Input_F").Height - Input_F_Frame_Strip; }

void Pic_TextAbs(double X, double Y, std::string_view text) {
  if (!Sketch_Seen()) return;
  Print_At(X, Sketch_Area_Height() - Y, text);
}

void Pic_TextCenter(double x, double y, std::string_view text) {
  if (!Sketch_Seen()) return;
  const double F = Form_Picture("Input_F").FontSize;
  const double n = vb::Len(text);
  const On_Picture at;
  Print_At(at.X(x) - F * n * 5, at.Y(y) - F / 2, text);
}

void Print_Text(std::string_view text, double x, double y, double angle, double distance) {
  if (!Sketch_Seen()) return;
  const double xm = x + Mul_Cos(distance, angle);
  const double ym = y + Mul_Sin(distance, angle);
  const On_Picture at;
  double X = at.X(xm);
  double Y = at.Y(ym);
  const double a = angle;
  if (0 <= a && a < 90) {
    X += 250;
  } else if (a == 90 || (180 < a && a <= 359)) {
    X -= 100;
  } else if (90 < a && a <= 180) {
    X -= 300;
  }
  if (a == 0 || a == 180) {
    Y -= 100;
  } else if (0 < a && a < 180) {
    Y -= 300;
  }
  Print_At(X, Y, text);
}

void Print_DimText(std::string_view text, double X, double Y, double angle) {
  const double a = angle;
  if (0 <= a && a < 90) {
    DimText_OffsetX = -100;
  } else if (a == 90) {
    DimText_OffsetX = 185;
  } else if (90 < a && a < 270) {
    DimText_OffsetX = 400;
  } else if (270 <= a && a <= 359) {
    DimText_OffsetX = 200;
  }  // any other angle keeps the offset of the previous call
  if (a == 0 || a == 180) {
    DimText_OffsetY = -25;
  } else if (0 < a && a < 180) {
    DimText_OffsetY = 65;
  } else {
    DimText_OffsetY = -35;
  }
  const double value = vb::Val(text);
  const std::string shown = value != 0 ? vb::Str(std::fabs(value)) : std::string(text);
  Print_At(X + DimText_OffsetX, Y + DimText_OffsetY, shown);
}

void Reset_Figure_Primitives_State() {
  Pen_Code = 0;
  Pen_Color = Black;
  DimText_OffsetX = 0;
  DimText_OffsetY = 0;
}

}  // namespace mrx6
