// The sketches of the paddles (片Rﾊｺﾞｲﾀ, 半円ﾊｺﾞｲﾀ), the box-type silencer elbow (消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型) and the
// short duct with a sloped end (短管_管末勾配), on the later shapes' frame (later_frame/later_frame.h).
// Each sizes struct reads the check's list in the figure's argument order (From) and gives it back
// (As_Args).
#pragma once
#include <array>
#include <span>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// 片Rﾊｺﾞｲﾀ: the end W1 × H1, the straight length L1, the corner radius R1 on the right.
struct KataR_Hagoita_Sizes {
  double W1 = 0, H1 = 0, L1 = 0, R1 = 0;
  static KataR_Hagoita_Sizes From(std::span<const double> args);
  std::array<double, 4> As_Args() const;
};
// 半円ﾊｺﾞｲﾀ: the end W1 × H1, the straight L1 below the rounded end of height L2, its radius R1.
struct Hanen_Hagoita_Sizes {
  double W1 = 0, H1 = 0, L1 = 0, L2 = 0, R1 = 0;
  static Hanen_Hagoita_Sizes From(std::span<const double> args);
  std::array<double, 5> As_Args() const;
};
// 消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型 in plan: the neck W1 at the bottom between F2 and F3, the floors F1 (left) and F4
// (right) high under the walls W2 and W3, the overall width W4 and height L1, the inner corners R1 and
// R2 (0: a straight diagonal); H1 the depth.
struct SirentE_Box_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, W3 = 0, W4 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, R1 = 0, R2 = 0, L1 = 0;
  static SirentE_Box_Sizes From(std::span<const double> args);
  std::array<double, 12> As_Args() const;
};
// 短管_管末勾配 from the side: W1 across (drawn upright), H1 deep, the top edge L1 and the bottom edge L2
// long, W2 the sloped end face.
struct Tankan_Kanmatu_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, L1 = 0, L2 = 0;
  static Tankan_Kanmatu_Sizes From(std::span<const double> args);
  std::array<double, 5> As_Args() const;
};

Figure_Worked Byouga_KataRHagoita(const KataR_Hagoita_Sizes& s);
Figure_Worked Byouga_HanenHagoita(const Hanen_Hagoita_Sizes& s);
Figure_Worked Byouga_SirentE_Box(const SirentE_Box_Sizes& s);
Figure_Worked Byouga_Tankan_KanmatuKoubai(const Tankan_Kanmatu_Sizes& s);
// What each figure works out from the same sizes before it draws, and runs first: the size block, the
// enables (none), the largest sizes and, for the sloped end, the seam-check length.
Figure_Worked KataR_Hagoita_Figure_Sizes(const KataR_Hagoita_Sizes& s);
Figure_Worked Hanen_Hagoita_Figure_Sizes(const Hanen_Hagoita_Sizes& s);
Figure_Worked SirentE_Box_Figure_Sizes(const SirentE_Box_Sizes& s);
Figure_Worked Tankan_Kanmatu_Figure_Sizes(const Tankan_Kanmatu_Sizes& s);

// The sheet areas, m² before the coefficient.
double Hagoita_Area(double W1, double H1, double L1);
double SirentE_Box_Area(const SirentE_Box_Sizes& s);
double Tankan_Kanmatu_Area(const Tankan_Kanmatu_Sizes& s);

// Puts the four sketches into the dispatcher's table under their shape names.
void Register_Later_Odd_Figures();

}  // namespace mrx6
