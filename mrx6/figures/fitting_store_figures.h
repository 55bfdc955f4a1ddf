// The figures of the fixture pipes, as far as the size block goes: each stores the sizes its check hands
// over into their item-size slots, so that registration and the development find them. Their sketches
// are still to come and will replace these registrations. The boxes with an opening have their sketches
// (box_opening/box_opening_figure.h), 角丸 its own (square_to_round/) and the hoppers theirs
// (hopper/hopper_figure.h).
#pragma once

#include "mrx6/figures/box_opening/box_opening_figure.h"

namespace mrx6 {

// The fittings' registrars by family: 角丸 (square_to_round/) and the fixture pipes.
void Register_Square_To_Round_Figure();
void Register_Fixture_Pipe_Figures();

}  // namespace mrx6
