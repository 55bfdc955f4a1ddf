// The mirror rules of the family's shapes (the descriptor's mirror rule): which developed pieces are cut
// on the back face (ura) and on the front face (omote) when the item is mirrored.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The clasp flange: lying only.
Mirror_Face_Pieces Clasp_Flange_Mirror(const Mirror_Part& m);

}  // namespace mrx6
