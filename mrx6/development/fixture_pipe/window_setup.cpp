/*
 * Shows the plate-taking frame and selects the entry one below Kigu_Itadori, whatever the sizes.
 */
#include "mrx6/development/fixture_pipe/window_setup.h"

#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Fixture_Stub_Option(Purazuma_F_Panel& f, const Size_View&) {
  f.F_KiguTan_Ita.Visible = true;
  f.CB_KiguTan_Ita_Select(static_cast<int16_t>(Kigu_Itadori - 1));
}

}  // namespace mrx6
