// The U-pipe development: a rectangular duct that leaves connection end 1, turns by the left angle, runs
// along its middle length and turns back by the right angle to end 2 ("U字管", and the middle U piece of
// "ﾊﾘﾏｷ_分割", whose ends are connection ends 3 and 4). Each turn has an inner and an outer radius; an inner
// radius of 1 builds the turn without arc (a straight corner diagonal), 0 a sharp turn.
//
// One part: the U plate twice (top and bottom, the same contour, the areas into Part_Area 1 and 2), then
// the two side plates that follow the inner and the outer edge, then the part's marking. The work values
// live in a beam-wrap module (core/detour_state.h) the driver makes for the development.
#pragma once
#include <cstdint>

#include "mrx6/development/core/detour_state.h"

namespace mrx6 {

struct Size_View;

// Develops the item into the current part and returns the module of this development, for a caller that
// looks at the plates' numbers.
Hari_Module Develop_UjiKan(const Size_View& s);
// The development run's entry: Develop_UjiKan, its module dropped.
void Tenkai_UjiKan(const Size_View& s);

// The U plate into the current part, its contour started at (|x0|, |y0|) so that the plate lies in the
// positive quadrant; side (1 or 2) only chooses the Part_Area element of its area.
void UKan_Plate(Hari_Module& m, double x0, double y0, int16_t side);

// Registers the U-pipe development with the development run (core/run.h).
void Register_Tenkai_UjiKan();

}  // namespace mrx6
