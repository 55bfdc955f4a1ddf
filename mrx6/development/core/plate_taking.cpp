/*
 * Sets Box_ItaTori and Rakka_Haze from the length around a box and the shop's settings.
 */
#include "mrx6/development/core/plate_taking.h"

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Six_Face_Box_Plate_Taking(const Size_View& s) {
  const double o = 2 * (s.L1 + s.W1);
  const ItaTori6Men_Rec& t = ItaTori6Men_Set;
  if (o <= t.ﾂﾏ板長さ_3枚取) {
    if (t.繋ぎ_3枚 >= 1 && t.繋ぎ_3枚 <= 5) Box_ItaTori = t.繋ぎ_3枚;
  } else if (o <= t.ﾂﾏ板長さ_4枚取) {
    // A setting of 1 to 3 becomes pattern 3 to 5, so 2 gives 4; a value outside the range leaves
    // Box_ItaTori as it stood.
    if (t.繋ぎ_4枚 >= 1 && t.繋ぎ_4枚 <= 3) Box_ItaTori = static_cast<int16_t>(t.繋ぎ_4枚 + 2);
  } else {
    Box_ItaTori = 5;
  }
  Rakka_Haze = t.落ち防止カット;
}

void Deformed_Box_Plate_Taking(const Size_View& s) { Deformed_Box_Plates(2 * s.L1 + 2 * s.W1); }

void Deformed_Box_Plates(double around) {
  if (Box_ItaTori == 0) Box_ItaTori = around > Tuma_Set.ﾂﾏ板長さ_1枚取 ? int16_t{2} : int16_t{1};
  Rakka_Haze = 落ち防止カット;
}

}  // namespace mrx6
