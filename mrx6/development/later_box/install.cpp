#include "mrx6/checks/later_box/later_box_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/later_box/store_figures.h"

namespace mrx6 {

// The checks and figures of these boxes; their developments share the variant boxes' unit (variant_box/).
void Install_Later_Box() {
  Register_Later_Box_Checks();
  Register_Later_Box_Figures();
}

}  // namespace mrx6
