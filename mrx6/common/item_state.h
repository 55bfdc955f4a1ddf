// The recomputation of the item on the entry form, which the language module calls after the language
// changes. The item records of mrx6/entry point it at their procedure when installed
// (Item_Records_Install); it stands in common because its caller does.
#pragma once
#include <functional>

namespace mrx6 {

// Recomputes the geometry of the item on the entry form through its shape's figure, without messages.
// Does nothing until the item records are installed.
extern std::function<void()> Shape_Recalc;

void Reset_Item_State();

}  // namespace mrx6
