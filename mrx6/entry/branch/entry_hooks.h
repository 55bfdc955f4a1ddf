// The forks' hook on the entry form (mrx6/entry/family_hooks.h): what the item load works out again of
// the third end's top/bottom offset.
#pragma once
#include "mrx6/entry/family_hooks.h"

namespace mrx6 {

Entry_Family_Hooks Branch_Entry_Hooks();

}  // namespace mrx6
