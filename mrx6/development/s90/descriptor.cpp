#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kS90_Shapes[] = {
    {.name = "90°S管_R", .link_ends = Link_All(Link_Ends::A)},
    {.name = "90°S管_内角", .link_ends = Link_All(Link_Ends::A)},
    {.name = "90°S管_両角", .link_ends = Link_All(Link_Ends::A)},
    {.name = "S90",
     .mirror = Mirror_By_Direction(Piece_Bits({2, 3}), Piece_Bits({1, 4}), Piece_Bits({1, 4}), Piece_Bits({2, 3})),
     .size_correction = Size_Correction::S90,
     .bent_seams = true},
};

}  // namespace

// The 90-degree S pipes.
constinit const Shape_Family S90_Family{"s90", Install_S90, kS90_Shapes};

}  // namespace mrx6
