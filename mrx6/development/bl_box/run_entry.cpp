/*
 * Starts the divided box's development with the entered division count as its number of parts.
 */
#include "mrx6/development/bl_box/run_entry.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/streams.h"

namespace mrx6 {

void BL6_Box_Divided_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  // Must precede the call: the procedure reads its piece count from Part_Count[0] and throws an
  // error below 2.
  Part_Count[0] = Bunkatu_Su[0];
  tenkai_step::Call(run, row.proc);
}

}  // namespace mrx6
