#include "mrx6/common/opening_state.h"

namespace mrx6 {

std::array<std::array<Kaikou_Rec, 10>, 8> Kaikou_List;
std::vector<Kaikou_Rec> Kaikou_Rows(10);
std::array<std::string, 3> Kaikou_Kiten_Names;

void Kaikou_List_Erase() {
  for (auto& face : Kaikou_List) face.fill(Kaikou_Rec{});
}

void Kaikou_Rows_New() { Kaikou_Rows.assign(10, Kaikou_Rec{}); }

void Reset_Opening_State() {
  Kaikou_List_Erase();
  Kaikou_Rows_New();
  Kaikou_Kiten_Names = {};
}

}  // namespace mrx6
