// Services of the square-duct item records that the language module calls. The item records own them;
// they stand here until they land and take them over.
#pragma once
#include <array>
#include <string>
#include <functional>

namespace mrx6 {

// Recomputes the geometry of the item on the entry form through its shape's figure, without messages.
// Until the figures land it is a hook that does nothing unless set.
extern std::function<void()> Shape_Recalc;

// ---- The item's three reinforcement steel sizes kept for the item record; element 0 is the largest
// end steel size of the accessory list.
extern std::array<std::string, 3> Hokyo_Sizes;

}  // namespace mrx6
