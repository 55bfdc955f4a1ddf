// The cross pipe's sketch on the printed single-item sheets (the descriptor's sheet_sketch.own_arguments).
#pragma once
#include <vector>

namespace mrx6 {

// Its body length by value from the copied size block: W2 + L1 + L2.
std::vector<double> Cross_Sheet_Arguments();

}  // namespace mrx6
