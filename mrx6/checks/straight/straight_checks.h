// The input check of the straight pieces: 定尺, 短管, 勾配_直管, 勾配_短管, ﾁｬﾝﾊﾞｰ.
#pragma once

namespace mrx6 {

// Registers the checks of the straight pieces under their routing names. The family's installer in the
// development calls it, and a test below the development calls it for the family it drives.
void Register_Straight_Checks();

}  // namespace mrx6
