/*
 * Both resets pass down to Reset_Transfers_State, so either has the same effect.
 */
#include "mrx6/program/program_state_reset.h"

#include "mrx6/transfers/transfers_state_reset.h"

namespace mrx6 {

void Reset_Program_State() { Reset_Transfers_State(); }

void Reset_All_State() { Reset_Program_State(); }

}  // namespace mrx6
