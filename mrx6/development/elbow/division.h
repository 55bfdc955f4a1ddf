// The elbows' first division count by the bend length on the entry form (the descriptor's division.by_bend).
#pragma once
#include <cstdint>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// The plain elbow: at most two pieces when it has no outer radius R2.
int16_t Elbow_Bend_Count(int16_t count, const Item_Size& entered);
// The taper elbows: at most two pieces.
int16_t Taper_Elbow_Bend_Count(int16_t count, const Item_Size& entered);

}  // namespace mrx6
