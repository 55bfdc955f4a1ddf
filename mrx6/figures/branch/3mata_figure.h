// The dimensioned sketch of the three-way branch ３又: end 1 (W1 x H1) on the base line, split from left
// to right into S1 (left leg, piece 1), S2 (centre leg, piece 3) and S3 (right leg, piece 2). The left
// leg turns left through θ1 to end 2 (W2 x H2), the right leg turns right through θ2 to end 4 (W3 x H3),
// each on an inner radius code and an outer radius; the centre leg rises to L1 and end 3 (W4 x H4), its
// left side shifting F1 and its right side F2 through an S bend of two arcs each. Model mm, y up: end 1
// on y = 0 from x = 0 to W1.
#pragma once
#include <array>
#include <span>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct Branch_3Mata_Sizes {
  double S1 = 0, S2 = 0, S3 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, W4 = 0, H4 = 0;
  double L1 = 0, L2 = 0, L3 = 0, F1 = 0, F2 = 0;
  double Sita1 = 0, Sita2 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0;  // R1 and R3 also codes: 0 square corner, 1 chamfer, else arcs
  double R5 = 0, R6 = 0, R7 = 0, R8 = 0;  // the arcs of the left and the right S bend of the centre leg
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, C7 = 0;
  double Alpha1 = 0, Alpha2 = 0, Alpha3 = 0, Alpha4 = 0;  // sweeps of the S-bend arcs, degrees
  double Rf = 0, Rm = 0;  // the left leg's fitted inner radius and outer-radius limit from the check
  double Ma = 0, Mb = 0;  // kept when the offset kind is none of the three
  // Worked out by the figure and written back: the centre leg's offsets, the right leg's outer second
  // straight, fitted radius and outer-radius limit.
  double F3 = 0, F4 = 0, Cx = 0, Rf2 = 0, Rm2 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list (a 47th value, a
  // spare, is not read).
  static Branch_3Mata_Sizes From(std::span<const double> args);
  std::array<double, 46> As_Args() const;
};

// The lengths the sketch works out, and its points.
struct Branch_3Mata_Geometry {
  double Rf2 = 0, Cx = 0, Rm2 = 0;  // the right leg's fitted radius, its outer second straight, its limit
  double Tl = 0, Ul = 0, Tr = 0, Ur = 0;  // tangent lengths: left inner, left outer, right inner, right outer
  double Dl1 = 0, Dl2 = 0, El1 = 0, El2 = 0, Dr1 = 0, Dr2 = 0, Er1 = 0, Er2 = 0;
  double Ma = 0, Mb = 0, F3 = 0, F4 = 0;  // lower straights and rises of the centre leg's two sides
  Figure_Point u1, u2;                    // along the left and the right leg after their bends
  // Element k is point k (1-5; 1-4 for the centre leg's sides).
  Figure_Point Li[6], Lo[6], Ri[6], Ro[6], Cl[5], Cr[5];
};

// `kind`: the offset kind of the run (Fure_Kind as the signs of F1 and F2 leave it).
Branch_3Mata_Geometry Branch_3Mata_Compute(const Branch_3Mata_Sizes& s, const std::string& kind);
// The sheet area of each leg in square metres before the coefficients; `t` is the entered top/bottom value
// of the leg's frame.
double Branch_3Mata_Left_Area(const Branch_3Mata_Sizes& s, const Branch_3Mata_Geometry& g, double t);
double Branch_3Mata_Right_Area(const Branch_3Mata_Sizes& s, const Branch_3Mata_Geometry& g, double t);
double Branch_3Mata_Centre_Area(const Branch_3Mata_Sizes& s, const Branch_3Mata_Geometry& g, const std::string& kind,
                                double t);

// The figure. It writes back F3, F4, Cx, Rf2, Rm2, Ma and Mb.
Figure_Worked Byouga_3Mata(Branch_3Mata_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the offset kind, the
// lengths it writes back, the size block, the 天地 frames the sizes show and their default, and the
// largest sizes.
Figure_Worked Branch_3Mata_Figure_Sizes(Branch_3Mata_Sizes& s);

}  // namespace mrx6
