// The hopper family's sketch: ﾎｯﾊﾟｰ, ﾊｺﾞｲﾀ, 勾配_ﾎｯﾊﾟｰ and the split hoppers (ﾎｯﾊﾟｰ天地分割, ﾎｯﾊﾟｰﾂﾏ分割,
// ﾎｯﾊﾟｰ縦分割), with the division joint of a hopper made in two pieces, the horizontal reinforcements
// across it, the vertical bars along a plain ﾎｯﾊﾟｰ and the height side view; and the radiused ﾎｯﾊﾟｰR and
// ﾎｯﾊﾟｰ2枚取り with their shared side view.
//
// The plan runs with the widths across (x) and the length up (y), end 1 at y = 0. The body is drawn 20
// short at each end (the joints): Ld = L1 - 40.
#pragma once
#include <array>
#include <span>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// The twelve sizes in the order the hopper check hands them over.
struct Hopper_Sizes {
  double W1 = 0, H1 = 0, L1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, S1 = 0, S2 = 0, UP = 0, C1 = 0, C2 = 0;
  static Hopper_Sizes From(std::span<const double> args);
  std::array<double, 12> As_Args() const;
};

// The drawn length, the drawn straight parts and the eight corners P0 ... P7 of the plan: P0, P1 on end
// 1, P2, P3 at the top of the end-1 straight part, P4, P5 at the foot of the end-2 straight part, P6, P7
// on end 2; even points on the left edge, odd points on the right.
struct Hopper_Plan {
  double Ld = 0, S1d = 0, S2d = 0;
  std::array<double, 8> x{}, y{};
};
// F1 is measured inwards from the wider end; the plan keeps every x >= 0 at the end it shifts.
Hopper_Plan Hopper_Compute(const Hopper_Sizes& s);

// The division of a hopper made in two pieces, halfway along the drawn length: the division line from
// (xa, J) to (xb, J), the height side from lo to hi there (kt, kb its shifts of the top and bottom
// sides), and the whole sizes the development cuts by (W3 = Wd, H3 = Hd, R1 ... R4).
struct Hopper_Division {
  double J = 0, xa = 0, xb = 0, kt = 0, kb = 0, lo = 0, hi = 0;
  double Wd = 0, Hd = 0, R1 = 0, R2 = 0, R3 = 0, R4 = 0;
};
Hopper_Division Hopper_Divide(const Hopper_Sizes& s, const Hopper_Plan& p, double top1, double bot1);

// One horizontal reinforcement: its height y on the plan, its run across from xl to xr, its bought
// width and height (whole millimetres) and g, the height side's upper end where it stands.
struct Hopper_Yoko {
  double y = 0, xl = 0, xr = 0, W = 0, H = 0, g = 0;
};
// The n reinforcements at j / (n + 1) of the drawn length, j = 1 ... n.
std::vector<Hopper_Yoko> Hopper_Yoko_Place(const Hopper_Sizes& s, const Hopper_Plan& p, int n, double top1,
                                           double bot1);

// The figure of the hopper family; returns the sizes it leaves in the item, the division in slots 4, 5
// and 16 ... 19 with them.
Figure_Worked Byouga_Hopper(const Hopper_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the enables, the sizes
// it leaves in the item with the division (returned), the 天地 frames the sizes show, the largest sizes, the lengths, the division's
// joints and the vertical reinforcement's panels.
Figure_Worked Hopper_Figure_Sizes(const Hopper_Sizes& s);

// ﾎｯﾊﾟｰR in the check's order, with the bent parts C5, C6, the upper radii R2, R4 and the four arc
// angles the check derives.
struct HopperR_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, L1 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, T1 = 0, T2 = 0, T3 = 0, T4 = 0;
  static HopperR_Sizes From(std::span<const double> args);
  std::array<double, 21> As_Args() const;
};
// The outline's corners: A, B on end 1, P1 ... P3 up the left side, P4 ... P6 up the right side.
struct HopperR_Points {
  double Ax = 0, Bx = 0;
  std::array<double, 7> x{}, y{};  // elements 1 ... 6
};
HopperR_Points HopperR_Compute(const HopperR_Sizes& s);
// Each returns the sizes it leaves in the item.
Figure_Worked Byouga_HopperR(const HopperR_Sizes& s);
Figure_Worked Byouga_Hopper_2Mai(double W1, double H1, double W2, double H2, double F1, double L1, double L2, double S1,
                        double S2);
// What those two figures work out from the same sizes before they draw, and run first: the sizes they
// leave in the item (returned), ﾎｯﾊﾟｰR's 天地 frames with their default, and the largest sizes.
Figure_Worked HopperR_Figure_Sizes(const HopperR_Sizes& s);
Figure_Worked Hopper_2Mai_Figure_Sizes(double W1, double H1, double W2, double H2, double F1, double L1,
                                       double L2, double S1, double S2);
// The heights H1 to H2 beside the front view of ﾎｯﾊﾟｰR and ﾎｯﾊﾟｰ2枚取り.
void Byouga_HopperR_Side(double H1, double H2, double L1, double e, double d);

void Register_Hopper_Figures();

}  // namespace mrx6
