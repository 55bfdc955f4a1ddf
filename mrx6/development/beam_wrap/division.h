// The divided wrap on the entry form (the descriptor's division.inner_joint_sizes).
#pragma once
#include <array>

namespace mrx6 {

// Its inner joints take their steel sizes from the legs they join: the mean of H1 and H3, then of H2 and
// H3.
std::array<double, 2> Wrap3_Joint_Sizes(const std::array<double, 70>& entered);

}  // namespace mrx6
