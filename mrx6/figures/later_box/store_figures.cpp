#include "mrx6/figures/later_box/store_figures.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/bl_box/bl_box_figure.h"
#include "mrx6/figures/later_box/later_box_figures.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

constexpr int16_t Separated_Box_Slots[] = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::F3, Sym::F4,
                                           Sym::L1, Sym::L2, Sym::C1, Sym::R1, Sym::R2, Sym::R3, Sym::R4};

}  // namespace

void Register_Later_Box_Figures() {
  // The check hands over the fifteen sizes by name; a printed sheet hands none and draws the BL six-face
  // box's schematic views of the copied size block, as it does for the other BL boxes.
  Register_Figure("BL6面ﾎﾞｯｸｽ分離", Separated_Box_Slots, 0, [](Figure_Args a, const Figure_Item& item) {
    if (a.size() >= BL6Bunri_Sizes{}.As_Args().size()) return Byouga_BL6Box_Bunri(BL6Bunri_Sizes::From(a));
    if (Print_Mode == vb::Text_True) {
      Byouga_BL6Box_Side(item);
      Byouga_BL6Box_Print(item);
    }
    return Figure_Worked{};
  });
  Register_Figure_Sizes("BL6面ﾎﾞｯｸｽ分離", [](Figure_Args a) {
    return a.size() >= BL6Bunri_Sizes{}.As_Args().size() ? BL6Bunri_Figure_Sizes(BL6Bunri_Sizes::From(a))
                                                         : Figure_Worked{};
  });
  // The louvre box's item keeps the sizes handed: the sketch's scale reads its H1.
  Register_Kept_Figure("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::F3, Sym::F4, Sym::L1, Sym::L2, Sym::S1, Sym::S2, Sym::C1, Sym::C2}, [](Figure_Args a) { return Byouga_Garari_Box(GarariBox_Sizes::From(a)); });
  Register_Figure_Sizes("ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", [](Figure_Args a) { return GarariBox_Figure_Sizes(GarariBox_Sizes::From(a)); });
  Register_Figure("内共板面指定", {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1}, [](Figure_Args a, const Figure_Item& item) {
    return Byouga_UtiTomoMen(UtiTomoMen_Sizes::From(a), item);
  });
  Register_Figure_Sizes("内共板面指定", [](Figure_Args a, const Figure_Item& item) {
    return UtiTomoMen_Figure_Sizes(UtiTomoMen_Sizes::From(a), item);
  });
}

}  // namespace mrx6
