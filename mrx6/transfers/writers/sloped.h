// The MRX4 records of the sloped items: 勾配_短管 and 勾配_直管 (code C8), 勾配_ｴﾙﾎﾞ (C5), 勾配_S管_R (C7)
// and 勾配_ﾎｯﾊﾟｰ (C6).
#pragma once

namespace mrx6::mrx4 {

// Registers the four writers under their names in the run's writer registry.
void Register_Sloped_Writers();

}  // namespace mrx6::mrx4
