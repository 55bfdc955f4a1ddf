// The figures of the round (丸) ducts. The elbows, straights, S pipes, collar, H pipe and the branches on a
// straight main pipe are drawn (their own headers here); the others, as far as the size block goes: each stores the sizes its check hands over into their item-size slots, so that
// registration, the print redraw and the development find them, lists the largest diameter for the plate
// thickness and leaves the division and the reinforcements off, as a round item takes none. Their
// sketches are still to come and will replace these registrations under the same names.
#pragma once

namespace mrx6 {

void Register_Round_Figures();

}  // namespace mrx6
