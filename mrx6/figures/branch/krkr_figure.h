// The dimensioned sketch of the two-way branch ２又_KR-KR: end 1 (W1 x H1) split at S1 into two
// angled elbow legs that turn away from each other, leg 1 to the left by θ1 to end 2 (W2 x H2), leg 2
// to the right by θ2 to end 3 (W3 x H3). The outer wall of each leg is the inner side of its bend
// (radius code R1 / R3: 0 square, exactly 1 a straight diagonal, above 1 an arc); the side from the
// split point is its heel (radius R2 / R4). Model mm, y up: end 1 on y = 0 from x = 0 to W1.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct Branch_KRKR_Sizes {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0;
  double Sita1 = 0, Sita2 = 0;  // the side angles θ1 (leg 1) and θ2 (leg 2)
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;  // inner sides: before and after the corner of each leg
  double C5 = 0, C6 = 0, C7 = 0, S3 = 0;  // heels: leg 1 before and after, leg 2 before and after
  double R1_Max = 0, R2_Max = 0, R3_Max = 0, R4_Max = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Branch_KRKR_Sizes From(std::span<const double> args);
  std::array<double, 26> As_Args() const;
};

// One leg: tangent lengths of the inner side and the heel, the straights left of them, and the points
// of the inner side (P0..P4: main end, end of the first straight, corner, end of the bend, corner of
// the leg's end) and of the heel (Q0, Q1, Q3, Q4; Q2 is not used).
struct Branch_KRKR_Leg {
  double ti = 0, to = 0, e = 0, f = 0, g = 0, h = 0;
  std::array<Figure_Point, 5> P{}, Q{};
};
struct Branch_KRKR_Geometry {
  Branch_KRKR_Leg leg1, leg2;  // leg 2's P are the points U, its Q the points V
};

// A length cut to three decimals, the largest multiple of 0.001 not above it.
double KRKR_Cut(double x);
Branch_KRKR_Geometry Branch_KRKR_Compute(const Branch_KRKR_Sizes& s);
// On a printed sheet the sketch works out leg 2's largest radii and its last heel straight from the
// stored sizes (the check's values are not stored).
void Branch_KRKR_Print_Leg2(Branch_KRKR_Sizes& s);
// Sheet area of each leg in square metres before the coefficients; t the entered top/bottom value of
// the leg's frame.
double Branch_KRKR_Leg1_Area(const Branch_KRKR_Sizes& s, const Branch_KRKR_Geometry& g, double t1);
double Branch_KRKR_Leg2_Area(const Branch_KRKR_Sizes& s, const Branch_KRKR_Geometry& g, double t3);

// The figure. On a printed sheet it assigns R3_Max, S3 and R4_Max; it assigns nothing otherwise.
Figure_Worked Byouga_2Mata_KRKR(Branch_KRKR_Sizes& s, int16_t& Input_Error);
// What the figure works out from the same sizes before it draws, and runs first: leg 2's radii of a
// printed sheet, the size block, the 天地 frames the sizes show and their default, and the largest sizes.
Figure_Worked Branch_KRKR_Figure_Sizes(Branch_KRKR_Sizes& s);

}  // namespace mrx6
