#include "mrx6/checks/hood/hood_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/hood_sleeve_figures.h"

namespace mrx6 {

// The hoods have no development yet: the folder holds the installer alone.
void Install_Hood() {
  Register_Hood_Checks();
  Register_Hood_Figures();
}

}  // namespace mrx6
