// Arc division of a divided elbow for its development, and the view scale of the development window.
//
// A rectangular elbow "ｴﾙﾎﾞ" divided into pieces is developed piece by piece, each piece as a variable
// elbow. The division rule holds for any number of pieces: the first and the last piece take their own
// angles and the pieces between share the rest of the right angle evenly. Before each piece the development run calls Arc_Div_Calc, which writes that piece's
// sizes into the development copy of the item size block; piece 1 computes the table of all pieces from
// the sizes entered, the later pieces read their row.
#pragma once
#include <array>
#include <vector>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// One piece of a divided elbow (index 1 to N; index 0 unused), 16 fields:
// 0 Ws, 1 We (widths at start and end), 2 Hs, 3 He (heights), 4 and 5 the inner tangent length (for C1
// and C2), 6 outer length x (C5), 7 outer length y (C6), 8 outer radius, 9 the piece's angle in degrees,
// 10 top step, 11 bottom step, 12 leg added to C2, 13 leg added to C1, 14 leg added to C6, 15 leg added
// to C5.
using Arc_Div_Record = std::array<double, 16>;
extern std::vector<Arc_Div_Record> Arc_Div_Table;

// Writes piece k (1 to N) of an elbow divided into N pieces (2 or more), from its entered sizes `entered`
// and end 1's top offset, into the slots `out`; with k = 1 it first rebuilds Arc_Div_Table (the bottom
// steps follow from it and the pieces' heights). Piece 1 is always prepared first. N or k outside those
// limits, or a piece past the table piece 1 built, raise std::out_of_range.
void Arc_Div_Calc(double N, double k, const Item_Size& entered, double top_offset, Item_Size& out);

// The development view scale (picture units per millimetre) by the size band of the larger of a and b:
// Preview_Scale for most shapes, Preview_Scale2 for the wide-angle elbows, Preview_Scale_Maru for round
// fittings. A size equal to a band's bound belongs to the lower band.
double Preview_Scale(double a, double b);
double Preview_Scale2(double a, double b);
double Preview_Scale_Maru(double a, double b);

void Reset_Arc_Division_State();

}  // namespace mrx6
