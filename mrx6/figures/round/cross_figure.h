// The sketch of the round cross 丸ｸﾛｽ管: a straight main pipe with one branch leaving its top at θ1 and one
// leaving its bottom at θ2, each at its own place along the pipe and across it. The side view draws both
// meeting curves; the entry form adds the end view with both branches. An upright branch (exactly 90°) is
// dimensioned at the height of its end, a leaning one along itself.
#pragma once
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/round/branch_views.h"

namespace mrx6 {

struct Round_Cross {
  std::array<Round_Pt, 12> P{};  // the outline, P2-P5 the upper branch, P8-P11 the lower
  double T1 = 0, T2 = 0;         // how much longer each branch's left edge is than its right
  double Gu = 0, Gl = 0;         // along each axis from the main axis to the branch end
  Round_Pt Eu, Cu, El, Cl;       // each branch end's centre and where its axis meets the main axis
};
// θ1, θ2, W1, W2, W3, L1, C1, C2, C4, C6, F1, F2 as the sketch takes them.
Round_Cross Round_Cross_Of(double t1, double t2, double W1, double W2, double W3, double L1, double C1,
                           double C2, double C4, double C6, double F1, double F2);

// θ1, θ2, W1, W2, W3, L1, C1-C6, F1-F4.
void Byouga_MaruCross(Figure_Args a);

void Register_Round_Cross_Figure();

}  // namespace mrx6
