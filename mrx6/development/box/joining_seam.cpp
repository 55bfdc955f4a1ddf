/*
 * Picks the five-face box's joining allowance from the current Box_ItaTori alone, so the taking
 * must be settled before the call.
 */
#include "mrx6/development/box/joining_seam.h"

#include "mrx6/common/entry_frame_state.h"

namespace mrx6 {

Seam_Allowance_Pair Box5_Joining_Seam(const Joining_Seam_Pairs& p) {
  if (Box_ItaTori == 2 || Box_ItaTori == 4) return p.box5_centre;
  if (Box_ItaTori == 1 || Box_ItaTori == 3 || Box_ItaTori == 5 || Box_ItaTori == 6) return p.box5_corner;
  return {};
}

}  // namespace mrx6
