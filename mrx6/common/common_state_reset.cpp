/*
 * Brings the shared state back by calling one reset function after another, with no branch and no
 * result. The platform's forms and database lock wait go first, then the state held in this
 * library. The list is kept by hand, so a new reset function has to be added here or its values
 * carry over from one test to the next.
 */
#include "mrx6/common/common_state_reset.h"

#include "mrx6/common/check_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_copy.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/dbinf_form.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/item.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/item_working_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/spec_name_id.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "platform/db/connection.h"
#include "platform/forms/form.h"

namespace mrx6 {

void Reset_Common_State() {
  vb::Forms::Reset();
  db::ResetLockWait();
  // Empties the two report texts only; the sizes, lengths and enable flags of the same module need
  // the separate call that follows.
  Reset_Check_State();
  Reset_Check_Values_State();
  Reset_Current_Job_State();
  // Leaves Copy_Keep_IDs as a single 0, not empty. Until ids are set again, a DB_Copy_Delete run
  // would bind that one 0 in its NOT IN list and so delete the rows with any non-zero job id.
  Reset_Data_Copy_State();
  Reset_Data_Folders_State();
  Reset_DBInf_State();
  Reset_Tenkai_Names_State();
  Reset_Development_Input_State();
  Reset_Development_Seams_State();
  Reset_Development_Settings_State();
  Reset_Entry_Satellites_State();
  Reset_Entry_Values_State();
  Reset_Entry_Figure_State();
  Reset_Entry_Shape_State();
  Reset_Entry_Option_State();
  Reset_Entry_Ends_State();
  Reset_Entry_Frame_State();
  Reset_Figure_State();
  Reset_Form_Captions_State();
  Reset_Item_Delete_State();
  Reset_Item_State();
  Reset_Item_Value_State();
  Reset_Item_Working_State();
  Reset_Job_DB_State();
  Reset_Job_Header_State();
  Reset_Menu_Entry_State();
  Reset_Msg_State();
  Reset_Name_Lists_State();
  Reset_Opening_Face_State();
  Reset_Opening_State();
  Reset_Report_State();
  Reset_Report_Figure_State();
  Reset_Settings_Tables_State();
  Reset_Shape_Family_State();
  Reset_Size_Block_State();
  Reset_Spec_Name_Cache_State();
  Reset_Spec_Tables_State();
  Reset_Tenkai_Setting_State();
  Reset_Tenkai_Store_State();
  Reset_UI_Language_State();
}

}  // namespace mrx6
