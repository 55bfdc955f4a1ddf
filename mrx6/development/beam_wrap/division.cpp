#include "mrx6/development/beam_wrap/division.h"

#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

std::array<double, 2> Wrap3_Joint_Sizes() {
  const Size_View s{Input_Size};
  return {(s.H1 + s.H3) / 2, (s.H2 + s.H3) / 2};
}

}  // namespace mrx6
