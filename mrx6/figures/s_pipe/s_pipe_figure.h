// The sketch of the five S pipes: S管_R (two radiused bends), S管_R_中直 (two radiused bends joined by a
// straight), S管_内角 (sharp inner corners), S管_両角 (sharp corners on both walls) and S管_ﾀｲｺ (each wall
// one arc). The bend geometry the check leaves open (the middle straight of S管_R_中直, the tangent
// lengths of S管_内角) and the outline are worked out apart from drawing by SPipe_Compute, in the 左
// frame: y along the pipe from end 1 (y = 0) to end 2 (y = L1), x across it in the direction of the
// offset; end 1 spans F1 to F1 + W1, end 2 spans 0 to W2. Wall A runs from (F1, 0) to (0, L1), wall B
// from (F1 + W1, 0) to (W2, L1). 右 is drawn as the mirror image about x = (F1 + W1) / 2.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

enum class SPipe_Kind { R, R_Straight, Inner, Square, Drum };
// The kind of an S-pipe shape name (exact text); none for any other name.
std::optional<SPipe_Kind> SPipe_Kind_Of(std::string_view shape_name);

// The 24 sizes of the sketch in its argument order. SitaRn is the sweep angle of the arc Rn. Err is
// the shape-not-constructible flag (set, never cleared, by S管_内角); X the height addition.
struct SPipe_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, L1 = 0, L2 = 0, S1 = 0, S2 = 0, F2 = 0, F1 = 0;
  double R1 = 0, SitaR1 = 0, R2 = 0, SitaR2 = 0, R3 = 0, SitaR3 = 0, R4 = 0, SitaR4 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  double Err = 0, X = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static SPipe_Sizes From(std::span<const double> args);
  std::array<double, 24> As_Args() const;
};

// The joint allowance of a connection end of S管_R_中直: an FG-type end (FG, 内FG, 相FG, ﾄﾞﾝ付FG) its
// flange size, the last two characters of its steel size ("3*25" gives 25); 共板 18; 共板FG and
// ﾄﾞﾝ付共板 38; any other joint, KDFG included, 0.
int16_t SPipe_Joint_Allowance(std::string_view joint, std::string_view steel_size);

// One piece of a wall's outline in the 左 frame: a line from a to b, or an arc about c of radius r
// whose ends are a (at the start angle) and b (at the start angle + sweep). Bend 1's arcs start at 0,
// bend 2's at 180; `drawn_start` and `drawn_end` are the angles the 左 sketch draws the arc with.
struct SPipe_Piece {
  bool arc = false;
  Figure_Point a, b;
  Figure_Point c;
  double r = 0, start = 0, sweep = 0;
  double drawn_start = 0, drawn_end = 0;
  int16_t bend = 0;
  int16_t pen = 2;
  bool hidden_by_flag = false;  // left out while the shape-not-constructible flag is set
};

struct SPipe_Geometry {
  SPipe_Kind kind = SPipe_Kind::R;
  // S管_R_中直: the joint allowances, the middle straight of each wall with its across and along parts,
  // the end offsets of the arcs (p across, q along) and whether a sharp-cornered wall found no tangent.
  int16_t JA = 0, JB = 0;
  double TA = 0, TAx = 0, TAy = 0, pA1 = 0, qA1 = 0, pA2 = 0, qA2 = 0;
  double TB = 0, TBx = 0, TBy = 0, pB1 = 0, qB1 = 0, pB2 = 0, qB2 = 0;
  bool no_tangent_A = false, no_tangent_B = false;
  // S管_内角: the straights of wall B at end 1 and of wall A at end 2 left beside their arcs, and the end
  // offsets of the arcs R2 (pB, qB) and R4 (pA, qA).
  double hB1 = 0, hA2 = 0, pB = 0, qB = 0, pA = 0, qA = 0;
  // The corner points K1-K4 of S管_内角 and S管_両角, and the four corner heights kept in slots 20-23.
  Figure_Point K1, K2, K3, K4;
  std::array<double, 4> corner_heights{};
  // The outline, each wall from end 1 to end 2, and the thin bend lines across (S管_両角).
  std::vector<SPipe_Piece> wall_A, wall_B, bend_lines;
};

// Works out the derived sizes, written back into s as the sketch writes them into its arguments (R2, R4
// and the four sweep angles of S管_R_中直, the flag of S管_内角), and the outline. JA and JB are the
// joint allowances of ends 1 and 2 (S管_R_中直 only).
SPipe_Geometry SPipe_Compute(SPipe_Sizes& s, SPipe_Kind kind, int16_t JA, int16_t JB);

// The middle line across the pipe where the two bends meet, from the end of arc R1 on wall A (P1) to
// the start of arc R3 on wall B (P2), in the frame drawn (左 or 右), with its direction angle and length.
struct SPipe_Middle_Line {
  Figure_Point P1, P2;
  double angle = 0, length = 0;
};
SPipe_Middle_Line SPipe_Middle(const SPipe_Sizes& s, bool right);

// The developed lengths of S管_R: each arc's length, and the longer wall with its straights.
struct SPipe_Lengths {
  double aR1 = 0, aR2 = 0, aR3 = 0, aR4 = 0, longer_wall = 0;
};
SPipe_Lengths SPipe_Arc_Lengths(const SPipe_Sizes& s);
// The number of horizontal reinforcements of S管_R over `length` at the spacing (at most 3; none for a
// spacing that is not positive or for more than two divisions).
int16_t SPipe_Yoko_Count(const SPipe_Lengths& a, double length, int16_t divisions, double spacing);

// The sketch. It writes the written-back sizes into s, as the size block keeps them, and returns the four
// corner heights (R5 to R8) for the item.
Figure_Worked Byouga_SKan(SPipe_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the enables, the size
// block, the corner heights (returned for the item), the 天地 frames the sizes show, the largest sizes,
// the developed length and the division's joints.
Figure_Worked SPipe_Figure_Sizes(SPipe_Sizes& s);
// The pipe seen from its side, on the entry form: x across the heights, y along the pipe.
void Byouga_SKan_Side(double H1, double H2, double L1, double S1, double S2, double C1, double C2, double C3,
                      double C4);

// Puts the sketch into the dispatcher's figure table under the five shape names.
void Register_SPipe_Figures();

}  // namespace mrx6
