// The registrars of the fittings' sketches that have no header of their own in the registry's reach:
// 角丸 (square_to_round/) and the fixture pipes (fixture_pipe/). The boxes with an opening have theirs in
// box_opening/box_opening_figure.h, the hoppers in hopper/hopper_figure.h.
#pragma once
#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"

#include "mrx6/figures/box_opening/box_opening_figure.h"

namespace mrx6 {

void Register_Square_To_Round_Figure();
void Register_Fixture_Pipe_Figures();

// Until a sketch places them on its dimension lines, the shape's boxes stand in one column at the left
// of the picture, in box order, so that they can be typed into.
void Show_Fitting_Boxes();

}  // namespace mrx6
