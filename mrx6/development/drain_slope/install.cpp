#include "mrx6/checks/drain_slope/drain_slope_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/drain_slope/angle_hopper.h"
#include "mrx6/development/drain_slope/drain.h"
#include "mrx6/development/drain_slope/sloped_elbow.h"
#include "mrx6/development/drain_slope/sloped_hopper.h"
#include "mrx6/development/drain_slope/sloped_s_pipe.h"
#include "mrx6/figures/drain_slope/angle_hopper_figure.h"
#include "mrx6/figures/drain_slope/drain_figure.h"
#include "mrx6/figures/sloped/sloped_figures.h"

namespace mrx6 {

// The drains, the sloped elbows, the sloped hopper, the sloped S pipe and the angle hopper.
void Install_Drain_Slope() {
  Register_Drain_Slope_Checks();
  Register_Drain_Figures();
  Register_Angle_Hopper_Figure();
  Register_Sloped_Figures();
  Register_Tenkai_Doren();
  Register_Tenkai_EruboK();
  Register_Tenkai_KoubaiHopper();
  Register_Tenkai_KoubaiSKan();
  Register_Tenkai_KakudoHopper();
}

}  // namespace mrx6
