// The cross pipes (ｸﾛｽ管両R, ｸﾛｽ管Rﾃｰﾊﾟｰ, ｸﾛｽ管ﾃｰﾊﾟｰR, ｸﾛｽ管両ﾃｰﾊﾟｰ and the bare ｸﾛｽ管) drawn in plan from the
// size block their check has filled: the main duct from end 1 (x = 0) to end 4 (x = L), the branch end 2
// leaving it upwards between L1 and L1 + W2 up to T, the branch end 3 downwards between L3 and L3 + W3
// down to y = 0. The corners on the end-4 side are always rounded; those on the end-1 side are rounded
// or tapered by the shape.
#pragma once
#include <string_view>

#include "mrx6/figures/tee_cross/branch_outline.h"

namespace mrx6 {

// The cross pipe's sizes as the size block holds them: y1 = F2 and y4 = F4 are the lower edges of
// ends 1 and 4, L the main length the caller passes (W2 + L1 + L2).
struct Cross_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, W4 = 0, H4 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0, L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, C1 = 0, C3 = 0, L = 0;
  double y1() const { return F2; }
  double y4() const { return F4; }
  // The height of the upper branch end.
  double T() const { return F2 + W1 + F1; }
};
Cross_Sizes Cross_Sizes_Of(const Figure_Item& item, double L);

// The end-1-side corners of the upper and of the lower branch, by the shape's name.
struct Cross_Corners {
  Branch_Corner upper = Branch_Corner::None, lower = Branch_Corner::None;
};
Cross_Corners Cross_Corners_Of(std::string_view shape);

Branch_Outline Cross_Outline(const Cross_Sizes& s, Cross_Corners corners);

// The figure, with its one argument the main length L and the other sizes of the item; the side view
// unless a sheet is printed.
void Byouga_Cross(const Figure_Item& item, double L);
// What the figure works out from the same sizes before it draws, and runs first: the enables and the
// largest sizes.
void Cross_Figure_Sizes(const Figure_Item& item, double L);
void Byouga_Cross_Side(const Cross_Sizes& s);

}  // namespace mrx6
