// Makes the CAD-link source window known to the main menu, whose CADLink button shows it by name.
#pragma once

namespace mrx6 {

void CADLink_Install();

}  // namespace mrx6
