// The MRX4 records of the branches: ２又_R-R, ２又_R-S and ３又 as groups of paired pieces (elbows of codes
// 51 and 52, offset pipes of code 55) tied by a group marker.
#pragma once

namespace mrx6::mrx4 {

// Registers the four group writers under their names in the run's writer registry.
void Register_Branch_Writers();

}  // namespace mrx6::mrx4
