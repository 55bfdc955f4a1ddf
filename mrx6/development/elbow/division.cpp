#include "mrx6/development/elbow/division.h"

#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

int16_t Elbow_Bend_Count(int16_t count) {
  const Size_View s{Input_Size};
  return s.R2 == 0 ? Taper_Elbow_Bend_Count(count) : count;
}

int16_t Taper_Elbow_Bend_Count(int16_t count) { return count > 2 ? 2 : count; }

}  // namespace mrx6
