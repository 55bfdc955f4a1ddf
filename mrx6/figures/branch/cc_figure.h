// The dimensioned sketch of the two-way branch ２又_C-C: a main end (end 1, W1 x H1) at the bottom
// from which two parallel straight legs rise, leg 1 on the left to end 2 (W2 x H2), leg 2 on the right
// to end 3 (W3 x H3). Each leg's sides may step sideways between a straight at the main end (C1, C3)
// and a straight at its own end (C2, C4). Model mm, y up: y = 0 is the main end, x = 0 the leftmost
// point of leg 1.
#pragma once
#include <array>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct Branch_CC_Sizes {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0;
  double L1 = 0, L2 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Branch_CC_Sizes From(std::span<const double> args);
  std::array<double, 18> As_Args() const;
};

struct Branch_CC_Geometry {
  // A[1..8]: leg 1 (A1-A4 its outer side, A8-A5 its inner side); B[1..8]: leg 2 (B1-B4 inner, B8-B5
  // outer). Element 0 is unused, so the numbers read as the points' names.
  std::array<Figure_Point, 9> A{}, B{};
  double Lmax = 0;          // the longer leg (L1 when equal)
  double Overall = 0;       // the overall width, a governing size of the scale
  double xa = 0, xb = 0;    // the leftmost x of leg 1 and the rightmost x of leg 2
  double Gap = 0;           // the gap between the legs at their ends
  bool Leg1_Shifted = false, Leg2_Shifted = false;
};

Branch_CC_Geometry Branch_CC_Compute(const Branch_CC_Sizes& s);
// Sheet area of the two legs in square metres, before the coefficients; t1 and t3 are the entered
// top/bottom values of frames 1 and 3.
double Branch_CC_Leg1_Area(const Branch_CC_Sizes& s, double t1);
double Branch_CC_Leg2_Area(const Branch_CC_Sizes& s, double t3);

// The figure; it writes none of the sizes back.
Figure_Worked Byouga_2Mata_CC(const Branch_CC_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the size block, the
// 天地 frames the sizes show and their default, and the largest sizes.
Figure_Worked Branch_CC_Figure_Sizes(const Branch_CC_Sizes& s);

}  // namespace mrx6
