#include "mrx6/figures/round/store_figures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/figures/round/bent_tee_figures.h"
#include "mrx6/figures/round/collar_figure.h"
#include "mrx6/figures/round/cross_figure.h"
#include "mrx6/figures/round/elbow_figures.h"
#include "mrx6/figures/round/h_pipe_figure.h"
#include "mrx6/figures/round/reducer_tee_figures.h"
#include "mrx6/figures/round/s_pipe_figures.h"
#include "mrx6/figures/round/straight_figures.h"
#include "mrx6/figures/round/wye_figures.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

using namespace Sym;
// The slot of the angle the multi-port fittings work out for their sketches.
constexpr int16_t Aux = Size_Slot::SitaR1;

// The slot of each size in the order the check hands them over.
constexpr std::array<int16_t, 10> kPinky = {Sita1, W1, W2, L1, C1, C2, C3, C4, F1, F2};
constexpr std::array<int16_t, 22> kWRTYB = {Sita1, Sita2, W1, W2, W3, W4, L1, L2, S1, S2, C1,
                                            C2,    C3,    C4, C5, C6, F1, F2, F3, F4, R1, Aux};
constexpr std::array<int16_t, 15> kWRE = {W1, W2, W3, Sita1, F1, F2, F3, Aux, C1, C2, C3, C4, C5, C6, C7};
constexpr std::array<int16_t, 14> kWOT = {W1, W2, W3, F1, F2, S1, S2, C1, C2, C3, C4, C5, C6, L1};
constexpr std::array<int16_t, 8> kOPinky = {W1, W2, F1, S1, C1, C2, C3, C4};

bool Is_Diameter(int16_t slot) { return slot == W1 || slot == W2 || slot == W3 || slot == W4; }

// Which diameters the plate thickness is chosen by: all of the item's, or the inner one alone (a flange
// ring is cut to fit its duct).
enum class Listed { Diameters, Inner };

void Register_Round_Store(Routed_Shape shape, std::span<const int16_t> slots, Listed listed,
                          void (*also)(Figure_Args) = nullptr) {
  Register_Figure(shape, slots.size(), [slots, listed, also](Figure_Args a) {
    Store_Figure_Sizes(slots, std::span<const double>(a.data(), slots.size()));
    double largest = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const bool listed_here = listed == Listed::Inner ? slots[i] == W1 : Is_Diameter(slots[i]);
      if (listed_here) largest = std::max(largest, a[i]);
    }
    MaxSize_List = {largest, 0, 0};
    Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = 0;
    if (also != nullptr) also(a);
    Show_Fitting_Boxes();
  });
}

}  // namespace

void Register_Round_Figures() {
  Register_Round_Elbow_Figures();
  Register_Round_Straight_Figures();
  Register_Round_S_Figures();
  Register_Round_Collar_Figure();
  Register_Round_H_Figure();
  Register_Round_Reducer_Tee_Figures();
  Register_Round_Wye_Figures();
  Register_Round_Cross_Figure();
  Register_Round_Bent_Tee_Figures();
  Register_Round_Store("丸ﾋﾟﾝｷｰ", kPinky, Listed::Diameters);
  Register_Round_Store("丸WRTYB管", kWRTYB, Listed::Diameters);
  Register_Round_Store("丸WRE管", kWRE, Listed::Diameters);
  Register_Round_Store("丸WOT", kWOT, Listed::Diameters);
  Register_Round_Store("丸Oﾋﾟﾝｷｰ", kOPinky, Listed::Diameters);
}

}  // namespace mrx6
