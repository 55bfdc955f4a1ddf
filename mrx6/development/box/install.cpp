/*
 * Registers the family's checks, figures and development procedures in one call, which Box_Family
 * reaches through its install member; a new box procedure needs its Register function added here.
 */
#include "mrx6/checks/box/box_checks.h"
#include "mrx6/development/box/box5.h"
#include "mrx6/development/box/box6.h"
#include "mrx6/development/box/box_t.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/box/box_figure.h"
#include "mrx6/figures/box/deformed_box_figure.h"
#include "mrx6/figures/fitting_store_figures.h"

namespace mrx6 {

void Install_Box() {
  Register_Box_Checks();
  Register_Box_Figures();
  Register_Box_Opening_Figures();
  Register_Deformed_Box_Figures();
  Register_Tenkai_Box6();
  Register_Tenkai_Box5();
  Register_Tenkai_Box_T();
}

}  // namespace mrx6
