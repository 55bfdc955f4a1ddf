/*
 * Hands the family's reset to Reset_Tenkai_Keijo2_State and holds no state itself.
 */
#include "mrx6/development/square_to_round/square_to_round_state_reset.h"

#include "mrx6/development/square_to_round/state.h"

namespace mrx6 {

void Reset_Square_To_Round_Family_State() {
  Reset_Tenkai_Keijo2_State();
}

}  // namespace mrx6
