// The sketch of the S pipe made in three pieces (S管_3分割): a bend from end 1 to the first division
// joint, a straight, possibly tapered middle piece between the two joints, and a bend from the second
// joint to end 2. Both bends turn through the same angle A, so end 2 is parallel to end 1 and shifted
// sideways by F1.
//
// The geometry is worked out apart from drawing by SKan3_Compute in the 左 frame: y along the pipe from
// end 1 (y = 0) to end 2 (y = L1), x across it; end 1 spans F1 to F1 + W1, end 2 spans 0 to W2. Wall A
// (inner wall of bend 1, outer of bend 2) runs from (F1, 0) to (0, L1), wall B from (F1 + W1, 0) to
// (W2, L1). 右 is the mirror image about x = (F1 + W1) / 2.
//
// Radius codes of R1 and R2: above 1 an inner arc of that radius, exactly 1 one straight chord, exactly 0
// a sharp inner corner. The outer wall is an arc in every case.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The 36 sizes the check passes, in calling order (a 37th, an unused integer, may follow).
struct SKan3_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, W4 = 0, H4 = 0;
  double L1 = 0, L2 = 0, R1_from_C1 = 0, R2_from_C4 = 0, F1 = 0, F2 = 0;
  double R1 = 0, R2 = 0, Ro1 = 0, Ro2 = 0;
  // Tangent lengths of the inner walls: bend 1 end side, bend 1 middle side, bend 2 middle side, bend 2
  // end side; then the same four of the outer walls.
  std::array<double, 4> inner{}, outer{};
  double R1_fit = 0, R2_fit = 0;
  std::array<double, 4> A{};  // four copies of the bend angle
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;
};
SKan3_Sizes SKan3_Sizes_Of(std::span<const double> args);

// One piece of a wall, in the order the wall runs from end 1 to end 2: a line from a to b, or an arc
// about c of radius r drawn (in the 左 frame) from the angle `from` to `to`, a and b its ends.
struct SKan3_Piece {
  bool arc = false;
  Figure_Point a, b, c;
  double r = 0, from = 0, to = 0;
};

struct SKan3_Geometry {
  // Per bend (0: bend 1, 1: bend 2): the largest outer radius that fits, the outer radius used, the
  // inner and outer arc tangents, the straights of the inner and outer wall in the order the pipe runs
  // (bend 1: end side, middle side; bend 2: middle side, end side).
  std::array<double, 2> Rmax{}, Ro{}, Ti{}, To{};
  std::array<std::array<double, 2>, 2> Si{}, So{};
  // Points 1 to 8 of walls A and B (element 0 unused) and the arc centres 1 to 4: 1 inner of bend 1
  // (wall A), 2 inner of bend 2 (wall B), 3 outer of bend 1 (wall B), 4 outer of bend 2 (wall A).
  std::array<Figure_Point, 9> A{}, B{};
  std::array<Figure_Point, 5> centre{};
  // The diagonal's direction u and the across direction n from wall A to wall B.
  Figure_Point u, n;
  std::vector<SKan3_Piece> wall_A, wall_B;
  // The centre line: the first bend corner Q0, the joints Q1 and Q2, the second bend corner Q3.
  std::array<Figure_Point, 4> Q{};
};

// The bend geometry, points and outline in the 左 frame. Degenerate sizes (a zero angle or radius)
// give straight walls and zero-length bends, never an error.
SKan3_Geometry SKan3_Compute(const SKan3_Sizes& s);

// The top and bottom step of each of the three pieces for the top/bottom setting of end 1, with T0 and
// B0 the offsets of end 1 against end 2. A setting that is none of the eight words gives no steps.
struct SKan3_Steps {
  std::array<double, 3> top{}, bottom{};
};
SKan3_Steps SKan3_Height_Steps(std::string_view setting, double T0, double B0, double H1, double H2, double H3,
                               double H4);

// The sketch. Writes the outer radii back into args[16] and args[17]; needs at least 36 values. Returns
// the sizes it leaves in the item, the outer radii with them.
Figure_Worked Byouga_SKan_3Bun(std::span<double> args);
// What the sketch works out from the same sizes before it draws, and runs first: the outer radii written
// back, the development's working values, the enables, the sizes it leaves in the item (returned), the
// division's records, the 天地
// frames the sizes show with the pieces' height steps, the largest sizes and the seam length.
Figure_Worked SKan3_Figure_Sizes(std::span<double> args);

// Puts the sketch into the dispatcher's figure table under "S管_3分割".
void Register_SKan_3Bun_Figure();

}  // namespace mrx6
