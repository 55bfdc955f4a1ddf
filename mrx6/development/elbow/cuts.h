// The cut kinds at the ends of the six edges of an elbow's top or bottom plate and at the four corners of
// its connection edges, which the plate routines hand to the seam primitives. A corner where a seam runs
// on into a curve or a straight keeps its allowance ("カットなし"); a dropping plate's connection ends are
// cut sloped or square by the single-seam ear setting; sharp and tapered corners are cut.
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

// Sets Erubo_Drop from the top ("Ten": size slot 52) or bottom ("Chi": slot 53) drop and fills the sixteen
// cut kinds ErCut_* from the plate geometry of the elbow module. An edge that is not there (a straight of
// length 0, a corner without radius) keeps its two strings as they were (the driver empties them first);
// its connection corner then takes the next edge's cut kind.
void Erubo_EdgeCut_Set(const Size_View& s, const std::string& Which);

}  // namespace mrx6
