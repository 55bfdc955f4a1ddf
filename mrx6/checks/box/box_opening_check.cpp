// The five- and six-face boxes with one round opening on a face.
#include <string>

#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/opening_box_steps.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {

namespace box_opening_check {

using namespace Sym;

struct Opening_Box_Default {
  const char* shape;
  double W1, H1, L1, R1, F1, F2, C1;
};
constexpr Opening_Box_Default kBoxDefaults[] = {
    {"6面ﾎﾞｯｸｽ_開口", 500, 400, 500, 200, 250, 250, 0},
    {"5面ﾎﾞｯｸｽ_開口", 300, 450, 300, 150, 150, 325, 50},
};

}  // namespace box_opening_check

void NumSet_Box_Kaikou() {
  using namespace box_opening_check;
  NumSet_M& s = Check_Sizes;
  if (First_Pass_Run()) {
    for (const Opening_Box_Default& d : kBoxDefaults) {
      if (Shape_Name != d.shape) continue;
      s.W1 = d.W1, s.H1 = d.H1, s.L1 = d.L1, s.R1 = d.R1, s.F1 = d.F1, s.F2 = d.F2, s.C1 = d.C1;
    }
  }
  Take_Positive(W1, s.W1);
  Take_Positive(H1, s.H1);
  Take_Positive(L1, s.L1);
  Opening_Position(F1, s.F1, F2, s.F2);
  if (Shape_Name == "5面ﾎﾞｯｸｽ_開口") {
    Take_Filled(C1, s.C1);
    if (Entered(C1) && s.C1 == 0) Box_Show(C1, 0);
  }
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1, .R1 = s.R1, .C1 = s.C1});
  if (Silent_Run()) return;
  Opening_Fit_Test();
  // The height on the opening face must leave 10 below the top; the six-face box holds C1 at 0, so only
  // a height below 10 refuses it there (its box is the spare one).
  if (s.C1 > s.H1 - 10) {
    Fitting_Error_Box(Two_Lines("C1入力エラー", " ～ " + Num_Text(s.H1 - 10)));
    Refuse(C1);
  }
}

}  // namespace mrx6
