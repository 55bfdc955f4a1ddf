#include "mrx6/figures/elbow/figure_registry.h"

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/elbow/elbow_figure.h"
#include "mrx6/figures/silencer_elbow_figure.h"
#include "mrx6/figures/elbow/taper_elbow_figure.h"
#include "mrx6/figures/variable_elbow/variable_elbow_figure.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Register_Elbow_Figures() {
  using namespace Sym;
  using namespace Size_Slot;
  // Each figure names the item-size slots of its parameters, in its own parameter order: the checks hand
  // the sizes by those names, a printed sheet by position, and the dispatcher refuses a call with fewer.
  Register_Figure("ｴﾙﾎﾞ", {W1, H1, W2, H2, F1, F2, R1, R2, UP, Sita1, Sita2, R2_Max},
                  [](Figure_Args a, const Figure_Item& item) {
    return Byouga_Erubo(Erubo_Sizes::From(a), item);
  });
  Register_Figure_Sizes("ｴﾙﾎﾞ", [](Figure_Args a, const Figure_Item& item) {
    return Erubo_Figure_Sizes(Erubo_Sizes::From(a), item);
  });
  constexpr Routed_Shape Taper[] = {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"};
  constexpr Routed_Shape Silencer[] = {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"};
  constexpr Routed_Shape Variable[] = {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ",
                                       "可変ｴﾙﾎﾞ_対角"};
  for (Routed_Shape shape : Taper)
    Register_Figure(shape, {W1, H1, W2, H2, F1, F2, R1, R2, C1, C2, S1, S2}, [](Figure_Args a) {
      return Byouga_EruTeper(EruTeper_Sizes::From(a));
    });
  for (Routed_Shape shape : Taper)
    Register_Figure_Sizes(shape, [](Figure_Args a) { return EruTeper_Figure_Sizes(EruTeper_Sizes::From(a)); });
  for (Routed_Shape shape : Silencer)
    Register_Figure(shape, {W1, H1, W2, H2, F1, F2, R1, L1, L2, S1, C1, C2, C3, C4}, [](Figure_Args a) {
      return Byouga_SirentE(SirentE_Sizes::From(a));
    });
  for (Routed_Shape shape : Silencer)
    Register_Figure_Sizes(shape, [](Figure_Args a) { return SirentE_Figure_Sizes(SirentE_Sizes::From(a)); });
  // The variable elbows' item keeps the sizes handed: the sketch's scale reads its W1.
  for (Routed_Shape shape : Variable)
    Register_Kept_Figure(shape,
                    {W1, H1, W2, H2, F1, F2, R1, R2, Sita1, C1, C2, C3, C4, C5, C6, L1, L2, R1_Max, R2_Max, S1, S2,
                     S3, L4},
                    [](Figure_Args a) {
      return Byouga_KhenEru(KhenEru_Sizes::From(a));
    });
  for (Routed_Shape shape : Variable)
    Register_Figure_Sizes(shape, [](Figure_Args a) { return KhenEru_Figure_Sizes(KhenEru_Sizes::From(a)); });
}

}  // namespace mrx6
