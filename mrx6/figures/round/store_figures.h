// The figures of the round (丸) ducts, each drawn from its own file here and registered under its shape
// names: each stores the sizes its check hands over into their item-size slots, so that registration, the
// print redraw and the development find them, lists the largest diameter for the plate thickness, leaves the
// division and the reinforcements off, as a round item takes none, and draws its sketch.
#pragma once

namespace mrx6 {

void Register_Round_Figures();

}  // namespace mrx6
