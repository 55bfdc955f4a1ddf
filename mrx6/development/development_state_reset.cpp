#include "mrx6/development/development_state_reset.h"

#include "mrx6/entry/entry_state_reset.h"

namespace mrx6 {

void Reset_Development_State() {
  Reset_Entry_State();
}

void Reset_All_State() { Reset_Development_State(); }

}  // namespace mrx6
