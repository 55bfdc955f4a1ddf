// The state of every module of mrx6/view3d (the mesh export) back to where the program starts, after the
// libraries below it.
#pragma once

namespace mrx6 {

void Reset_View3d_State();

}  // namespace mrx6
