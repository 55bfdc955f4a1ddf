/*
 * Picks how an elbow row is developed from the piece count in Bunkatu_Su[0]. A count of one calls
 * proc, while a higher count hands Divided a callback that runs proc2 for each piece k. The
 * undivided plain and silencer elbows set the scale and close the part here, after the call; the
 * other paths pass the scale to Divided.
 */
#include "mrx6/development/elbow/run_entry.h"

#include <cstdint>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

void Elbow_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  const int16_t n = Bunkatu_Su[0];
  if (n == 1) {
    Part_Count[1] = 0;
    Call(run, row.proc);
    Scale_Set(row.scale);
    Part_Close(run.Sizes);
    return;
  }
  // The division itself holds for any count; a development keeps at most five parts (the window's five
  // piece buttons, the parts of the hand-over files), so the sixth piece has nowhere to go.
  if (n > Tenkai_Part_Slots - 1) {
    throw Tenkai_Error(Tenkai_Msg::Erubo_Pieces_Max, n, Tenkai_Part_Slots - 1);
  }
  if (n < 1) {
    // Zero or a negative count is stored unchanged and no piece is developed.
    Part_Count[0] = n;
    return;
  }
  Divided(run, n, row.scale, [&](int16_t k) {
    Tenkai_Shape = "可変ｴﾙﾎﾞ_内";
    // Each piece is worked out from the item's own sizes, not from the previous piece, and before
    // proc2 is called on run.
    Arc_Div_Calc(n, k, Development_Item().sizes, Tenchi_Top[0], run.Size);
    Call(run, row.proc2);
  });
}

void Taper_Elbow_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  const int16_t n = Bunkatu_Su[0];
  // Unlike the other two entries, a single piece also goes through Divided.
  if (n == 1) Divided(run, 1, row.scale, [&](int16_t) { Call(run, row.proc); });
  if (n == 2) {
    Divided(run, 2, row.scale, [&](int16_t k) {
      Tenkai_Args a = run.Args();
      a.Piece = k;
      Call(row.proc2, a);
    });
  }
}

void Silencer_Elbow_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  const int16_t n = Bunkatu_Su[0];
  if (n == 1) {
    Call(run, row.proc);
    Scale_Set(row.scale);
    Part_Close(run.Sizes);
  } else if (n == 2) {
    Divided(run, 2, row.scale, [&](int16_t k) {
      // The piece number goes into a local argument object made anew for each piece.
      Tenkai_Args a = run.Args();
      a.Piece = k;
      Call(row.proc2, a);
    });
  }
}

}  // namespace mrx6
