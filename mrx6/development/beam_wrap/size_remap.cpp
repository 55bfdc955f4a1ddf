#include "mrx6/development/beam_wrap/size_remap.h"

#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// ﾊﾘﾏｷ_分割: an elbow, a U-shaped middle part and an elbow. An end elbow of exactly 90° is taken as
// a square bend; its radius of exactly 1 marks a sharp corner and turns the ends.
void Harimaki_Split_Remap(Size_Remap& r) {
  switch (r.part) {
    case 1:
      if (r.I(Sita1) != 90) {
        r.Take({{W1, H1}, {H1, W1}, {W2, W3}, {H2, W1}, {F1, S1}, {R2, R5}, {C5, Size_Slot::SitaR1}, {C6, Size_Slot::SitaR2}});
        r.T(F2) = 0;
        r.Offsets(0, 0);
        r.Restate({R1, C1, C2, Sita1});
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
      r.Restate({W1, H3, R3, Sita1, Sita2});
      break;
    case 3:
      if (r.I(Sita2) != 90) {
        r.Take({{W1, W4}, {H1, W1}, {W2, H2}, {H2, W1}, {F2, S2}, {R1, R4}, {R2, R8}, {C1, S3}, {C2, C7}, {C5, Size_Slot::SitaR8},
              {C6, Size_Slot::SitaR7}, {Sita1, Sita2}});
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
