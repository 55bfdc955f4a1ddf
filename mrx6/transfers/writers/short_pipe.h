// The MRX4 records of the short pipe 短管: Inp_Tankan_71, Inp_TankanHopper_31 and Inp_TankanHopper_32.
#pragma once

namespace mrx6::mrx4 {

// Registers the three writers under their names in the run's writer registry.
void Register_Short_Pipe_Writers();

}  // namespace mrx6::mrx4
