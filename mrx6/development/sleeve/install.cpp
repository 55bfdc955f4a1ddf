#include "mrx6/checks/sleeve/sleeve_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/hood_sleeve_figures.h"

namespace mrx6 {

// The sleeves have no development yet: the folder holds the installer alone.
void Install_Sleeve() {
  Register_Sleeve_Checks();
  Register_Sleeve_Figures();
}

}  // namespace mrx6
