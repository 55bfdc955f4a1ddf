/*
 * Develops the box as two divided parts, choosing the row's procedure by part number.
 */
#include "mrx6/development/variant_box/run_entry.h"

#include <cstdint>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/run_steps.h"

namespace mrx6 {

void BL6_Box_Separated_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  // The same count goes to Divided below; change both together.
  Bunkatu_Su[0] = 2;
  Divided(run, 2, row.scale, [&](int16_t k) { Call(run, k == 1 ? row.proc : row.proc2); });
}

}  // namespace mrx6
