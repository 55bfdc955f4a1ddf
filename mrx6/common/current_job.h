// The current job and the main-menu services that the job database layer drives. The job database layer
// in common reads and writes the job; the main menu of mrx6/shell points the two services at its label
// and its DataInf.txt procedure when it opens, so they are hooks here, below their caller's owner.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mrx6 {

// The current job's ﾃﾞｰﾀＩＤ in Data_ﾒｲﾝ_設定; 0 = no job chosen.
extern double Bukken_ID;
// The current job's system name ("SA", "RA", ...): the default item number 1.
extern std::string Job_Keitou;
// The item symbol typed on the job header form (never stored); when set it is item number 1 of square
// items.
extern std::string Tanpin_Prefix;
// Non-zero while the system drives Input_F itself (a block turned into square items, a CAD-link import).
extern double Auto_Input_ID;
// The jobs chosen in the date-range job selection, their ﾃﾞｰﾀＩＤ in the order of the list; as many as the
// user chose. The take-off transfer and the job ㎡ summary read them.
extern std::vector<double> Select_BukkenIDs;
// The site name of the first chosen job that has one; empty when none has. The take-off offers it as
// its file name.
extern std::string Select_GenbaName;

// The main menu's site-name label L_BName: shows the text given. Does nothing until the main menu
// points it at its label.
extern std::function<void(const std::string& caption)> Start_F_L_BName;
// The main menu's Load_DBTxt (mode 0 reads DataInf.txt, mode 1 writes the record). Does nothing until
// the main menu points it at its method.
extern std::function<void(int16_t& mode)> Start_F_Load_DBTxt;

void Reset_Current_Job_State();

}  // namespace mrx6
