/*
 * Ties each round check to the text name it is registered under, handing over only the function
 * itself, so no check runs and no size is read or set here.
 */
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

void Register_Round_Checks() {
  // The compiler does not compare the quoted name with the function beside it, so a misspelt or
  // swapped pair still builds.
  Register_Check("NumSet_MaruTankan", NumSet_MaruTankan);
  Register_Check("NumSet_MaruFG", NumSet_MaruFG);
  Register_Check("NumSet_MaruOPinky", NumSet_MaruOPinky);
  Register_Check("NumSet_MaruOCollar", NumSet_MaruOCollar);
  Register_Check("NumSet_MaruRyoKakudoTankan", NumSet_MaruRyoKakudoTankan);
  Register_Check("NumSet_MaruHKan", NumSet_MaruHKan);
  Register_Check("NumSet_MaruErubo", NumSet_MaruErubo);
  Register_Check("NumSet_MaruIkeiErubo", NumSet_MaruIkeiErubo);
  Register_Check("NumSet_MaruSKan", NumSet_MaruSKan);
  Register_Check("NumSet_MaruIkeiSKan", NumSet_MaruIkeiSKan);
  Register_Check("NumSet_MaruTKan", NumSet_MaruTKan);
  Register_Check("NumSet_MaruYKan", NumSet_MaruYKan);
  Register_Check("NumSet_MaruPinky", NumSet_MaruPinky);
  Register_Check("NumSet_MaruCross", NumSet_MaruCross);
  Register_Check("NumSet_MaruRTKan", NumSet_MaruRTKan);
  Register_Check("NumSet_MaruTYKan", NumSet_MaruTYKan);
  Register_Check("NumSet_MaruRTYKan", NumSet_MaruRTYKan);
  // The four multi-port fittings need an entry each, since each runs its own row table and passes
  // a different set of sizes to its sketch.
  Register_Check("NumSet_MaruRKan", NumSet_MaruRKan);
  Register_Check("NumSet_MaruWRTYB", NumSet_MaruWRTYB);
  Register_Check("NumSet_MaruWRE", NumSet_MaruWRE);
  Register_Check("NumSet_MaruWOT", NumSet_MaruWOT);
}

}  // namespace mrx6
