#include "nest/windows/windows_state_reset.h"

#include "nest/nc/nc_state_reset.h"
#include "nest/windows/property_window.h"

namespace nest {

void Reset_Nest_Windows_State() {
  Reset_Nest_Nc_State();
  Reset_Property_Window_State();
}

void Reset_All_State() { Reset_Nest_Windows_State(); }

}  // namespace nest
