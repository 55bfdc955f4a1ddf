/*
 * Ties the odd-fitting checks to text keys in the shape dispatcher; each key is spelled exactly
 * like its function, so renaming a function leaves the key, and any lookup by it, unchanged.
 */
#include "mrx6/checks/odd_fittings/odd_fittings_check.h"
#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

void Register_Odd_Fitting_Checks() {
  Register_Check("NumSet_KoukakuErubo", NumSet_KoukakuErubo);
  Register_Check("NumSet_KoukakuUchikakuErubo", NumSet_KoukakuUchikakuErubo);
  Register_Check("NumSet_KataRHagoita", NumSet_KataRHagoita);
  Register_Check("NumSet_HanenHagoita", NumSet_HanenHagoita);
  Register_Check("NumSet_SirentE_Box", NumSet_SirentE_Box);
  Register_Check("NumSet_Tankan_KanmatuKoubai", NumSet_Tankan_KanmatuKoubai);
  Register_Check("NumSet_Gakubuchi", NumSet_Gakubuchi);
  Register_Check("NumSet_YKan", NumSet_YKan);
}

}  // namespace mrx6
