// The sketches of the fittings made to site sizes that stand on the later shapes' frame
// (later_frame/later_frame.h): the frame collar 額縁, the sloped box 勾配ﾎﾞｯｸｽ, the Y pipe Y管, the hoods
// ﾌｰﾄﾞR and ﾌｰﾄﾞ角, the rain caps 陣笠_丸 and 陣笠_角, the silencer short duct 消音短管 and the sloped closing
// plates 勾配閉止板_共板 and 勾配閉止板_FG. Each sizes struct reads the check's list in the figure's argument
// order (From) and gives it back (As_Args); the geometry a shop would check is worked out apart from the
// drawing so that the tests can walk it.
#pragma once
#include <array>
#include <span>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// 額縁 from the front: the opening W1 × H1 in the outer rectangle W2 × H2, the frame widths F1 (left), F2
// (right), F3 (bottom), F4 (top), the knee C1 across and C2 along the profile, the cuff seams S1 (inner)
// and S2 (outer).
struct Gakubuchi_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, C1 = 0, C2 = 0, S1 = 0, S2 = 0;
  static Gakubuchi_Sizes From(std::span<const double> args);
  std::array<double, 12> As_Args() const;
};
// 勾配ﾎﾞｯｸｽ in plan: W1 wide, L1 long at the left and L2 at the right, the far side flat for C1 at the
// right and sloped down to L1 at the left; H1 high.
struct KoubaiBox_Sizes {
  double W1 = 0, L1 = 0, L2 = 0, C1 = 0, H1 = 0;
  static KoubaiBox_Sizes From(std::span<const double> args);
  std::array<double, 5> As_Args() const;
};
// Y管 in plan: the trunk W1 at the bottom, the left branch W2 and the right branch W3 L1 apart, all H1
// deep; the shoulders F1 and F2, the lengths C1-C4, the branch heights L2 and L3, the crotch radii R1 and
// R3 and the outer corner radii R2 and R4.
struct YKan_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, F1 = 0, F2 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  double L1 = 0, L2 = 0, L3 = 0, R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  static YKan_Sizes From(std::span<const double> args);
  std::array<double, 19> As_Args() const;
};
// The twenty outline points P1-P20 of the Y pipe (index 0 = P1), each built from the one before it, so
// that sizes that do not close draw as entered.
std::array<Figure_Point, 20> YKan_Points(const YKan_Sizes& s);
// The distance of the printed joint codes from the ends, by the governing size of the scale.
double YKan_Code_Distance(float scale_base);

// ﾌｰﾄﾞR and ﾌｰﾄﾞ角 from the side: the duct end W1 high and H1 deep, the projection L1, the bend R1 (ﾌｰﾄﾞR)
// or the straight top C1 with the slope C4 across and C2 down (ﾌｰﾄﾞ角), the drop C2 (ﾌｰﾄﾞR) or C3 (ﾌｰﾄﾞ角)
// after it; F1 the cuff seam, F2 the cut choice.
struct Hood_Sizes {
  double W1 = 0, H1 = 0, L1 = 0, R1 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0, F1 = 0, F2 = 0;
  static Hood_Sizes From(std::span<const double> args);
  std::array<double, 10> As_Args() const;
};
// The side-view points P1-P5 of a hood (round: the bend; otherwise the slope).
std::array<Figure_Point, 5> Hood_Points(const Hood_Sizes& s, bool round);
// How far below the duct bottom the hood's lower edge ends: positive above it, negative below.
double Hood_Lower_Edge(const Hood_Sizes& s, bool round);
// The width of the hood's front view.
double Hood_Front_Width(double W1, double H1);

// 陣笠_丸 (a cone W1 across, H1 high) and 陣笠_角 (a pyramid W1 × L1, H1 high over a skirt S1).
struct Jingasa_Sizes {
  double W1 = 0, H1 = 0, L1 = 0, S1 = 0;
  static Jingasa_Sizes From(std::span<const double> args);
  std::array<double, 4> As_Args() const;
};

// 消音短管 from above: W1 across (drawn upright), H1 deep, L1 long; the plain ends L2 and L3 and between
// them the chamber lined S1 thick.
struct SirentTankan_Sizes {
  double W1 = 0, H1 = 0, L1 = 0, L2 = 0, L3 = 0, S1 = 0;
  static SirentTankan_Sizes From(std::span<const double> args);
  std::array<double, 6> As_Args() const;
};
// The chamber's length, what the plain ends leave of L1.
inline double Sirent_Chamber(const SirentTankan_Sizes& s) { return s.L1 - s.L2 - s.L3; }
// The twelve outline points P1-P12 (index 0 = P1).
std::array<Figure_Point, 12> SirentTankan_Points(const SirentTankan_Sizes& s);

// 勾配閉止板: the plate W1 wide, H1 high at the left and H2 at the right.
struct KoubaiHeishi_Sizes {
  double W1 = 0, H1 = 0, H2 = 0;
};
// The plate's top edge moved out by the allowance a and cut at x = −a and x = W1 + a.
struct KoubaiHeishi_Top {
  double theta = 0;             // the slope of the top edge, degrees
  Figure_Point left, right;     // its two ends
};
KoubaiHeishi_Top KoubaiHeishi_Top_Edge(const KoubaiHeishi_Sizes& s, double a);
// The twelve points Q1-Q12 (index 0 = Q1) of the plate with integral flanges, rise a and return k.
std::array<Figure_Point, 12> KoubaiHeishi_Tomo_Points(const KoubaiHeishi_Sizes& s, double a, double k);

Figure_Worked Byouga_Gakubuchi(const Gakubuchi_Sizes& s);
Figure_Worked Byouga_KoubaiBox(const KoubaiBox_Sizes& s);
Figure_Worked Byouga_YKan(const YKan_Sizes& s);
Figure_Worked Byouga_Hood_KakuR(const Hood_Sizes& s);
Figure_Worked Byouga_Jingasa(const Jingasa_Sizes& s);
Figure_Worked Byouga_SirentTankan(const SirentTankan_Sizes& s);
// The closing plate takes its sizes as copies.
Figure_Worked Byouga_KoubaiHeishiban(KoubaiHeishi_Sizes s);
// What each figure works out from the same sizes before it draws, and runs first: the size block, the
// enables (none) and the largest sizes.
Figure_Worked Gakubuchi_Figure_Sizes(const Gakubuchi_Sizes& s);
Figure_Worked KoubaiBox_Figure_Sizes(const KoubaiBox_Sizes& s);
Figure_Worked YKan_Figure_Sizes(const YKan_Sizes& s);
Figure_Worked Hood_Figure_Sizes(const Hood_Sizes& s);
Figure_Worked Jingasa_Figure_Sizes(const Jingasa_Sizes& s);
Figure_Worked SirentTankan_Figure_Sizes(const SirentTankan_Sizes& s);
Figure_Worked KoubaiHeishi_Figure_Sizes(KoubaiHeishi_Sizes s);

// The sheet areas in square metres, before any coefficient.
double Gakubuchi_Area(const Gakubuchi_Sizes& s);
double KoubaiBox_Area(const KoubaiBox_Sizes& s);
double YKan_Area(const YKan_Sizes& s);
double Hood_Area(const Hood_Sizes& s, bool round);
double Jingasa_Area(const Jingasa_Sizes& s, bool round);
double SirentTankan_Area(const SirentTankan_Sizes& s);
double KoubaiHeishi_Area(const KoubaiHeishi_Sizes& s);

// Put 勾配ﾎﾞｯｸｽ, the hoods, the rain caps, 消音短管 and the closing plates into the dispatcher's table under
// their shape names (the site fittings' installer); 額縁 and Y管 are installed with the odd fittings.
void Register_Site_Sketches();
void Register_Collar_YPipe_Figures();

}  // namespace mrx6
