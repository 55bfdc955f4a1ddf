#include "mrx6/development/core/window_panel.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Window_Focus_Select(Purazuma_F_Form& f, vb::TextBox& box) {
  if (!f.Visible || !box.EffectiveVisible()) return;
  box.SetFocus();
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(vb::Len(box.Text.get()));
}

bool Window_End_2_Closed() { return Tenkai_Setu_Names[2] == Word_Close; }

int16_t Taper_Elbow_End_Plates() {
  if (Bunkatu_Su[0] != 1) return 0;
  return Window_End_2_Closed() ? 2 : 1;
}

void Window_Part_Buttons(Purazuma_F_Panel& f) { f.F_BunNum.Visible = true; }

void Branch_Margin_Part_Buttons(Purazuma_F_Panel& f) {
  f.F_BunNum.Visible = true;
  f.F_23Mata.Visible = true;
  f.L_23Mata_Siro[0].Caption = vb::CStr(Mata23_Set.抱き合せ部_S);
  f.L_23Mata_Siro[1].Caption = vb::CStr(Mata23_Set.抱き合せ部_W);
}

void Part_Buttons_When_Several(Purazuma_F_Panel& f) {
  if (Part_Count[1] > 1) {
    f.F_BunNum.Visible = true;
    f.CB_SelectBun_Select(0);
  }
}

}  // namespace mrx6
