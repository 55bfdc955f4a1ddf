/*
 * Resets the round family by forwarding to the round developments' one reset.
 */
#include "mrx6/development/round/round_state_reset.h"

#include "mrx6/development/round/round.h"

namespace mrx6 {

void Reset_Round_Family_State() {
  Reset_Tenkai_Maru_State();
}

}  // namespace mrx6
