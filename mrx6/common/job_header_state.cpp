#include "mrx6/common/job_header_state.h"

namespace mrx6 {

std::string Bukken_Material;
std::string Bukken_Rib;

void Reset_Job_Header_State() {
  Bukken_Material.clear();
  Bukken_Rib.clear();
}

std::string Input_Form_Name;
void Reset_Menu_Entry_State() { Input_Form_Name.clear(); }

}  // namespace mrx6
