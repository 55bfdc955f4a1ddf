/*
 * Sets frame visibility; F_TumaBun is only switched on here, so a nonzero taking leaves it
 * unchanged.
 */
#include "mrx6/development/straight/window_setup.h"

#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Straight_Duct_Frame(Purazuma_F_Panel& f, const Size_View&) {
  if (Teisyaku_Itadori == 0) f.F_TumaBun.Visible = true;
  f.F_Public.Visible = true;
  f.F_SetuCut.Visible = false;
}

}  // namespace mrx6
