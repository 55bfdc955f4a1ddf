// The side plates of the split hoppers ("ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"), too wide to cut in one piece: each is
// divided by a line parallel to the duct axis into two parts seamed together. Part 1 carries the left long
// edge, part 2 the right one; each draws its outer long edge as the whole plate does (hopper/sides.h),
// the dividing line as a straight seam (a single seam on part 1 against a double seam on part 2, cut square
// at the ends and on the slope at the folds), and both ends as hopper connection edges
// (hopper/edges.h) that end in a joining seam at the dividing line. Each call appends one closed
// contour (99 ... 253) to the open part.
#pragma once
#include <cstdint>

#include "mrx6/development/hopper/sides.h"

namespace mrx6 {

struct Size_View;

// The arguments of TumaIta_Hopper, then the part's widths at end 1 and end 2. The caller passes the plate
// length in place of the slanted length of the long edge the part does not have (SlantLen2 for part 1,
// SlantLen1 for part 2): the dividing line's seam runs that long.
void TumaIta_Hopper_Bun1(const Size_View& s, const Hopper_Plate_Args& a, double Width1, double Width2);
void TumaIta_Hopper_Bun2(const Size_View& s, const Hopper_Plate_Args& a, double Width1, double Width2);

}  // namespace mrx6
