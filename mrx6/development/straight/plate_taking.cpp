/*
 * Stores the plate taking in the shared Teisyaku_Itadori; with a closed end it also overwrites
 * TumaIta_Bunkatu, which is otherwise left alone.
 */
#include "mrx6/development/straight/plate_taking.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"

namespace mrx6 {

void Straight_Duct_Plate_Taking(const Size_View& s) {
  if (Development_Joint(1) == Stored_Close || Development_Joint(2) == Stored_Close) {
    // With a limit of 2500, L1 1000 and W1 400 give 2400 and one piece; L1 1100 gives 2600 and
    // two. Equality stays whole.
    if (2 * s.L1 + s.W1 > Tuma_Set.ﾂﾏ板長さ_1枚取) {
      Teisyaku_Itadori = 6;
      TumaIta_Bunkatu = 2;
    } else {
      Teisyaku_Itadori = 5;
      TumaIta_Bunkatu = 1;
    }
  } else {
    const KeijoBetu_Rec& k = KeijoBetu_Set;
    Teisyaku_Itadori = Max_Of(s.W1, s.H1) <= k.板取り1最大サイズ ? k.直管短管板取りﾊﾟﾀｰﾝ : int16_t{1};
  }
}

}  // namespace mrx6
