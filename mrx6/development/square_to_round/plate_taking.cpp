/*
 * Loads the shared allowances for a square-to-round transition from its plate settings, then picks
 * the plate layout from the rectangular end's perimeter.
 */
#include "mrx6/development/square_to_round/plate_taking.h"

#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

void Square_To_Round_Plate_Taking(const Size_View& z) {
  const ItaToriKakuMaru_Rec& s = ItaToriKakuMaru_Set;
  KakuMaru_Set.Haze_S = s.繋ぎﾊｾﾞ_S;
  KakuMaru_Set.Haze_W = s.繋ぎﾊｾﾞ_W;
  KakuMaru_Set.Arc_Haze = s.円弧ﾊｾﾞ;
  KakuMaru_Set.Nipple_Siro = s.ﾆｯﾌﾟﾙ差込ｼﾛ;
  KakuMaru_Set.Bore_Minus = s.口径ﾏｲﾅｽ寸法;
  KakuMaru_Set.Nipple_Overlap = s.ﾆｯﾌﾟﾙ重ねｼﾛ;
  KakuMaru_Set.Nipple_Hosei = s.ﾆｯﾌﾟﾙ補正;
  // Thick transitions are joined without seams.
  if (ItaAtsu_Code == 6) KakuMaru_Set.Haze_S = KakuMaru_Set.Haze_W = 0;
  // The limits are inclusive and tried in turn: 500 by 300 gives 1600, which a one-plate limit of
  // 1600 still accepts; the four-plate case takes its layout from the settings.
  const double p = 2 * (z.W1 + z.H1);
  if (p <= s.上限_1枚取) KakuMaru_Set.Itadori = 1;
  else if (p <= s.上限_2枚取) KakuMaru_Set.Itadori = 2;
  else if (p <= s.上限_4枚取) KakuMaru_Set.Itadori = vb::CInt(s.種類_4枚取り);
}

}  // namespace mrx6
