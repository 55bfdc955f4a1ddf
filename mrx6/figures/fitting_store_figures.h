// The figures of the square-to-round transition, the fixture pipes and the hoppers, as far as the size
// block goes: each stores the sizes its check hands over into their item-size slots, so that
// registration and the development find them. Their sketches are still to come and will replace these
// registrations. The boxes with an opening have their sketches (box_opening/box_opening_figure.h).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/box_opening/box_opening_figure.h"
#include "mrx6/figures/figure_steps.h"

namespace mrx6 {

// The fittings' sketches by family: 角丸, the fixture pipes and the hoppers (ﾎｯﾊﾟｰ, ﾊｺﾞｲﾀ, 勾配_ﾎｯﾊﾟｰ, the
// split hoppers, ﾎｯﾊﾟｰR, ﾎｯﾊﾟｰ2枚取り).
void Register_Square_To_Round_Figure();
void Register_Fixture_Pipe_Figures();
void Register_Hopper_Figures();

// Until a sketch places them on its dimension lines, the shape's boxes stand in one column at the left
// of the picture, in box order, so that they can be typed into.
void Show_Fitting_Boxes();

// A sketch still to come, registered as its size store: the sizes into their slots (`also` adds what the
// shape derives from them), the boxes in their column.
template <std::size_t N>
void Register_Fitting_Store(Routed_Shape shape, const std::array<int16_t, N>& slots, void (*also)(Figure_Args)) {
  Register_Figure(shape, N, [&slots, also](Figure_Args a) {
    Store_Figure_Sizes(std::span<const int16_t>(slots), std::span<const double>(a.data(), N));
    if (also != nullptr) also(a);
    Show_Fitting_Boxes();
  });
}

}  // namespace mrx6
