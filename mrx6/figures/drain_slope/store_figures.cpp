#include "mrx6/figures/drain_slope/store_figures.h"

#include <array>
#include <cstdint>

#include "mrx6/figures/fitting_store_figures.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
constexpr std::array<int16_t, 9> kSlopedElbow = {0, 1, 2, 3, 8, 9, 16, 17, 40};  // W1 H1 W2 H2 F1 F2 R1 R2 UP
// W1 H1 W2 H2 L1 L2 S1 S2 F1 F2 R1 R2 R3 R4 UP
constexpr std::array<int16_t, 15> kSlopedSPipe = {0, 1, 2, 3, 12, 13, 28, 29, 8, 9, 16, 17, 18, 19, 40};

}  // namespace

void Register_Drain_Slope_Figures() {
  Register_Store_Figure("勾配_ｴﾙﾎﾞ", kSlopedElbow, nullptr);
  Register_Store_Figure("勾配ｴﾙﾎﾞ立", kSlopedElbow, nullptr);
  Register_Store_Figure("勾配_S管_R", kSlopedSPipe, nullptr);
}

}  // namespace mrx6
