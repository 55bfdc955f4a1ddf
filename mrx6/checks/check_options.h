// The division combo of the entry form as the checks set it back from code.
#pragma once

namespace mrx6 {

// The division combo back to its first entry (no division); its handler runs. With an empty combo the
// division count is set to 1 directly.
void Division_To_First();

}  // namespace mrx6
