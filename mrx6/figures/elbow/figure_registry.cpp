#include "mrx6/figures/elbow/figure_registry.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/elbow/elbow_figure.h"
#include "mrx6/figures/silencer_elbow_figure.h"
#include "mrx6/figures/elbow/taper_elbow_figure.h"
#include "mrx6/figures/variable_elbow/variable_elbow_figure.h"

namespace mrx6 {

void Register_Elbow_Figures() {
  // Each figure takes its sizes in its own parameter order; the dispatcher refuses a call with fewer.
  Register_Figure("ｴﾙﾎﾞ", 12, [](Figure_Args a) {
    Byouga_Erubo(Erubo_Sizes::From(a));
  });
  Register_Figure_Sizes("ｴﾙﾎﾞ", [](Figure_Args a) { Erubo_Figure_Sizes(Erubo_Sizes::From(a)); });
  constexpr Routed_Shape Taper[] = {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"};
  constexpr Routed_Shape Silencer[] = {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"};
  constexpr Routed_Shape Variable[] = {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ",
                                       "可変ｴﾙﾎﾞ_対角"};
  for (Routed_Shape shape : Taper)
    Register_Figure(shape, 12, [](Figure_Args a) {
      Byouga_EruTeper(EruTeper_Sizes::From(a));
    });
  for (Routed_Shape shape : Taper)
    Register_Figure_Sizes(shape, [](Figure_Args a) { EruTeper_Figure_Sizes(EruTeper_Sizes::From(a)); });
  for (Routed_Shape shape : Silencer)
    Register_Figure(shape, 14, [](Figure_Args a) {
      Byouga_SirentE(SirentE_Sizes::From(a));
    });
  for (Routed_Shape shape : Silencer)
    Register_Figure_Sizes(shape, [](Figure_Args a) { SirentE_Figure_Sizes(SirentE_Sizes::From(a)); });
  for (Routed_Shape shape : Variable)
    Register_Figure(shape, 23, [](Figure_Args a) {
      Byouga_KhenEru(KhenEru_Sizes::From(a));
    });
  for (Routed_Shape shape : Variable)
    Register_Figure_Sizes(shape, [](Figure_Args a) { KhenEru_Figure_Sizes(KhenEru_Sizes::From(a)); });
}

}  // namespace mrx6
