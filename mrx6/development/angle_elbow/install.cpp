#include "mrx6/checks/angle_elbow/sloped_angle_elbow_check.h"
#include "mrx6/development/angle_elbow/angle_elbow.h"
#include "mrx6/development/angle_elbow/sloped.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/figures/sloped/sloped_figures.h"

namespace mrx6 {

// The angle elbow's checks and figures are the elbow family's (the variable elbows) and the S pipes'
// (the divided S pipes); it brings the development that their bent pieces share, and the sloped angle
// elbow's with its check and sketch.
void Install_Angle_Elbow() {
  Register_Angle_Elbow_Checks();
  Register_Sloped_Angle_Elbow_Figure();
  Register_Tenkai_KahenErubo();
  Register_Tenkai_KoubaiErubo();
}

}  // namespace mrx6
