#include "mrx6/development/catalogue.h"

namespace mrx6 {

// The sketches of the secondary-material items (round fittings, flexible ducts, steel items, hoods, nets
// and canvases): their items are listed by the secondary-material records, so no shape of the entry form
// is theirs.
constinit const Shape_Family Round_Fittings_Family{.stem = "round_fittings", .install = Install_Round_Fittings, .shapes = {}};

}  // namespace mrx6
