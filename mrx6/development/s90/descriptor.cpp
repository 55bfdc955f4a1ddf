#include "mrx6/development/catalogue.h"

namespace mrx6 {

// The S90: the entry form routes no shape to this family (its shapes are
// served by the families that check them).
constinit const Shape_Family S90_Family{"s90", Install_S90, {}};

}  // namespace mrx6
