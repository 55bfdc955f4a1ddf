#include "mrx6/figures/branch_store_figures.h"

#include <array>
#include <cstdint>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/figures/branch_s_figure.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

// No slot: a value the figure reads but the size block does not keep.
constexpr int16_t kNone = -1;

// The slot of each size in the order the check hands them over:
// S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 F3 F4 R1-R6, the arc start X1, C1-C5, the four bend angles, the flag.
constexpr std::array<int16_t, 30> kRS = {28, 29, 0,  1,  2,  3,  4,  5,  12, 8,  9,  10, 11, 16, 17,
                                         18, 19, 20, 21, kNone, 31, 32, 33, 34, 35, 43, 44, 45, 46, kNone};

// Until the sketch places them on its dimension lines, the shape's boxes stand in one column at the
// left of the picture, in box order, so that they can be typed into.
void Show_Shape_Boxes() {
  for (int16_t box = 0; box <= Size_Last && box < 27; ++box) Pic_SizeBoxAbs(box, 120, 4800 - 400.0 * box);
}

template <std::size_t N>
void Store(const std::array<int16_t, N>& slots, Figure_Args a) {
  for (std::size_t i = 0; i < N; ++i)
    if (slots[i] != kNone) Input_Size[static_cast<std::size_t>(slots[i])] = a[i];
}

}  // namespace

void Register_Branch_Store_Figures() {
  Register_Figure("２又_R-S", [](Figure_Args a) {
    if (a.size() < kRS.size()) return;
    // The sketch and the development go by the offset kind the signs of F3 and F4 give.
    Fure_Kind = Branch_Fure_Kind(a[11], a[12], Fure_Kind);
    Store(kRS, a);
    Show_Shape_Boxes();
  });
}

}  // namespace mrx6
