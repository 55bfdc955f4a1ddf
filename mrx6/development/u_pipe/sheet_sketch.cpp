#include "mrx6/development/u_pipe/sheet_sketch.h"

#include <algorithm>

#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

void U_Pipe_Sheet_Prep(double base_size, const Size_View&) {
  const Size_View p{Print_Size};
  p.L1 = std::min(p.L1, base_size <= 300 ? 500.0 : base_size <= 800 ? 700.0 : 800.0);
}

}  // namespace mrx6
