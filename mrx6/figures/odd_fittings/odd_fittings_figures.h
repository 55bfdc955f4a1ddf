// The figures of the odd fittings. The paddles (片Rﾊｺﾞｲﾀ, 半円ﾊｺﾞｲﾀ), 消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型 and 短管_管末勾配 draw
// their sketches (later_figures.h), 額縁 and Y管 theirs (site_fittings/site_figures.h), 広角ｴﾙﾎﾞ and
// 広角内角ｴﾙﾎﾞ theirs (wide_angle_figures.h).
#pragma once

namespace mrx6 {

void Register_Odd_Fitting_Figures();

}  // namespace mrx6
