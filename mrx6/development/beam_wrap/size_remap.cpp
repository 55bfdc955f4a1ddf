#include "mrx6/development/beam_wrap/size_remap.h"

#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

// The bend angle of an S as its pieces are laid. The item keeps the angle of the split-S calculation
// rounded to 0.001°, as its box shows it, but its straights are the calculation's own: on an S of hundreds
// of metres the rounded angle turned the U piece's leg off the straights it was worked out with (0.1164°
// kept as 0.116 over a leg of 86 m) and its plate was open by half a millimetre. Where the item's angle is
// the rounding of what the calculation gives for the item's sizes, the pieces are laid at the
// calculation's angle; a right angle, or an angle the calculation does not give, is laid as it stands.
// He, W, F and L are the end height, the leg width, the offset and the length of the S less its straight.
double Laid_Angle(double kept, double He, double Hm, double W, double F, double L) {
  if (!(kept > 0) || kept == 90) return kept;
  const double worked_out = Split_S_Calc(He, Hm, W, F, L).angle;
  return Round_Off(worked_out, -3) == kept ? worked_out : kept;
}
double First_S_Angle(const Size_Remap& r) {
  return Laid_Angle(r.I(Sita1), r.I(H1), r.I(H3), r.I(W3), r.I(F1), r.I(L1) - r.I(S1));
}
double Second_S_Angle(const Size_Remap& r) {
  return Laid_Angle(r.I(Sita2), r.I(H2), r.I(H3), r.I(W4), r.I(F2), r.I(L3) - r.I(S2));
}

}  // namespace

// ﾊﾘﾏｷ_分割: an elbow, a U-shaped middle part and an elbow. An end elbow of exactly 90° is taken as
// a square bend; its radius of exactly 1 marks a sharp corner and turns the ends.
void Harimaki_Split_Remap(Size_Remap& r) {
  switch (r.part) {
    case 1:
      if (r.I(Sita1) != 90) {
        r.Take({{W1, H1}, {H1, W1}, {W2, W3}, {H2, W1}, {F1, S1}, {R2, R5}, {C5, Size_Slot::SitaR1}, {C6, Size_Slot::SitaR2}});
        r.T(F2) = 0;
        r.Offsets(0, 0);
        r.Restate({R1, C1, C2});
        r.T(Sita1) = First_S_Angle(r);
      } else {
        if (r.I(R1) != 1) {
          r.Take({{W1, H1}, {W2, W3}});
          r.Restate({R1});
        } else {
          r.Take({{W1, W3}, {W2, H1}});
          r.T(R1) = 0;
        }
        r.Take({{H1, W1}, {H2, W1}, {F1, C1}, {F2, C2}, {R2, R5}});
        r.Zero({S1, S2, C1, C2});
        r.Offsets(0, 0);
        r.Restate({Sita1});
      }
      break;
    case 2:
      r.Take({{H1, W3}, {H2, W4}, {L1, L2}, {R1, R2}, {R2, R6}, {R4, R7}, {R8, Size_Slot::SitaR6}, {C1, C3}, {C2, C4}, {C3, C5},
            {C4, C6}, {C5, Size_Slot::SitaR3}, {C6, Size_Slot::SitaR4}, {C7, Size_Slot::SitaR5}});
      r.Zero({F1, F2});
      r.Restate({W1, H3, R3});
      r.T(Sita1) = First_S_Angle(r), r.T(Sita2) = Second_S_Angle(r);
      break;
    case 3:
      if (r.I(Sita2) != 90) {
        r.Take({{W1, W4}, {H1, W1}, {W2, H2}, {H2, W1}, {F2, S2}, {R1, R4}, {R2, R8}, {C1, S3}, {C2, C7}, {C5, Size_Slot::SitaR8},
              {C6, Size_Slot::SitaR7}});
        r.T(Sita1) = Second_S_Angle(r);
        r.T(F1) = 0;
      } else {
        r.Take({{W1, H2}, {H1, W1}, {W2, W4}, {H2, W1}, {F1, S3}, {F2, C7}, {R1, R4}, {R2, R8}, {Sita1, Sita2}});
        r.Zero({S1, S2, C1, C2});
        if (r.I(R4) == 1) r.T(R1) = 0;
      }
      r.T(Size_Slot::Tenchi_Top) = 0;  // the bottom offset keeps its value
      break;
    default:
      break;
  }
}

}  // namespace mrx6
