#include "mrx6/checks/opening_box_steps.h"

#include <string>

#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {

using namespace Sym;

// An opening that does not fit sends the user back to the box just entered.
void Opening_Fit_Test() {
  if (Kaikou_NG != -1) return;
  Fitting_Error_Box(Two_Lines("開口が入れれません！", "寸法修正して下さい"));
  Input_Error = 1;
  Next_Size_Index = Size_Index;
}

// The opening's diameter, and its centre on the L1 × H1 face (`along` on L1, `across` on H1): an empty
// box puts the opening in the middle of the face, its diameter half the face's smaller side.
void Opening_Position(int along, double& along_value, int across, double& across_value) {
  NumSet_M& s = Check_Sizes;
  if (!Take_Positive(R1, s.R1)) s.R1 = Min_Of(s.L1, s.H1) / 2;
  if (!Take_Positive(along, along_value)) {
    along_value = s.L1 / 2;
    if (Box_Value(L1) > 0) Box_Show(along, along_value);
  }
  if (!Take_Positive(across, across_value)) {
    across_value = s.H1 / 2;
    if (Box_Value(H1) > 0) Box_Show(across, across_value);
  }
}

}  // namespace mrx6
