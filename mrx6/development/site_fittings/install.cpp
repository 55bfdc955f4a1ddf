#include "mrx6/checks/site_fittings/site_fittings_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/site_fittings/store_figures.h"

namespace mrx6 {

// These shapes have no development yet: the folder holds the installer alone.
void Install_Site_Fittings() {
  Register_Site_Fitting_Checks();
  Register_Site_Fitting_Figures();
}

}  // namespace mrx6
