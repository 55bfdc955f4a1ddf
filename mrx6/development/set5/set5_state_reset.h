// The state of the later special shapes' own development modules, cleared as one: the family's descriptor names the reset
// (Shape_Family::reset) and the development's reset runs it after the shared modules'.
#pragma once

namespace mrx6 {

void Reset_Set5_Family_State();

}  // namespace mrx6
