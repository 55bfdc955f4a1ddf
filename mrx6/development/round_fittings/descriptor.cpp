#include "mrx6/development/catalogue.h"

namespace mrx6 {

// The sketches of the secondary-material items: the entry form routes no shape to this family (its shapes are
// served by the families that check them).
constinit const Shape_Family Round_Fittings_Family{"round_fittings", Install_Round_Fittings, {}};

}  // namespace mrx6
