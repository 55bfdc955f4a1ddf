/*
 * Repaints every existing button of a group on each call, so no earlier choice has to be
 * remembered.
 */
#include "mrx6/development/core/select.h"

#include "mrx6/development/core/purazuma_f.h"

namespace mrx6 {

void Purazuma_Group_Select(vb::ControlArray<vb::CommandButton>& group, int16_t index) {
  for (int k = group.LBound(); k <= group.UBound(); ++k) {
    // Indices between the bounds may have gaps.
    if (!group.Exists(k)) continue;
    group[k].BackColor = k == index ? Purazuma_Chosen_Color : vb::vbButtonFace;
  }
}

void TumaIta_Bun_Select(int16_t index) { Purazuma_Group_Select(Purazuma_F->CB_TumaBun, index); }

}  // namespace mrx6
