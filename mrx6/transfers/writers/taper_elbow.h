// The MRX4 records of the taper elbows (外ﾃｰﾊﾟｰｴﾙﾎﾞ code A8, 内ﾃｰﾊﾟｰｴﾙﾎﾞ codes 15 and 16) and of the ｴﾙﾎﾞ
// joined by method 13 at end 1 (codes 27 and A1).
#pragma once

namespace mrx6::mrx4 {

// Registers the five writers under their names in the run's writer registry.
void Register_Taper_Elbow_Writers();

}  // namespace mrx6::mrx4
