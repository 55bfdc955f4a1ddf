#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kBranch_Shapes[] = {
    {.name = "２又_R-R", .joining_seam = Joining_Seam::Branch, .numbered_parts = true},
    {.name = "２又_R-S", .joining_seam = Joining_Seam::Branch, .numbered_parts = true},
    {.name = "２又_S-S", .numbered_parts = true},
    {.name = "２又_C-C", .numbered_parts = true},
    {.name = "２又_KR-KR", .numbered_parts = true},
    {.name = "２又_KR-S", .numbered_parts = true},
    {.name = "２又_R-C", .numbered_parts = true},
    {.name = "２又_S-C", .numbered_parts = true},
    {.name = "３又", .joining_seam = Joining_Seam::Branch, .numbered_parts = true},
};

}  // namespace

// The two- and three-way branches.
constinit const Shape_Family Branch_Family{"branch", Install_Branch, kBranch_Shapes};

}  // namespace mrx6
