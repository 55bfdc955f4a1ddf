/*
 * Hooks the plate family into the program by registering its checks, then its figures, then its
 * development procedures.
 */
#include "mrx6/checks/plates/plates_checks.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/plates/plates.h"
#include "mrx6/figures/plates/plate_figures.h"

namespace mrx6 {

void Install_Plates() {
  Register_Plates_Checks();
  Register_Plate_Figures();
  Register_Tenkai_Plates();
}

}  // namespace mrx6
