// The beam-wrap development: one beam-wrap item ("ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角") into its flat patterns, all in the current part: the two wrap plates, then the two
// side plates, then the part's marking.
//
// The driver copies the sizes and the end allowances into the beam-wrap module (core/detour_state.h),
// solves the bends (beam_wrap/geometry.h), flags the ends too short for a seam, lays out the ribs of a
// radiused wrap (beam_wrap/ribs.h), and per side sets the cut kinds and draws the wrap plate
// (beam_wrap/side_plates.h, beam_wrap/plate.h); then it fills the side-plate edge tables and hands each side
// plate to the side-plate development (beam_wrap/side_plates.h).
#pragma once
#include <cstdint>

#include "mrx6/development/core/detour_state.h"

namespace mrx6 {

struct Size_View;

// Develops the item into the current part and returns what its routines worked out (the module of this
// development alone), for a caller that looks at the plates' numbers.
Hari_Module Develop_Hari(const Size_View& s);
// The development run's entry: Develop_Hari, its module dropped. flag is not read.
void Tenkai_Hari(const Size_View& s, int16_t& flag);

// Registers the beam-wrap development with the development run (core/run.h).
void Register_Tenkai_Hari();

}  // namespace mrx6
