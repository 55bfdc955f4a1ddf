#include "mrx6/development/beam_wrap/run_entry.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Beam_Wrap_In_Three_Entry(Tenkai_Run& run, const Tenkai_Row& row) {
  using namespace tenkai_step;
  using tenkai_scale::PS;
  using tenkai_scale::Sl;
  const std::array<Scale_Rule, 3> scales{PS(Sl(Sym::H1), Sl(Sym::W3)), PS(Sl(Sym::W3), Sl(Sym::W4)),
                                          PS(Sl(Sym::H2), Sl(Sym::W4))};
  // The pieces turn by the angles the split S was worked out at (see the size remap), which no three
  // decimals hold: on a nearly straight S the arcs run on radii of a hundred kilometres, and an arc drawn
  // from its angles kept to three decimals ended millimetres off the chord it was laid with.
  const Arcs_Through through;
  for (int16_t k = 1; k <= 3; ++k) {
    if (k == 1) {
      First_Part(3);
    } else {
      Next_Part();
    }
    Tenkai_Args a = run.Args();
    if (k == 2) {
      Tenkai_Shape = "U字管";
      Call(run, row.proc2);
    } else {
      Muki_LR = "右";
      const std::size_t angle = k == 1 ? Sym::Sita1 : Sym::Sita2, r = k == 1 ? Sym::R1 : Sym::R4;
      if (Development_Item().sizes[angle] != 90) {
        Tenkai_Shape = "可変ｴﾙﾎﾞ_内";
        // The end elbow stands behind the wrap's end straight and measures its legs from it: a straight
        // shorter than the joint's goes into them. Set for this piece only, an error included.
        struct Into_Legs {
          Into_Legs() { SKan_M.Kakudo_Straight_Into_Legs = true; }
          ~Into_Legs() { SKan_M.Kakudo_Straight_Into_Legs = false; }
        } into_legs;
        Call(run, row.proc);
      } else {
        Elbow_By_Slot(r, a);
      }
    }
    Scale_Set(scales[static_cast<std::size_t>(k - 1)]);
    Part_Close(run.Sizes);
  }
}

}  // namespace mrx6
