// The state a development test starts from: the entry's and every library's below it, then the
// development's own. The development's reset leaves the entry's to its callers (the hand-over's reset,
// which the program's runs, and these tests), so the development names no entry header.
#pragma once

#include "mrx6/development/development_state_reset.h"
#include "mrx6/entry/entry_state_reset.h"

namespace mrx6 {

inline void Reset_Development_And_Entry_State() {
  Reset_Entry_State();
  Reset_Development_State();
}

}  // namespace mrx6
