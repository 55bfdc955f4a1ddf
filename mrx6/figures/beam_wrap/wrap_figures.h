// The sketches of the U pipe (U字管) and of the beam wrap with square corners (ﾊﾘﾏｷ_両角). The U pipe's
// outline is worked out apart from drawing (U_Pipe_Compute) so that its geometry can be checked alone.
#pragma once
#include <array>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct U_Pipe_Sizes {
  double W1 = 0, H1 = 0, H2 = 0, H3 = 0, L1 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  double Outer_C1 = 0, Outer_C2 = 0, Outer_C3 = 0, Outer_C4 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  double Sita1 = 0, Sita2 = 0;
  double R1max = 0, R2max = 0, R3max = 0, R4max = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static U_Pipe_Sizes From(std::span<const double> args);
  std::array<double, 23> As_Args() const;
};

// How one side of an elbow is drawn: a sharp corner, one straight line (inner side only) or an arc.
enum class U_Side { Corner, Straight, Arc };

struct U_Pipe_Geometry {
  double In_Tan1 = 0, Out_Tan1 = 0, In_Tan2 = 0, Out_Tan2 = 0;
  double C1_Str = 0, C2_Str = 0, Outer_C1_Str = 0, Outer_C2_Str = 0;
  double C3_Str = 0, C4_Str = 0, Outer_C3_Str = 0, Outer_C4_Str = 0;
  Figure_Point IL[6], OL[6], IR[6], OR[6];  // points 1 to 5 (element 0 unused)
  Figure_Point d1, d2;                      // the directions of leg 1 and leg 2
  U_Side inner1 = U_Side::Corner, outer1 = U_Side::Corner, inner2 = U_Side::Corner, outer2 = U_Side::Corner;
  // The radius each arc is drawn with: the one whose tangent is the rounded tangent length, so that the
  // arc meets its straights exactly.
  double r_in1 = 0, r_out1 = 0, r_in2 = 0, r_out2 = 0;
};
U_Pipe_Geometry U_Pipe_Compute(const U_Pipe_Sizes& s);
// The sheet area by the centre lines of the three faces, before the thickness coefficient.
double U_Pipe_Area(const U_Pipe_Sizes& s);

// Returns the sizes it leaves in the item.
Figure_Worked Byouga_UjiKan(const U_Pipe_Sizes& s);
// What the sketch works out from the same sizes before it draws, and runs first: the sizes it leaves in
// the item (returned), the
// largest sizes and the enables.
Figure_Worked U_Pipe_Figure_Sizes(const U_Pipe_Sizes& s);

struct Square_Wrap_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0;
  double L1 = 0, L2 = 0, L3 = 0, L = 0;
  double F2 = 0, F1 = 0, F3 = 0, F4 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Square_Wrap_Sizes From(std::span<const double> args);
  std::array<double, 20> As_Args() const;
};
// The sheet area of the three faces, before the thickness coefficient.
double Square_Wrap_Area(const Square_Wrap_Sizes& s);
// The factor of the widths in the view from above for a width limit.
double Square_Wrap_Plan_Factor(const Square_Wrap_Sizes& s, double limit);

// Returns the sizes it leaves in the item.
Figure_Worked Byouga_Hari_Ryoukaku(const Square_Wrap_Sizes& s, double& Input_Error_Flag);
// What the sketch works out from the same sizes before it draws, and runs first: the sizes it leaves in
// the item (returned), the
// seam-check hint, the largest sizes and the enables.
Figure_Worked Square_Wrap_Figure_Sizes(const Square_Wrap_Sizes& s);

// Puts the beam wraps' sketches (ﾊﾘﾏｷ_両角 and those of Register_Beam_Wrap_Figures) into the dispatcher's
// figure table under their shape names; the U pipe's sketch apart, for its own family.
void Register_Wrap_Figures();
void Register_U_Pipe_Figures();

}  // namespace mrx6
