// The remap of a variable elbow divided in two (the descriptor's size_remap): each part takes the sizes of
// its piece, ends 1 and 2 of the part being end 1 or 2 of the elbow and the joint between the pieces (W3,
// H3), its legs the piece's own (SitaR1-8), its angle the piece's (Sita2). Shared by the variable elbows
// the entry form divides (the elbow family) and the plain variable elbow a stored item may carry divided
// (the angle-elbow family).
#pragma once

namespace mrx6 {

struct Size_Remap;

void Variable_Elbow_Remap(Size_Remap& r);

}  // namespace mrx6
