/*
 * Fills the dispatcher's table with two entries for each shape name: one that draws the figure and
 * one that works out its sizes. The slot list given with the drawing entry names the arguments in
 * order, and each callback turns that same list into the figure's sizes struct. The list and the
 * struct's From must therefore agree place by place, or sizes land under the wrong symbol.
 */
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/site_fittings/site_figures.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Register_Site_Sketches() {
  Register_Figure("勾配ﾎﾞｯｸｽ", {Sym::W1, Sym::L1, Sym::L2, Sym::C1, Sym::H1}, [](Figure_Args a) { return Byouga_KoubaiBox(KoubaiBox_Sizes::From(a)); });
  Register_Figure_Sizes("勾配ﾎﾞｯｸｽ", [](Figure_Args a) { return KoubaiBox_Figure_Sizes(KoubaiBox_Sizes::From(a)); });
  for (Routed_Shape shape : {Routed_Shape("勾配閉止板_FG"), Routed_Shape("勾配閉止板_共板")}) {
    // The plate has no From, so the callback reads the first three arguments by index as W1, H1
    // and H2.
    Register_Figure(shape, {Sym::W1, Sym::H1, Sym::H2}, [](Figure_Args a) { return Byouga_KoubaiHeishiban({a[0], a[1], a[2]}); });
    Register_Figure_Sizes(shape, [](Figure_Args a) { return KoubaiHeishi_Figure_Sizes({a[0], a[1], a[2]}); });
  }
  for (Routed_Shape shape : {Routed_Shape("ﾌｰﾄﾞR"), Routed_Shape("ﾌｰﾄﾞ角")}) {
    // Both hoods share one callback with ten sizes, and it is not told which of the two names
    // called it.
    Register_Figure(shape, {Sym::W1, Sym::H1, Sym::L1, Sym::R1, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Sym::F1, Sym::F2}, [](Figure_Args a) { return Byouga_Hood_KakuR(Hood_Sizes::From(a)); });
    Register_Figure_Sizes(shape, [](Figure_Args a) { return Hood_Figure_Sizes(Hood_Sizes::From(a)); });
  }
  for (Routed_Shape shape : {Routed_Shape("陣笠_丸"), Routed_Shape("陣笠_角")}) {
    Register_Figure(shape, {Sym::W1, Sym::H1, Sym::L1, Sym::S1}, [](Figure_Args a) { return Byouga_Jingasa(Jingasa_Sizes::From(a)); });
    Register_Figure_Sizes(shape, [](Figure_Args a) { return Jingasa_Figure_Sizes(Jingasa_Sizes::From(a)); });
  }
  Register_Figure("消音短管", {Sym::W1, Sym::H1, Sym::L1, Sym::L2, Sym::L3, Sym::S1}, [](Figure_Args a) { return Byouga_SirentTankan(SirentTankan_Sizes::From(a)); });
  Register_Figure_Sizes("消音短管", [](Figure_Args a) { return SirentTankan_Figure_Sizes(SirentTankan_Sizes::From(a)); });
}

void Register_Collar_YPipe_Figures() {
  // Register_Site_Sketches does not install these two; this installer has to be called as well.
  Register_Figure("額縁", {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2, Sym::F3, Sym::F4, Sym::C1, Sym::C2, Sym::S1, Sym::S2}, [](Figure_Args a) { return Byouga_Gakubuchi(Gakubuchi_Sizes::From(a)); });
  Register_Figure_Sizes("額縁", [](Figure_Args a) { return Gakubuchi_Figure_Sizes(Gakubuchi_Sizes::From(a)); });
  Register_Figure("Y管", {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::W3, Sym::H3, Sym::F1, Sym::F2, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Sym::L1, Sym::L2, Sym::L3, Sym::R1, Sym::R2, Sym::R3, Sym::R4}, [](Figure_Args a) { return Byouga_YKan(YKan_Sizes::From(a)); });
  Register_Figure_Sizes("Y管", [](Figure_Args a) { return YKan_Figure_Sizes(YKan_Sizes::From(a)); });
}

}  // namespace mrx6
