/*
 * Resets the silencer elbow family's state solely through the side plates' own reset.
 */
#include "mrx6/development/silencer_elbow/silencer_elbow_state_reset.h"

#include "mrx6/development/silencer_elbow/sides.h"

namespace mrx6 {

void Reset_Silencer_Elbow_Family_State() {
  Reset_Tenkai_Tuma_Sirent_State();
}

}  // namespace mrx6
