// The sketches of the round wye 丸Y管 (a straight branch leaving the top of a straight main pipe at θ,
// leaning towards its far end) and the reducing tee 丸RT管 (the same branch build, upright by default, with a
// reducer and a smaller straight after the main pipe). Each draws the side view with the curve where the
// branch meets the main pipe and, on the entry form, an end view along the main axis.
#pragma once
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/round/branch_views.h"

namespace mrx6 {

// The side view of a branch of diameter W leaving the top line of a main pipe of diameter W1 at `foot`,
// its near edge F1 + W / tan θ long and its far edge F1, the far foot `span` after the near one.
struct Round_Oblique_Branch {
  double Theta = 0, W1 = 0, W = 0, Foot = 0, Span = 0, F1 = 0;
  double Run = 0;     // W / tan θ: how much longer the near edge is
  double Reach = 0;   // along the axis from the main axis to the centre of the branch end
  Round_Pt Near_Foot, Near_End, Far_End, Far_Foot;  // the outline P2, P3, P4, P5
  Round_Pt End_Centre, Axis_Foot;  // C0 and C2, where the axis meets the main axis
};
Round_Oblique_Branch Round_Oblique_Branch_Of(double theta, double W1, double W, double foot, double span,
                                             double F1);

// θ, W1, W2, L1, L2, L3, L4, F1, F2; returns the sizes it leaves in the item, the branch's run with them.
Figure_Worked Byouga_MaruYKan(Figure_Args a);
// θ, W1, W2, W3, L1, L2, L3, C1, C2, C3, F1, F2, F3, F4, S1, S2.
void Byouga_MaruRTKan(Figure_Args a);

void Register_Round_Wye_Figures();

}  // namespace mrx6
