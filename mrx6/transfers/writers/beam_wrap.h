// The MRX4 records of the beam wraps: ﾊﾘﾏｷ_R (code 72) and ﾊﾘﾏｷ_両角 (code 73).
#pragma once

namespace mrx6::mrx4 {

// Registers the two writers under their names in the run's writer registry.
void Register_Beam_Wrap_Writers();

}  // namespace mrx6::mrx4
