// The hopper taken as two plates ("ﾎｯﾊﾟｰ2枚取り"): plate 1 is a W face, an H face and a second W face side by
// side, folded twice along the length, whose long seam edges swing in by the offset F1 over the sloped
// body; plate 2 is the fourth face, whose long edges are straight and as long as plate 1's seams in true
// length. One plate takes the single seam and the other the double, by the item's pattern setting.
//
// Plate 1 closes only when 2·W1 + H1 = 2·W2 + H2 + 2·F1 and plate 2 only when H1 = H2: sizes that do not
// agree end the development with Tenkai_Error, nothing stored.
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

// The lengths of the current item's two-plate hopper: the straight runs beyond the collars at ends 1 and 2
// (C1', C2'), the body between the collars (Lb), the sloped part (Lr), the true length of a seam over it
// (Slant) and its angle to the length axis in degrees (dev).
struct Hopper2Mai_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, L1 = 0, S1 = 0, S2 = 0;
  double St1 = 0, St2 = 0;
  double C1 = 0, C2 = 0, Lb = 0, Lr = 0, Slant = 0, dev = 0;
};
Hopper2Mai_Sizes Hopper2Mai_Sizes_Of(const Size_View& s);

void Tenkai_Hopper_2Mai(const Size_View& s);
void Register_Tenkai_Hopper_2Mai();

}  // namespace mrx6
