#include "mrx6/development/s_pipe/division.h"

#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

std::array<double, 2> S_Pipe3_Joint_Sizes() {
  const Size_View s{Input_Size};
  return {s.W1, s.W2};
}

}  // namespace mrx6
