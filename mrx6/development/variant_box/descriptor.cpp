#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kVariant_Box_Shapes[] = {
    {"変形ﾎﾞｯｸｽ_U"},
    {"変形ﾎﾞｯｸｽ_L"},
};

}  // namespace

// The U and L deformed boxes, with the BL five-face box's four-plate taking.
constinit const Shape_Family Variant_Box_Family{"variant_box", Install_Variant_Box, kVariant_Box_Shapes};

}  // namespace mrx6
