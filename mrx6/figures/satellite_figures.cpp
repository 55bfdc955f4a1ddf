#include "mrx6/figures/satellite_figures.h"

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
constexpr std::array<int16_t, 10> kBLBox = {0, 12, 1, 2, 13, 3, 8, 9, 31, 16};        // W1 L1 H1 W2 L2 H2 F1 F2 C1 R1

// Until the sketch places them on its dimension lines, the shape's boxes stand in one column at the
// left of the picture, in box order, so that they can be typed into.
void Show_Shape_Boxes() {
  for (int16_t box = 0; box <= Size_Last && box < 27; ++box) Pic_SizeBoxAbs(box, 120, 4800 - 400.0 * box);
}

template <std::size_t N>
void Register_Store(Routed_Shape shape, const std::array<int16_t, N>& slots) {
  Register_Figure(shape, N, [&slots](Figure_Args a) {
    Store_Figure_Sizes(std::span<const int16_t>(slots), std::span<const double>(a.data(), N));
    Show_Shape_Boxes();
  });
}

}  // namespace

// These read the size block, which their checks have filled already (the cross pipe's body length is
// L1 + W2 + L2 of the block), and take no sizes.
void Register_BL_Box_Figures() {
  Register_Store("BL5面ﾎﾞｯｸｽ", kBLBox);
  Register_Store("BL6面ﾎﾞｯｸｽ", kBLBox);
  Register_Figure("BL6面ﾎﾞｯｸｽ分割", 0, [](Figure_Args) { Show_Shape_Boxes(); });
}

}  // namespace mrx6
