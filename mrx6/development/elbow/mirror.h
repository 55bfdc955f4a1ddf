// The mirror rules of the family's shapes (the descriptor's mirror rule): which developed pieces are cut
// on the back face (ura) and on the front face (omote) when the item is mirrored.
#pragma once
#include "mrx6/common/shape_family.h"

namespace mrx6 {

// The elbow and the inner-taper elbow: by the wrap-around of end 2 and the end-plate split.
Mirror_Face_Pieces Elbow_Mirror(const Mirror_Part& m);
// The outer- and both-taper elbows: by the division and the part.
Mirror_Face_Pieces Taper_Elbow_Mirror(const Mirror_Part& m);
// The silencer elbows: by the division and the part.
Mirror_Face_Pieces Silencer_Elbow_Mirror(const Mirror_Part& m);

}  // namespace mrx6
