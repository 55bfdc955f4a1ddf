/*
 * Defines the working sizes the elbow checks share and binds the four elbow checks to their names.
 * The reset assigns a fresh struct, so each field returns to its member default.
 */
#include "mrx6/checks/elbow_work.h"

#include "mrx6/checks/elbow_check.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/silencer_elbow_check.h"
#include "mrx6/checks/taper_elbow_check.h"
#include "mrx6/checks/variable_elbow_check.h"

namespace mrx6 {

Erubo_Work_Values Erubo_Work;

void Reset_Erubo_Work() { Erubo_Work = Erubo_Work_Values{}; }

void Register_Elbow_Checks() {
  Register_Check("NumSet_Erubo", NumSet_Erubo);
  Register_Check("NumSet_EruTeper", NumSet_EruTeper);
  Register_Check("NumSet_SirentE", NumSet_SirentE);
  Register_Check("NumSet_KhenEru", NumSet_KhenEru);
}

}  // namespace mrx6
