// Dimension lines of the sketches and the placing of the entry boxes on them. On an entry form
// (Print_Mode not "True") the entry box Size(i) of a slot and its label LabelN(i) are moved onto the
// dimension line that the slot measures; on a printed sheet (Print_Mode "True") the slot's value from
// Size_Value is printed where the box would stand.
//
// Common arguments: model points (x1, y1), (x2, y2) measured by the line; the angle a (degrees) is the
// direction in which the line is moved away from them (90 above, 270 below, 0 right, 180 left) by the
// offset; a slot i is an entry-box index from the dimension-slot map (Size_Map); k names the "×" label
// Fugou(k) of a two-box layout. Lines and end marks are drawn with pen 21.
//
// Layouts: 0 one box (printed: the whole-number part of the value); 1 two boxes, slot i and the second
// slot, stacked with a "×" sign between (printed: both values as they are); any other code draws the
// line and its marks only.
#pragma once
#include <cstdint>
#include <string_view>

namespace mrx6 {

// The standard dimension line: end marks of fixed picture size; the boxes 50 mm beyond the middle of the
// line. Printed, a slot whose value is not above 0 draws nothing at all.
void Pic_DimLine(int16_t i, int16_t mode, double x1, double y1, double x2, double y2, int16_t k, double a,
                 double d);
// The entry box of slot i at a model point, shifted by a position code ("上左", "上右", "下左", "下右",
// "中", "左", "上", "下"; any other: none). An x not above 0 is an unscaled picture offset from the
// origin. Printed: the value at the print angle of the code (R1 to R8 are not printed except for a few
// shapes whose sketch shows them).
void Pic_SizeBox(int16_t i, double x, double y, std::string_view code);
// The entry box at picture X and a height Y measured up from the bottom of Input_F's drawing area; printed:
// nothing.
void Pic_SizeBoxAbs(int16_t i, double X, double Y);
// The entry box at picture X and model height y; printed: the value.
void Pic_SizeBoxAbsX(int16_t i, double X, double y);
// The connection label "接合 n" of Input_F beside a model point, `distance` mm along the angle.
void Pic_SetuNum(int16_t n, double x, double y, double a, double distance);
// The top/bottom-offset frame F_Tenchi(n - 1) of Input_F beside a dimension line; code "上", "下", "左",
// "右" moves it further.
void Pic_TenchiFrame(int16_t n, double x1, double y1, double x2, double y2, double a, double d,
                     std::string_view code);
// The arrow label L_Tenchi(k) of Input_F (0 "←天", 1 "天→", 2 "←地") at the middle of two points.
void Pic_TenchiLabel(int16_t k, double x1, double y1, double x2, double y2);
// The number label L_Num(i) of Input_F centred on a model point.
void Pic_NumLabel(double x, double y, int16_t i);
// A dimension line with a fixed text 50 mm (Pic_DimTextOfs: t mm) beyond its middle; the same on entry
// forms and printed sheets.
void Pic_DimText(double x1, double y1, double x2, double y2, double a, double d, std::string_view text);
void Pic_DimTextOfs(double x1, double y1, double x2, double y2, double a, double d, std::string_view text,
                    double t);
// The same with offset d and text distance t in picture units, so the line keeps its distance from the
// figure whatever the scale.
void Pic_DimTextFix(double x1, double y1, double x2, double y2, double a, double d, double t,
                    std::string_view text);

// A dimension line with ticks 15 mm to each side (they scale with the figure) and the boxes d mm beyond
// the middle of a line o mm from the points; layout 1 uses slots i and i + 1. Printed, a value of 0
// draws nothing.
void Pic_DimPair(int16_t i, int16_t L, double x1, double y1, double x2, double y2, int16_t k, double a,
                 double o, double d);
// The same with o and d in picture units and marks of fixed picture size.
void Pic_DimPairFix(int16_t i, int16_t L, double x1, double y1, double x2, double y2, int16_t k, double a,
                    double o, double d);
// The variant of the box sketches: the second box is slot j (read by layout 1 only), the boxes stand
// 50 mm beyond the middle, and the layout code comes last.
void Pic_DimLineMode(int16_t i, int16_t j, double x1, double y1, double x2, double y2, int16_t k, double a,
                     double o, int16_t L);
// The dimension line and its fixed-size end marks alone; drawn the same on printed sheets.
void Pic_DimBare(double x1, double y1, double x2, double y2, double a, double o);
// A text at a picture point, unscaled.
void Pic_TextXY(std::string_view text, double X, double Y);

}  // namespace mrx6
