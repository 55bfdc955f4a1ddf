// The state of the angle elbows' bent pieces' own development modules, cleared as one: the family's descriptor names the reset
// (Shape_Family::reset) and the development's reset runs it after the shared modules'.
#pragma once

namespace mrx6 {

void Reset_Angle_Elbow_Family_State();

}  // namespace mrx6
