/*
 * Shows the shape's own box frame and selects the current taking in it. Box_ItaTori counts from 1
 * and the selection takes one less, so taking 2 selects 1.
 */
#include "mrx6/development/box/window_setup.h"

#include <cstdint>

#include "mrx6/common/entry_frame_state.h"

namespace mrx6 {

void Box6_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_6Box.Visible = true;
  f.BoxKind_Select(static_cast<int16_t>(Box_ItaTori - 1));
}

void Box5_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_5Box.Visible = true;
  f.BoxKind_5_Select(static_cast<int16_t>(Box_ItaTori - 1));
}

void Box_T_Frame(Purazuma_F_Panel& f, const Size_View&) {
  f.F_HBox.Visible = true;
  f.HBoxKind_Select(static_cast<int16_t>(Box_ItaTori - 1));
}

}  // namespace mrx6
