#include "mrx6/figures/later_box/store_figures.h"

#include <array>
#include <cstdint>

#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

using namespace Sym;

// The slot of each size in the order the check hands them over.
constexpr std::array<int16_t, 15> Bunri_Slots = {W1, H1, W2, H2, F1, F2, F3, F4, L1, L2, C1, R1, R2, R3, R4};
constexpr std::array<int16_t, 14> Garari_Box_Slots = {W1, H1, W2, H2, F1, F2, F3, F4, L1, L2, S1, S2, C1, C2};
constexpr std::array<int16_t, 5> UtiTomo_Slots = {W1, H1, W2, H2, L1};

}  // namespace

void Register_Later_Box_Figures() {
  Register_Store_Figure("BL6面ﾎﾞｯｸｽ分離", Bunri_Slots, nullptr);
  Register_Store_Figure("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", Garari_Box_Slots, nullptr);
  Register_Store_Figure("内共板面指定", UtiTomo_Slots, nullptr);
}

}  // namespace mrx6
