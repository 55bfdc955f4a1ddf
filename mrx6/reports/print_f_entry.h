// The report menu Print_F at work: its default ticks, the saved defaults, the date choice and the
// buttons that build the report workbook, show it, and leave.
#pragma once
#include <cstdint>

namespace mrx6 {

// The ticks of the report boxes and of 定尺ダクト除く, and the ㎡ option, from the saved defaults.
void 印刷フラグ_初期化();

void Print_F_CB_Make_Click();
void Print_F_CB_Excel_Click();
void Print_F_CB_PrintFlag_Ini_Click();
void Print_F_OB_M2_Select_Click(int16_t index);
void Print_F_CB_CKOnOFF_Click(int16_t index);
void Print_F_PrintList_Data_Click();
void Print_F_CB_BTotalM2_Click();
void Print_F_CB_Exit_Click();
void Print_F_Form_Load();

// Attaches the procedures to Print_F's controls and points the main menu's report services at them.
void Print_F_Install();

}  // namespace mrx6
