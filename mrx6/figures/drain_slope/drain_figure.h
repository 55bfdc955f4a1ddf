// The drains ﾄﾞﾚﾝ直直, ﾄﾞﾚﾝR直 and ﾄﾞﾚﾝRR: an elbow from the horizontal leg of end 1 (W1 × H1, upright at one
// side) to the upright leg of end 2 (W2 × H2 across the top), with a pocket F3 deep under the horizontal
// leg next to the upright leg's outer wall and a round drain hole in the pocket's floor. The pocket is a
// trapezoid of straight walls (直直), an arc R2 into the floor and an arc R3 with a straight rise (R直), or
// the arc R2 and a reverse curve of two equal arcs (RR). The main view from the side, the floor view of
// the pocket with the hole and the end view from end 1.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The check's sizes in the figure's argument order. R3 is worked out by ﾄﾞﾚﾝRR's figure.
struct Doren_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, F3 = 0, R1 = 0, R2 = 0, R3 = 0, C1 = 0, C2 = 0,
         C3 = 0, C4 = 0, R5 = 0, S1 = 0, S2 = 0;
  static Doren_Sizes From(std::span<const double> args);
  std::array<double, 17> As_Args() const;
};

enum class Doren_Kind { Straight, RStraight, RR };
// The variant of a shape name; ﾄﾞﾚﾝRR for any name but the other two.
Doren_Kind Doren_Kind_Of(std::string_view shape);

// The main view's points P1-P11 (index 1-11; 0 unused) for one hand, and the values they come from.
struct Doren_Plan {
  bool drawn = false;  // the hand is 左 or 右
  double e1 = 0, e2 = 0, L1 = 0, L2 = 0, d7 = 0;
  double R = 0, Sita = 0, O = 0, M = 0;  // the rising arc (R直: R3; RR: the computed radius)
  std::array<Figure_Point, 12> P{};
};
Doren_Plan Doren_Compute(const Doren_Sizes& s, Doren_Kind kind, std::string_view hand);

// The length of the inner side, the seam the shop checks: the quarter arc R1 and its straights, or the
// diagonal when R1 is 1.
double Doren_Inner_Length(const Doren_Sizes& s);
// The sheet area in square metres before the coefficient.
double Doren_Area(const Doren_Sizes& s);

// The sketch; ﾄﾞﾚﾝRR writes its computed radius back into s.R3.
Figure_Worked Byouga_Doren(Doren_Sizes& s);
// What the sketch works out from the same sizes before it draws, and runs first: the size block with the
// overall height and width and ﾄﾞﾚﾝRR's radius, the largest sizes, the enables and the seam-check length.
Figure_Worked Doren_Figure_Sizes(Doren_Sizes& s);

// Puts the three drains' sketch into the dispatcher's table.
void Register_Drain_Figures();

}  // namespace mrx6
