/*
 * Turns the current MaruInput_Pattern into a size symbol.
 */
#include "mrx6/development/round/size_slots.h"

#include "mrx6/common/development_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

// Nothing is cached; a changed setting counts from the next call.
int Round_Elbow_Rx_Symbol() { return MaruInput_Pattern == 1 ? Sym::R1 : MaruInput_Pattern == 2 ? Sym::R2 : -1; }

}  // namespace mrx6
