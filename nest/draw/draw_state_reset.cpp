/*
 * Chains three resets, so one call also clears the model state and any cursor hooks.
 */
#include "nest/draw/draw_state_reset.h"

#include "nest/draw/draw_class.h"
#include "nest/draw/screen_cursor.h"
#include "nest/model/model_state_reset.h"

namespace nest {

void Reset_Nest_Draw_State() {
  Reset_Nest_Model_State();
  Reset_Draw_Class_State();
  Reset_Screen_Cursor_State();
}

}  // namespace nest
