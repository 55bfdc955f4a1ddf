// The MRX4 records of the offset pipes: S管_R (S-curve, code 41), S管_両角 (crank, code 43) and S管_ﾀｲｺ
// (drum, code 42).
#pragma once

namespace mrx6::mrx4 {

// Registers the three writers under their names in the run's writer registry.
void Register_S_Curve_Writers();

}  // namespace mrx6::mrx4
