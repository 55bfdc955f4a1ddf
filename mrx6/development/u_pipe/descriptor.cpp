#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kU_Pipe_Shapes[] = {
    {.name = "U字管",
     .mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4})),
     .size_correction = Size_Correction::U_Pipe,
     .bent_seams = true,
     .link_ends = Link_All(Link_Ends::A)},
};

}  // namespace

// The U pipe.
constinit const Shape_Family U_Pipe_Family{"u_pipe", Install_U_Pipe, kU_Pipe_Shapes};

}  // namespace mrx6
