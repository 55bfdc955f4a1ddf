#include "mrx6/common/check_state.h"

namespace mrx6 {

std::string Check_Cond_Text;
std::string Check_Error_Text;

void Reset_Check_State() {
  Check_Cond_Text.clear();
  Check_Error_Text.clear();
}

}  // namespace mrx6
