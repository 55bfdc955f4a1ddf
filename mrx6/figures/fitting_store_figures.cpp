#include "mrx6/figures/fitting_store_figures.h"

#include <array>
#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// The slot of each size in the order the check hands them over.
constexpr std::array<int16_t, 11> kKigu = {0, 1, 12, 2, 3, 31, 32, 33, 34, 35, 36};         // W1 H1 L1 W2 H2 C1-C6
// W1 H1 W2 H2 W3 H3 F1 F2 L1 L2 S1 S2 C1-C6
constexpr std::array<int16_t, 18> kKiguFure = {0, 1, 2, 3, 4, 5, 8, 9, 12, 13, 28, 29, 31, 32, 33, 34, 35, 36};

// Until the sketch places them on its dimension lines, the shape's boxes stand in one column at the
// left of the picture, in box order, so that they can be typed into.
void Show_Fitting_Boxes() {
  for (int16_t box = 0; box <= Size_Last && box < 27; ++box) Pic_SizeBoxAbs(box, 120, 4800 - 400.0 * box);
}

template <std::size_t N>
void Register_Fitting_Store(Routed_Shape shape, const std::array<int16_t, N>& slots, void (*also)(Figure_Args)) {
  Register_Figure(shape, N, [&slots, also](Figure_Args a) {
    Store_Figure_Sizes(std::span<const int16_t>(slots), std::span<const double>(a.data(), N));
    if (also != nullptr) also(a);
    Show_Fitting_Boxes();
  });
}

}  // namespace

void Register_Fixture_Pipe_Figures() {
  Register_Fitting_Store("器具短管", kKigu, nullptr);
  Register_Fitting_Store("器具短管内ﾋｮｯﾄｺ", kKigu, nullptr);
  Register_Fitting_Store("器具短管ﾌﾚ", kKiguFure, nullptr);
  Register_Fitting_Store("器具短管ﾌﾚ内ﾋｮｯﾄｺ", kKiguFure, nullptr);
}

}  // namespace mrx6
