// Steps every shape's sketch takes the same way, whatever the family: the entry box of a size symbol, the governing size of the scale, the start of a run (the
// picture cleared unless the opening form draws or a sheet is printed), the sizes a run leaves in the
// item by a slot table, and the short joint codes printed at the ends.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// The entry box of the current shape that carries the size symbol `symbol` (Sym::W1 ...).
int16_t Size_Box(int symbol);

// Whether the entry box of `symbol` holds a text, and the number it holds, where a sketch draws a
// dimension or a text only for a size already given. On the entry form that is the box itself. On a
// printed sheet it is the printed item as the entry form holds it once loaded, each of the shape's boxes
// (0 to Size_Last) holding its stored value, 0 included: the sheet draws the item it prints, never the
// texts the entry form was last left with by whatever ran before (a registration empties the boxes, a
// load or a hand-over fills them with its own item's).
bool Size_Box_Filled(int symbol);
double Size_Box_Number(int symbol);

// The governing size of the drawing scale: the largest of the sizes, each taken as a Single.
float Scale_Base_Of(std::initializer_list<double> sizes);

// The start of a run: the scale's governing size set, the picture cleared unless the opening form
// draws or a sheet is printed.
void Figure_Start(float scale_base);

// The sizes a run leaves in the item: value i for slot i of the shape's slot table, as the figure's
// result (the dispatcher that ran it stores them). A list of values longer or shorter than the table
// does not build.
Figure_Worked Sizes_Worked(std::span<const int16_t> slots, std::span<const double> values);
template <std::size_t N>
Figure_Worked Sizes_Worked(const std::array<int16_t, N>& slots, const double (&values)[N]) {
  return Sizes_Worked(std::span<const int16_t>(slots), std::span<const double>(values));
}
template <std::size_t N>
Figure_Worked Sizes_Worked(const std::array<int16_t, N>& slots, const std::array<double, N>& values) {
  return Sizes_Worked(std::span<const int16_t>(slots), std::span<const double>(values));
}

// On a printed sheet, the short joint code of end 1 or 2 (the second text of the end's row).
void Print_End_Code(int16_t end, double x, double y, double angle, double distance);

// The division-mark code (1 共板, 2 FG, 0 none) of the joint the item has in connection row `row` of
// Setu_Names; 0 for a row it has not.
int16_t Division_Joint_Code(std::size_t row);
// The division method a piece split at a fixed place takes from end 1's joint: Bunkatu_Kouhou[0] 1 for
// 共板 or ﾐﾐ付共板, 2 for FG; any other joint, or none, leaves it as it is.
void Division_Method_Of_End1();

// The job, the item and the job's specification all ask for horizontal reinforcement.
bool Yoko_Hokyo_Wanted();
// The job and the item ask for vertical reinforcement.
bool Tate_Hokyo_Wanted();

// The end faces of ends 1 and 2 that the sheet area counts besides the body: a closing plate ticked on
// the entry form, or the end plate of an end joined ｸﾞﾙ巻き. They are added after the coefficient, since
// the coefficient allows for the seams of the body only.
struct Area_End_Faces {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0;
};
// The coefficient element a figure's area takes, or none (the hoods).
inline constexpr int16_t No_Area_Coefficient = -1;
// Whether a sketch drawn now shows and keeps its sheet area: on a completing run, after an option change,
// and whenever the item on the form is complete, so that a size typed again after the completion gives
// the area of the sizes the sketch shows and the item stores, not the one of the sizes completed first.
bool Area_Follows_Sketch();
// The sheet area of the item, in square metres before the coefficient: where Area_Follows_Sketch it is
// kept as a Single, multiplied by the coefficient of the given element, the end
// faces added, and shown in LB_Heibei as "0.00"; otherwise the label keeps its text and Item_Area its
// value. Returns whether it was shown.
bool Show_Figure_Area(double area, int16_t coefficient = 0);
bool Show_Figure_Area(double area, const Area_End_Faces& ends, int16_t coefficient = 0);

}  // namespace mrx6
