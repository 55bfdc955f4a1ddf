// The angle hopper 角度ﾎｯﾊﾟｰ: from end 1 (W1 × H1) at the bottom to a smaller end 2 (W2 × H2) whose face
// is tilted, its corners standing L1, L2, L3 and L4 above end 1; F1/F2 place end 2 across the width,
// C1/C2 across the depth, S1 and S2 are the straights at the two ends. The front view looks across the
// depth (the width to the right), the side view on the entry form across the width (the depth to the
// right), so that the tilted top end shows its true width in the one and its true depth in the other.
#pragma once
#include <array>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The check's sizes in the figure's argument order.
struct Kakudo_Hopper_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, L1 = 0, L2 = 0, L3 = 0, F1 = 0, F2 = 0, S1 = 0, S2 = 0, C1 = 0, C2 = 0;
  static Kakudo_Hopper_Sizes From(std::span<const double> args);
  std::array<double, 13> As_Args() const;
};

// What both views are built from. m1, m2 are the flange margins of ends 1 and 2.
struct Kakudo_Hopper_Plan {
  // The tilted end exists: W2 spans L2 − L1 and H2 spans L3 − L2.
  bool real = false;
  double m1 = 0, m2 = 0;
  double Alpha = 0, Beta = 0, L4 = 0, ms = 0, mc = 0, e1 = 0, e2 = 0, k1 = 0, k2 = 0, k3 = 0, f1 = 0, f2 = 0;
  Figure_Point FL1, FL2, FL3, FL4, FR1, FR2, FR3, FR4, FT1, FT2;  // the front view
  double g1 = 0, g2 = 0, dB = 0, tB = 0;
  Figure_Point SL1, SL2, SL3, SL4, SR1, SR2, SR3, SR4, ST1, ST2;  // the side view
};
Kakudo_Hopper_Plan Kakudo_Hopper_Compute(const Kakudo_Hopper_Sizes& s, double m1, double m2);

// The sheet area in square metres before the coefficient.
double Kakudo_Hopper_Area(const Kakudo_Hopper_Sizes& s);

Figure_Worked Byouga_KakudoHopper(const Kakudo_Hopper_Sizes& s);
// What the sketch works out from the same sizes before it draws, and runs first: the size block with the
// fourth corner's height, the largest sizes and the enables.
Figure_Worked Kakudo_Hopper_Figure_Sizes(const Kakudo_Hopper_Sizes& s);

// Puts the sketch into the dispatcher's table.
void Register_Angle_Hopper_Figure();

}  // namespace mrx6
