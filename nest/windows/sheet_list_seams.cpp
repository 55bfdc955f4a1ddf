#include "nest/windows/sheet_list_seams.h"

namespace nest {

Sheet_List_Seams Sheet_List;

void Reset_Sheet_List_Seams_State() { Sheet_List = {}; }

}  // namespace nest
