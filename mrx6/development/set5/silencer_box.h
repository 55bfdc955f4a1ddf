// The box-type silencer elbow "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型": a flat box H1 deep whose two large faces share one outline
// (a W4 top, the sides W2 and W3, a W1 bottom and a corner notch between the bottom and each side, filleted
// by R1 or R2 or chamfered), and the side strip, H1 wide, that runs once round that outline and is closed
// on itself by a joint seam. The strip carries the openings of the bottom and the two sides.
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

// The cuts at the ends of a notch's edges, from the bottom edge round to the side: c1 the bottom end of the
// notch, c2 and c3 the ends of the fillet, c4 the foot of the side. A notch `along` wide on the bottom
// (0: none), filleted by `r` (0: a chamfer) between the straight parts `first` (at the bottom end) and
// `second` (at the side); an end the notch does not have stays "".
struct SirentE_Box_Cuts {
  std::string c1, c2, c3, c4;
  bool operator==(const SirentE_Box_Cuts&) const = default;
};
SirentE_Box_Cuts SirentE_Box_Notch_Cuts(double along, double r, double first, double second);

// The entry: the two large faces widened by the item's duct-size correction, then the side strip at the
// entered widths in one or two pieces by the side-plate split rule, then the marking.
void Tenkai_SirentE_Box(const Size_View& sizes);

// The side strip of length `total` (the outline's perimeter) with the developed lengths g1 and g2 of the
// first and second notch: in one piece (plate 3), or in two (plate 3 the top, the right side and the
// second notch; plate 4 the bottom, the first notch and the left side).
void SirentE_Box_Tuma1(double total, double g1, double g2);
void SirentE_Box_Tuma2(double total, double g1, double g2);

}  // namespace mrx6
