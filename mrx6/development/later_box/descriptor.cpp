#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kLater_Box_Shapes[] = {
    {"BL6面ﾎﾞｯｸｽ分離"},
    {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"},
    {"内共板面指定"},
};

}  // namespace

// The separated BL box, the louvre box and the inner-flange face box.
constinit const Shape_Family Later_Box_Family{"later_box", Install_Later_Box, kLater_Box_Shapes};

}  // namespace mrx6
