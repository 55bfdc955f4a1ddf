#include "mrx6/development/u_pipe/size_correction.h"

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void U_Pipe_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const auto [a, b] = c.Rows(Hosei_Section::Other);
  const double h = a / 2;
  s.H1 += a;
  s.H2 += a;
  s.H3 += a;
  s.W1 += b;
  c.applied(a);
  // The first bend's corners (C1, C2 before it, C5, C6 after it), then the second's (C3, C4; C7, R8).
  const double d = Mul_Tan(h, s.Sita1 / 2);
  s.C1 -= d;
  s.C2 -= d;
  s.C5 += d;
  s.C6 += d;
  const double e = Mul_Tan(h, s.Sita2 / 2);
  s.C3 -= e;
  s.C4 -= e;
  s.C7 += e;
  s.R8 += e;
}

}  // namespace mrx6
