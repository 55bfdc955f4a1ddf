#include "mrx6/development/catalogue.h"

namespace mrx6 {

// The developments of the later special shapes: the entry form routes no shape to this family (its shapes are
// served by the families that check them).
constinit const Shape_Family Set5_Family{"set5", Install_Set5, {}};

}  // namespace mrx6
