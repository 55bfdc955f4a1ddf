// The drawing primitives of every dimensioned sketch. A figure works in model millimetres, Y up; the
// primitives put the model point (x, y) on the picture Pic1 of Target_Form at
//   X = Figure_Origin_X + S·x,  Y = Figure_Origin_Y − S·y
// with S the figure scale (obtained anew at every scaled call) and no rounding anywhere. "Abs" variants
// take picture units measured from the figure origin with Y up; end marks and text offsets are picture
// units and keep their size on screen.
//
// The pen code of a line, box, mark or circle: its tens choose the colour (9 and below black, 10-19 red,
// 20-29 grey, 30-39 blue for whole circles only; otherwise the colour of the previous call stays), its
// last digit width and style (1-4 solid of that width, 5 dash-dot, 6 dot, others solid width 1; every
// width is 1 on the print forms). Dimension lines use 21.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/picture/picture.h"

namespace mrx6 {

// The last pen code given to Pic_Pen, and the colour of the last line, box, mark or circle (black
// before the first).
extern int16_t Pen_Code;
extern vb::Color Pen_Color;
// The text offsets chosen by the last Print_DimText.
extern double DimText_OffsetX, DimText_OffsetY;

// The pen code every dimension line and end mark is drawn with: grey, width 1, solid.
inline constexpr int16_t Dim_Pen = 21;

// x times the current figure scale.
double Pic_Scale(double x);
// Sets DrawWidth and DrawStyle of the target picture by the code's last digit, and Pen_Code.
void Pic_Pen(int16_t code);

// A line between two model points; the same between two origin-based points (picture units, Y up).
void Pic_Line(double x1, double y1, double x2, double y2, int16_t pen);
// Pic_Line at a scale the caller worked out for a run of lines that nothing between them can change
// (an end's symbol): the same line, without working the scale out again.
void Pic_Line_At(double scale, double x1, double y1, double x2, double y2, int16_t pen);
void Pic_LineAbs(double ua, double va, double ub, double vb, int16_t pen);
// A rectangle outline with two opposite model corners.
void Pic_Box(double x1, double y1, double x2, double y2, int16_t pen);
// The end mark of a dimension line: a stroke 4·length picture units to each side of the point, turned by
// the angle in picture orientation (45 runs from upper left to lower right on screen).
void Pic_DimMark(double x, double y, double angle, double length, int16_t pen);
void Pic_DimMarkAbs(double ua, double va, double angle, double length, int16_t pen);
// An arc (start and end in degrees) or ellipse arc with model centre and radius; nothing when r <= 0.
void Pic_Circle(double x, double y, double r, double start, double end, double aspect, int16_t pen);
// A whole circle outline; leaves the picture's FillColor at the pen colour and FillStyle transparent.
void Pic_FullCircle(double x, double y, double r, int16_t pen);

// The height of Input_F's drawing area: its picture without the option frames' strip along the bottom.
// Texts and boxes placed from the bottom are measured from it, on the entry form and on a printed sheet.
double Sketch_Area_Height();

// Texts, top-left corner at a model point; at a picture point measured from the bottom of Input_F's
// drawing area; roughly centred on a model point (by Input_F's picture font size).
void Pic_Text(double x, double y, std::string_view text);
void Pic_TextAbs(double X, double Y, std::string_view text);
void Pic_TextCenter(double x, double y, std::string_view text);
// A text beside a model point: moved `distance` mm along the angle, then placed by angle bands.
void Print_Text(std::string_view text, double x, double y, double angle, double distance);
// A dimension value or sign at a picture point, placed by angle bands. A text that starts with a number
// other than 0 prints as that number's absolute value with one leading blank; any other text as it is.
void Print_DimText(std::string_view text, double X, double Y, double angle);

void Reset_Figure_Primitives_State();

}  // namespace mrx6
