// The sloped angle elbows' hook on the entry form (mrx6/entry/family_hooks.h): how the left/right option
// turns their slope.
#pragma once
#include "mrx6/entry/family_hooks.h"

namespace mrx6 {

Entry_Family_Hooks Angle_Elbow_Entry_Hooks();

}  // namespace mrx6
