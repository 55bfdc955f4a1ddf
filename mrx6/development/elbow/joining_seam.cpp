/*
 * Decides by the stored joint of end 2 before any radius is looked at, so a closing joint there
 * overrides the outer-radius rule.
 */
#include "mrx6/development/elbow/joining_seam.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/joining_seam.h"

namespace mrx6 {

Seam_Allowance_Pair Elbow_Joining_Seam(const Joining_Seam_Pairs& p) {
  if (Development_Joint(2) == Stored_Close) return p.corner;
  return Joining_Seam_By_Outer_Radius(p);
}

}  // namespace mrx6
