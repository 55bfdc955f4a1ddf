// The sketches of the wide-angle elbows: 広角ｴﾙﾎﾞ, two legs W1 and W2 of one height that turn by any
// angle up to 180 degrees, rounded inside by R1 and outside by R2, and 広角内角ｴﾙﾎﾞ, the same legs with a
// sharp inner corner (inner sides C1 and C2) and the outer arc R2 only. End 2 may be cut obliquely: the
// outer side ends with the straight F2, the inner one with F3, and the shop cuts the end-2 opening from
// the width the sketch states (管末Wｻｲｽﾞ) and bends the outer band to the outer length it shows.
//
// The outlines are worked out apart from drawing. Leg 1 runs up from end 1 on the X axis; 左 turns
// towards -x, 右 is the mirror image. Points are indexed from 1 (element 0 unused).
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The sixteen sizes of 広角ｴﾙﾎﾞ in the check's order: the legs' widths and heights, the reference
// lengths L1 and L2, the turn, the two radii, the straights F1 (end 1), F2 (end 2 outer) and F3 (end 2
// inner), and the tangent lengths C1, C2 (inner side) and C3, C4 (outer side) of legs 1 and 2.
struct Koukaku_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, L1 = 0, L2 = 0, Sita = 0, R1 = 0, R2 = 0;
  double F1 = 0, F2 = 0, F3 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  static Koukaku_Sizes From(std::span<const double> args);
  std::array<double, 16> As_Args() const;
};

// The fifteen sizes of 広角内角ｴﾙﾎﾞ in the check's order: as 広角ｴﾙﾎﾞ without R1; C1, C2 are the inner
// sides to the inner corner, C3, C4 the outer sides to where they would meet.
struct Uchikaku_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, L1 = 0, L2 = 0, Sita = 0, R2 = 0;
  double F1 = 0, F2 = 0, F3 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  static Uchikaku_Sizes From(std::span<const double> args);
  std::array<double, 15> As_Args() const;
};

// The end-2 opening: its width (管末Wｻｲｽﾞ, whole millimetres rounded up from 0.1) and its tilt against
// the square cut in degrees, from the width W2 and the two straights of end 2.
struct Wide_End {
  double W = 0, Angle = 0;
};
Wide_End Wide_End_Of(double W2, double F2, double F3);

// 広角ｴﾙﾎﾞ's outline: I[1..6] the inner side (end 1, the arc's start, the corner where the inner sides
// would meet, the arc's end, the start and the end of F3), O[1..6] the outer side the same way with F2;
// Q is where the inner side would end with F2, K the bend's reference point. d is leg 2's direction,
// n its normal from the inner side into the duct, E 20 along d. tIn, tOut are the arcs' tangent lengths,
// rIn1/rIn2 and rOut1/rOut2 the straights before and after each arc (only the leg whose tangent length
// is the longer has one). Without a hand every point stays at 0; above 180 degrees points 4-6 and Q do.
struct Koukaku_Geometry {
  bool right = false, hand = false;
  double tIn = 0, tOut = 0, rIn1 = 0, rIn2 = 0, rOut1 = 0, rOut2 = 0;
  std::array<Figure_Point, 7> I{}, O{};
  Figure_Point Q, K, d, n, E;
  Wide_End end;
};
Koukaku_Geometry Koukaku_Compute(const Koukaku_Sizes& s, std::string_view hand);
// The sheet area in square metres before the coefficient, and the developed outer length in mm.
double Koukaku_Area(const Koukaku_Sizes& s);
double Koukaku_Outer_Length(const Koukaku_Sizes& s, const Koukaku_Geometry& g);

// 広角内角ｴﾙﾎﾞ's outline: I[1..5] the inner side (end 1, the top of F1, the inner corner, the start and
// the end of F3), O[1..6] the outer side (end 1, the arc's start, -, the arc's end, the start and the
// end of F2); K the outer arc's centre, P the reference point outside the inner corner, Q where the inner
// side would end with F2. t is the outer arc's tangent length, rOut1/rOut2 the outer straights (0 below
// 0.0001). `printed_left`: the printed sketch of 左 starts W1 + C2 right of its origin. From 180
// degrees on, I4, I5, Q, O4-O6 and E stay at 0.
struct Uchikaku_Geometry {
  bool right = false, hand = false;
  double t = 0, rOut1 = 0, rOut2 = 0, xi = 0, xo = 0;
  std::array<Figure_Point, 7> I{}, O{};
  Figure_Point Q, K, P, d, E;
  Wide_End end;
};
Uchikaku_Geometry Uchikaku_Compute(const Uchikaku_Sizes& s, std::string_view hand, bool printed_left);
double Uchikaku_Area(const Uchikaku_Sizes& s);
double Uchikaku_Outer_Length(const Uchikaku_Sizes& s, const Uchikaku_Geometry& g);

Figure_Worked Byouga_KoukakuErubo(const Koukaku_Sizes& s);
Figure_Worked Byouga_KoukakuUchikakuErubo(const Uchikaku_Sizes& s);
// What each figure works out from the same sizes before it draws, and runs first: the size block, the
// enables (none) and the largest sizes with each end's governing side.
Figure_Worked Koukaku_Figure_Sizes(const Koukaku_Sizes& s);
Figure_Worked Uchikaku_Figure_Sizes(const Uchikaku_Sizes& s);

// Puts the two sketches into the dispatcher's table under their shape names.
void Register_Wide_Angle_Figures();

}  // namespace mrx6
