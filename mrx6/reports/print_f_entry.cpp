/*
 * Carries the report menu's state between its controls, the array Print_Defaults and the date
 * flags, and starts what its buttons ask for. Print_F_Install must run before the menu is used: it
 * makes Print_F build as Print_F_Entry, whose constructor ties the procedures below to the
 * controls, and it fills the hooks through which other code reaches them. Print_Defaults holds the
 * report ticks in entries 0 to 11, CK_OutTei in 12 and the option in 13; clicks on the ticks reach
 * it only through the save button, a click on the option at once.
 */
#include "mrx6/reports/print_f_entry.h"

#include <filesystem>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/report_state.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/report_lists.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/round_opening_sheets.h"
#include "mrx6/reports/syukei_sheet.h"
#include "mrx6/reports/tanpin_kaku_sheet.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/entry_reset.h"
#include "platform/process/launch.h"

namespace mrx6 {

void 印刷フラグ_初期化() {
  Print_F_Form& f = *Print_F;
  for (int16_t i = 0; i <= 11; ++i) f.CBox_Print[i].Value = Print_Defaults[i] == 1 ? vb::vbChecked : vb::vbUnchecked;
  f.CK_OutTei.Value = Print_Defaults[12] == 1 ? vb::vbChecked : vb::vbUnchecked;
  // A stored mode other than 1 or 2 names no option: the form keeps the one it shows.
  const int16_t mode = Print_Defaults[13];
  // Modes count from 1 and the buttons from 0, so mode 2 sets OB_M2_Select[1].
  if (mode == 1 || mode == 2) f.OB_M2_Select[mode - 1].Value = true;
}

void Print_F_CB_Make_Click() {
  // Taken before the ticks are looked at, so the totals follow the current date choice even when
  // only message 16 comes up.
  Print_DateTotals();
  bool ticked = false;
  for (int16_t i = 0; i <= 11; ++i) ticked = ticked || Print_F->CBox_Print[i].Value == vb::vbChecked;
  if (!ticked)
    Msg_Show(16);
  else
    Print_Make(0);
  // Runs after either branch: ticks made for one run fall back to Print_Defaults. The option
  // survives, because its click has already written entry 13.
  印刷フラグ_初期化();
}

void Print_F_CB_Excel_Click() {
  Report_BookName = Report_Safe_Name(Bukken_Prefix) + "帳票.xlsx";
  Report_Book_Name = Report_BookName;
  const std::filesystem::path book = Report_Book_Path();
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined counts as a missing book instead
  // of throwing.
  if (!std::filesystem::is_regular_file(book, ec)) {
    Msg_Show(15);
    return;
  }
  try {
    vb::Launch("xdg-open", {book.string()});
  } catch (const vb::LaunchError&) {
    Msg_Show(15);
  }
}

void Print_F_CB_PrintFlag_Ini_Click() {
  Print_F_Form& f = *Print_F;
  for (int16_t i = 0; i <= 11; ++i) Print_Defaults[i] = f.CBox_Print[i].Value == vb::vbChecked ? 1 : 0;
  Print_Defaults[12] = f.CK_OutTei.Value == vb::vbChecked ? 1 : 0;
  // Only the first button is asked, so 2 is stored whenever it is not set.
  Print_Defaults[13] = f.OB_M2_Select[0].Value ? 1 : 2;
  TenkaiSet_PrintSyoki("SAVE");
}

void Print_F_OB_M2_Select_Click(int16_t index) { Print_Defaults[13] = static_cast<int16_t>(index + 1); }

void Print_F_CB_CKOnOFF_Click(int16_t index) {
  vb::ListBox& list = Print_F->PrintList_Data;
  for (int16_t i = 0; i < list.ListCount(); ++i) list.SetSelected(i, index == 0);
  // Read after the loop, when the whole selection stands; button 0 has chosen all rows, another
  // index has cleared them.
  Print_DateFlags_Read();
}

void Print_F_PrintList_Data_Click() { Print_DateFlags_Read(); }

void Print_F_CB_BTotalM2_Click() {
  Select_Main_Mode = "集計表";
  Select_DataMain_Show();
}

void Print_F_CB_Exit_Click() {
  // Target_Form is switched before each clear and stays on InputMF_F after the menu is gone.
  Target_Form = &Input_F.Instance();
  Pic_Clear();
  Target_Form = &InputMF_F.Instance();
  InputMF_Clear();
  vb::Unload(*Print_F);
}

void Print_F_Form_Load() {
  // Drops a purpose such as 集計表 left by the summary button before the menu was loaded again.
  Select_Main_Mode.clear();
  Lang_Print_F();
}

namespace {

// The report menu with its procedures attached; every build of Print_F after the install is one.
class Print_F_Entry : public Print_F_Form {
 public:
  Print_F_Entry() {
    CB_Make.Click = Print_F_CB_Make_Click;
    CB_Excel.Click = Print_F_CB_Excel_Click;
    CB_PrintFlag_Ini.Click = Print_F_CB_PrintFlag_Ini_Click;
    OB_M2_Select.Click = Print_F_OB_M2_Select_Click;
    CB_CKOnOFF.Click = Print_F_CB_CKOnOFF_Click;
    PrintList_Data.Click = Print_F_PrintList_Data_Click;
    CB_BTotalM2.Click = Print_F_CB_BTotalM2_Click;
    CB_Exit.Click = Print_F_CB_Exit_Click;
    Load = Print_F_Form_Load;
  }
};

}  // namespace

void Print_F_Install() {
  Print_F.Build_As<Print_F_Entry>();
  // The hook passes a number that the initialisation has no use for, so the lambda drops it.
  Menu_Hooks.Print_Flag_Init = [](int16_t) { 印刷フラグ_初期化(); };
  Menu_Hooks.Print_Date_Make = Print_Date_Make;
  Report_Sheet_Procs.Report_TanpinKaku = [] { Print_Tanpin_Kaku(); };
  Report_Sheet_Procs.Report_TotalM2 = Print_Syukei;
  Report_Sheet_Procs.Report_TanpinMaruFuku = [] { Print_Tanpin_MaruFuku(); };
  Report_Sheet_Procs.Report_FlangeList = [] { Print_FlangeList(); };
  Report_Sheet_Procs.Report_TanpinKaikou = [] { Print_Tanpin_Kaikou(); };
  Report_Lists_Install();
}

}  // namespace mrx6
