// The registrars of the fittings' sketches that have no header of their own in the registry's reach:
// 角丸 (square_to_round/) and the fixture pipes (fixture_pipe/). The boxes with an opening have theirs in
// box_opening/box_opening_figure.h, the hoppers in hopper/hopper_figure.h. And the store-only figure of a
// shape whose sketch is not drawn yet: it keeps the sizes its check hands over and shows the boxes.
#pragma once
#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"

#include "mrx6/figures/box_opening/box_opening_figure.h"

namespace mrx6 {

void Register_Square_To_Round_Figure();
void Register_Fixture_Pipe_Figures();

// A figure that stores the sizes handed over in `slots` (static storage, one slot per size, in the
// order of the check's list), then runs `also` when given and shows the shape's boxes.
void Register_Store_Figure(Routed_Shape shape, std::span<const int16_t> slots, void (*also)(Figure_Args));

// Until a sketch places them on its dimension lines, the shape's boxes stand in one column at the left
// of the picture, in box order, so that they can be typed into.
void Show_Fitting_Boxes();

}  // namespace mrx6
