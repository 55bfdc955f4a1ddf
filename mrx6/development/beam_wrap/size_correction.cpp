/*
 * Shifts a wrap's three heights by one correction value and its three widths by another.
 */
#include "mrx6/development/beam_wrap/size_correction.h"

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void Harimaki_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Other);
  s.H1 += a;
  s.H2 += a;
  s.H3 += a;
  s.W1 += b;
  s.W2 += b;
  s.W3 += b;
  // Passes on the height value alone; b stays out.
  c.applied(a);
}

}  // namespace mrx6
