/*
 * Switches on the parts of the development window's panel that the louvre, separated BL, U and L
 * boxes need, and preselects their plate taking from the shared settings.
 */
#include "mrx6/development/variant_box/window_setup.h"

#include <cstdint>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/core/size_view.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Louvre_Box_Option(Purazuma_F_Panel& f, const Size_View& sizes) {
  // Nothing here hides the frame: with any other C1 it keeps the visibility it had.
  if (sizes.C1 == 1) f.F_BunKatu.Visible = true;
}

void BL6_Separate_Box_Frame(Purazuma_F_Panel& f, const Size_View& sizes) {
  f.F_6Box.Visible = true;
  f.F_BLSep.Visible = true;
  f.F_BLBun_Num.Visible = true;
  // Box_ItaTori is one above the index passed, so 1 selects index 0.
  f.BoxKind_Select(static_cast<int16_t>(Box_ItaTori - 1));
  f.CB_SelectBun_BL_Select(0);
  f.CB_Box_Rakka.Visible = false;
  f.TB_Box_Sep[0].Text = vb::CStr(FG_Siro[1].FG_Kaesi);
  BL_Box_Part_Buttons(f, sizes);
}

void Box_U_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Ubox.Visible = true;
  f.UBoxKind_Select(static_cast<int16_t>(Box_ItaTori - 1));
  f.CB_Box_Rakka.Visible = false;
}

void Box_L_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Lbox.Visible = true;
  f.LBoxKind_Select(static_cast<int16_t>(Box_ItaTori - 1));
  f.CB_Box_Rakka.Visible = false;
}

}  // namespace mrx6
