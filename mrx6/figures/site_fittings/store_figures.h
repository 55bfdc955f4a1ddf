// The figures of the fittings made to site sizes in the dispatcher's table: 勾配ﾎﾞｯｸｽ, 勾配閉止板_FG,
// 勾配閉止板_共板, ﾌｰﾄﾞR, ﾌｰﾄﾞ角, 陣笠_丸, 陣笠_角 and 消音短管 (site_figures.h) and 変形短管 (shaped_figures.h);
// the S90's and the U and L deformed boxes' register with their families (shaped_figures.h). Each draws
// its sketch and stores the sizes its check hands over in their item-size slots, so that registration and
// the development find them.
#pragma once

namespace mrx6 {

void Register_Site_Fitting_Figures();

}  // namespace mrx6
