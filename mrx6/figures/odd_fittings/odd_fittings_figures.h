// The figures of the odd fittings (広角ｴﾙﾎﾞ, 広角内角ｴﾙﾎﾞ, 片Rﾊｺﾞｲﾀ, 半円ﾊｺﾞｲﾀ, 消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型, 短管_管末勾配, 額縁,
// Y管), as far as the size block goes: each stores the sizes its check hands over in their item-size
// slots, with the straight parts the shape derives from them, so that registration and the development
// find them. Their sketches are still to come and will replace these registrations.
#pragma once

namespace mrx6 {

void Register_Odd_Fitting_Figures();

}  // namespace mrx6
