/*
 * Apart from one end-plate choice, these steps show or hide the panel's frames and load their
 * controls from shared settings; the sizes passed in go unread.
 */
#include "mrx6/development/set5/window_setup.h"

#include <cstdint>

#include "mrx6/common/shape_family.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Sloped_End_Duct_End_Plates(const End_Plate_Item& item) { return item.end_2_closed ? 1 : 0; }

void Frame_Collar_Option(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Gaku.Visible = true;
  f.F_Public.Visible = false;
  f.CB_Gaku_Ita_Select(Teisyaku_Itadori);
}

void Round_Rain_Cap_Option(Purazuma_F_Panel& f, const Size_View&) {
  f.F_Public.Visible = false;
  f.F_Jingasa.Visible = true;
  f.TB_Jingasa[0].Text = vb::CStr(TunagiHazeSiro_S);
  f.TB_Jingasa[1].Text = vb::CStr(TunagiHazeSiro_W);
  Window_Focus_Select(f, f.TB_Jingasa[0]);
}

void Square_Rain_Cap_Option(Purazuma_F_Panel& f, const Size_View& sizes) {
  // Hides the common frame, fills both seam margins and sets the focus, so a change to the round
  // cap's step also reaches the square one.
  Round_Rain_Cap_Option(f, sizes);
  f.F_Jingasa_Kaku.Visible = true;
  f.CB_Jingasa_Ita_Select(Jingasa_Itadori);
}

void Sloped_Box_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_KBox_Bun.Visible = true;
  // The selection runs one below the stored division: a TumaIta_Bunkatu of 1 selects 0.
  f.BoxKind_K_Select(static_cast<int16_t>(TumaIta_Bunkatu - 1));
  f.CB_Box_Rakka.Visible = false;
}

}  // namespace mrx6
