// The beam-wrap development: one beam-wrap item ("ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角") into its flat patterns, all in the current part: the two wrap plates, then the two
// side plates, then the part's marking.
//
// The driver copies the sizes and the end allowances into the beam-wrap module (tenkai_hari_state.h),
// solves the bends (tenkai_hari_geometry.h), flags the ends too short for a seam, lays out the ribs of a
// radiused wrap (tenkai_hari_ribs.h), and per side sets the cut kinds and draws the wrap plate
// (tenkai_hari_edges.h, tenkai_hari_plate.h); then it fills the side-plate edge tables and hands each side
// plate to the side-plate development (tenkai_tuma_hari.h).
#pragma once
#include <cstdint>

namespace mrx6 {

// flag is not read.
void Tenkai_Hari(int16_t& flag);

// Registers the beam-wrap development with the development run (tenkai_run.h).
void Register_Tenkai_Hari();

}  // namespace mrx6
