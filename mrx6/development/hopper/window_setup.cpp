/*
 * Prepares the hopper options of the development window: each option step shows its frame and then
 * selects in it the choice held in the shared setting.
 */
#include "mrx6/development/hopper/window_setup.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

int16_t Hopper_R_End_Plates(const End_Plate_Item& item) { return item.end_2_closed ? 2 : 0; }

void Two_Plate_Hopper_Option(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Hopper_Haze.Visible = true;
  f.CB_SelectHopper_Haze_Select(Hopper2Mai_Pattern);
}

void Divided_Hopper_Option(Purazuma_F_Panel& f, const Size_View&) {
  f.F_BunKatu.Visible = true;
  f.Bunkatu_Select(TumaIta_Bunkatu);
}

}  // namespace mrx6
