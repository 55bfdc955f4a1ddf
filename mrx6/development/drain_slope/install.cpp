#include "mrx6/checks/drain_slope/drain_slope_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/drain_slope/angle_hopper_figure.h"
#include "mrx6/figures/drain_slope/drain_figure.h"
#include "mrx6/figures/sloped/sloped_figures.h"

namespace mrx6 {

// These shapes have no development yet: the folder holds the installer alone.
void Install_Drain_Slope() {
  Register_Drain_Slope_Checks();
  Register_Drain_Figures();
  Register_Angle_Hopper_Figure();
  Register_Sloped_Figures();
}

}  // namespace mrx6
