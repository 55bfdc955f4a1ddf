// The sketches of the round offsets: the S pipe 丸S管 / 丸S管_一筆書き (one diameter, the bend radius
// from the shorter leg, the longer leg keeping a straight part) and the reducing S pipe 丸異径S管 (a
// diameter per leg, each bend its own radius from its leg, and an end view of both ends). Both store the
// gore lengths the development cuts from and draw the same side view from one outline.
#pragma once
#include <array>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// The side view of an offset of two mitred bends of θ in 3, 5 or 7 pieces. The first leg has its edges
// at Y0 and Y1, the second at 0 and Yt; each bend has an inner (P) and outer (Q) half-gore length and
// each leg a straight part inside the S (E1, E2).
struct S_Outline_Legs {
  double Y0 = 0, Y1 = 0, Yt = 0;
  double P1 = 0, Q1 = 0, P2 = 0, Q2 = 0;
  double E1 = 0, E2 = 0;
  double S1 = 0, L1 = 0, S2 = 0;
};
struct S_Outline {
  int Count = 0;  // points in use: 12, 16 or 20; 0 for a piece count other than 3, 5 or 7
  std::array<double, 20> X{}, Y{};
};
// The joint turn of each bend is θ / ((pieces − 1) / 2).
S_Outline S_Outline_Points(const S_Outline_Legs& legs, double theta, double pieces);
// The half joint angle: θ / 2, θ / 4, θ / 6 for 3, 5, 7 pieces; 0 for any other count.
double S_Half_Joint(double theta, double pieces);

// W1, F1, L1, L2, L3, L4, S1, S2, C1, θ. Returns the bend's inner radius (R1), the half joint angle
// (Sita2), the gore lengths (C2, C3) and the straight parts (C4, C5) for the item.
Figure_Worked Byouga_MaruSKan(Figure_Args a);
// D1, D2, F1, F2, L1, L2, L3, L4, S1, S2, C1, θ. Returns both bends' inner radii (R1, R2), the half
// joint angle (Sita2) and the two bends' gore lengths (C2, C3 and C4, C5) for the item.
Figure_Worked Byouga_MaruIkeiSKan(Figure_Args a);

void Register_Round_S_Figures();

}  // namespace mrx6
