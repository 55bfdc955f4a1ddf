/*
 * Holds the values of the CAD-link import, all starting at zero, and one reset that clears them
 * together with the two Plasma_Heibei values.
 */
#include "mrx6/entry/item_inputs.h"

namespace mrx6 {

double CADLink_UchibariAtsu = 0;
int16_t CADLink_MukiID = 0, CADLink_RMukiID = 0, CADLink_FureID = 0, CADLink_HazeNo = 0, CADLink_Haze2No = 0;
std::array<CADLink_Tenchi_Rec, 4> CADLink_Tenchi{};

void Reset_Item_Inputs_State() {
  Plasma_Heibei = 0;
  Plasma_Heibei_NG = 0;
  CADLink_UchibariAtsu = 0;
  CADLink_MukiID = CADLink_RMukiID = CADLink_FureID = CADLink_HazeNo = CADLink_Haze2No = 0;
  CADLink_Tenchi = {};
}

}  // namespace mrx6
