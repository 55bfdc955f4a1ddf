/*
 * Puts every entry module's shared values back by calling one reset after another, the figures
 * library's first. The seams' reset among them restores the do-nothing hooks and then points
 * Viewer_Start at Glimmark_Start, so recorders that a test hung on the hooks do not carry over. A
 * module that gains state of its own needs its reset called here, or its values last into the next
 * test.
 */
#include "mrx6/entry/entry_state_reset.h"

#include "mrx6/figures/figures_state_reset.h"
#include "mrx6/entry/block_records.h"
#include "mrx6/entry/closing_plates.h"
#include "mrx6/entry/consumables_rows.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/item_3d_rows.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/mf_rows.h"
#include "mrx6/entry/mf_weight.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/entry/shape_recalc.h"
#include "mrx6/entry/spec_id_resolve.h"

namespace mrx6 {

void Reset_Entry_State() {
  Reset_Figures_State();
  Reset_Closing_Plates_State();
  Reset_Consumables_State();
  Reset_Entry_Seams_State();
  Reset_Item_3D_State();
  Reset_Item_Header_State();
  Reset_Item_Inputs_State();
  Reset_Item_Load_State();
  Reset_Item_Settings_Load_State();
  Reset_Item_Register_State();
  Reset_Opening_Sketch_State();
  Reset_Renzoku_State();
  Reset_Shape_Recalc_State();
  Reset_Spec_ID_State();
  Reset_InputMF_Entry_State();
  Reset_MF_Weight_State();
  Reset_MF_Rows_State();
  Reset_Block_Records_State();
  // Of the block entry form this zeroes Garari_Kuti_Defaults alone.
  Reset_Input_Blk_K_F_Entry_State();
}

}  // namespace mrx6
