/*
 * Registers the family's checks, figures and development procedures in one call, which the
 * family's descriptor names as its install function.
 */
#include "mrx6/checks/bl_box/bl_box_checks.h"
#include "mrx6/development/bl_box/bl_box5.h"
#include "mrx6/development/bl_box/bl_box6.h"
#include "mrx6/development/bl_box/split.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/figures/satellite_figures.h"

namespace mrx6 {

void Install_BL_Box() {
  Register_BL_Box_Checks();
  Register_BL_Box_Figures();
  Register_BL_Box_Opening_Figures();
  // The development rows find procedures by name, so the registered names must match theirs, as
  // "Tenkai_BL6Box_Bunkatu" does.
  Register_Tenkai_BL5Box();
  Register_Tenkai_BL6Box();
  Register_Tenkai_BL6Box_Split();
}

}  // namespace mrx6
