// The sketches of the site fittings drawn in two views, on the later shapes' frame
// (later_frame/later_frame.h): the deformed short duct 変形短管 (its bulge in the W-view, the bulge's fold
// lines in the H-view), the 90° S pipes S90 and 90°S管_R/_内角/_両角 (the plan and the height change from
// the side) and the deformed boxes 変形ﾎﾞｯｸｽ_U and 変形ﾎﾞｯｸｽ_L (the plan and the depth from the side).
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// 変形短管: the duct W1 × H1, L1 long, one H side bulging out F1 over W2 after the straight C1 and the
// transition C2, back over C3 to the straight C4; C2 = 0 (C3 = 0) is a square step with the inside fillet
// R1 (R2).
struct HenkeiTankan_Sizes {
  double W1 = 0, H1 = 0, L1 = 0, F1 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, W2 = 0, R1 = 0, R2 = 0;
  static HenkeiTankan_Sizes From(std::span<const double> args);
  std::array<double, 11> As_Args() const;
};
// Where the fillets leave the duct side and the step: e1, f1 at the C1 side, e2, f2 at the C4 side.
struct HenkeiTankan_Fillets {
  double e1 = 0, f1 = 0, e2 = 0, f2 = 0;
};
HenkeiTankan_Fillets HenkeiTankan_Fillet_Runs(const HenkeiTankan_Sizes& s);
// The W-view points P1-P12 (index 0 = P1); the fillet points stay (0, 0) where there is no fillet.
std::array<Figure_Point, 12> HenkeiTankan_Points(const HenkeiTankan_Sizes& s);
// The faces in m²: the two W faces, the flat H side, the two bulge regions, the bulge's outer face and
// the two H-side runs from the ends into the bulge.
struct HenkeiTankan_Faces {
  double A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0, A6 = 0;
  double Total() const { return A1 + A2 + A3 + A4 + A5 + A6; }
};
HenkeiTankan_Faces HenkeiTankan_Area(const HenkeiTankan_Sizes& s);

// 変形ﾎﾞｯｸｽ_U in plan: the left part W1 high and C1 long, the recess F1 deep and C2 long, the right part
// F3 high and C3 long (F4 = W1 - F1 under the recess, F2 its rise to the right top), L1 long, the lower
// corners rounded R1 (left) and R2 (right); H1 deep.
struct HBoxU_Sizes {
  double W1 = 0, H1 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, C1 = 0, C2 = 0, C3 = 0, L1 = 0, R1 = 0, R2 = 0;
  static HBoxU_Sizes From(std::span<const double> args);
  std::array<double, 12> As_Args() const;
};
// 変形ﾎﾞｯｸｽ_L in plan: the tall part W1 high and C1 long, stepping down F1 (inside fillet R1) to the lower
// part F2 high and C2 long, L1 long, the lower left corner rounded R2; H1 deep.
struct HBoxL_Sizes {
  double W1 = 0, H1 = 0, F1 = 0, F2 = 0, C1 = 0, C2 = 0, L1 = 0, R1 = 0, R2 = 0;
  static HBoxL_Sizes From(std::span<const double> args);
  std::array<double, 9> As_Args() const;
};
// The plan points P0-P11 (U) and P0-P9 (L), each built from the one before it, so that sizes that do not
// close draw as entered.
std::array<Figure_Point, 12> HBoxU_Points(const HBoxU_Sizes& s);
std::array<Figure_Point, 10> HBoxL_Points(const HBoxL_Sizes& s);
// The plan face (mm²) and the perimeter the sides run round (mm).
struct HBox_Faces {
  double A = 0, S = 0;
  double Total(double H1) const { return (2 * A + S * H1) / 1000000; }
};
HBox_Faces HBoxU_Area(const HBoxU_Sizes& s);
HBox_Faces HBoxL_Area(const HBoxL_Sizes& s);
// How deep the side view draws the box: true up to a length of 800, then 800 up to 1200, then 1000.
double HBox_Side_Depth(double H1, double L1);

// The 90° S pipes in plan: end 1 W1 × H1, F1 up to the cross leg W3 wide, which runs the offset L1 across
// to end 2 W2 × H2, F2 beyond it; bend 1 radii R1 (inside) and R2 (outside), bend 2 R3 and R4. L2 is only
// stored.
struct S90_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, F1 = 0, F2 = 0, L1 = 0, L2 = 0, R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  static S90_Sizes From(std::span<const double> args);
  std::array<double, 13> As_Args() const;
  double Length() const { return W3 + F1 + F2; }  // H, end 1 to end 2
  double Width() const { return L1 + W1; }        // B, across both legs
};
// The plan points P1-P12 (index 0 = P1) for the S offset to the right ("右"), mirrored to B - x to the
// left ("左"); all (0, 0) for any other direction.
std::array<Figure_Point, 12> S90_Points(const S90_Sizes& s, std::string_view direction);
// The side view's fit: the governing length the view must keep within, and the factor it is drawn at.
double S90_Side_Limit(float scale_base);
double S90_Side_Factor(const S90_Sizes& s, float scale_base, double top, double bottom);
// The sheet area in m² before the coefficient: the run along the pipe's middle, with half of end 1's
// top/bottom amount, times the half girths of both ends.
double S90_Area(const S90_Sizes& s, double end1_amount);

Figure_Worked Byouga_S90(const S90_Sizes& s);
Figure_Worked Byouga_HenkeiTankan(const HenkeiTankan_Sizes& s);
Figure_Worked Byouga_HBox_U(const HBoxU_Sizes& s);
Figure_Worked Byouga_HBox_L(const HBoxL_Sizes& s);
// What each figure works out from the same sizes before it draws, and runs first: the size block, the
// enables (none), the largest sizes and, for the S90, the 天地 frames its ends show with their default.
Figure_Worked S90_Figure_Sizes(const S90_Sizes& s);
Figure_Worked HenkeiTankan_Figure_Sizes(const HenkeiTankan_Sizes& s);
Figure_Worked HBoxU_Figure_Sizes(const HBoxU_Sizes& s);
Figure_Worked HBoxL_Figure_Sizes(const HBoxL_Sizes& s);

// 変形短管; the U and L deformed boxes; S90 and the 90°S管 names.
void Register_Shaped_Site_Sketches();
void Register_U_L_Box_Sketches();
void Register_S90_Sketch();

}  // namespace mrx6
