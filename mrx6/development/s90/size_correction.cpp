#include "mrx6/development/s90/size_correction.h"

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void S90_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Other);
  const double h = a / 2;
  s.W1 += a;
  s.W2 += a;
  s.W3 += a;
  s.L2 -= a;
  s.H1 += b;
  s.H2 += b;
  c.applied(a);
  s.F1 -= h;
  s.F2 -= h;
  // The inner radii shrink, the outer ones grow; a radius of 0 stays 0.
  Add_If_Positive(s.R1, -h);
  Add_If_Positive(s.R3, -h);
  Add_If_Positive(s.R2, h);
  Add_If_Positive(s.R4, h);
}

}  // namespace mrx6
