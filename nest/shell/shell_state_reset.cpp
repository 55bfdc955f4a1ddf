/*
 * Runs the reset function of the data layer, the forms and then each shell module listed; it keeps
 * no state of its own. ShellTest calls it before and after each test, so a module whose globals
 * are not reached from here would carry values from one test into the next.
 */
#include "nest/shell/shell_state_reset.h"

#include "nest/data/data_state_reset.h"
#include "nest/shell/layout_file.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/name_tables.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/progress_form.h"
#include "nest/shell/report_file_form.h"
#include "nest/shell/ruza_database.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/test_forms.h"
#include "nest/shell/ui_words.h"
#include "platform/forms/form.h"

namespace nest {

void Reset_Nest_Shell_State() {
  Reset_Nest_Data_State();
  vb::Forms::Reset();
  Reset_Main_Setting_State();
  Reset_Machine_Setting_State();
  Reset_Layout_File_State();
  Reset_Message_Log_State();
  Reset_UI_Words_State();
  Reset_Ruza_Folders_State();
  Reset_Name_Tables_State();
  Reset_Ruza_Database_State();
  Reset_Nest_Main_State();
  Reset_Printer_Selection_State();
  Reset_Report_File_State();
  Reset_Progress_Form_State();
  // These rectangles are globals of test_forms.cpp and outlive the form that fills them.
  Reset_Test_Forms_State();
}

}  // namespace nest
