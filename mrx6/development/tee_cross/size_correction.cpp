/*
 * Adds the shop's correction rows to the T and cross pipe sizes, then reports row 1 as applied.
 */
#include "mrx6/development/tee_cross/size_correction.h"

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void T_Pipe_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Other);
  s.W1 += a;
  s.W2 += a;
  s.W3 += a;
  s.H1 += b;
  s.H2 += b;
  s.H3 += b;
  // Keeps L1 + L2 + W3 unchanged: with a = 4, W3 gains 4 and each length loses 2.
  s.L1 -= a / 2;
  s.L2 -= a / 2;
  c.applied(a);
}

void Cross_Pipe_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Other);
  s.W1 += a;
  s.W2 += a;
  s.W3 += a;
  s.W4 += a;
  s.H1 += b;
  s.H2 += b;
  s.H3 += b;
  s.H4 += b;
  s.L1 -= a / 2;
  s.L2 -= a / 2;
  // L4 needs no line: it is derived as W2 + L1 + L2 - W3 - L3, so it loses a / 2 too.
  s.L3 -= a / 2;
  c.applied(a);
}

}  // namespace mrx6
