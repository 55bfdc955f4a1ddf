// The dimensioned sketch of the silencer elbows 消音ｴﾙﾎﾞ内Ｒ, 消音ｴﾙﾎﾞ内角 and 消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ: two
// unlined straights L1, L2 of the duct size leading into a lined body whose casing stands the lining
// thickness T outside the duct sides, its inner corner a radius, a square corner or a taper; a divided
// item has its outer corner cut C4 x C3. SirentE_Compute works out the body in the 左 frame (x right,
// y up, end 1 on y = 0, end 2 on x = 0); Byouga_SirentE works it out and draws it, mirrored about the casing
// width X for 右.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

struct SirentE_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, R = 0, L1 = 0, L2 = 0, T = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static SirentE_Sizes From(std::span<const double> args);
  std::array<double, 14> As_Args() const;
};

using SirentE_Point = Figure_Point;

struct SirentE_Geometry {
  double X = 0, Y = 0;   // outer casing sides
  double a = 0, b = 0;   // straight inner walls beside the arc or the square corner
  double tF = 0, tE = 0, theta = 0;  // the taper's extent and angle from the y axis
  double at = 0, aq = 0, as = 0, ar = 0;  // mitre offsets at the leg-2 and the leg-1 end of the taper
  double g = 0;          // guide-vane inset
  SirentE_Point Guide_P, Guide_Q;
  SirentE_Point Div_P, Div_Q;
  double Div_Length = 0;
  double Yoko_Length = 0;  // the horizontal reinforcement along the wider leg
  float Scale_Base = 0;
};

SirentE_Geometry SirentE_Compute(std::string_view shape, const SirentE_Sizes& s);
// The sheet area in square metres before the coefficient and the closing plates, lining t.
double SirentE_Base_Area(const SirentE_Sizes& s, double t);

Figure_Worked Byouga_SirentE(const SirentE_Sizes& s);
// What the figure works out from the same sizes before it draws, and runs first: the enables, the sizes
// it leaves in the item, the largest sizes and the division's joints.
Figure_Worked SirentE_Figure_Sizes(const SirentE_Sizes& s);
// The side view on the entry form; `at` the lining thickness the plan worked out.
void Byouga_SirentE_Side(const SirentE_Sizes& s, double at);

}  // namespace mrx6
