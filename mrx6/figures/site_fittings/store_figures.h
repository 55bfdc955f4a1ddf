// The figures of the fittings made to site sizes. 勾配ﾎﾞｯｸｽ, 勾配閉止板_FG, 勾配閉止板_共板, ﾌｰﾄﾞR, ﾌｰﾄﾞ角, 陣笠_丸,
// 陣笠_角 and 消音短管 are drawn (site_figures.h), and so are 変形短管, 変形ﾎﾞｯｸｽ_U and 変形ﾎﾞｯｸｽ_L
// (shaped_figures.h). S90 and the three 90°S管 names go as far as the size block: they store the sizes
// their check hands over in their item-size slots, so that registration and the development find them,
// until their sketch replaces the registration.
#pragma once

namespace mrx6 {

void Register_Site_Fitting_Figures();

}  // namespace mrx6
