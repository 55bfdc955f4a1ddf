#include "mrx6/development/core/variable_elbow_remap.h"

#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// A variable elbow takes the sizes of the part being developed.
void Variable_Elbow_Remap(Size_Remap& r) {
  const int part = r.part;
  if (part == 1) {
    r.Take({{W2, W3}, {H2, H3}, {C1, Size_Slot::SitaR1}, {C2, Size_Slot::SitaR2}, {C5, Size_Slot::SitaR5}, {C6, Size_Slot::SitaR6}, {Sita1, Sita2}});
    r.T(F2) = 0;
    r.Restate({W1, H1, F1, R1});
  } else if (part == 2) {
    r.Take({{W1, W3}, {H1, H3}, {C1, Size_Slot::SitaR3}, {C2, Size_Slot::SitaR4}, {C5, Size_Slot::SitaR7}, {C6, Size_Slot::SitaR8}, {Sita1, Sita2}});
    r.T(F1) = 0;
    r.Restate({W2, H2, F2, R1});
  } else {
    return;
  }
  r.Offsets(r.Top_Offset(0) / 2, r.Bottom_Offset(0) / 2);
  // R2 entered as a positive value gives each part its own radius; 0 means none; a negative entry keeps
  // the slot as it is.
  if (r.I(R2) > 0) {
    r.T(R2) = part == 1 ? r.I(R3) : r.I(R4);
  } else if (r.I(R2) == 0) {
    r.T(R2) = 0;
  }
}

}  // namespace mrx6
