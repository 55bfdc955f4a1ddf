#include "mrx6/development/branch/size_remap.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/arm_remap.h"

namespace mrx6 {

void Branch_RR_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_RR); }
void Branch_RS_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_RS); }
void Branch_SS_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_SS); }
void Branch_SC_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_SC); }
void Branch_CC_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_CC); }
void Branch_KRKR_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_KRKR); }
void Branch_KRS_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_KRS); }
void Branch_RC_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_RC); }
void Branch_3_Remap() { Tenkai_Branch_Remap(Size_Remap::Branch_3); }

}  // namespace mrx6
