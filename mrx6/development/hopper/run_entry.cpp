/*
 * Chooses the development procedure of an R hopper row by its two R sizes, then scales and closes
 * the part whichever ran.
 */
#include "mrx6/development/hopper/run_entry.h"

#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Hopper_R_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  if (Development_Item().sizes[Sym::F1] == 0 && Development_Item().sizes[Sym::F2] == 0) {
    // Set before Call, so that row.proc already runs under the plain hopper's name.
    Remap_Flag = -1;
    Part_Count[0] = 1;
    Tenkai_Shape = "ﾎｯﾊﾟｰ";
    Call(run, row.proc);
  } else {
    Call(run, row.proc2);
  }
  Scale_Set(row.scale);
  Part_Close(run.Sizes);
}

}  // namespace mrx6
