#include "mrx6/development/u_pipe/sheet_sketch.h"

#include <algorithm>

#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The cap is chosen by the pipe's own scale, the larger of its heights (what its sketch scales by), not
// by the size the sketch before it left: printed after a larger or a smaller item, the pipe would be
// drawn otherwise than printed alone.
void U_Pipe_Sheet_Prep(double, const Size_View&) {
  const Size_View p{Print_Size};
  const float base = static_cast<float>(std::max(p.H1, p.H2));
  p.L1 = std::min(p.L1, base <= 300 ? 500.0 : base <= 800 ? 700.0 : 800.0);
}

}  // namespace mrx6
