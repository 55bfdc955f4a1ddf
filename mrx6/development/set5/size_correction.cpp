/*
 * Adds the correction values looked up for a shape to its sizes through a Size_View; some
 * functions also pass the first value on through c.applied.
 */
#include "mrx6/development/set5/size_correction.h"

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void Silencer_Box_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 1);
  s.W1 += a;
  s.W2 += a;
  s.W3 += a;
  s.W4 += a;
  s.H1 += b;
  c.applied(a);
}

void Wide_Elbow_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const double h = Other_On_Both_Ends(c, s).a / 2;
  s.L1 -= h;
  s.L2 -= h;
  // At a 90° bend, a row-1 value of 4 gives h = 2 and d = 2 · tan 45° = 2.
  const double d = Mul_Tan(h, s.Sita1 / 2);
  s.C1 -= d;
  s.C2 -= d;
  s.C3 += d;
  s.C4 += d;
}

void Slope_Box_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Box, 1);
  s.W1 += a;
  s.L1 += a;
  s.L2 += a;
  // Tenkai_KoubaiBox takes these same shares off before the body, so both must change together.
  s.C1 += a / 2;
  s.H1 += b;
  c.applied(a);
}

void Sloped_Closing_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Closing);
  s.W1 += a;
  s.H1 += b;
  // An H2 of 0 stays 0, since adding b would turn it into a real height.
  if (s.H2 != 0) s.H2 += b;
}

void Silencer_Pipe_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  Other_On_Both_Ends(c, s);
}

void Deformed_Short_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Other);
  s.W1 += a;
  s.H1 += b;
  c.applied(a);
}

}  // namespace mrx6
