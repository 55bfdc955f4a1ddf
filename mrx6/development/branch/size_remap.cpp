#include "mrx6/development/branch/size_remap.h"

#include "mrx6/development/core/arm_remap.h"

namespace mrx6 {

void Branch_RR_Remap() { Tenkai_Branch_Remap_RR(); }
void Branch_RS_Remap() { Tenkai_Branch_Remap_RS(); }
void Branch_SS_Remap() { Tenkai_Branch_Remap_SS(); }
void Branch_SC_Remap() { Tenkai_Branch_Remap_SC(); }
void Branch_CC_Remap() { Tenkai_Branch_Remap_CC(); }
void Branch_KRKR_Remap() { Tenkai_Branch_Remap_KRKR(); }
void Branch_KRS_Remap() { Tenkai_Branch_Remap_KRS(); }
void Branch_RC_Remap() { Tenkai_Branch_Remap_RC(); }
void Branch_3_Remap() { Tenkai_Branch_Remap_3(); }

}  // namespace mrx6
