// The fixture short pipes (器具短管): the short piece between a duct and a fixture, with one connection
// end and a seam-free length C1 at the fixture end. 器具短管 and 器具短管内ﾋｮｯﾄｺ are straight (the latter
// with a collar W2 × H2 set into the connection end); 器具短管ﾌﾚ and 器具短管ﾌﾚ内ﾋｮｯﾄｺ run from the
// fixture end W1 × H1 to the connection end W2 × H2 with their sides shifted by F1 and F2.
#pragma once
#include <array>
#include <span>

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

Figure_Worked Byouga_KiguTan(double W1, double H1, double L1, double W2, double H2, double C1, double C2, double C3, double C4,
                    double C5, double C6);
// What the straight pieces' figure works out from the same sizes before it draws, and runs first: the
// largest sizes, and the sizes it leaves in the item.
Figure_Worked KiguTan_Sizes(double W1, double H1, double L1, double W2, double H2, double C1, double C2, double C3, double C4,
                   double C5, double C6);

struct KiguFure_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, F1 = 0, F2 = 0, L1 = 0, L2 = 0, S1 = 0, S2 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
  static KiguFure_Sizes From(std::span<const double> args);
  std::array<double, 18> As_Args() const;
};
// The plan of an offset piece: Fo keeps it at x >= 0; the length may be drawn shortened or stretched
// (Ld), the straight parts and the seam-free length with it, rounded down.
struct KiguFure_Plan {
  double Fo = 0, Ld = 0, S1d = 0, S2d = 0, C1d = 0, Lm = 0, Xa = 0, Xb = 0;
};
KiguFure_Plan KiguFure_Compute(const KiguFure_Sizes& s, float scale_base);
Figure_Worked Byouga_KiguTan_Fure(const KiguFure_Sizes& s);
// What the offset pieces' figure works out from the same sizes before it draws, and runs first: the sizes
// it leaves in the item, the largest sizes and the 天地 frames of both ends with end 1's default and offsets.
Figure_Worked KiguTan_Fure_Sizes(const KiguFure_Sizes& s);

}  // namespace mrx6
