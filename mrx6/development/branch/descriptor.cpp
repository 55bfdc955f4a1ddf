#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kBranch_Shapes[] = {
    {"２又_R-R"},
    {"２又_R-S"},
    {"２又_S-S"},
    {"２又_C-C"},
    {"２又_KR-KR"},
    {"２又_KR-S"},
    {"２又_R-C"},
    {"２又_S-C"},
    {"３又"},
};

}  // namespace

// The two- and three-way branches.
constinit const Shape_Family Branch_Family{"branch", Install_Branch, kBranch_Shapes};

}  // namespace mrx6
