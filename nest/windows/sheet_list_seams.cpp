/*
 * Holds the two seam tables and empties both together again.
 */
#include "nest/windows/sheet_list_seams.h"

namespace nest {

Sheet_List_Seams Sheet_List;
Parts_List_Seams Parts_List;

void Reset_Sheet_List_Seams_State() {
  Sheet_List = {};
  Parts_List = {};
}

}  // namespace nest
