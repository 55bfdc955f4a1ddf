// The dimensioned sketch of the two-way branch ２又_R-S: end 1 (W1 x H1) divided between an elbow leg
// (leg 1, S1 wide, to end 2 W2 x H2) and an offset leg (leg 2, S2 wide, to end 3 W3 x H3 at L1).
// Muki_LR2 "左" puts leg 1 on the left turning left, "右" mirrors the sketch. Muki_Tate "横" keeps
// leg 1 in the plane; "立上げ" / "立下げ" turn it up or down: the plan shows its end as a rectangle and
// a side view shows its elbow with leg 2 behind it. Leg 2's side along the dividing line shifts by F3
// (S bend R3, R4 after the dividing wall of length Split_Length, or after C1 for an outward offset),
// its outer side by F4 (S bend R5, R6 after C1). Model mm, y up: end 1 on y = 0 from x = 0 to W1.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/branch/bent_leg.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct Branch_RS_Sizes {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, L1 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0, R6 = 0;
  double Split_Length = 0;  // the dividing wall, from the main end to where leg 2's side along it bends
  double C1 = 0, C2 = 0, C4 = 0, C3 = 0, C5 = 0;
  double Sita_R3 = 0, Sita_R4 = 0, Sita_R5 = 0, Sita_R6 = 0;  // bend angles of the S bends
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Branch_RS_Sizes From(std::span<const double> args);
  std::array<double, 29> As_Args() const;
};

struct Branch_RS_Geometry {
  bool sided = false, left = false;   // Muki_LR2 "左" or "右"; "左"
  bool flat = false, turned = false;  // Muki_Tate "横"; "立上げ" or "立下げ"
  bool up = false;                    // "立上げ"
  double Li1 = 0, Li1b = 0, Lh1 = 0, Lh1b = 0;
  // Leg 1 in the plane: inner side a0..a4 (a3 the square corner), heel b0..b3; turned: its end c0..c3
  // and the foot of the heel fold.
  Figure_Point a0, a1, a2, a3, a4, b0, b1, b2, b3, c0, c1, c2, c3, heel;
  double k1 = 0, k2 = 0;
  // Leg 2: the side along the dividing line s0..s3 (bending at u0, rising u1, then u2 to end 3) and the
  // outer side o0..o3.
  double u0 = 0, u1 = 0, u2 = 0;
  Figure_Point s0, s1, s2, s3, o0, o1, o2, o3;
};

// The points of one run; `kind` is the offset kind already taken from F3 and F4.
Branch_RS_Geometry Branch_RS_Compute(const Branch_RS_Sizes& s, std::string_view tate, std::string_view lr2,
                                     const std::string& kind);
// The dividing wall as the sketch works it out on a printed sheet or a reload: up to where the heel of
// leg 1 starts its arc in the plane, to the top of its end when turned; any other direction keeps it.
double Branch_RS_Split_Length(const Branch_RS_Sizes& s, const Branch_RS_Geometry& g);
// Sheet area of each leg in square metres before the coefficients; t the entered top/bottom value.
float Branch_RS_Leg1_Area(const Branch_RS_Sizes& s, std::string_view tate, double t1);
float Branch_RS_Leg2_Area(const Branch_RS_Sizes& s, const std::string& kind, double t3);

// The side view of the turned leg 1, in model mm of the view.
Elbow_Side_View Branch_RS_Side_View(bool up, const Branch_RS_Sizes& s, double Li1, double Lh1, double D, double T);

// The figure. It writes back Split_Length, and only on a printed sheet or in a silent run.
Figure_Worked Byouga_2Mata_RS(Branch_RS_Sizes& s, int16_t& Input_Error);
// What the figure works out from the same sizes before it draws, and runs first: the offset kind, the
// dividing wall where the figure works it out, the size block, the 天地 frames the sizes show and their
// default, and the largest sizes.
Figure_Worked Branch_RS_Figure_Sizes(Branch_RS_Sizes& s);
// Li1, Lh1: the straights of leg 1's inner side and heel along the main duct.
void Byouga_2Mata_RS_Side(const Branch_RS_Sizes& s, double Li1, double Lh1, double T, double D);

}  // namespace mrx6
