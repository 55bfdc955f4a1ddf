// The registrars of the fittings' sketches that have no header of their own in the registry's reach:
// 角丸 (square_to_round/) and the fixture pipes (fixture_pipe/). The boxes with an opening have theirs in
// box_opening/box_opening_figure.h, the hoppers in hopper/hopper_figure.h.
#pragma once

#include "mrx6/figures/box_opening/box_opening_figure.h"

namespace mrx6 {

void Register_Square_To_Round_Figure();
void Register_Fixture_Pipe_Figures();

}  // namespace mrx6
