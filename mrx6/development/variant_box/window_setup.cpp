#include "mrx6/development/variant_box/window_setup.h"

#include <cstdint>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/core/size_view.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Louvre_Box_Option(Purazuma_F_Panel& f) {
  if (Tenkai_Sizes().C1 == 1) f.F_BunKatu.Visible = true;
}

}  // namespace mrx6
