// The drains' and sloped elbows' hooks on the entry form (mrx6/entry/family_hooks.h): how the left/right
// option turns the sloped elbows' and the sloped S pipe's slope, and the sloped elbows' stored slope
// restored by their own arrows.
#pragma once
#include "mrx6/entry/family_hooks.h"

namespace mrx6 {

Entry_Family_Hooks Drain_Slope_Entry_Hooks();

}  // namespace mrx6
