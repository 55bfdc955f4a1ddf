// Services the item options of Input_F call that belong to the development window: the seam allowances
// of the current item. A hook that does nothing until the development window sets it.
#pragma once
#include <functional>
#include <string>

namespace mrx6 {

// Sets the seam allowances of the current item from its material, thickness, Haze_Name and
// UchiHaze_Name; the argument is not read (the entry form passes "0").
extern std::function<void(const std::string&)> HazeSiro_Set;
void Reset_Item_Options_State();

}  // namespace mrx6
