// The dropping top or bottom plate of an inner taper elbow (落ち内ﾃｰﾊﾟｰ外R): the outer edge straight, a
// quarter arc and straight again, the inner edge one straight taper line between the inner corners of
// the two ends. It is laid out as the plate with a sharp inner corner (elbow/drop_inner.h), with
// the fan's apex at one end of the taper line, so that the taper line is one seam edge of the outline.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// The fold mode of a plate by its index (1 top, 2 bottom) and its drop: "Ori_A" puts the apex at end
// A's inner corner (a top plate dropping, a bottom plate rising), "Ori_B" at end B's (the other two);
// an empty text for a drop of 0, which has no fold.
std::string Ochi_Fold_Mode(int16_t index, double drop);

}  // namespace mrx6
