// Values the bend and elbow geometry tests share. Header only, for the test executable.
#pragma once
#include <cmath>

namespace mrx6::testing {

// Preset into every output of a call, so an output the routine leaves unwritten shows.
inline constexpr double kSentinel = 7777;
inline const double kSqrt3 = std::sqrt(3.0);

}  // namespace mrx6::testing
