// The mirror rules of the family's shapes (the descriptor's mirror rule): which developed pieces are cut
// on the back face (ura) and on the front face (omote) when the item is mirrored.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The hopper: by the division and the part.
Mirror_Face_Pieces Hopper_Mirror(const Mirror_Part& m);
// The round-cornered hopper: by the wrap-around of end 2.
Mirror_Face_Pieces Hopper_R_Mirror(const Mirror_Part& m);
// The paddle: by the end-plate split.
Mirror_Face_Pieces Hagoita_Mirror(const Mirror_Part& m);

}  // namespace mrx6
