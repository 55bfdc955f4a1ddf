#include "mrx6/checks/fitting_checks.h"

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

int16_t Kaikou_NG = 0;

void Register_Fitting_Checks() {
  Register_Check("NumSet_Box_Kaikou", NumSet_Box_Kaikou);
  Register_Check("NumSet_BLBox_Kaikou", NumSet_BLBox_Kaikou);
  Register_Check("NumSet_Kakumaru", NumSet_Kakumaru);
  Register_Check("NumSet_Sleeb", NumSet_Sleeb);
  Register_Check("NumSet_KiguTan", NumSet_KiguTan);
  Register_Check("NumSet_KiguTan_Fure", NumSet_KiguTan_Fure);
  Register_Check("NumSet_Hopper_2Mai", NumSet_Hopper_2Mai);
  Register_Check("NumSet_Hopper", NumSet_Hopper);
  Register_Check("NumSet_HopperR", NumSet_HopperR);
  Register_Check("NumSet_Hood", NumSet_Hood);
}

void Reset_Fitting_Checks_State() { Kaikou_NG = 0; }

}  // namespace mrx6
