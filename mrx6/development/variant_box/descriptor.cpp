#include "mrx6/development/catalogue.h"

namespace mrx6 {

// The developments of the variant boxes: the entry form routes no shape to this family (its shapes are
// served by the families that check them).
constinit const Shape_Family Variant_Box_Family{"variant_box", Install_Variant_Box, {}};

}  // namespace mrx6
