// The state of the hoppers' own development modules, cleared as one: the family's descriptor names the reset
// (Shape_Family::reset) and the development's reset runs it after the shared modules'.
#pragma once

namespace mrx6 {

void Reset_Hopper_Family_State();

}  // namespace mrx6
