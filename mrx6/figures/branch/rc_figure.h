// The dimensioned sketch of the two-way branch ２又_R-C: end 1 (W1 x H1) split across its width into S1
// and S2; leg A turns through θ (at most 90°) on an inner radius code R1 and an outer radius R2 to end 2;
// leg B runs straight to end 3, with a middle section over which its two sides may shift sideways (F1
// on the side next to leg A, F2 on the far side). Muki_LR2 "左" turns leg A to the left, "右" mirrors
// the whole sketch. Model mm, y up: end 1 on y = 0 from x = 0 to W1.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct Branch_RC_Sizes {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, L1 = 0, F1 = 0, F2 = 0;
  double R1 = 0, R2 = 0;                 // R1 also a code: 0 square corner, 1 chamfer, above 1 an arc
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;  // leg A's inner straights; leg B's straights at its two ends
  double C5 = 0, C6 = 0;                  // leg A's outer side before and after its corner
  double Sita = 0;
  double Rf = 0, Rm = 0;  // the fitted inner radius and the outer-radius limit the check worked out
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Branch_RC_Sizes From(std::span<const double> args);
  std::array<double, 22> As_Args() const;
};

struct Branch_RC_Geometry {
  bool sided = false;  // Muki_LR2 is "左" or "右": the points are set
  double T1 = 0, T2 = 0, D1 = 0, D2 = 0, E1 = 0, E2 = 0;
  double L2 = 0;       // the shifting section of leg B
  Figure_Point u;      // along leg A after its bend
  Figure_Point A[11];  // A[1]-A[5] inner side of leg A, A[6]-A[10] its outer side
  Figure_Point B[9];   // B[1]-B[4] the side of leg B next to leg A, B[5]-B[8] its far side
};

// Tangent lengths, straights and points of one run for the side `side` ("左", "右"; any other sets no
// point).
Branch_RC_Geometry Branch_RC_Compute(const Branch_RC_Sizes& s, std::string_view side);
// Sheet area of each leg in square metres before the coefficients; `t1` is the entered top/bottom value
// of frame 1.
double Branch_RC_LegA_Area(const Branch_RC_Sizes& s, const Branch_RC_Geometry& g, double t1);
double Branch_RC_LegB_Area(const Branch_RC_Sizes& s);

// The figure; it changes none of its arguments.
Figure_Worked Byouga_2Mata_RC(const Branch_RC_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the size block, the
// 天地 frames the sizes show and their default, and the largest sizes.
Figure_Worked Branch_RC_Figure_Sizes(const Branch_RC_Sizes& s);

}  // namespace mrx6
