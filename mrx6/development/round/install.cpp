/*
 * Installs the round shapes by calling their registration routines in one fixed run, the checks
 * and the figures first and then the developments, so a shape whose routine is missing from this
 * list is not registered by Install_Round.
 */
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "mrx6/figures/round/store_figures.h"

namespace mrx6 {

void Install_Round() {
  Register_Round_Checks();
  Register_Round_Figures();
  Register_Tenkai_MaruErubo();
  Register_Tenkai_Maru_Straight();
  Register_Tenkai_MaruSKan();
  Register_Tenkai_MaruIkeiErubo();
  Register_Tenkai_MaruIkeiSKan();
  Register_Tenkai_Maru_Branches();
  Register_Tenkai_MaruRKan();
  Register_Tenkai_MaruWRE();
  Register_Tenkai_Maru_Branches_B();
  Register_Tenkai_Maru_Tee_B();
  Register_Tenkai_Maru_TY();
  Register_Tenkai_MaruHKan();
  Register_Tenkai_MaruWOT();
  Register_Tenkai_MaruOPinky();
  Register_Tenkai_MaruOCollar();
  Register_Tenkai_MaruWRTYB();
}

}  // namespace mrx6
