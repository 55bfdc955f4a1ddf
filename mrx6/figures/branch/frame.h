// The steps every two-way branch sketch takes the same way. A branch figure is a table of its own
// values (slot table, origin offsets, band table, frame places) run through these steps: its sizes go
// into the item's size block before anything is drawn, the picture is cleared for the entry form only,
// the origin and scale are set, and after the drawing the top/bottom frames, the accessory entries of
// the flanged ends, the per-leg size lists and the sheet area are brought up to date.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// The box layouts of a dimension line: one box, or a pair joined by a "×" sign; no sign for one box.
inline constexpr int16_t Dim_One = 0, Dim_Pair = 1, No_Sign = 99;

// The distance of the dimension lines from the outline (D) and of a box from its line (T), model mm.
struct Branch_Bands {
  double D = 0, T = 0;
};
// One row of a figure's band table: up to (and including) `up_to` of the governing size; the last row
// of a table has `up_to` 0 and applies above every other row.
struct Branch_Band_Row {
  double up_to;
  double D, T;
};
Branch_Bands Branch_Band(float scale_base, std::span<const Branch_Band_Row> rows);

// The sizes the run leaves in the item (returned, for the figure to return), the origin (entry form: the base point moved by dx to the right and dy up;
// printed sheet: the shape's printed origin), and the governing size of the scale, the largest of
// `scale_sizes`. The picture is left as it is: the frames a figure's sizes part shows stand on this
// scale and origin, and the drawing clears the picture (Figure_Start) on the same scale.
Figure_Worked Branch_Set_Up(std::span<const int16_t> slots, std::span<const double> values, double dx, double dy,
                            std::initializer_list<double> scale_sizes);

// The end sizes of a two-way branch: end 1 (main), end 2 (leg 1), end 3 (leg 2).
struct Branch_Ends {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0;
};

// A frame's place beside its end's dimension line.
struct Branch_Tenchi_Place {
  double x1, y1, x2, y2, angle, distance;
  std::string_view code;
};
// Top/bottom offsets: values cleared, frames 1 (leg 1) and 3 (leg 2) shown at their places, a default
// setting where the leg's height differs from the main end's, the frames read, and the offsets of
// both legs worked out against H1.
void Branch_Tenchi(const Branch_Ends& e, const Branch_Tenchi_Place& frame1, const Branch_Tenchi_Place& frame3);
// The default settings, the reading of the frames and the offsets, for figures that place or hide
// their frames themselves.
void Branch_Tenchi_Offsets(const Branch_Ends& e);

// The flange entries of every FG-type end. `count_test`: the entries are added only when the item has
// FG-type ends (the list is the same either way; the C-C figure runs the loop without the test).
void Branch_Accessories(const Branch_Ends& e, bool count_test);

// The largest side of each leg (element 2 stays 0) and the larger of W and H at each end.
void Branch_Size_Lists(const Branch_Ends& e);

// The sheet area of the two legs (square metres, each leg by its coefficient) once a size was
// confirmed or an option changed, shown with two decimals; `plates`: blanking plates and wrapped ends
// add their end's face (the C-C figure).
void Branch_Sheet_Area(double leg1, double leg2, const Branch_Ends& e, bool plates);

// On the printed sheet, the short joint code of end n (1-3) beside a model point.
void Branch_Print_End(int16_t n, double x, double y, double angle, double distance);

}  // namespace mrx6
