/*
 * Forwards each branch's size remap, unchanged and on the caller's own Size_Remap, to the matching
 * Tenkai_Branch_Remap function of the development core, so a change to how sizes move belongs
 * there and not in these one-line wrappers.
 */
#include "mrx6/development/branch/size_remap.h"

#include "mrx6/development/core/arm_remap.h"
#include "mrx6/development/core/size_remap.h"

namespace mrx6 {

void Branch_RR_Remap(Size_Remap& r) { Tenkai_Branch_Remap_RR(r); }
void Branch_RS_Remap(Size_Remap& r) { Tenkai_Branch_Remap_RS(r); }
void Branch_SS_Remap(Size_Remap& r) { Tenkai_Branch_Remap_SS(r); }
void Branch_SC_Remap(Size_Remap& r) { Tenkai_Branch_Remap_SC(r); }
void Branch_CC_Remap(Size_Remap& r) { Tenkai_Branch_Remap_CC(r); }
void Branch_KRKR_Remap(Size_Remap& r) { Tenkai_Branch_Remap_KRKR(r); }
void Branch_KRS_Remap(Size_Remap& r) { Tenkai_Branch_Remap_KRS(r); }
void Branch_RC_Remap(Size_Remap& r) { Tenkai_Branch_Remap_RC(r); }
void Branch_3_Remap(Size_Remap& r) { Tenkai_Branch_Remap_3(r); }

}  // namespace mrx6
