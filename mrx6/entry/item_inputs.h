// Values that the square-item records read and store whose writers are not built yet: the CAD-link
// import. The item records are their only readers so far, so they live beside them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/item_state.h"
#include "mrx6/entry/entry_seams.h"

namespace mrx6 {

// The sheet area of the development run (Plasma_Heibei) is the item's, mrx6/common/item.h.

// ---- CAD-link import: the member being imported (CADLink_Running itself stands in entry_values_state.h,
// ---- since the checks read it too).
extern double CADLink_UchibariAtsu;
extern int16_t CADLink_MukiID, CADLink_RMukiID, CADLink_FureID, CADLink_HazeNo, CADLink_Haze2No;
struct CADLink_Tenchi_Rec {
  std::string Name;  // the setting's word as the language shows it, compared with the other words
  int32_t Word = 0;  // its code, by which the row stores the Japanese name whatever the language
  double Value = 0;
  double Top = 0;
  double Bottom = 0;
};
extern std::array<CADLink_Tenchi_Rec, 4> CADLink_Tenchi;

void Reset_Item_Inputs_State();

}  // namespace mrx6
