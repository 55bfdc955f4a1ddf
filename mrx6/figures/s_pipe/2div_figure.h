// The sketch of S管_2分割: an S pipe (an offset) made as two pieces joined at one division joint. Piece 1
// is a bend from end 1 to the joint, piece 2 a bend from the joint to end 2; both turn through the same
// angle A, so end 2 is parallel to end 1 and shifted sideways. The section may change: W1 x H1 at end 1,
// W3 x H3 at the joint, W2 x H2 at end 2.
//
// Model frame (左): y along the pipe from end 1 (y = 0) to end 2 (y = L1), x across it; end 1 spans F1 to
// F1 + W1, end 2 spans 0 to W2. Wall A is the inner wall of bend 1 and the outer wall of bend 2, wall B
// the outer wall of bend 1 and the inner wall of bend 2. 右 is the mirror image about x = (F1 + W1) / 2.
//
// Inner radius codes: above 1 an arc of that radius, exactly 1 a straight inner side, exactly 0 a sharp
// inner corner. Any other value has no inner wall at that bend: no point of it is set, nothing of it is
// drawn and its radius gets no box; the bend's outer wall and the other bend are drawn as for a radius
// above 1, and the division joint of wall A (or B) is still placed as for a radius above 1.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The sizes of one run, by name, in the order the check hands them over.
struct SKan2_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0;
  double L1 = 0, L2 = 0;     // overall length; run of the two bends (L1 - S1 - S2)
  double R = 0, R_copy = 0;  // the fitting inner radius of the check's solver
  double S1 = 0, S2 = 0;     // end straights
  double F1 = 0, F2 = 0;     // offset on wall A; offset on wall B (F1 + W1 - W2)
  double R1 = 0, R2 = 0;     // inner radii (or codes) of bend 1 and bend 2
  double R1_Max = 0, R2_Max = 0;
  double A = 0;  // bend angle, degrees
  double Cc1 = 0, Cc2 = 0, Cc3 = 0, Cc4 = 0;  // centre-line tangent lengths from the check's solver
};

// One bend's values. i the inner wall, o the outer wall; e the end side, m the joint side.
struct SKan2_Bend {
  double Ti_e = 0, Ti_m = 0, To_e = 0, To_m = 0;  // corner-to-foot tangent lengths of the solver
  double Rmax = 0, Ro = 0, Tout = 0, Tin = 0;
  double So_e = 0, So_m = 0, Si_e = 0, Si_m = 0;  // straights left beside the arcs
};

// A wall point (elements 1 to 9) and whether the run set it; an unset point is (0, 0) and never drawn.
struct SKan2_Wall {
  std::array<Figure_Point, 10> p{};
  std::array<bool, 10> set{};
  void Set(int k, Figure_Point q) {
    p[static_cast<std::size_t>(k)] = q;
    set[static_cast<std::size_t>(k)] = true;
  }
  Figure_Point operator[](int k) const { return p[static_cast<std::size_t>(k)]; }
  bool Has(int k) const { return set[static_cast<std::size_t>(k)]; }
};

struct SKan2_Geometry {
  double t = 0;  // tan(A / 2)
  Figure_Point u;  // direction of the middle leg, (-sin A, cos A) in 左
  std::array<SKan2_Bend, 2> bend;
  // Walls in the 左 frame, and the arc centres: 1 wall A bend 1 (R1), 2 wall B bend 2 (R2), 3 wall B
  // bend 1 (Ro1), 4 wall A bend 2 (Ro2).
  SKan2_Wall A, B;
  std::array<Figure_Point, 5> centre{};
  std::array<bool, 5> centre_set{};
  bool drawn = false;  // the direction is 左 or 右: points were set
};

// The bend values and the outline points of a run in the 左 frame. The solver is called with W1, W2, W3,
// F1 and L2 for its eight tangent lengths; the radius, angle and centre-line lengths come from the sizes.
// Sizes that leave no bend (no radius or angle from the solver) give zero-length bends and straight
// walls; nothing is raised.
SKan2_Geometry SKan2_Compute(const SKan2_Sizes& s);

// A wall point as the drawn direction places it: 右 mirrors x about (F1 + W1) / 2.
Figure_Point SKan2_Place(const SKan2_Sizes& s, bool right, Figure_Point p);

// The height steps of the two pieces (Tenchi_Top(1..2), Tenchi_Bottom(1..2)) for the top/bottom setting
// of end 1, with end 1 against end 2 offset by T0 (top) and B0 (bottom): a rise or drop is split into
// two equal halves, one per piece. An unknown setting gives no step.
struct SKan2_Steps {
  double top1 = 0, top2 = 0, bottom1 = 0, bottom2 = 0;
};
SKan2_Steps SKan2_Height_Steps(std::string_view setting, double H1, double H3, double H2, double T0,
                               double B0);

// The dimension offset U and the text offset S by the governing size of the scale: the first band whose
// bound (550, 800, 1200, 1500) is not exceeded, else the largest.
void SKan2_Offsets(float scale_base, double& U, double& S);

// The figure. Its arguments are in the check's order; the 27th (the check's error flag) is not read and
// none is written back. Returns the sizes it leaves in the item.
Figure_Worked Byouga_SKan_2Bun(const SKan2_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the development's working
// lists, the enables, the sizes it leaves in the item (returned), the division's records, the 天地 frames the sizes show with the
// pieces' height steps, the largest sizes and the seam length.
Figure_Worked SKan2_Figure_Sizes(const SKan2_Sizes& s);

// Puts the figure into the dispatcher's figure table under S管_2分割.
void Register_SKan2_Figure();

}  // namespace mrx6
