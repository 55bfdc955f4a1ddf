#include "mrx6/checks/square_to_round_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/fitting_store_figures.h"

namespace mrx6 {

// 角丸 has no development yet: its folder holds the installer alone.
void Install_Square_To_Round() {
  Register_Square_To_Round_Checks();
  Register_Square_To_Round_Figure();
}

}  // namespace mrx6
