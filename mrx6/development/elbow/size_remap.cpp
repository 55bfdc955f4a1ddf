#include "mrx6/development/elbow/size_remap.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// The elbow is turned end for end; a divided elbow takes the slots of its current piece.
void Elbow_Remap(Size_Remap& r) {
  if (r.divisions == 1) {
    r.Turn_End_For_End();
    r.Offsets_Turned();
    r.Restate({R1, R2});
    return;
  }
  // A divided elbow: the arc division writes the slots of the current piece. A count or piece beyond
  // what the division handles has no piece to write and keeps the block.
  const int n = r.parts;
  const int k = r.part;
  if (n < 2 || n > 5 || k < 1 || k > n) return;
  Arc_Div_Calc(static_cast<double>(r.parts), static_cast<double>(r.part), r.entered, r.Top_Offset(0), r.slots);
}

// The inner-taper elbow swaps its tapers S1 and S2 too.
void Inner_Taper_Elbow_Remap(Size_Remap& r) {
  r.Turn_End_For_End();
  r.Take({{S1, S2}, {S2, S1}});
  r.Offsets_Turned();
  r.Restate({R2});
}

// The outer-taper elbow swaps its tapers C1 and C2 too.
void Outer_Taper_Elbow_Remap(Size_Remap& r) {
  r.Turn_End_For_End();
  r.Take({{C1, C2}, {C2, C1}});
  r.Offsets_Turned();
  r.Restate({R1});
}

// The elbow tapered on both sides swaps both pairs and keeps the offsets' sign.
void Both_Taper_Elbow_Remap(Size_Remap& r) {
  r.Turn_End_For_End();
  r.Take({{S1, S2}, {S2, S1}, {C1, C2}, {C2, C1}});
  r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
}

// The silencer elbows swap their lengths L1 and L2.
void Silencer_Elbow_Remap(Size_Remap& r) {
  r.Turn_End_For_End();
  r.Take({{L1, L2}, {L2, L1}});
}

// The inner-taper silencer elbow swaps its lengths and its tapers C1 and C2.
void Silencer_Taper_Elbow_Remap(Size_Remap& r) {
  r.Turn_End_For_End();
  r.Take({{L1, L2}, {L2, L1}, {C1, C2}, {C2, C1}});
}

}  // namespace mrx6
