/*
 * Runs four resets one after another; the test fixture calls it both before and after each test.
 */
#include "nest/shape/shape_state_reset.h"

#include "nest/shape/geometry.h"
#include "nest/shape/shape_data.h"
#include "nest/shape/shape_memory.h"
#include "nest/shell/shell_state_reset.h"

namespace nest {

void Reset_Nest_Shape_State() {
  Reset_Nest_Shell_State();
  Reset_Geometry_State();
  Reset_Shape_Memory_State();
  Reset_Shape_Data_State();
}


}  // namespace nest
