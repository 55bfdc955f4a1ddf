// The figures of the boxes with an opening, the square-to-round transition, the fixture pipes and the
// hoppers, as far as the size block goes: each stores the sizes its check hands
// over into their item-size slots, so that registration and the development find them; the opening
// faces also judge whether the round opening keeps its margin. Their sketches are still to come and will
// replace these registrations.
#pragma once

namespace mrx6 {

void Register_Fitting_Figures();

// Whether a round opening of diameter `d` centred `along` on a face of length `length` and `across` on
// its height `height` keeps 10 from every edge of the face.
bool Opening_Fits(double length, double height, double along, double across, double d);

}  // namespace mrx6
