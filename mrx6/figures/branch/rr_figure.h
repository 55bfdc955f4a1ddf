// The dimensioned sketch of the two-way branch ２又_R-R: end 1 (W1 x H1) divided at S1 into two elbow
// legs, leg 1 turning left to end 2 (W2 x H2), leg 2 turning right to end 3 (W3 x H3). Each leg's
// outer wall is the inner side of its bend (radius code R1 / R3: 0 square, exactly 1 a straight
// diagonal, above 1 an arc); its heel (radius R2 / R4) starts at the dividing point. F1 / F3 place the
// near side of each end above the main end, F2 / F4 its end plane beside the main duct.
// Muki_Tate "横" keeps both legs in the plane of the plan; with "立上げ" or "立下げ" the leg on the side
// that Muki_LR2 does not name turns up or down: the plan shows its end as a rectangle and a side view
// beside the plan shows its elbow. Model mm, y up: end 1 on y = 0 from x = 0 to W1.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/branch/bent_leg.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct Branch_RR_Sizes {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0, R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Branch_RR_Sizes From(std::span<const double> args);
  std::array<double, 16> As_Args() const;
};

struct Branch_RR_Geometry {
  bool leg1_plane = false, leg1_turned = false, leg2_plane = false, leg2_turned = false;
  bool up = false;  // a turned leg goes up ("立上げ")
  // Straights of the inner side along the main duct and along the end, and of the heel, per leg.
  double Li1 = 0, Li1b = 0, Lh1 = 0, Lh1b = 0, Li2 = 0, Li2b = 0, Lh2 = 0, Lh2b = 0;
  // Leg 1 in the plane: inner side a0..a4 (a3 the square corner), heel b0..b3; turned: its end c0..c3.
  Figure_Point a0, a1, a2, a3, a4, b0, b1, b2, b3, c0, c1, c2, c3;
  // Leg 2 in the plane: inner side d0..d4, heel e1..e3 (from b0); turned: its end g0..g3.
  Figure_Point d0, d1, d2, d3, d4, e1, e2, e3, g0, g1, g2, g3;
  double k1 = 0, k2 = 0, k3 = 0, k4 = 0;  // aspects of the fold ellipses of a turned leg
};

Branch_RR_Geometry Branch_RR_Compute(const Branch_RR_Sizes& s, std::string_view tate, std::string_view lr2);
// The developed heel of each leg: the straight along its end, the quarter arc and the straight along
// the main duct, whatever the direction.
std::array<double, 2> Branch_RR_Heel_Lengths(const Branch_RR_Sizes& s);
// Sheet area of each leg in square metres before the coefficients; t the entered top/bottom value.
double Branch_RR_Leg1_Area(const Branch_RR_Sizes& s, double t1);
double Branch_RR_Leg2_Area(const Branch_RR_Sizes& s, std::string_view tate, double t3);

// The side view of the turned leg (leg 2 for Muki_LR2 "左", leg 1 for "右"), in model mm of the view.
Elbow_Side_View Branch_RR_Side_View(bool up, bool leg2, const Branch_RR_Sizes& s, double Li, double Lo, double D,
                                    double T);

Figure_Worked Byouga_2Mata_RR(const Branch_RR_Sizes& s, int16_t& Input_Error);
// What the figure works out from the same sizes before it draws, and runs first: the size block, the
// 天地 frames the sizes show and their default, the heel lengths and the largest sizes.
Figure_Worked Branch_RR_Figure_Sizes(const Branch_RR_Sizes& s);
// Li1, Lh1, Li2, Lh2: the straights of the inner side and the heel of each leg along the main duct.
void Byouga_2Mata_RR_Side(const Branch_RR_Sizes& s, double Li1, double Lh1, double Li2, double Lh2, double D, double T);

}  // namespace mrx6
