/*
 * Binds each check function to the routing name it is dispatched by, in three groups that can be
 * registered separately. One check can serve several shape names, so these strings are routing
 * names, not the shape names the user sees.
 */
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/site_fittings/site_fittings_check.h"

namespace mrx6 {

void Register_Site_Fitting_Checks() {
  Register_Check("NumSet_KoubaiBox", NumSet_KoubaiBox);
  Register_Check("NumSet_KoubaiHeishiban", NumSet_KoubaiHeishiban);
  Register_Check("NumSet_Hood_KakuR", NumSet_Hood_KakuR);
  Register_Check("NumSet_Jingasa", NumSet_Jingasa);
  Register_Check("NumSet_SirentTankan", NumSet_SirentTankan);
  Register_Check("NumSet_HenkeiTankan", NumSet_HenkeiTankan);
}

void Register_S90_Checks() { Register_Check("NumSet_S90", NumSet_S90); }

void Register_U_L_Box_Checks() {
  Register_Check("NumSet_HBox_U", NumSet_HBox_U);
  Register_Check("NumSet_HBox_L", NumSet_HBox_L);
}

}  // namespace mrx6
