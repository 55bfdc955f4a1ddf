#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/figures/tee_cross/cross_figure.h"
#include "mrx6/figures/tee_cross/tee_figure.h"

namespace mrx6 {

// The T pipes read the item's sizes their check (or the report's copy of the stored sizes) has filled;
// the cross pipes take their main length as their one size, by name from the check and by position on the
// sheet.
void Register_Tee_Cross_Figures() {
  for (Routed_Shape shape : {Routed_Shape("T管"), Routed_Shape("T管両R"), Routed_Shape("T管Rﾃｰﾊﾟｰ"),
                             Routed_Shape("T管ﾃｰﾊﾟｰR"), Routed_Shape("T管両ﾃｰﾊﾟｰ")}) {
    Register_Figure(shape, 0, [](Figure_Args, const Figure_Item& item) { Byouga_TKan(item); });
    Register_Figure_Sizes(shape, [](Figure_Args, const Figure_Item& item) { TKan_Figure_Sizes(item); });
  }
  for (Routed_Shape shape : {Routed_Shape("ｸﾛｽ管"), Routed_Shape("ｸﾛｽ管両R"), Routed_Shape("ｸﾛｽ管Rﾃｰﾊﾟｰ"),
                             Routed_Shape("ｸﾛｽ管ﾃｰﾊﾟｰR"), Routed_Shape("ｸﾛｽ管両ﾃｰﾊﾟｰ")}) {
    Register_Figure(shape, {Handed::Body_Length}, [](Figure_Args a, const Figure_Item& item) { Byouga_Cross(item, a[0]); });
    Register_Figure_Sizes(shape, [](Figure_Args a, const Figure_Item& item) { Cross_Figure_Sizes(item, a[0]); });
  }
}

}  // namespace mrx6
