// The sketches of the sloped elbows (勾配_ｴﾙﾎﾞ, 勾配ｴﾙﾎﾞ立), the sloped S pipe (勾配_S管_R) and the sloped
// angle elbows (勾配角度ｴﾙﾎﾞ_内, 勾配角度ｴﾙﾎﾞ_R), with the small end views the entry form shows beside them
// (the two share their view along end 2: sloped_views.h). The plan alone hides which plate is warped:
// the end views and the ○ marks are what the shop reads for it.
//
// The elbow's plan is worked out apart from drawing by Sloped_Elbow_Compute, in the frame of its hand:
// 左 puts end 1 on the X axis and end 2 on the Y axis with the bend's outer side to the upper right, 右
// is the mirror image with end 2 on the right. The S pipe's outline by Sloped_SPipe_Compute: 右 puts end 1
// on the X axis from (0, 0) to (W1, 0) and end 2 at y = L1 from F2 to F2 + W2; 左 is its mirror image.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The nine sizes of a sloped elbow in the check's order.
struct Sloped_Elbow_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, R1 = 0, R2 = 0, UP = 0;
  static Sloped_Elbow_Sizes From(std::span<const double> args);
  std::array<double, 9> As_Args() const;
};

// The plan of a sloped elbow for one hand. P[1] .. P[8] are the corners and arc ends (element 0
// unused); the outer arc is about `outer_c` with radius R2, the inner about `inner_c` with R1, both over
// `from`..`to` degrees. U and V are the extents across end 1 and end 2, Ti1/Ti2/To1/To2 the straights
// (0 when none). For 勾配ｴﾙﾎﾞ立 the widened ends W1u, W2u and the widened outer arc R2u with its
// straights To1u, To2u (0 for a code outside 0-3). A is the point of the slope arrow.
struct Sloped_Elbow_Geometry {
  bool right = false;
  double U = 0, V = 0, Ti1 = 0, Ti2 = 0, To1 = 0, To2 = 0;
  double W1u = 0, W2u = 0, R2u = 0, To1u = 0, To2u = 0;
  std::array<Figure_Point, 9> P{};
  Figure_Point outer_c, inner_c, A;
  double from = 0, to = 90;
};
Sloped_Elbow_Geometry Sloped_Elbow_Compute(const Sloped_Elbow_Sizes& s, bool right, bool upright, int16_t code);

// The layout lengths of the elbow sketch by the scale's governing size, also handed to its end views; the
// sloped angle elbow's text distance, offset and mark radius have the same bands.
struct Sloped_Layout {
  double Text_Gap = 0, Dim_Offset = 0, Mark_Radius = 0;
};
Sloped_Layout Sloped_Elbow_Layout(double scale_base);

// The 天地 frames of an elbow's plan (the sloped elbows' and the sloped angle elbows') on the frame's pass:
// the frames the hand shows drawn by `frames` on the entry form (none on a printed sheet or without a
// hand), end 2 set to its default when the heights differ, the form's frames read back, and end 1's
// offset worked out from end 2's height H2 against H1.
void Sloped_Plan_Tenchi(double H1, double H2, bool printed, bool hand, const std::function<void()>& frames);

// The seam length the job specification's seam rule checks, with its kind: round the inner wall and
// along both straights (kind 1), or 0 of kind 3 for a square inner corner.
// The seam length as a Long: an elbow of a radius the check accepts may run past an Integer's 32,767 mm.
struct Sloped_Seam {
  int32_t length = 0;
  int16_t kind = 0;
};
Sloped_Seam Sloped_Elbow_Seam(const Sloped_Elbow_Sizes& s);

// The sheet area in square metres before the coefficient; `offset` is end 1's top/bottom amount.
double Sloped_Elbow_Area(const Sloped_Elbow_Sizes& s, double offset);

Figure_Worked Byouga_EruboK(const Sloped_Elbow_Sizes& s);
// What the sketch works out from the same sizes before it draws, and runs first: the size block, the 天地
// frames the sizes show with their default, the largest sizes and the seam length.
Figure_Worked EruboK_Figure_Sizes(const Sloped_Elbow_Sizes& s);
// The end views: 勾配_ｴﾙﾎﾞ's heights of both ends and 勾配ｴﾙﾎﾞ立's widened edges.
void Byouga_EruboK_End(const Sloped_Elbow_Sizes& s, const Sloped_Layout& lay);
void Byouga_EruboKTate_End(const Sloped_Elbow_Sizes& s, const Sloped_Layout& lay);
// The height to which the end views reduce, by the scale's governing size (the upright elbow's views
// have one band more).
double Sloped_View_Limit(double scale_base, bool upright);

// The fifteen sizes of the sloped S pipe in the check's order; R2 and R4 are written back.
struct Sloped_SPipe_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, L1 = 0, L2 = 0, S1 = 0, S2 = 0, F1 = 0, F2 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, UP = 0;
  static Sloped_SPipe_Sizes From(std::span<const double> args);
  std::array<double, 15> As_Args() const;
};

// The solved S pipe: per wall the bend angle, the first arc's end offsets, the tangent and its parts,
// the second arc's end offsets; the centre distances X1 (the F1 wall) and X2 (the F2 wall); the points
// P[1] .. P[12] of the hand drawn (element 0 unused). `fallback_1` / `fallback_2` say that a wall's arcs
// met without a tangent and its second radius was replaced.
struct Sloped_SPipe_Geometry {
  double theta1 = 0, a1 = 0, a2 = 0, T = 0, Tx = 0, Ty = 0, b1 = 0, b2 = 0;
  double theta2 = 0, c1 = 0, c2 = 0, T2 = 0, Tx2 = 0, Ty2 = 0, d1 = 0, d2 = 0;
  double X1 = 0, X2 = 0;
  bool fallback_1 = false, fallback_2 = false;
  std::array<Figure_Point, 13> P{};
};
// Solves both walls and writes the outer radii R2 and R4 back into s. j1, j2 are the joint allowances
// of ends 1 and 2; `hand` is "右" or "左" (any other hand sets no points).
Sloped_SPipe_Geometry Sloped_SPipe_Compute(Sloped_SPipe_Sizes& s, int16_t j1, int16_t j2, std::string_view hand);

// The sheet area in square metres before the coefficient; `offset` is end 1's top/bottom amount.
double Sloped_SPipe_Area(const Sloped_SPipe_Sizes& s, double offset);

Figure_Worked Byouga_KoubaiSKan(Sloped_SPipe_Sizes& s);
// What the sketch works out from the same sizes before it draws, and runs first: the outer radii written
// back, the size block, the 天地 frames the sizes show with their default and the largest sizes.
Figure_Worked KoubaiSKan_Figure_Sizes(Sloped_SPipe_Sizes& s);
// End 1's face with its sloped top and the side view along the run, beside the plan on the entry form.
void Byouga_KoubaiSKan_End(const Sloped_SPipe_Sizes& s, double M, double lift);

// The twenty sizes of a sloped angle elbow (勾配角度ｴﾙﾎﾞ_内, 勾配角度ｴﾙﾎﾞ_R) in the check's order: the
// ends, their straights, the radii, the turn, the inner legs C1, C2 to the inner corner, the legs' area
// values C3, C4, the outer legs C5, C6, the legs L1, L2, the largest radii the legs allow and the rise.
struct Sloped_Angle_Elbow_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, R1 = 0, R2 = 0, Sita = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, L1 = 0, L2 = 0, R1_Max = 0, R2_Max = 0, UP = 0;
  static Sloped_Angle_Elbow_Sizes From(std::span<const double> args);
  std::array<double, 20> As_Args() const;
};

// The plan of a sloped angle elbow: end 1 on the X axis from (0, 0) to (W1, 0), leg 1 running up, leg 2
// along e. X[1..12], Y[1..12] are P1-P6 (the inner side) and P7-P12 (the outer side); P1-P7 is end 1
// and P6-P12 end 2. 右 turns towards +x with the inner side at x = W1, 左 is its mirror image about
// x = W1/2; any other hand leaves every point at 0. t1, t2 are the tangent lengths of the inner and
// outer arc, a1/a2 and b1/b2 the inner and outer straights of the legs (0 up to 0.1); K is the inner
// corner point, K2 the end of C2; d is 20 along leg 2.
struct Sloped_Angle_Elbow_Geometry {
  bool right = false, hand = false;
  double t1 = 0, t2 = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  Figure_Point e, d, K, K2;
  std::array<double, 13> X{}, Y{};
  Figure_Point P(int k) const { return {X[static_cast<std::size_t>(k)], Y[static_cast<std::size_t>(k)]}; }
};
Sloped_Angle_Elbow_Geometry Sloped_Angle_Elbow_Compute(const Sloped_Angle_Elbow_Sizes& s, std::string_view hand);

// The seam the job specification's seam rule checks: round the inner arc and along the inner straights.
int32_t Sloped_Angle_Elbow_Seam(const Sloped_Angle_Elbow_Sizes& s, const Sloped_Angle_Elbow_Geometry& g);
// The sheet area in square metres before the coefficient; `offset` is end 1's top/bottom amount.
double Sloped_Angle_Elbow_Area(const Sloped_Angle_Elbow_Sizes& s, double offset);

// The corners of a sloped angle elbow whose height the slope direction raises by UP, as the plan's ○
// marks and the end views show them: end 1 and/or end 2 of the right-hand side (the inner side for 右,
// the outer side for 左) or of the left-hand side. 上 and 下, and any other code, raise none.
struct Sloped_Raised_Corners {
  bool right_side = false, end1 = false, end2 = false;
};
Sloped_Raised_Corners Sloped_Angle_Raised(int16_t code);

Figure_Worked Byouga_KoubaiErubo(const Sloped_Angle_Elbow_Sizes& s);
// What the sketch works out from the same sizes before it draws, and runs first: the size block, the 天地
// frames the sizes show with their default, the largest sizes and the seam length.
Figure_Worked KoubaiErubo_Figure_Sizes(const Sloped_Angle_Elbow_Sizes& s);
// The front view along leg 1 and the side view with the heights to the right, below the plan on the
// entry form only; X and Y are the plan's points.
void Byouga_KoubaiErubo_End(double W1, double W2, const std::array<double, 13>& X, const std::array<double, 13>& Y,
                            double H1, double H2, double UP);

// Put the sketches into the dispatcher's table under their shape names: the sloped elbows' and the sloped
// S pipe's, with the drains' family; the sloped angle elbow's, with the angle elbow's.
void Register_Sloped_Figures();
void Register_Sloped_Angle_Elbow_Figure();

}  // namespace mrx6
