// The MRX4 records of the 90-degree elbow ｴﾙﾎﾞ (codes 11, 12, 13, 14 and the angle-specified code 18,
// whole or split into end pieces and middle pieces) and of a variable-angle elbow with an inner corner
// (code 12).
#pragma once

namespace mrx6::mrx4 {

// Registers the seven writers under their names in the run's writer registry.
void Register_Elbow_Writers();

}  // namespace mrx6::mrx4
