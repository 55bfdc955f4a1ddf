// The BL boxes' hook on the entry form (mrx6/entry/family_hooks.h): what follows the figure when the form
// redraws a stored divided six-face BL box.
#pragma once
#include "mrx6/entry/family_hooks.h"

namespace mrx6 {

Entry_Family_Hooks BL_Box_Entry_Hooks();

}  // namespace mrx6
