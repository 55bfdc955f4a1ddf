// The dimensioned sketches of the two-way branches whose leg 1 is an offset leg: ２又_S-S (both legs
// shifted sideways by an S bend of two arcs per side) and ２又_S-C (leg 2 straight, with a straight
// taper). End 1 lies on y = 0 and is split at the share S1 / S2; the legs run towards larger y. Which
// side leg 1 lies on follows Muki_LR2: "左" puts it on the left, "右" mirrors the sketch; with any
// other text the positions stay 0 and the parts drawn by side are left out.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// The x positions across the duct: A main side of leg 1, B its outer side, D the split line, E the inner
// side of leg 1, G the main side of leg 2, H its outer side, K its inner side, M the line of leg 2's
// length dimensions.
struct Branch_S_Positions {
  double A = 0, B = 0, D = 0, E = 0, G = 0, H = 0, K = 0, M = 0;
  bool sided = false;  // Muki_LR2 is "左" or "右"
  bool right = false;  // "右"
};
Branch_S_Positions Branch_S_Place(std::string_view side, double S1, double S2, double W1, double F1, double F2,
                                  double F3, double F4);

struct Branch_SS_Sizes {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, L1 = 0, L2 = 0, L3 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, C6 = 0, C7 = 0, R9 = 0;
  std::array<double, 9> R{};      // R[1] .. R[8]
  std::array<double, 9> Sita{};   // sweep of the arc of R[k]
  double C5 = 0;
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Branch_SS_Sizes From(std::span<const double> args);
  std::array<double, 39> As_Args() const;
};

struct Branch_SC_Sizes {
  double S1 = 0, S2 = 0, W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, L1 = 0, L2 = 0, L3 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
  std::array<double, 5> R{};     // R[1] .. R[4]
  std::array<double, 5> Sita{};  // sweep of the arc of R[k]
  // The sizes from the figure's argument list, in its order, and back as that list.
  static Branch_SC_Sizes From(std::span<const double> args);
  std::array<double, 29> As_Args() const;
};

// The offset kind of a leg from the shifts of its two sides: "芯ﾌﾚ" when a <= 0 and b >= 0, "内ﾌﾚ" when
// both are below 0, "外ﾌﾚ" when both are above 0; any other pair keeps `kind`.
std::string Branch_Fure_Kind(double a, double b, const std::string& kind);

// Sheet area of each leg in square metres before the coefficients; t1 and t3 are the entered
// top/bottom values of frames 1 and 3.
// Leg 1 reads S1, W2, H1, H2, C1, C2, C6, F1 and F2 of either shape's sizes.
double Branch_S_Leg1_Area(const Branch_SS_Sizes& s, double t1);
double Branch_S_Leg1_Area(const Branch_SC_Sizes& s, double t1);
double Branch_SS_Leg2_Area(const Branch_SS_Sizes& s, const std::string& kind, double t3);
double Branch_SC_Leg2_Area(const Branch_SC_Sizes& s);

// The figures; they write none of the sizes back.
Figure_Worked Byouga_2Mata_SS(const Branch_SS_Sizes& s);
Figure_Worked Byouga_2Mata_SC(const Branch_SC_Sizes& s);
// What each figure works out from the same sizes before it draws, and runs first: the size block, the
// 天地 frames the sizes show and their default, the largest sizes, and ２又_S-S's offset kind.
Figure_Worked Branch_SS_Figure_Sizes(const Branch_SS_Sizes& s);
Figure_Worked Branch_SC_Figure_Sizes(const Branch_SC_Sizes& s);

}  // namespace mrx6
