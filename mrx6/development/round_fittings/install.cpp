#include "mrx6/development/catalogue.h"
#include "mrx6/figures/round_fittings/round_fittings.h"

namespace mrx6 {

// The items of the secondary-material form (round fittings, flexible ducts, steel items, hoods, nets and
// canvases) have sketches only: their items are registered and listed by the secondary-material records,
// and the shop orders or cuts them without a development.
void Install_Round_Fittings() { Register_Round_Fitting_Sketches(); }

}  // namespace mrx6
