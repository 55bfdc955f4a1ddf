#include "mrx6/checks/site_fittings/site_fittings_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/s90/s90.h"
#include "mrx6/figures/site_fittings/shaped_figures.h"

namespace mrx6 {

// S90 and the three 90°S管 names: their check and sketch sit with the fittings made to site sizes, whose
// working values they share; the 90°S管 names are not developed yet.
void Install_S90() {
  Register_S90_Checks();
  Register_S90_Sketch();
  Register_Tenkai_S90();
}

}  // namespace mrx6
