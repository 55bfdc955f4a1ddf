// The sketch of the S-pipe block 角ﾌﾞﾛｯｸ_S管: two bends of the same angle θ and inner radius R1, turning
// opposite ways, joined by a straight; θ worked out from the offset F1 and the length F2. The sizes are
// checked with messages; once the entry is confirmed the straight is divided, marked and numbered between
// the two bends and the piece list built.
#pragma once

namespace mrx6 {

// The straight between the bends and the bend angle θ (degrees) of an S of width W1, offset F1, length
// F2 and inner radius R1, and the direction α of the straight.
struct Blk_SKan_Geometry {
  double s = 0, theta = 0, alpha = 0;
  double A1x = 0, A1y = 0, B1x = 0, B1y = 0, A2x = 0, A2y = 0, B2x = 0, B2y = 0;
};
Blk_SKan_Geometry Blk_SKan_Compute(double W1, double F1, double F2, double R1);

void Byouga_Blk_SKan();

void Reset_Block_SKan_State();

}  // namespace mrx6
