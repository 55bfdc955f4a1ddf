#include "mrx6/figures/odd_fittings/odd_fittings_figures.h"

#include <array>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/figures/odd_fittings/later_figures.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
// W1 H1 W2 H2 L1 L2 θ R1 R2 F1 F2 F3 C1-C4
constexpr std::array<int16_t, 16> kKoukaku = {0, 1, 2, 3, 12, 13, 38, 16, 17, 8, 9, 10, 31, 32, 33, 34};
// W1 H1 W2 H2 L1 L2 θ R2 F1 F2 F3 C1-C4
constexpr std::array<int16_t, 15> kUchikaku = {0, 1, 2, 3, 12, 13, 38, 17, 8, 9, 10, 31, 32, 33, 34};
// W1 H1 W2 H2 F1 F2 F3 F4 C1 C2 S1 S2
constexpr std::array<int16_t, 12> kGakubuchi = {0, 1, 2, 3, 8, 9, 10, 11, 31, 32, 28, 29};
// W1 H1 W2 H2 W3 H3 F1 F2 C1-C4 L1 L2 L3 R1-R4
constexpr std::array<int16_t, 19> kYKan = {0, 1, 2, 3, 4, 5, 8, 9, 31, 32, 33, 34, 12, 13, 14, 16, 17, 18, 19};

}  // namespace

void Register_Odd_Fitting_Figures() {
  Register_Store_Figure("広角ｴﾙﾎﾞ", kKoukaku, nullptr);
  Register_Store_Figure("広角内角ｴﾙﾎﾞ", kUchikaku, nullptr);
  Register_Store_Figure("額縁", kGakubuchi, nullptr);
  Register_Store_Figure("Y管", kYKan, nullptr);
  Register_Later_Odd_Figures();
}

}  // namespace mrx6
