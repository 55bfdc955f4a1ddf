#include "mrx6/development/variant_box/size_remap.h"

#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// The louvre box restates its slots and takes the part's offsets.
void Garari_Box_Remap(Size_Remap& r) {
  r.Restate({W1, H1, W2, H2, F1, F2, F3, F4, L1, S1, S2, C1, C2});
  r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
}

// The separate BL six-face box restates its slots.
void BL6_Split_Remap(Size_Remap& r) { r.Restate({W1, H1, W2, H2, F1, F2, F3, F4, L1, L2, R1, R2, R3, C1}); }

}  // namespace mrx6
