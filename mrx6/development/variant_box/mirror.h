// The mirror rules of the family's shapes (the descriptor's mirror rule): which developed pieces are cut
// on the back face (ura) and on the front face (omote) when the item is mirrored.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The box-type louvre chamber: by its C1.
Mirror_Face_Pieces Garari_Box_Mirror(const Mirror_Part& m);

}  // namespace mrx6
