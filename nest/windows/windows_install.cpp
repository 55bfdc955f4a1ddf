#include "nest/windows/windows_install.h"

#include "nest/windows/part_list_window.h"
#include "nest/windows/stock_parts_window.h"

namespace nest {

void Install_Ruza_Windows() {
  Install_Parts_List_Window();
  Install_Stock_Parts_Window();
}

}  // namespace nest
