// The size remap of the branches (the descriptor's size_remap): each moves the sizes of the leg its part
// develops (core/arm_remap.h, one remap for each branch).
#pragma once

namespace mrx6 {

struct Size_Remap;

void Branch_RR_Remap(Size_Remap& r);
void Branch_RS_Remap(Size_Remap& r);
void Branch_SS_Remap(Size_Remap& r);
void Branch_SC_Remap(Size_Remap& r);
void Branch_CC_Remap(Size_Remap& r);
void Branch_KRKR_Remap(Size_Remap& r);
void Branch_KRS_Remap(Size_Remap& r);
void Branch_RC_Remap(Size_Remap& r);
void Branch_3_Remap(Size_Remap& r);

}  // namespace mrx6
