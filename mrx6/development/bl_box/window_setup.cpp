/*
 * Brings the panel's BL box frames in line with the current settings: each function shows its
 * frame, selects the stored taking and sets the seam controls, and the divided box runs the
 * six-face steps first.
 */
#include "mrx6/development/bl_box/window_setup.h"

#include <cstdint>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void BL5_Box_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_BL5Box.Visible = true;
  // The taking counts from 1 and the selection from 0, so taking 1 picks entry 0.
  f.BoxKind_BL5_Select(static_cast<int16_t>(BLBox_Itadori - 1));
  f.CB_Box_Rakka.Visible = false;
  f.F_Box_Tunagi.Visible = false;
}

void BL6_Box_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_BL6Box.Visible = true;
  f.BoxKind_BL6_Select(static_cast<int16_t>(BLBox_Itadori - 1));
  f.CB_Box_Rakka.Visible = false;
  f.F_Box_Tunagi.Visible = BLBox_Itadori != 1;
}

void BL6_Split_Box_Frame(Purazuma_F_Panel& f, const Size_View& sizes) {
  BL6_Box_Frame(f, sizes);
  f.F_BLBun.Visible = true;
  f.F_BLBun_Num.Visible = true;
  f.CB_SelectBun_BL_Select(0);
  f.TB_Box_Bun[0].Text = vb::CStr(FG_Siro[1].FG_Kaesi);
  BL_Box_Part_Buttons(f, sizes);
}

}  // namespace mrx6
