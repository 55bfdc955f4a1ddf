/*
 * Swaps the common frame for the square-to-round one and fills its boxes from the stored settings,
 * writing nothing back.
 */
#include "mrx6/development/square_to_round/window_setup.h"

#include <cstdint>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/common/ui_language.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Square_To_Round_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Kakumaru.Visible = true;
  f.F_Public.Visible = false;
  const KakuMaru_Set_Type& k = KakuMaru_Set;
  // The order is the text boxes' index order, so a value moved here shows in another box.
  const double v[7] = {k.Haze_S, k.Haze_W, k.Arc_Haze, k.Nipple_Siro, k.Bore_Minus, k.Nipple_Overlap, k.Nipple_Hosei};
  for (int16_t j = 0; j <= 6; ++j) f.TB_KakuMaru_Size[j].Text = vb::CStr(v[j]);
  // The setting counts from 1 and the selector from 0: 1 selects 0.
  f.KakuMaru_Select(static_cast<int16_t>(k.Itadori - 1));
  f.TB_Setu_KakuMaru[0].Text = vb::CStr(FG_Siro[1].FG_W);
  f.TB_Setu_KakuMaru[1].Text = vb::CStr(FG_Siro[1].FG_Kaesi);
  f.TB_Setu_KakuMaru[2].Text = vb::CStr(TyokuSun_W1);
  // Index 0 here and FG_Siro[1] above both mean end 1.
  f.L_SetuKakuMaru.Caption = Shown_Word(Development_Item().ends[0].joint);
}

}  // namespace mrx6
