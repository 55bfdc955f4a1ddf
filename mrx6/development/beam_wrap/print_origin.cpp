/*
 * Picks the sketch's print offset by L4 of the print sizes: from 1000 up, x is -500 instead of
 * -300.
 */
#include "mrx6/development/beam_wrap/print_origin.h"

#include "mrx6/common/report_state.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

Sketch_Offset Beam_Wrap_Square_Print_Origin() {
  const Size_View p{Print_Size};
  return {p.L4 >= 1000 ? -500.0 : -300.0, +350};
}

}  // namespace mrx6
