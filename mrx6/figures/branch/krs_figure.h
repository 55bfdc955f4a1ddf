// The dimensioned sketch of the two-way branch ２又_KR-S: end 1 (W1 x H1) split across its width; leg 1
// an angled elbow that turns through θ (at most 90°) on an inner radius code R1 and an outer radius R2
// to end 2; leg 2 an offset leg whose two sides are shifted by S bends (F1 on the side next to leg 1,
// side A; F2 on the far side, side B) to end 3. Muki_LR2 "左" puts leg 1 on the left part of W1 bending
// left, "右" mirrors it. Model mm, y up: end 1 on y = 0 from x = 0 to W1.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct Branch_KRS_Sizes {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, L1 = 0, F1 = 0, F2 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0, R6 = 0, R1_Max = 0, R2_Max = 0;
  double Common_Run = 0;  // how far side A runs beside leg 1's outer side before the outer bend
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  double Leg1_Straight = 0, Leg2_Straight = 0;  // outer side of leg 1 before and after its corner
  double Run_A = 0, Run_B = 0;                  // length along leg 2 of each side's S bend
  double Sita = 0;                              // the branch angle θ
  double Sita_A1 = 0, Sita_A2 = 0, Sita_B1 = 0, Sita_B2 = 0;  // sweeps of the S-bend arcs
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Branch_KRS_Sizes From(std::span<const double> args);
  std::array<double, 33> As_Args() const;
};

struct Branch_KRS_Geometry {
  bool sided = false;  // Muki_LR2 is "左" or "右"
  double d = 0, x0 = 0, xs = 0, xb = 0;
  double ti = 0, to = 0, ai = 0, bi = 0, ao = 0, bo = 0, s0 = 0;
  Figure_Point Ki0, Ki1, KiC, Ki2, Ki3;
  Figure_Point Ko0, Ko1, KoC, Ko2, Ko3;  // KoC: the corner of a square outer side (R2 = 0)
  Figure_Point Si0, Si1, Si2, Si3, So0, So1, So2, So3;
};

// The tangent lengths, straights and points of one run. `kind` is the offset kind after this run's
// classification; `common_run` the run that side A shares with leg 1.
Branch_KRS_Geometry Branch_KRS_Compute(const Branch_KRS_Sizes& s, std::string_view side, const std::string& kind,
                                       double common_run);
// The common run as the sketch works it out itself (printed sheets and reloads): the outer straight
// before the corner less the outer tangent, cut to three decimals.
double Branch_KRS_Common_Run(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g);
// Sheet area of each leg in square metres before the coefficients; t1 and t3 are the entered
// top/bottom values of frames 1 and 3.
double Branch_KRS_Leg1_Area(const Branch_KRS_Sizes& s, const Branch_KRS_Geometry& g, double t1);
double Branch_KRS_Leg2_Area(const Branch_KRS_Sizes& s, const std::string& kind, double t3);

// The figure. It writes back only the common run, and only on a printed sheet or in a silent run.
Figure_Worked Byouga_2Mata_KRS(Branch_KRS_Sizes& s, int16_t& Input_Error);
// What the figure works out from the same sizes before it draws, and runs first: the offset kind, the
// common run where the figure works it out, the size block, the 天地 frames the sizes show and their
// default, and the largest sizes.
Figure_Worked Branch_KRS_Figure_Sizes(Branch_KRS_Sizes& s);

}  // namespace mrx6
