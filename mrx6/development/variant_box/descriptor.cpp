#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kVariant_Box_Shapes[] = {
    {"変形ﾎﾞｯｸｽ_U"},
    {"変形ﾎﾞｯｸｽ_L"},
    {"BL6面ﾎﾞｯｸｽ分離"},
    {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"},
    {"内共板面指定"},
};

}  // namespace

// The U and L deformed boxes, the separated BL box, the louvre chamber box and the duct with chosen
// inner-flange faces, with the BL five-face box's four-plate taking.
constinit const Shape_Family Variant_Box_Family{"variant_box", Install_Variant_Box, kVariant_Box_Shapes};

}  // namespace mrx6
