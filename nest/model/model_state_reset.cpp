/*
 * Resets the shape store's state first, then the part model's, then the sheet model's.
 */
#include "nest/model/model_state_reset.h"

#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/shape_state_reset.h"

namespace nest {

void Reset_Nest_Model_State() {
  Reset_Nest_Shape_State();
  Reset_Parts_Model_State();
  Reset_Sheet_Model_State();
}

}  // namespace nest
