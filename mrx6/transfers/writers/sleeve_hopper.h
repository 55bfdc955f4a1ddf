// The MRX4 records of the sleeves ｽﾘｰﾌﾞ_ﾂﾊﾞ無 and ｽﾘｰﾌﾞ_ﾂﾊﾞ付 (code 71 with an inner-FG end, else 31), the
// hopper ﾎｯﾊﾟｰ (31) and the hagoita hopper ﾊｺﾞｲﾀ (32).
#pragma once

namespace mrx6::mrx4 {

// Registers the four writers under their names in the run's writer registry.
void Register_Sleeve_Hopper_Writers();

}  // namespace mrx6::mrx4
