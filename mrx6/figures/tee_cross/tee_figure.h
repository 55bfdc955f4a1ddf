// The T pipes (T管両R, T管Rﾃｰﾊﾟｰ, T管ﾃｰﾊﾟｰR, T管両ﾃｰﾊﾟｰ and the bare T管) drawn in plan from the size block
// their check has filled: the main duct from end 1 (x = 0) to end 2 (x = L), its lower edge with the
// straight end lengths S1 and S2, the branch (end 3) leaving it upwards between L1 and L1 + W3 up to the
// branch end at T, each branch corner a radius or a taper; with the side view on the square-duct entry
// form.
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/figures/figure_point.h"
#include "mrx6/figures/tee_cross/branch_outline.h"

namespace mrx6 {

// The T pipe's sizes as the size block holds them; y1 and y2 are the lower edges of ends 1 and 2 above
// the lowest edge, L = L1 + W3 + L2.
struct Tee_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, F1 = 0, F2 = 0, y1 = 0, y2 = 0;
  double L1 = 0, L2 = 0, L = 0, R1 = 0, R2 = 0, S1 = 0, S2 = 0, C1 = 0, C2 = 0;
  // The height of the branch end: y1 + W1 + F1 = y2 + W2 + F2, the larger of W1 + F1 and W2 + F2.
  double T() const { return W1 + F1 > W2 + F2 ? W1 + F1 : W2 + F2; }
};
Tee_Sizes Tee_Sizes_Of(const Figure_Item& item);

// The corner on the end-1 side of the branch and the one on the end-2 side, by the shape's name.
struct Tee_Corners {
  Branch_Corner before = Branch_Corner::None, after = Branch_Corner::None;
};
Tee_Corners Tee_Corners_Of(std::string_view shape);

// The outline: the lower edge with its straight end lengths, then the two branch corners.
Branch_Outline Tee_Outline(const Tee_Sizes& s, Tee_Corners corners);

// The shorter of the two branch seams, each the straight part along the duct, the straight part up the
// branch and the quarter arc between (or the duct part and the taper), in whole millimetres; 0 when a
// radius corner has a radius of 0.
int32_t Tee_Seam_Length(const Tee_Sizes& s, Tee_Corners corners);

// The vertical reinforcement lines across the width faces, `count` of them (1 or 2) at equal steps of
// each end's width from its own lower edge, and their length in whole millimetres per line.
struct Tee_Tate_Lines {
  std::vector<std::pair<Figure_Point, Figure_Point>> lines;
  double length = 0;
};
Tee_Tate_Lines Tee_Tate(const Tee_Sizes& s, int16_t count);

// The figure: plan, dimensions, corner boxes or printed values, ends, reinforcements, accessories, side
// view on the square-duct entry form, sheet area and the seam-check length.
void Byouga_TKan(const Figure_Item& item);
// What the figure works out from the same sizes of the item before it draws, and runs first: the enables, the
// largest sizes, the branch's top/bottom offsets, the vertical reinforcement's panels and the seam-check
// length.
void TKan_Figure_Sizes(const Figure_Item& item);
// The elevation right of the plan: end 1 seen dashed, end 2 solid, the branch on top shifted by end 1's
// top/bottom setting.
void Byouga_TKan_Side(const Tee_Sizes& s);

}  // namespace mrx6
