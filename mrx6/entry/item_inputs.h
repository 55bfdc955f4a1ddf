// Values of neighbouring modules that the square-item records read: the development window, the sheet
// area, the openings, the CAD-link import and the masters of the duct specification own them. They stand here, as
// few as the item records need, until those modules land and take them over. Where a neighbour already
// keeps the value under a name of its own, the item records' name is a reference to that storage.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/common/item_state.h"
#include "mrx6/entry/entry_seams.h"

namespace mrx6 {

// ---- Development window: the two piece lengths of the split end plate of "ｴﾙﾎﾞ" and "内ﾃｰﾊﾟｰｴﾙﾎﾞ".
extern std::array<double, 2> TumaLong_Split;
// ---- Sheet area: the plasma sheet area (㎡) of the current item.
extern double Plasma_Heibei;
// ---- Openings: -1 while the opening button is enabled for the current shape.
extern int16_t Kaikou_Enabled;

// ---- CAD-link import: the member being imported.
extern int16_t CADLink_Running;
extern double CADLink_UchibariAtsu;
extern int16_t CADLink_MukiID, CADLink_RMukiID, CADLink_FureID, CADLink_HazeNo, CADLink_Haze2No;
struct CADLink_Tenchi_Rec {
  std::string Name;
  double Value = 0;
  double Top = 0;
  double Bottom = 0;
};
extern std::array<CADLink_Tenchi_Rec, 4> CADLink_Tenchi;

void Reset_Item_Inputs_State();

}  // namespace mrx6
