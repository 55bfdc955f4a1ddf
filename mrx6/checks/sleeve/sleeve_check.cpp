// The sleeves through a wall.
#include "mrx6/checks/sleeve/sleeve_check.h"

#include <string>

#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"

namespace mrx6 {

namespace {

using namespace Sym;

struct Sleeve_Default {
  const char* shape;
  double W1, H1, L1, C1;
};
// The names must match Shape_Name exactly; a shape without a row keeps the sizes already in
// Check_Sizes on its first pass.
constexpr Sleeve_Default kSleeveDefaults[] = {
    {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", 500, 500, 800, 0},
    {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付", 500, 500, 800, 300},
};

}  // namespace

void NumSet_Sleeb() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass_Run()) {
    for (const Sleeve_Default& d : kSleeveDefaults) {
      if (Shape_Name == d.shape) s.W1 = d.W1, s.H1 = d.H1, s.L1 = d.L1, s.C1 = d.C1;
    }
  }
  // The boxes are read after the defaults are set, so that typed sizes replace them.
  Take_Positive(W1, s.W1);
  Take_Positive(L1, s.L1);
  Take_Positive(C1, s.C1);
  Take_Positive(H1, s.H1);
  // The flange must stand inside the sleeve's length; it is reported, not moved.
  if (!Silent_Run() && s.L1 <= s.C1) {
    // Equality is refused too: with L1 at 800, a C1 of 800 is reported and 799 passes. Both sizes
    // stay as they are and the figure call below still runs.
    Fitting_Error_Box("C1が大きすぎます！");
    Input_Error = 1;
  }
  // C1 is handed on only for the second shape; any other name makes no figure call.
  if (Shape_Name == "ｽﾘｰﾌﾞ_ﾂﾊﾞ無") {
    Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .L1 = s.L1});
  } else if (Shape_Name == "ｽﾘｰﾌﾞ_ﾂﾊﾞ付") {
    Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .L1 = s.L1, .C1 = s.C1});
  }
}

void Register_Sleeve_Checks() {
  Register_Check("NumSet_Sleeb", NumSet_Sleeb);
}

}  // namespace mrx6
