#include "mrx6/development/s_pipe/size_correction.h"

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

void S_Pipe_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const double h = Other_On_Both_Ends(c, s).a / 2;
  Add_If_Positive(s.R1, -h);
  Add_If_Positive(s.R3, -h);
  Add_If_Positive(s.R2, h);
  Add_If_Positive(s.R4, h);
}

namespace {
void Bend_Corners(const Size_View& s, double h) {
  const double d = Mul_Tan(h, s.Sita1 / 2);
  s.C1 -= d;
  s.C2 -= d;
  s.C5 += d;
  s.C6 += d;
}
}  // namespace

void S_Split2_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  Bend_Corners(s, Other_On_Both_Ends(c, s).a / 2);
}

void S_Split3_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const double h = Other_On_Both_Ends(c, s).a / 2;
  if (Part_Count[1] != 1 && Part_Count[1] != 3) return;
  Bend_Corners(s, h);
}

}  // namespace mrx6
