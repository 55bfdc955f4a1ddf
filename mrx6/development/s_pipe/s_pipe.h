// The S-pipe development: the S piece of one item (the S pipes "S管_R", "S管_R_中直", "S管_内角",
// "S管_両角", "S管_ﾀｲｺ", and the S part of the branches, which arrives as "S管_R_中直") into its flat
// patterns, all in the current part: plate 1 and plate 2, the top and bottom plates that carry the S in
// plan, then the outer and inner side plates, then the part's marking, and under the 3D command the hand-off
// of the solved curve to the mesh builder (s_pipe/mesh.h).
//
// The driver fixes the piece ends and the end straights, solves the S curve (s_pipe/geometry.h),
// flags the ends too short for a seam, lays out the ribs (core/double_bend_ribs.h), and for each plate sets
// its cut kinds (s_pipe/cuts.h) and draws it by its variant: a plate that does not drop is
// "平角S菅両R" (s_pipe/plate.h); a dropping plate ("落ちS菅両R", "落ちS菅両角", "落ちS菅ﾀｲｺ") is laid out by
// triangles of true lengths (s_pipe/drop.h).
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

// flag is not read; radius receives the radius of side A's first arc once the curve is solved.
void Tenkai_SKan(const Size_View& s, int16_t& flag, double& radius);

// The plate variant of the plate being developed by the shape, the radius slots and the plate's drop;
// empty when the radii give no plate.
std::string SKan_Plate_Variant(const Size_View& s, const std::string& shape, double drop);

// Registers the S-pipe development with the development run (core/run.h).
void Register_Tenkai_SKan();

}  // namespace mrx6
