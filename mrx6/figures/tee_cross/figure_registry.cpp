#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/figures/tee_cross/cross_figure.h"
#include "mrx6/figures/tee_cross/tee_figure.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

// The T pipes read from the item the sizes their check hands by name, which the dispatcher stores there
// (a printed sheet hands none: the report's copy of the stored sizes is in the item);
// the cross pipes take their main length as their one size, by name from the check and by position on the
// sheet.
void Register_Tee_Cross_Figures() {
  static constexpr int16_t Tee_Sizes[] = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::W3, Sym::H3, Sym::F1,
                                          Sym::F2, Sym::F3, Sym::F4, Sym::L1, Sym::L2, Sym::L3, Sym::R1,
                                          Sym::R2, Sym::S1, Sym::S2, Sym::C1, Sym::C2};
  for (Routed_Shape shape : {Routed_Shape("T管"), Routed_Shape("T管両R"), Routed_Shape("T管Rﾃｰﾊﾟｰ"),
                             Routed_Shape("T管ﾃｰﾊﾟｰR"), Routed_Shape("T管両ﾃｰﾊﾟｰ")}) {
    Register_Kept_Figure(shape, Tee_Sizes, 0, [](Figure_Args, const Figure_Item& item) { Byouga_TKan(item); });
    Register_Figure_Sizes(shape, [](Figure_Args, const Figure_Item& item) { TKan_Figure_Sizes(item); });
  }
  for (Routed_Shape shape : {Routed_Shape("ｸﾛｽ管"), Routed_Shape("ｸﾛｽ管両R"), Routed_Shape("ｸﾛｽ管Rﾃｰﾊﾟｰ"),
                             Routed_Shape("ｸﾛｽ管ﾃｰﾊﾟｰR"), Routed_Shape("ｸﾛｽ管両ﾃｰﾊﾟｰ")}) {
    Register_Figure(shape, {Handed::Body_Length}, [](Figure_Args a, const Figure_Item& item) { Byouga_Cross(item, a[0]); });
    Register_Figure_Sizes(shape, [](Figure_Args a, const Figure_Item& item) { Cross_Figure_Sizes(item, a[0]); });
  }
}

}  // namespace mrx6
