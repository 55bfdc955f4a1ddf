/*
 * Restores the elbow modules' starting state by delegating to the drop-inner and marking modules.
 */
#include "mrx6/development/elbow/elbow_state_reset.h"

#include "mrx6/development/elbow/drop_inner.h"
#include "mrx6/development/elbow/marking_texts.h"

namespace mrx6 {

void Reset_Elbow_Family_State() {
  Reset_Tenkai_Erubo_Drop_Inner_State();
  Erubo_Marking_Install();
}

}  // namespace mrx6
