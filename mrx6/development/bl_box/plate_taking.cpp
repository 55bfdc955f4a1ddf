/*
 * Copies the pattern from the settings into BLBox_Itadori, shared by both box types; the entered
 * sizes play no part.
 */
#include "mrx6/development/bl_box/plate_taking.h"

#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void BL5_Plate_Taking(const Size_View&) { BLBox_Itadori = ItaToriBL_Set[1].展開ﾊﾟﾀｰﾝ; }
void BL6_Plate_Taking(const Size_View&) { BLBox_Itadori = ItaToriBL_Set[2].展開ﾊﾟﾀｰﾝ; }

}  // namespace mrx6
