// The figures of the T and cross pipes and the louvre chamber, as far as the size block goes: each
// stores the sizes its check hands over into their item-size slots, so that registration and
// the development find them. Their sketches are still to come and will replace these registrations.
#pragma once

#include "mrx6/figures/bl_box/bl_box_figure.h"

namespace mrx6 {

// The sketches that store their sizes and show the boxes, by family: ｶﾞﾗﾘﾁｬﾝﾊﾞｰ (the hoppers' family);
// the T and cross pipes.
void Register_Garari_Figure();
void Register_Tee_Cross_Figures();

}  // namespace mrx6
