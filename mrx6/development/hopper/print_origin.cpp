/*
 * Offsets the R hopper's print sketch by -100, and by -50 above W2 300, else -150.
 */
#include "mrx6/development/hopper/print_origin.h"

#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

Sketch_Offset Hopper_R_Print_Origin() {
  const Size_View p{Print_Size};
  return {-100, p.W2 > 300 ? -50.0 : -150.0};
}

}  // namespace mrx6
