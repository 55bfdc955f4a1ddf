#include "mrx6/development/development_state_reset.h"

#include "mrx6/development/purazuma_f_window.h"
#include "mrx6/development/tenkai_arc_edges.h"
#include "mrx6/development/tenkai_marking.h"
#include "mrx6/development/tenkai_marking_size.h"
#include "mrx6/development/tenkai_blbox5.h"
#include "mrx6/development/tenkai_box_plates.h"
#include "mrx6/development/tenkai_classify.h"
#include "mrx6/development/tenkai_connection_cuts.h"
#include "mrx6/development/tenkai_connection_edges.h"
#include "mrx6/development/tenkai_db.h"
#include "mrx6/development/tenkai_erubo_drop_inner.h"
#include "mrx6/development/tenkai_erubo_state.h"
#include "mrx6/development/tenkai_geometry.h"
#include "mrx6/development/tenkai_handover_files.h"
#include "mrx6/development/tenkai_hari_state.h"
#include "mrx6/development/tenkai_heibei.h"
#include "mrx6/development/tenkai_hopper_r.h"
#include "mrx6/development/tenkai_hopper_state.h"
#include "mrx6/development/tenkai_item_setup.h"
#include "mrx6/development/tenkai_joint_margins.h"
#include "mrx6/development/tenkai_joint_settings.h"
#include "mrx6/development/tenkai_mirror.h"
#include "mrx6/development/tenkai_nest_settings.h"
#include "mrx6/development/tenkai_openings.h"
#include "mrx6/development/tenkai_other_settings.h"
#include "mrx6/development/tenkai_plate_settings.h"
#include "mrx6/development/tenkai_plate_state.h"
#include "mrx6/development/tenkai_round_settings.h"
#include "mrx6/development/tenkai_run.h"
#include "mrx6/development/tenkai_seam_allowances.h"
#include "mrx6/development/tenkai_seam_edges.h"
#include "mrx6/development/tenkai_seam_settings.h"
#include "mrx6/development/tenkai_size_hosei.h"
#include "mrx6/development/tenkai_sizes.h"
#include "mrx6/development/tenkai_skan_mesh.h"
#include "mrx6/development/tenkai_skan_state.h"
#include "mrx6/development/tenkai_special_seams.h"
#include "mrx6/development/tenkai_streams.h"
#include "mrx6/development/tenkai_tuma_cuts.h"
#include "mrx6/development/tenkai_tuma_hari.h"
#include "mrx6/development/tenkai_tuma_hopper.h"
#include "mrx6/development/tenkai_tuma_hopper_r.h"
#include "mrx6/development/tenkai_tuma_kahen.h"
#include "mrx6/development/tenkai_tuma_sirent.h"
#include "mrx6/development/tenkai_shape3_state.h"
#include "mrx6/development/tenkai_tuma_tkan.h"
#include "mrx6/development/tenkai_view.h"
#include "mrx6/development/tenkai_zahyou_rewrite.h"
#include "mrx6/entry/entry_state_reset.h"

namespace mrx6 {

void Reset_Development_State() {
  Reset_Entry_State();
  Reset_Tenkai_DB_State();
  Reset_Tenkai_Other_Settings_State();
  Reset_Tenkai_Seam_Settings_State();
  Reset_Tenkai_Joint_Settings_State();
  Reset_Tenkai_Plate_Settings_State();
  Reset_Tenkai_Plate_State();
  Reset_Tenkai_Hopper_State();
  Reset_Tenkai_SKan_State();
  Reset_Tenkai_SKan_Mesh_State();
  Reset_Tenkai_Hari_State();
  Reset_Tenkai_Tuma_Hopper_State();
  Reset_Tenkai_Tuma_Cuts_State();
  Reset_Tenkai_Tuma_Kahen_State();
  Reset_Tenkai_Tuma_Sirent_State();
  Reset_Tenkai_Tuma_Hari_State();
  Reset_Tenkai_Shape3_State();
  Reset_Tenkai_HopperR_State();
  Reset_Tenkai_Tuma_HopperR_State();
  Reset_Tenkai_Nest_Settings_State();
  Reset_Tenkai_Round_Settings_State();
  Reset_Tenkai_Streams_State();
  Reset_Tenkai_Mirror_State();
  Reset_Tenkai_Geometry_State();
  Reset_Tenkai_Connection_Edges_State();
  Reset_Tenkai_Heibei_State();
  Reset_Tenkai_View_State();
  Reset_Tenkai_Seam_Edges_State();
  Reset_Tenkai_Connection_Cuts_State();
  Reset_Tenkai_Joint_Margins_State();
  Reset_Tenkai_Seam_Allowances_State();
  Reset_Tenkai_Classify_State();
  Reset_Tenkai_Arc_Edges_State();
  Reset_Tenkai_Box_Plates_State();
  Reset_Tenkai_Special_Seams_State();
  Reset_Tenkai_BL5Box_State();
  Reset_Tenkai_Handover_Files_State();
  Reset_Tenkai_Marking_State();
  Reset_Tenkai_Marking_Size_State();
  Reset_Tenkai_Item_Setup_State();
  Reset_Tenkai_Run_State();
  Reset_Tenkai_Erubo_State();
  Reset_Tenkai_Erubo_Drop_Inner_State();
  Reset_Tenkai_Sizes_State();
  Reset_Tenkai_Size_Hosei_State();
  Reset_Tenkai_Openings_State();
  Reset_Tenkai_Zahyou_Rewrite_State();
  Reset_Purazuma_F_Window_State();
}

}  // namespace mrx6
