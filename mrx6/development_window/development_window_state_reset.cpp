/*
 * Resets the development's state first, then the window's own, by calling the two resets in turn.
 */
#include "mrx6/development_window/development_window_state_reset.h"

#include "mrx6/development/development_state_reset.h"
#include "mrx6/development_window/purazuma_f_window.h"

namespace mrx6 {

void Reset_Development_Window_State() {
  Reset_Development_State();
  Reset_Purazuma_F_Window_State();
}

}  // namespace mrx6
