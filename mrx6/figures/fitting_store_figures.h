// The figures of the square-to-round transition, the fixture pipes and the hoppers, as far as the size
// block goes: each stores the sizes its check hands over into their item-size slots, so that
// registration and the development find them. Their sketches are still to come and will replace these
// registrations. The boxes with an opening have their sketches (box_opening/box_opening_figure.h).
#pragma once
#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"

#include "mrx6/figures/box_opening/box_opening_figure.h"

namespace mrx6 {

// The fittings' sketches by family: 角丸, the fixture pipes and the hoppers (ﾎｯﾊﾟｰ, ﾊｺﾞｲﾀ, 勾配_ﾎｯﾊﾟｰ, the
// split hoppers, ﾎｯﾊﾟｰR, ﾎｯﾊﾟｰ2枚取り).
void Register_Square_To_Round_Figure();
void Register_Fixture_Pipe_Figures();
void Register_Hopper_Figures();

// A figure that stores the sizes handed over in `slots` (static storage, one slot per size, in the
// order of the check's list), then runs `also` when given and shows the shape's boxes.
void Register_Store_Figure(Routed_Shape shape, std::span<const int16_t> slots, void (*also)(Figure_Args));

// Until a sketch places them on its dimension lines, the shape's boxes stand in one column at the left
// of the picture, in box order, so that they can be typed into.
void Show_Fitting_Boxes();

}  // namespace mrx6
