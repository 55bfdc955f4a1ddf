// The CAD-link library's state as the program starts with it.
#pragma once

namespace mrx6 {

// Everything below the CAD-link library, then its own modules.
void Reset_CADLink_State();

}  // namespace mrx6
