// The angle hopper 角度ﾎｯﾊﾟｰ: a level bottom opening W1 × H1 and a top opening W2 × H2 in a plane tilted
// both ways, given by the heights of its four corners. The hopper is worked out in space; each of its
// four plates (front 1, back 2, left side 3, right side 4) is laid flat by two triangles with their true
// lengths and written with its seams, joint edges, shape lines and area; then the item's marking.
#pragma once
#include <array>
#include <string>

#include "mrx6/development/drain_slope/slope_plate.h"

namespace mrx6 {

struct Size_View;

// One plate as the plate run takes it (mm, degrees): bottom and top lengths, the flat vectors from the
// bottom corners to the top corners (PL left, PR right), their lengths, the top vector and its angle, the
// top strip's vector, the corners' shifts, heights and depths, the seam and its allowance, the slope test
// pair, the area index and whether it is a front or back plate.
struct Kakudo_Plate_Args {
  double B = 0, T = 0, PLx = 0, PLy = 0, PRx = 0, PRy = 0, lenL = 0, lenR = 0;
  double Vx = 0, Vy = 0, a = 0, Xx = 0, Xy = 0;
  double dL = 0, dR = 0, hL = 0, hR = 0, gL = 0, gR = 0;
  std::string seam;
  double A = 0, p = 0, q = 0;
  int16_t n = 0;
  bool front_back = false;
};

// What the entry works out in space (mm, degrees); corner k = 1 … 4 at element k.
struct Kakudo_Hopper {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, L1 = 0, L2 = 0, L3 = 0;
  double E1 = 0, E2 = 0, Xb = 0, Xt = 0;
  double runW = 0, aW = 0, runH = 0, aH = 0, t = 0, s = 0;
  std::array<double, 5> hW{}, hH{}, x{};
  double yF = 0, yB = 0;
  std::array<double, 5> e{}, f{};
  double dF = 0, dB = 0, dL = 0, dR = 0;
  // The flat corner points: T1 … T4 of the front and back plates, P1 … P4 of the side plates.
  std::array<double, 5> Tx{}, Ty{}, Px{}, Py{};
  // The plates as the run wrote them (front, back, left, right at 1 … 4) and their bottom-left corner cuts.
  std::array<Slope_Plate, 5> Plates{};
  std::array<std::string, 5> Corner_Cut{};
};

// The hopper in space and its flat corner points. A negative S1 or S2, or a top edge shorter than the rise
// along it, is a development error.
Kakudo_Hopper Kakudo_Hopper_Values();
// One plate into the streams, its area to Plate_Area(n); returns the plate and its bottom-left corner cut.
Slope_Plate Kakudo_Plate_Run(const Kakudo_Hopper& k, const Kakudo_Plate_Args& a, std::string& corner_cut);

void Tenkai_KakudoHopper(const Size_View& sizes);
void Register_Tenkai_KakudoHopper();

}  // namespace mrx6
