// The mirror rules of the family's shapes (the descriptor's mirror rule): which developed pieces are cut
// on the back face (ura) and on the front face (omote) when the item is mirrored.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The S pipes divided in two and in three: each part by the division's direction.
Mirror_Face_Pieces S_Split2_Mirror(const Mirror_Part& m);
Mirror_Face_Pieces S_Split3_Mirror(const Mirror_Part& m);

}  // namespace mrx6
