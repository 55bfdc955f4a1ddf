#include "mrx6/figures/odd_fittings/odd_fittings_figures.h"

#include <array>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/figures/odd_fittings/later_figures.h"
#include "mrx6/figures/site_fittings/site_figures.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
// W1 H1 W2 H2 L1 L2 θ R1 R2 F1 F2 F3 C1-C4
constexpr std::array<int16_t, 16> kKoukaku = {0, 1, 2, 3, 12, 13, 38, 16, 17, 8, 9, 10, 31, 32, 33, 34};
// W1 H1 W2 H2 L1 L2 θ R2 F1 F2 F3 C1-C4
constexpr std::array<int16_t, 15> kUchikaku = {0, 1, 2, 3, 12, 13, 38, 17, 8, 9, 10, 31, 32, 33, 34};

}  // namespace

void Register_Odd_Fitting_Figures() {
  Register_Store_Figure("広角ｴﾙﾎﾞ", kKoukaku, nullptr);
  Register_Store_Figure("広角内角ｴﾙﾎﾞ", kUchikaku, nullptr);
  Register_Collar_YPipe_Figures();
  Register_Later_Odd_Figures();
}

}  // namespace mrx6
