// The cut kinds of the seam ends of an angle-elbow top or bottom plate, chosen before the plate is drawn:
// each of the six seam edges (SKan_M.Edge_CutKind 1-12 in outline order) and the four corners of the two
// connection edges. A seam end at a connection edge is cut only on a dropping plate (by the item's ear
// setting of the single seam); a straight that meets a sharp corner is cut sloped at that corner; where a
// straight meets an arc nothing is cut.
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

// plate "Ten" (the top plate, drop = slot 52) or "Chi" (the bottom plate, slot 53); another word keeps
// the drop the last plate left. Edges that do not exist keep the kinds they had (empty after the clear).
void Edge_CutKind_Set(const Size_View& s, const std::string& plate);

}  // namespace mrx6
