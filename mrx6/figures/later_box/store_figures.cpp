#include "mrx6/figures/later_box/store_figures.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/later_box/later_box_figures.h"

namespace mrx6 {

void Register_Later_Box_Figures() {
  Register_Figure("BL6面ﾎﾞｯｸｽ分離", 15, [](Figure_Args a) { Byouga_BL6Box_Bunri(BL6Bunri_Sizes::From(a)); });
  Register_Figure("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 14, [](Figure_Args a) { Byouga_Garari_Box(GarariBox_Sizes::From(a)); });
  Register_Figure("内共板面指定", 5, [](Figure_Args a) { Byouga_UtiTomoMen(UtiTomoMen_Sizes::From(a)); });
}

}  // namespace mrx6
