// The sketches of the round tees whose branch leaves the main pipe at θ and turns square to it through a
// segmented bend of two joints (a full gore between two half gores): 丸TY管, and 丸RTY管 with a reducer and a
// smaller straight after the main pipe. Each draws the side view with the bend's joints and the meeting
// curve and, on the entry form, the end view with the joints as half ellipses.
#pragma once
#include <array>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/round/branch_views.h"

namespace mrx6 {

// The elevation of the branch of diameter Wb (W2 of 丸TY管, W3 of 丸RTY管) on a main pipe of diameter W1.
struct Round_Bent_Tee {
  double t = 0;        // tangent length of the bend on its centre line
  double gi = 0, go = 0;  // half-gore lengths on the inner and the outer side
  double s = 0;        // oblique axis from the main axis to the bend's vertex
  double d = 0;        // oblique axis from the main axis to where the branch's lower edge leaves the top line
  double m = 0, v = 0;  // the straight oblique part and the straight upright part
  double beta = 0;     // direction of the full gore
  std::array<Round_Pt, 8> A{};   // the axis points A1-A7 at their numbers (0 unused)
  std::array<Round_Pt, 16> P{};  // the outline P0-P15
  Round_Pt Z;                    // the bend's centre
};
// θ, W1, Wb, F1, F2, F3, F4, C1, C2, C3, L1, R1.
Round_Bent_Tee Round_Bent_Tee_Of(double theta, double W1, double Wb, double F1, double F2, double F3, double F4,
                                 double C1, double C2, double C3, double L1, double R1);

// θ, W1, W2, F1, F2, F3, F4, C1, C2, C3, L1, R1.
void Byouga_MaruTYKan(Figure_Args a);
// θ, W1, W2, W3, F1, F2, F3, F4, C1, C2, C3, L1, L2, L3, R1.
void Byouga_MaruRTYKan(Figure_Args a);

void Register_Round_Bent_Tee_Figures();

}  // namespace mrx6
