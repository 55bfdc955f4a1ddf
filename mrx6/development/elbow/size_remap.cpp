#include "mrx6/development/elbow/size_remap.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace remap;
using namespace Sym;

// The elbow is turned end for end; a divided elbow takes the slots of its current piece.
void Elbow_Remap() {
  if (Bunkatu_Su[0] == 1) {
    Turn_End_For_End();
    Offsets_Turned();
    Restate({R1, R2});
    return;
  }
  // A divided elbow: the arc division writes the slots of the current piece. A count or piece beyond
  // what the division handles has no piece to write and keeps the block.
  const int n = Part_Count[0];
  const int k = Part_Count[1];
  if (n < 2 || n > 5 || k < 1 || k > n) return;
  Arc_Div_Calc(static_cast<double>(Part_Count[0]), static_cast<double>(Part_Count[1]));
}

// The inner-taper elbow swaps its tapers S1 and S2 too.
void Inner_Taper_Elbow_Remap() {
  Turn_End_For_End();
  Take({{S1, S2}, {S2, S1}});
  Offsets_Turned();
  Restate({R2});
}

// The outer-taper elbow swaps its tapers C1 and C2 too.
void Outer_Taper_Elbow_Remap() {
  Turn_End_For_End();
  Take({{C1, C2}, {C2, C1}});
  Offsets_Turned();
  Restate({R1});
}

// The elbow tapered on both sides swaps both pairs and keeps the offsets' sign.
void Both_Taper_Elbow_Remap() {
  Turn_End_For_End();
  Take({{S1, S2}, {S2, S1}, {C1, C2}, {C2, C1}});
  Offsets(Top_Offset(0), Bottom_Offset(0));
}

// The silencer elbows swap their lengths L1 and L2.
void Silencer_Elbow_Remap() {
  Turn_End_For_End();
  Take({{L1, L2}, {L2, L1}});
}

// The inner-taper silencer elbow swaps its lengths and its tapers C1 and C2.
void Silencer_Taper_Elbow_Remap() {
  Turn_End_For_End();
  Take({{L1, L2}, {L2, L1}, {C1, C2}, {C2, C1}});
}

// A variable elbow takes the sizes of the part being developed.
void Variable_Elbow_Remap() {
  const int part = Remap_Part();
  if (part == 1) {
    Take({{W2, W3}, {H2, H3}, {C1, Size_Slot::SitaR1}, {C2, Size_Slot::SitaR2}, {C5, Size_Slot::SitaR5}, {C6, Size_Slot::SitaR6}, {Sita1, Sita2}});
    T(F2) = 0;
    Restate({W1, H1, F1, R1});
  } else if (part == 2) {
    Take({{W1, W3}, {H1, H3}, {C1, Size_Slot::SitaR3}, {C2, Size_Slot::SitaR4}, {C5, Size_Slot::SitaR7}, {C6, Size_Slot::SitaR8}, {Sita1, Sita2}});
    T(F1) = 0;
    Restate({W2, H2, F2, R1});
  } else {
    return;
  }
  Offsets(Top_Offset(0) / 2, Bottom_Offset(0) / 2);
  // R2 entered as a positive value gives each part its own radius; 0 means none; a negative entry keeps
  // the slot as it is.
  if (I(R2) > 0) {
    T(R2) = part == 1 ? I(R3) : I(R4);
  } else if (I(R2) == 0) {
    T(R2) = 0;
  }
}

}  // namespace mrx6
