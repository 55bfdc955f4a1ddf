// The state of the elbows' own development modules, cleared as one: the family's descriptor names the reset
// (Shape_Family::reset) and the development's reset runs it after the shared modules'.
#pragma once

namespace mrx6 {

// Clears the dropped inner plate's working state and points the elbow developments' marking seams
// (Making_Erubo, Making_Erubo_Guru, Making_Erubo2Mai) back at the elbow's builders, which the shared
// elbow state's reset leaves empty.
void Reset_Elbow_Family_State();

}  // namespace mrx6
