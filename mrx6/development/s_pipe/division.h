// The S pipe in three pieces on the entry form (the descriptor's division.inner_joint_sizes).
#pragma once
#include <array>

namespace mrx6 {

// Its inner joints take their steel sizes from the legs they join: W1, then W2.
std::array<double, 2> S_Pipe3_Joint_Sizes(const std::array<double, 70>& entered);

}  // namespace mrx6
