#include "mrx6/figures/drain_slope/store_figures.h"

#include <array>
#include <cstdint>

#include "mrx6/common/figure_state.h"
#include "mrx6/figures/fitting_store_figures.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
// W1 H1 W2 H2 F1 F2 F3 R1 R2 R3 C1 C2 C3 C4 R5 S1 S2
constexpr std::array<int16_t, 17> kDrain = {0, 1, 2, 3, 8, 9, 10, 16, 17, 18, 31, 32, 33, 34, 20, 28, 29};
constexpr std::array<int16_t, 9> kSlopedElbow = {0, 1, 2, 3, 8, 9, 16, 17, 40};  // W1 H1 W2 H2 F1 F2 R1 R2 UP
// W1 H1 W2 H2 L1 L2 S1 S2 F1 F2 R1 R2 R3 R4 UP
constexpr std::array<int16_t, 15> kSlopedSPipe = {0, 1, 2, 3, 12, 13, 28, 29, 8, 9, 16, 17, 18, 19, 40};
// W1 H1 W2 H2 L1 L2 L3 F1 F2 S1 S2 C1 C2
constexpr std::array<int16_t, 13> kAngleHopper = {0, 1, 2, 3, 12, 13, 14, 8, 9, 28, 29, 31, 32};

// The drain's lengths along its two legs: F1 + W1 + F3 down the first, W2 + F2 across the second.
void Drain_Lengths(Figure_Args a) {
  Input_Size[12] = a[4] + a[0] + a[6];
  Input_Size[13] = a[2] + a[5];
}

}  // namespace

void Register_Drain_Slope_Figures() {
  for (Routed_Shape shape : {Routed_Shape("ﾄﾞﾚﾝRR"), Routed_Shape("ﾄﾞﾚﾝ直直"), Routed_Shape("ﾄﾞﾚﾝR直")})
    Register_Store_Figure(shape, kDrain, Drain_Lengths);
  Register_Store_Figure("勾配_ｴﾙﾎﾞ", kSlopedElbow, nullptr);
  Register_Store_Figure("勾配ｴﾙﾎﾞ立", kSlopedElbow, nullptr);
  Register_Store_Figure("勾配_S管_R", kSlopedSPipe, nullptr);
  Register_Store_Figure("角度ﾎｯﾊﾟｰ", kAngleHopper, nullptr);
}

}  // namespace mrx6
