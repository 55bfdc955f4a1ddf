/*
 * Puts the development's global state back by calling one reset function per shared module and
 * then one per family. The shared modules are named one by one in the function body, while the
 * families are found by walking MRX6_Catalogue(), so a new family is covered once its catalogue
 * entry names a reset. The two groups run in a fixed order, shared first, because a family's reset
 * may set again what a shared reset has cleared.
 */
#include "mrx6/development/development_state_reset.h"

#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/core/body_plates.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/connection_cuts.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/core/mirror.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/special_seams.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/development/core/curved_sides.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/core/window_values.h"
#include "mrx6/development/handover/zahyou_rewrite.h"

namespace mrx6 {

// The modules keep their state in variables that outlive a single development, so a shared module
// whose reset is not called from this list would carry its values into the next run. A new shared
// module therefore needs its own line here, above the family loop. A family with no state of its
// own may leave its reset null, and the loop passes over it.
void Reset_Development_State() {
  Reset_Tenkai_DB_State();
  Reset_Tenkai_Other_Settings_State();
  Reset_Tenkai_Seam_Settings_State();
  Reset_Tenkai_Joint_Settings_State();
  Reset_Tenkai_Plate_Settings_State();
  Reset_Tenkai_Plate_State();
  Reset_Tenkai_SKan_State();
  Reset_Tenkai_Tuma_Cuts_State();
  Reset_Tenkai_Tuma_Kahen_State();
  Reset_Tenkai_Tuma_Hari_State();
  Reset_Tenkai_Shape3_State();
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
  Reset_Tenkai_Size_Hosei_State();
  Reset_Tenkai_Openings_State();
  Reset_Tenkai_Zahyou_Rewrite_State();
  // For example, a Jingasa_EditSide left at 1 (W) returns to 0 (S) here, and the two TumaLong
  // lengths return to 0, so an end-plate split is not bounded by the length of an elbow developed
  // earlier.
  Reset_Tenkai_Window_Values_State();
  // Then each family's own modules, by the program's catalogue whether or not a start-up registered it:
  // a family's reset may point a seam the shared modules' resets have just emptied.
  for (const Family& family : MRX6_Catalogue())
    if (family.reset != nullptr) family.reset();
}

}  // namespace mrx6
