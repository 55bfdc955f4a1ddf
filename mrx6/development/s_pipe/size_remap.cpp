#include "mrx6/development/s_pipe/size_remap.h"

#include <cmath>

#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// The S pipe divided in two by the part being developed.
void S_Split2_Remap(Size_Remap& r) {
  switch (r.part) {
    case 1:
      r.Take({{W2, W3}, {H2, H3}, {F1, S1}, {R2, R3}, {C1, R5}, {C2, R6}, {C5, R7}, {C6, R8}, {Sita1, Size_Slot::SitaR1}});
      r.T(F2) = 0;
      r.Offsets(-r.Top_Offset(1), -r.Bottom_Offset(1));
      r.Restate({W1, H1, R1});
      break;
    case 2:
      r.Take({{W1, W3}, {H1, H3}, {F2, S2}, {R1, R2}, {R2, R4}, {C1, R9}, {C2, R10}, {C5, R11}, {C6, R12}, {Sita1, Size_Slot::SitaR2}});
      r.T(F1) = 0;
      r.Offsets(-r.Top_Offset(2), -r.Bottom_Offset(2));
      r.Restate({W2, H2});
      break;
    default:
      break;
  }
}

// The S pipe divided in three by the part being developed.
void S_Split3_Remap(Size_Remap& r) {
  switch (r.part) {
    case 1:
      r.Take({{W2, W3}, {H2, H3}, {R2, R3}, {C1, R5}, {C2, R6}, {C5, R9}, {C6, R10}, {Sita1, Size_Slot::SitaR1}});
      r.Zero({F1, F2});
      r.Offsets(-r.Top_Offset(1), -r.Bottom_Offset(1));
      r.Restate({W1, H1, R1});
      break;
    case 2: {
      // The middle piece is offset on both sides by half the difference of the widths W3 and W4.
      const double off = std::abs((r.I(W3) - r.I(W4)) / 2);
      r.Take({{W1, W3}, {H1, H3}, {W2, W4}, {H2, H4}, {L1, L2}});
      r.T(F1) = off;
      r.T(F2) = off;
      r.Zero({S1, S2});
      r.Offsets(-r.Top_Offset(2), -r.Bottom_Offset(2));
      break;
    }
    case 3:
      r.Take({{W1, W4}, {H1, H4}, {R1, R2}, {R2, R4}, {C1, R7}, {C2, R8}, {C5, R11}, {C6, R12}, {Sita1, Size_Slot::SitaR2}});
      r.Zero({F1, F2});
      r.Offsets(-r.Top_Offset(3), -r.Bottom_Offset(3));
      r.Restate({W2, H2});
      break;
    default:
      break;
  }
}

}  // namespace mrx6
