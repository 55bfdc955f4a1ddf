#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/branch/figure_registry.h"

namespace mrx6 {

// The branches develop through the development table's branch entry, whose legs are not built yet.
void Install_Branch() {
  Register_Branch_Checks();
  Register_Branch_Figures();
}

}  // namespace mrx6
