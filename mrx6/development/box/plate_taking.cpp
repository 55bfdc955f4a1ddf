/*
 * Settles Box_ItaTori and Rakka_Haze for the five-face box from its round length and the shop
 * settings.
 */
#include "mrx6/development/box/plate_taking.h"

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Box5_Plate_Taking(const Size_View& s) {
  const double o = 2 * (s.L1 + s.W1);
  const ItaTori5Men_Rec& t = ItaTori5Men_Set;
  if (o <= t.ﾂﾏ板長さ_2枚取) {
    // A setting outside its range leaves Box_ItaTori at its previous value.
    if (t.繋ぎ_2枚 >= 1 && t.繋ぎ_2枚 <= 6) Box_ItaTori = t.繋ぎ_2枚;
  } else if (o <= t.ﾂﾏ板長さ_3枚取) {
    // Joins 1 to 4 become takings 3 to 6.
    if (t.繋ぎ_3枚 >= 1 && t.繋ぎ_3枚 <= 4) Box_ItaTori = static_cast<int16_t>(t.繋ぎ_3枚 + 2);
  } else {
    Box_ItaTori = 6;
  }
  Rakka_Haze = t.落ち防止カット;
}

}  // namespace mrx6
