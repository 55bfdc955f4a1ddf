#include "nest/dxf/dxf_state_reset.h"

#include "nest/exchange/exchange_state_reset.h"

namespace nest {

void Reset_Nest_Dxf_State() { Reset_Nest_Exchange_State(); }

}  // namespace nest
