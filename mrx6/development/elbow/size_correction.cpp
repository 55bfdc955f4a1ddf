/*
 * Shifts the sizes in place: half the value from Other_On_Both_Ends becomes h, and each correction
 * moves lengths, radii or corner points by h or by h times a tangent. Size_View writes through to
 * the context's sizes even when passed as const, so no result needs copying back.
 */
#include "mrx6/development/elbow/size_correction.h"

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void Elbow_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const double h = Other_On_Both_Ends(c, s).a / 2;
  Add_If_Positive(s.R1, -h);
  Add_If_Positive(s.R2, h);
  Add_If_Positive(s.F1, -h);
  Add_If_Positive(s.F2, -h);
}

namespace {
double Silencer_Elbow_Sides(const Size_Correction_Context& c, const Size_View& s) {
  const double h = Other_On_Both_Ends(c, s).a / 2;
  s.F1 -= h;
  s.F2 -= h;
  Add_If_Positive(s.C3, Mul_Tan(h, 22.5));
  Add_If_Positive(s.C4, Mul_Tan(h, 22.5));
  return h;
}
}  // namespace

void Silencer_Elbow_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  Silencer_Elbow_Sides(c, s);
}

void Silencer_Taper_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const double h = Silencer_Elbow_Sides(c, s);
  if (s.C1 > 0 || s.C2 > 0) {
    // F1 and F2 are already shorter by h here. The angle must be taken before C1 and C2 move, or
    // the second shift would rest on a changed taper.
    const double angle = Atn_Deg(s.F2 - s.C1, s.F1 - s.C2) / 2;
    Add_If_Positive(s.C1, -Mul_Tan(h, angle));
    Add_If_Positive(s.C2, -Mul_Tan(h, angle));
  }
}

void Variable_Elbow_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const double h = Other_On_Both_Ends(c, s).a / 2;
  const double d = Mul_Tan(h, s.Sita1 / 2);
  s.C1 -= d;
  s.C2 -= d;
  s.C5 += d;
  s.C6 += d;
}

}  // namespace mrx6
