// The MRX4 records of the lined silencer elbows: 消音ｴﾙﾎﾞ内Ｒ (code 23), 消音ｴﾙﾎﾞ内角 (25) and
// 消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ (24).
#pragma once

namespace mrx6::mrx4 {

// Registers the three writers under their names in the run's writer registry.
void Register_Silencer_Elbow_Writers();

}  // namespace mrx6::mrx4
