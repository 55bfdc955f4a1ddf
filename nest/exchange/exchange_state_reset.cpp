#include "nest/exchange/exchange_state_reset.h"

#include "nest/nesting/nesting_state_reset.h"

namespace nest {

void Reset_Nest_Exchange_State() { Reset_Nest_Nesting_State(); }

}  // namespace nest
