// Values of the current job's header that the language module translates. The job header form of
// mrx6/shell sets them; they live in common because the language module, below it, reads them.
#pragma once
#include <string>

namespace mrx6 {

extern std::string Bukken_Material;  // plate material of the current job
extern std::string Bukken_Rib;       // rib of the current job

void Reset_Job_Header_State();

// ---- Set by the main menu's entry buttons (and the block loader, the report run, the link import).
// The entry form in use: "Input_F", "InputMF_F", "Input_Blk_K_F" or empty.
extern std::string Input_Form_Name;
void Reset_Menu_Entry_State();

}  // namespace mrx6
