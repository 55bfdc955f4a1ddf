#include "mrx6/checks/round/round_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/round/store_figures.h"

namespace mrx6 {

// The round ducts have no development yet: the folder holds the installer alone.
void Install_Round() {
  Register_Round_Checks();
  Register_Round_Figures();
}

}  // namespace mrx6
