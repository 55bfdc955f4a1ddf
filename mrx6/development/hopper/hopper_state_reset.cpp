/*
 * Clears the hopper family by calling five separate resets in turn, holding no state and reporting
 * no result of its own.
 */
#include "mrx6/development/hopper/hopper_state_reset.h"

#include "mrx6/development/hopper/hopper_r.h"
#include "mrx6/development/hopper/piece.h"
#include "mrx6/development/hopper/sides.h"
#include "mrx6/development/hopper/sides_r.h"
#include "mrx6/development/hopper/work_state.h"

namespace mrx6 {

// State added to a hopper module outlasts this call unless one of these resets clears it.
void Reset_Hopper_Family_State() {
  Reset_Tenkai_Tuma_Hopper_State();
  Reset_Tenkai_HopperR_State();
  Reset_Tenkai_Hopper_Piece_State();
  Reset_Tenkai_Tuma_HopperR_State();
  Reset_Tenkai_Hopper_State();
}

}  // namespace mrx6
