#include "mrx6/checks/hopper/hopper_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/hopper/hopper.h"
#include "mrx6/development/hopper/hopper_r.h"
#include "mrx6/development/hopper/two_plate.h"
#include "mrx6/figures/hopper/hopper_figure.h"
#include "mrx6/figures/satellite_figures.h"

namespace mrx6 {

// ｶﾞﾗﾘﾁｬﾝﾊﾞｰ develops as a ﾊｺﾞｲﾀ, so it belongs to the hoppers.
void Install_Hopper() {
  Register_Hopper_Checks();
  Register_Hopper_Figures();
  Register_Garari_Figure();
  Register_Tenkai_Hopper();
  Register_Tenkai_HopperR();
  Register_Tenkai_Hopper_2Mai();
}

}  // namespace mrx6
