// The elbows' first division count by the bend length on the entry form (the descriptor's division.by_bend).
#pragma once
#include <cstdint>

namespace mrx6 {

// The plain elbow: at most two pieces when it has no outer radius R2.
int16_t Elbow_Bend_Count(int16_t count);
// The taper elbows: at most two pieces.
int16_t Taper_Elbow_Bend_Count(int16_t count);

}  // namespace mrx6
