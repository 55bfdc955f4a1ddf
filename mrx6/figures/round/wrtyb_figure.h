// The sketch of the round reducer with two branch ports 丸WRTYB管: a cone from W1 down to W2 with a straight
// part at each end, the W3 port leaving its upper side and the W4 port its lower side, both leaning towards
// the small end (a diameter of 0: no port). The side view carries the port positions the shop marks out
// along the cone; the entry form adds the end view with the ports on the large circle.
#pragma once
#include <array>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/round/branch_views.h"

namespace mrx6 {

// The side view's points: the outline P1-P16 and the centre-line points M1-M6 at their numbers (0 unused),
// the ports' extra near-edge lengths a3 and a4, their axes' distances along the main axis from the cone's
// start (ax3, ax4) and their axis lengths from the main axis to the port end (cl3, cl4).
struct Round_WRTYB {
  std::array<Round_Pt, 17> P{};
  std::array<Round_Pt, 7> M{};
  double a3 = 0, a4 = 0, ax3 = 0, ax4 = 0, cl3 = 0, cl4 = 0;
};
// θ3, θ4, W1-W4, L1, S1, S2, C1, C5, C6, F1, F2, τ as the sketch takes them.
Round_WRTYB Round_WRTYB_Of(double t3, double t4, double W1, double W2, double W3, double W4, double L1, double S1,
                           double S2, double C1, double C5, double C6, double F1, double F2, double tau);

// One port's curve on the cone: 13 stations k (φ = 15k) from its near edge, the cone's radius R_k falling
// linearly over the port's span, the height √(R_k² − w_k²) of the cone surface at the half width w_k.
struct Round_Cone_Port {
  std::array<double, 13> w{}, R{}, H{}, a{};
  std::array<Round_Pt, 13> Q{};  // the side view's station points
};

// θ3, θ4, W1, W2, W3, W4, L1, L2, S1, S2, C1-C6, F1-F4, R1, τ.
void Byouga_MaruWRTYB(Figure_Args a);

void Register_Round_WRTYB_Figure();

}  // namespace mrx6
