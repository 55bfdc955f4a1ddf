// The size remap of the branches (the descriptor's size_remap): each moves the sizes of the leg its part
// develops (core/arm_remap.h, one remap for each branch).
#pragma once

namespace mrx6 {

void Branch_RR_Remap();
void Branch_RS_Remap();
void Branch_SS_Remap();
void Branch_SC_Remap();
void Branch_CC_Remap();
void Branch_KRKR_Remap();
void Branch_KRS_Remap();
void Branch_RC_Remap();
void Branch_3_Remap();

}  // namespace mrx6
