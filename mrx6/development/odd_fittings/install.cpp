#include "mrx6/checks/odd_fittings/odd_fittings_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/odd_fittings/odd_fittings_figures.h"

namespace mrx6 {

// The odd fittings have no development yet: the folder holds the installer alone.
void Install_Odd_Fittings() {
  Register_Odd_Fitting_Checks();
  Register_Odd_Fitting_Figures();
}

}  // namespace mrx6
