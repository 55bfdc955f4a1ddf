#include "mrx6/checks/later_box/later_box_checks.h"
#include "mrx6/checks/site_fittings/site_fittings_check.h"
#include "mrx6/development/core/body_plates.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/figures/later_box/store_figures.h"
#include "mrx6/figures/site_fittings/shaped_figures.h"

namespace mrx6 {

void Install_Variant_Box() {
  // The U and L deformed boxes' check and sketch sit with the fittings made to site sizes.
  Register_U_L_Box_Checks();
  Register_U_L_Box_Sketches();
  // The separated BL box, the louvre chamber box and the duct with chosen inner-flange faces.
  Register_Later_Box_Checks();
  Register_Later_Box_Figures();
  Register_Tenkai_Variant_Box();
  // The BL five-face box hands its four-plate taking to the variant boxes.
  Tenkai_BL5Box_P6 = Tenkai_BL5Box_4Mai;
}

}  // namespace mrx6
