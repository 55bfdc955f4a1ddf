// The hoppers' hooks on the entry form (mrx6/entry/family_hooks.h): the item load presses the divided
// hoppers' split buttons, and works the louvre chamber's top/bottom offset of end 2 out again.
#pragma once
#include "mrx6/entry/family_hooks.h"

namespace mrx6 {

Entry_Family_Hooks Hopper_Entry_Hooks();

}  // namespace mrx6
