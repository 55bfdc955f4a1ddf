// The outline of the T and cross pipes in plan: the main duct along x, a branch leaving it upwards
// (and, for the cross, a second one downwards), each branch corner either a quarter arc tangent to the
// duct edge and the branch side, or a straight taper. The geometry is kept as pieces in model
// millimetres, so that the sketch draws it and the tests measure it.
#pragma once
#include <cstdint>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// A straight piece from a to b, or a counter-clockwise arc about c of radius r from `start` to `end`
// degrees (a radius of 0 is drawn as nothing, the corner staying sharp).
struct Branch_Piece {
  bool arc = false;
  Figure_Point a, b;
  Figure_Point c;
  double r = 0, start = 0, end = 0;
};
using Branch_Outline = std::vector<Branch_Piece>;

// How a branch corner is shaped: a radius, a taper, or not at all (the bare shape names).
enum class Branch_Corner { None, Round, Taper };

// The corner on the upper edge of the duct, on the end-1 side of a branch that leaves upwards at
// x = `x_branch` and ends at height T: the duct edge at height `edge` runs from x = 0 to the corner.
void Corner_Upper_Before(Branch_Outline& out, Branch_Corner kind, double x_branch, double edge, double T,
                         double size);
// The corner on the far side of that branch, the duct edge at height `edge` running from the corner to
// x = L; `far_length` is the duct's length from the branch to x = L.
void Corner_Upper_After(Branch_Outline& out, Branch_Corner kind, double x_branch, double L, double far_length,
                        double edge, double T, double size);
// The corners of a branch that leaves the lower edge downwards and ends on y = 0: on the end-1 side
// (the edge at height `edge` from x = 0), and on the far side (the edge from the corner to x = L).
void Corner_Lower_Before(Branch_Outline& out, Branch_Corner kind, double x_branch, double edge, double size);
void Corner_Lower_After(Branch_Outline& out, double x_branch, double L, double far_length, double edge,
                        double size);

// Draws the pieces with the outline pen.
void Draw_Branch_Outline(const Branch_Outline& out);

// The accessory entries of the T and cross pipes: one per end 1 ... `ends` joined FG-type, with the W
// and H of that end (of the item's sizes), then the horizontal and vertical reinforcements the figure
// has placed.
void Branch_Pipe_Accessories(const Figure_Item& item, int16_t ends);

}  // namespace mrx6
