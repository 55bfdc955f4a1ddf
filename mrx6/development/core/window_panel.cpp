/*
 * Shows and fills the window controls that families' set-ups have in common. Each step changes the
 * panel it is handed, and the steps that depend on the number of parts read it from the shared
 * Part_Count. The steps that take a Size_View read nothing from it; they accept it to fit the one
 * signature.
 */
#include "mrx6/development/core/window_panel.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Window_Focus_Select(Purazuma_F_Form& f, vb::TextBox& box) {
  if (!f.Visible || !box.EffectiveVisible()) return;
  box.SetFocus();
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(vb::Len(box.Text.get()));
}

int16_t Taper_Elbow_End_Plates(const End_Plate_Item& item) {
  if (item.division != 1) return 0;
  return item.end_2_closed ? 2 : 1;
}

void Frame_Without_Joint_Cut(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Public.Visible = true;
  f.F_SetuCut.Visible = false;
}

void BL_Box_Part_Buttons(Purazuma_F_Panel& f, const Size_View&) {
  // Button k stands for part k + 1: with Part_Count[0] at 4, buttons 2 and 3 show and button 4 is
  // hidden.
  for (int16_t k = 2; k <= 4; ++k) f.CB_SlectBun_BL[k].Visible = Part_Count[0] >= k + 1;
}

void Window_Part_Buttons(Purazuma_F_Panel& f, const Size_View&) { f.F_BunNum.Visible = true; }

void Branch_Margin_Part_Buttons(Purazuma_F_Panel& f, const Size_View&) {
  f.F_BunNum.Visible = true;
  f.F_23Mata.Visible = true;
  f.L_23Mata_Siro[0].Caption = vb::CStr(Mata23_Set.抱き合せ部_S);
  f.L_23Mata_Siro[1].Caption = vb::CStr(Mata23_Set.抱き合せ部_W);
}

void Part_Buttons_When_Several(Purazuma_F_Panel& f, const Size_View&) {
  // With one part or none the frame keeps the visibility it had; it is not hidden here.
  if (Part_Count[1] > 1) {
    f.F_BunNum.Visible = true;
    f.CB_SelectBun_Select(0);
  }
}

void Round_Seam_Frame(Purazuma_F_Panel& f, bool outer_seams) {
  f.F_Maru.Visible = true;
  const double v[4] = {HazeSiro_S_Org, HazeSiro_W_Org, UchiHazeSiro_S_Org, UchiHazeSiro_W_Org};
  for (int16_t k = 0; k <= 3; ++k) f.TB_Maru_Haze[k].Text = vb::CStr(v[k]);
  // Set before the focus call below, which returns early for a box that is not effectively
  // visible.
  f.TB_Maru_Haze[0].Visible = outer_seams;
  f.TB_Maru_Haze[1].Visible = outer_seams;
  Window_Focus_Select(f, f.TB_Maru_Haze[outer_seams ? 0 : 2]);
}

}  // namespace mrx6
