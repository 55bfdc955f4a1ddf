#include "mrx6/checks/maru_figure_call.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Byouga_Maru_Call() {
  Input_Size.fill(0);
  for (const std::string* name : {&MF_Maru_Name, &MF_Kisei_Name, &MF_FG_Name, &MF_Hood_Name}) {
    if (name->empty()) continue;
    Call_Figure(*name, std::initializer_list<double>{});
    break;
  }
  First_Pass = vb::Text_False;
}

}  // namespace mrx6
