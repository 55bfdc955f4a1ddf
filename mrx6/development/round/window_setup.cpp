/*
 * Shows the round seam frame that suits each fitting and fills its boxes from the shared setting
 * globals; the sizes passed in are not read.
 */
#include "mrx6/development/round/window_setup.h"

#include <cstdint>

#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Round_One_Stroke_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Maru.Visible = true;
  f.F_Maru_ItaBun.Visible = true;
  // Maru_Bun counts from 1 and the buttons from 0, so 2 sets OB_Maru_Bun[1], 分割あり; a value outside
  // 1 to 2 sets neither button here.
  if (Maru_Bun >= 1 && Maru_Bun <= 2) f.OB_Maru_Bun[Maru_Bun - 1].Value = true;
  f.OB_Maru_Bun[0].Caption = "分割なし";
  f.OB_Maru_Bun[1].Caption = "分割あり";
  Round_Seam_Frame(f, true);
}

void Round_Inner_Seams_Frame(Purazuma_F_Panel& f, const Size_View&) { Round_Seam_Frame(f, false); }

void Round_Tee_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Maru_Ver2.Visible = true;
  f.TB_Maru_Haze_TY[0].Text = vb::CStr(UchiHazeSiro_S_Org);
  f.TB_Maru_Haze_TY[1].Text = vb::CStr(UchiHazeSiro_W_Org);
  f.TB_Maru_Haze_TY[2].Text = vb::CStr(Maru_Haze_TY);
  Window_Focus_Select(f, f.TB_Maru_Haze_TY[0]);
}

void Round_Branch_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Maru_Ver3.Visible = true;
  // The order here is the box order: UchiHazeSiro_S_Org goes to box 2, while the tee frame has it
  // in box 0.
  const double v[5] = {HazeSiro_S_Org, HazeSiro_W_Org, UchiHazeSiro_S_Org, UchiHazeSiro_W_Org, Maru_Haze_TY};
  for (int16_t k = 0; k <= 4; ++k) f.TB_Maru_Haze_RT[k].Text = vb::CStr(v[k]);
  Window_Focus_Select(f, f.TB_Maru_Haze_RT[0]);
}

void No_Round_Frame(Purazuma_F_Panel& /*f*/, const Size_View&) {}

}  // namespace mrx6
