// The sketches of three later boxes on the later shapes' frame (later_frame/later_frame.h): the separated
// BL six-face box BL6面ﾎﾞｯｸｽ分離 (a closed box with its short duct made apart and set under it), the
// box-type louvre chamber ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型 (a straight part, a transition and a straight part, seen from
// the side and from the end) and the straight duct 内共板面指定 whose duct-end faces turn their integral
// flange in or out one by one. Each sizes struct reads the check's list in the figure's argument order.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// BL6面ﾎﾞｯｸｽ分離: the box W1 × H1, L1 long; the short duct W2 × L2 in plan, H2 high, F1 in from the box's
// right side and F2 from its left end (F3, F4 what is left on the other sides); the dotted line C1 up the
// short duct; the fold allowance R1, the seam kind R2, the plate-taking R3 and the opening correction R4.
struct BL6Bunri_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, L1 = 0, L2 = 0, C1 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  static BL6Bunri_Sizes From(std::span<const double> args);
  std::array<double, 15> As_Args() const;
};
// The drawing lengths of the side view: a box longer than 1500 is drawn 1500 long and its lengths along
// L in the same proportion; heights keep their size.
struct BL6Bunri_Side_Lengths {
  double L1 = 0, L2 = 0, F2 = 0, F4 = 0;
};
BL6Bunri_Side_Lengths BL6Bunri_Side(const BL6Bunri_Sizes& s);
// The front view points P1-P10 and the side view points Q1-Q8 (index 0 = P1, Q1).
std::array<Figure_Point, 10> BL6Bunri_Front_Points(const BL6Bunri_Sizes& s);
std::array<Figure_Point, 8> BL6Bunri_Side_Points(const BL6Bunri_Sizes& s);
// The six faces of the box and the four sides of the short duct, m².
double BL6Bunri_Area(const BL6Bunri_Sizes& s);

// ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型: end 1 W1 × H1 and the far end W2 × H2; the W sides shift F1 (lower) and F2 (upper),
// the H sides F3 (top) and F4 (bottom) over the transition L2 between the straights S1 and S2, L1 in all;
// C1 the plate division (0 none, 1 divided) and C2 its length.
struct GarariBox_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, L1 = 0, L2 = 0, S1 = 0, S2 = 0;
  double C1 = 0, C2 = 0;
  static GarariBox_Sizes From(std::span<const double> args);
  std::array<double, 14> As_Args() const;
};
// The side view points P1-P8 (length across, W up), raised by |F1| when F1 < 0.
std::array<Figure_Point, 8> GarariBox_Side_Points(const GarariBox_Sizes& s);
// The end view's scale: heights above 1500 are drawn 1500 high.
double GarariBox_End_Scale(const GarariBox_Sizes& s);
// The end view points: end 1's rectangle R1-R4 and the far end's S5-S8 (index 0 = R1, index 4 = S5).
std::array<Figure_Point, 8> GarariBox_End_Points(const GarariBox_Sizes& s);
// The bottom alignment written on a printed sheet: 地平, 地DN/地UP with the drop, 上下芯, or nothing.
struct GarariBox_Alignment {
  std::string_view word;  // empty: nothing is printed
  double drop = 0;        // |F4| written after the word, 0 when no number follows
  bool arrow = false;     // the "→" under the text
};
GarariBox_Alignment GarariBox_Bottom_Alignment(const GarariBox_Sizes& s);
// The straights' girths, the transition over its length and its largest shift, and the far end's face, m².
double GarariBox_Area(const GarariBox_Sizes& s);

// 内共板面指定: W1 × H1 at end 1, W2 × H2 at end 2, L1 long.
struct UtiTomoMen_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, L1 = 0;
  static UtiTomoMen_Sizes From(std::span<const double> args);
  std::array<double, 5> As_Args() const;
};
// Whether end k (0-based) is joined by an integral flange: on the entry form by its joint method, on a
// printed sheet by the printed item's short code.
bool UtiTomoMen_End_Tomo(int k);
double UtiTomoMen_Area(const UtiTomoMen_Sizes& s);

Figure_Worked Byouga_BL6Box_Bunri(const BL6Bunri_Sizes& s);
Figure_Worked Byouga_Garari_Box(const GarariBox_Sizes& s);
Figure_Worked Byouga_UtiTomoMen(const UtiTomoMen_Sizes& s, const Figure_Item& item);
// What each sketch works out from the same sizes before it draws, and runs first: the enables, the size
// block and the largest sizes (for the separated box, its short duct's side as the end's).
Figure_Worked BL6Bunri_Figure_Sizes(const BL6Bunri_Sizes& s);
Figure_Worked GarariBox_Figure_Sizes(const GarariBox_Sizes& s);
Figure_Worked UtiTomoMen_Figure_Sizes(const UtiTomoMen_Sizes& s, const Figure_Item& item);

}  // namespace mrx6
