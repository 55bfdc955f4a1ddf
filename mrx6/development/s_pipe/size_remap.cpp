#include "mrx6/development/s_pipe/size_remap.h"

#include <cmath>

#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace remap;
using namespace Sym;

// The S pipe divided in two by the part being developed.
void S_Split2_Remap() {
  switch (Remap_Part()) {
    case 1:
      Take({{W2, W3}, {H2, H3}, {F1, S1}, {R2, R3}, {C1, R5}, {C2, R6}, {C5, R7}, {C6, R8}, {Sita1, Size_Slot::SitaR1}});
      T(F2) = 0;
      Offsets(-Top_Offset(1), -Bottom_Offset(1));
      Restate({W1, H1, R1});
      break;
    case 2:
      Take({{W1, W3}, {H1, H3}, {F2, S2}, {R1, R2}, {R2, R4}, {C1, R9}, {C2, R10}, {C5, R11}, {C6, R12}, {Sita1, Size_Slot::SitaR2}});
      T(F1) = 0;
      Offsets(-Top_Offset(2), -Bottom_Offset(2));
      Restate({W2, H2});
      break;
    default:
      break;
  }
}

// The S pipe divided in three by the part being developed.
void S_Split3_Remap() {
  switch (Remap_Part()) {
    case 1:
      Take({{W2, W3}, {H2, H3}, {R2, R3}, {C1, R5}, {C2, R6}, {C5, R9}, {C6, R10}, {Sita1, Size_Slot::SitaR1}});
      Zero({F1, F2});
      Offsets(-Top_Offset(1), -Bottom_Offset(1));
      Restate({W1, H1, R1});
      break;
    case 2: {
      // The middle piece is offset on both sides by half the difference of the widths W3 and W4.
      const double off = std::abs((I(W3) - I(W4)) / 2);
      Take({{W1, W3}, {H1, H3}, {W2, W4}, {H2, H4}, {L1, L2}});
      T(F1) = off;
      T(F2) = off;
      Zero({S1, S2});
      Offsets(-Top_Offset(2), -Bottom_Offset(2));
      break;
    }
    case 3:
      Take({{W1, W4}, {H1, H4}, {R1, R2}, {R2, R4}, {C1, R7}, {C2, R8}, {C5, R11}, {C6, R12}, {Sita1, Size_Slot::SitaR2}});
      Zero({F1, F2});
      Offsets(-Top_Offset(3), -Bottom_Offset(3));
      Restate({W2, H2});
      break;
    default:
      break;
  }
}

}  // namespace mrx6
