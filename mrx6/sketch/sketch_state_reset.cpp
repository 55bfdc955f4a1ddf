/*
 * Restores the sketch layer's global state by running the common library's reset first and then
 * the sketch modules' own resets one after another.
 */
#include "mrx6/sketch/sketch_state_reset.h"

#include "mrx6/common/common_state_reset.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tanpin_no.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

void Reset_Sketch_State() {
  Reset_Common_State();
  Reset_Accessory_State();
  Reset_Area_Caption_State();
  Reset_Arc_Division_State();
  Reset_Block_Sketch_State();
  Reset_Setuzoku_State();
  Reset_Entry_Reset_State();
  Reset_Figure_Origin_State();
  Reset_Figure_Primitives_State();
  Reset_Figure_Scale_State();
  // Set_SizeSlots keeps the old Size_Last when no table lists the shape, so a value from an
  // earlier shape could otherwise carry over.
  Reset_Size_Slots_State();
  // Also drops the kept preset, which is otherwise reused while query, job and database stamp
  // match, and removes a hook a test put in.
  Reset_TanpinNo_State();
  Reset_Tenchi_State();
}

}  // namespace mrx6
