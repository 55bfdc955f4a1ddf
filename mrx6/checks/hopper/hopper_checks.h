// The input checks of the hopper family: the hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ.
#pragma once

namespace mrx6 {

// Registers the checks of the hoppers, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ under their routing names. The family's
// installer in the development calls it, and a test below the development calls it for the family it drives.
void Register_Hopper_Checks();

}  // namespace mrx6
