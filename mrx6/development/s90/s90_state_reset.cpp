/*
 * Clears the family's working state by replacing shared S90_M with a default-built module.
 */
#include "mrx6/development/s90/s90_state_reset.h"

#include "mrx6/development/s90/state.h"

namespace mrx6 {

void Reset_S90_Family_State() {
  Reset_Tenkai_S90_State();
}

}  // namespace mrx6
