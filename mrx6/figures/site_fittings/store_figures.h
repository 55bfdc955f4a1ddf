// The figures of the fittings made to site sizes in the dispatcher's table: 勾配ﾎﾞｯｸｽ, 勾配閉止板_FG,
// 勾配閉止板_共板, ﾌｰﾄﾞR, ﾌｰﾄﾞ角, 陣笠_丸, 陣笠_角 and 消音短管 (site_figures.h), 変形短管, 変形ﾎﾞｯｸｽ_U,
// 変形ﾎﾞｯｸｽ_L, S90 and the three 90°S管 names (shaped_figures.h). Each draws its sketch and stores the sizes
// its check hands over in their item-size slots, so that registration and the development find them.
#pragma once

namespace mrx6 {

void Register_Site_Fitting_Figures();

}  // namespace mrx6
