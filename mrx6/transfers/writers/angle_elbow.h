// The MRX4 records of the variable-angle elbows with an inner radius: 可変ｴﾙﾎﾞ_内 (code 17), 可変ｴﾙﾎﾞ_芯
// (code 18) and 可変ｴﾙﾎﾞ_半径 (code 19), the angle-specified elbows of MRX4.
#pragma once

namespace mrx6::mrx4 {

// Registers the three writers under their names in the run's writer registry.
void Register_Angle_Elbow_Writers();

}  // namespace mrx6::mrx4
