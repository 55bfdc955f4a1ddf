// The size remap of the family's shapes (the descriptor's size_remap): which entered sizes the slots
// of the part being developed take.
#pragma once

namespace mrx6 {

struct Size_Remap;

// The elbow turned end for end, or a divided elbow's current piece.
void Elbow_Remap(Size_Remap& r);
// The taper elbows turned end for end with their tapers.
void Inner_Taper_Elbow_Remap(Size_Remap& r);
void Outer_Taper_Elbow_Remap(Size_Remap& r);
void Both_Taper_Elbow_Remap(Size_Remap& r);
// The silencer elbows turned end for end with their lengths.
void Silencer_Elbow_Remap(Size_Remap& r);
void Silencer_Taper_Elbow_Remap(Size_Remap& r);
}  // namespace mrx6
