#include "mrx6/development/s_pipe/run_entry.h"

#include <cstdint>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/run_steps.h"

namespace mrx6 {

namespace {

// The bends to each side, and the hopper between them when there are three parts.
void S_Pipe_Parts(Tenkai_Run& run, const Tenkai_Row& row, int16_t parts) {
  using namespace tenkai_step;
  Divided(run, parts, row.scale, [&](int16_t k) {
    if (k == 1) {
      if (Muki_LR3 == "右" || Muki_LR3 == "左") Muki_LR = Muki_LR3;
      Call(run, row.proc);
    } else if (k == parts) {
      Muki_LR = Other_Side(Muki_LR);
      Call(run, row.proc);
    } else {
      Call(run, row.proc2);
    }
  });
}

}  // namespace

void S_Pipe_In_Two_Entry(Tenkai_Run& run, const Tenkai_Row& row) { S_Pipe_Parts(run, row, 2); }
void S_Pipe_In_Three_Entry(Tenkai_Run& run, const Tenkai_Row& row) { S_Pipe_Parts(run, row, 3); }

}  // namespace mrx6
