/*
 * Resets drawing state, then engine state; the nesting fixture runs it around each test.
 */
#include "nest/nesting/nesting_state_reset.h"

#include "nest/draw/draw_state_reset.h"
#include "nest/nesting/nesting_engine.h"

namespace nest {

void Reset_Nest_Nesting_State() {
  Reset_Nest_Draw_State();
  Reset_Nesting_Engine_State();
}

}  // namespace nest
