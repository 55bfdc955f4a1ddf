// The deformed boxes' hook on the entry form (mrx6/entry/family_hooks.h): what follows the figure when
// the form redraws a stored inner common plate by faces.
#pragma once
#include "mrx6/entry/family_hooks.h"

namespace mrx6 {

Entry_Family_Hooks Variant_Box_Entry_Hooks();

}  // namespace mrx6
