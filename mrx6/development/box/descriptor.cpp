#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kBox_Shapes[] = {
    {"6面ﾎﾞｯｸｽ"},
    {"5面ﾎﾞｯｸｽ"},
    {"6面ﾎﾞｯｸｽ_開口"},
    {"5面ﾎﾞｯｸｽ_開口"},
    {"変形ﾎﾞｯｸｽ_T"},
    {"変形ﾎﾞｯｸｽ_山"},
};

}  // namespace

// The five- and six-face boxes, their openings and the deformed T and ridge boxes.
constinit const Shape_Family Box_Family{"box", Install_Box, kBox_Shapes};

}  // namespace mrx6
