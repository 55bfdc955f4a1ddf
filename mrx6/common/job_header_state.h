// Values of the current job's header that the language module translates. The job header owns them;
// they stand here until it lands and takes them over.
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
