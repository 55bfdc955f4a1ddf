/*
 * Clears three modules' state through their own resets, run in turn; it keeps none itself.
 */
#include "mrx6/development/set5/set5_state_reset.h"

#include "mrx6/development/set5/frame.h"
#include "mrx6/development/set5/rain_caps.h"
#include "mrx6/development/set5/sloped_box.h"

namespace mrx6 {

void Reset_Set5_Family_State() {
  Reset_Dev5_State();
  Reset_Sloped_Box_State();
  Reset_Rain_Caps_State();
}

}  // namespace mrx6
