// The dimensioned sketch of the variable elbows 可変ｴﾙﾎﾞ_半径, 可変ｴﾙﾎﾞ_内, 可変ｴﾙﾎﾞ_芯, 可変ｴﾙﾎﾞ_高さ and
// 可変ｴﾙﾎﾞ_対角: leg 1 (W1 x H1, end 1 on y = 0, rising along +y) turns by the free angle Sita1 into
// leg 2 (W2 x H2), the inner corner rounded by R1 and the outer corner by R2 about centres of their own,
// each leg with a straight part F1, F2. The five differ only in the sizes typed in; the check derives
// the rest and hands the figure the full set.
//
// The values are worked out apart from the drawing: KhenEru_Compute (the points of the undivided
// elbow, in model millimetres, x to the right, the elbow turning toward -x for 左 and toward +x for
// 右), KhenEru_Divide (the two pieces of a divided elbow), KhenEru_Yoko_Plan (horizontal
// reinforcements) and KhenEru_Elevation (the small view of the heights). Byouga_KhenEru draws the
// sizes, returns the division it works out and leaves the summaries, lists and labels the rest of the system reads.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The sizes in the figure's parameter order.
struct KhenEru_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, R1 = 0, R2 = 0, Sita1 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, L1 = 0, L2 = 0, R1_Max = 0, R2_Max = 0;
  double S1 = 0, S2 = 0, S3 = 0, S4 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static KhenEru_Sizes From(std::span<const double> args);
  std::array<double, 23> As_Args() const;
};

using KhenEru_Point = Figure_Point;

struct KhenEru_Geometry {
  bool left = false, right = false;  // the side; neither leaves every point at 0
  double D1 = 0, D2 = 0;             // the drawn straights (long ones drawn short)
  // End faces (i inner, c centre, o outer corner), bend starts on leg 1 and ends on leg 2, the three
  // corners, the arc tangent points, and the meeting point Q of the two lines across the bend.
  KhenEru_Point E1i, E1c, E1o, B1i, B1c, B1o, Ki, Kc, Ko, B2i, B2c, B2o, E2i, E2c, E2o;
  KhenEru_Point A1s, A1e, A2s, A2e, Q;
  double Y1 = 0, Y2 = 0;             // heights of the two arcs' starts on leg 1
  KhenEru_Point Ci, Co;              // inner and outer arc centres
  KhenEru_Point u2;                  // unit step along leg 2 away from the bend
  float Scale_Base = 0;
  double OFS = 0, GAP = 0, L1d = 0;  // dimension offset, text gap, drawn L1 of 半径 on 左
  bool Wide = false;                 // undivided and both legs wider than 200
  // The point halfway along the outer wall and the outer developed length of the undivided elbow.
  bool Has_M = false;
  KhenEru_Point M;
  double Lo = 0;
  // Summaries.
  double Max_Size = 0;
  double Leg_Max[2] = {0, 0};
  bool Haze_Set = false;
  int32_t Haze_Len = 0;
  double Item_Len = 0;  // outer wall of the bend
};

// The two pieces of a divided elbow meeting on the bisector of the bend.
struct KhenEru_Division {
  double Wm = 0, Hm = 0, R = 0, T = 0, d1 = 0, d2 = 0;
  std::array<double, 4> A{}, B{};  // inner and outer wall parts of piece 1 (0, 1) and piece 2 (2, 3)
  double t1 = 0, t2 = 0, r1 = 0, r2 = 0;
  KhenEru_Point P1, P2;  // inner and outer end of the joint line
  KhenEru_Point Pi1, Pi2, Pi3, Pi4, J1, J2;
  KhenEru_Point Pi3e;  // where the inner arc of a rounded inner corner meets leg 2's straight
  std::array<KhenEru_Point, 10> Po{};  // Po[1] .. Po[9] of the outer wall
  KhenEru_Point Arc1, Arc2;             // centres of the pieces' outer arcs
  double Lo = 0;                        // outer developed length
  // The width of every division joint of `pieces` pieces, end 1 to end 2, the widths changing evenly.
  std::vector<double> Joint_Widths;
};

struct KhenEru_Yoko {
  double Angle = 0, Length = 0, Height = 0;
};

// The view of the heights beside the plan: x is the height, y the plan's y.
struct KhenEru_Elevation {
  double HV = 0, h1 = 0, h2 = 0, e = 0, e_plus = 0, e_minus = 0;
  std::array<KhenEru_Point, 9> Q{};  // Q[1] .. Q[8]
};

// `side` is Muki_LR; `pieces` the division count (1 = undivided).
KhenEru_Geometry KhenEru_Compute(std::string_view shape, std::string_view side, const KhenEru_Sizes& s,
                                 int16_t pieces);
KhenEru_Division KhenEru_Divide(const KhenEru_Sizes& s, const KhenEru_Geometry& g, int16_t pieces);
// The outer length of the undivided elbow from its outer straights and arc (T, S1o, S2o, Arc).
double KhenEru_Outer_Length(const KhenEru_Sizes& s);
// Horizontal reinforcements for the reference length over the spacing, evenly in angle; none for a
// spacing not above 0 or not below the reference length. The list has no fixed limit.
std::vector<KhenEru_Yoko> KhenEru_Yoko_Plan(const KhenEru_Sizes& s, double ref_len, double spacing);
// The drawn heights capped by the width band, with the top offset TT of end 1.
KhenEru_Elevation KhenEru_Elevation_Compute(const KhenEru_Sizes& s, const KhenEru_Geometry& g, double TT);
// The sheet area in square metres before the coefficient and the end plates.
double KhenEru_Base_Area(const KhenEru_Sizes& s, double tenchi_value);

// The figure (parameters by reference, none written back). The item keeps the sizes it is handed, stored
// by the dispatcher before it runs (the sketch's scale reads W1 of the item); it returns the division's
// sizes it worked out for a divided elbow.
Figure_Worked Byouga_KhenEru(const KhenEru_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the enables, the 天地
// frames the sizes show, the largest sizes, the lengths, the division and its joints and
// the panels of the vertical reinforcement.
Figure_Worked KhenEru_Figure_Sizes(const KhenEru_Sizes& s);

}  // namespace mrx6
