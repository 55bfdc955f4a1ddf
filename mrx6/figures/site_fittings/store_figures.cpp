/*
 * Installs the site fittings' figures by running the installers of two families in turn.
 */
#include "mrx6/figures/site_fittings/store_figures.h"

#include "mrx6/figures/site_fittings/shaped_figures.h"
#include "mrx6/figures/site_fittings/site_figures.h"

namespace mrx6 {

void Register_Site_Fitting_Figures() {
  Register_Site_Sketches();
  Register_Shaped_Site_Sketches();
}

}  // namespace mrx6
