/*
 * Adds the correction values to the sizes in place through a view, so a second call on the same
 * sizes would correct them twice.
 */
#include "mrx6/development/hopper/size_correction.h"

#include "mrx6/development/core/size_view.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Hagoita_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 1);
  const double h = a / 2;
  s.W1 += a;
  s.W2 += a;
  if (s.S1 + s.S2 == s.L1) {
    // Both branches keep S1 + S2 equal to L1: with a = 10, S1 - 5 and S2 + 10 match L1 + 5.
    if (s.W1 <= s.W2) {
      s.S1 -= h;
      s.S2 += a;
    } else {
      s.S1 += h;
    }
    s.L1 += h;
  } else if (s.S2 == 0 && s.S1 >= 0) {  // no second shoulder: the length alone takes the half
    s.L1 += h;
  } else if (s.S2 > 0 && s.S1 == 0) {
    s.S2 += h;
    s.L1 += h;
  }
  s.H1 += b;
  s.H2 += b;
}

void Hopper2_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Hopper);
  // Any other pattern leaves both heights unchanged.
  if (Hopper2Mai_Pattern == 0) {  // コ型板 W
    s.H1 += b;
    s.H2 += a;
  } else if (Hopper2Mai_Pattern == 1) {  // コ型板 S
    s.H1 += a;
    s.H2 += b;
  }
}

}  // namespace mrx6
