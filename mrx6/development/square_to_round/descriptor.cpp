#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kSquare_To_Round_Shapes[] = {
    {.name = "角丸",
     .mirror = Mirror_Always(0, 0),
     .size_correction = Size_Correction::Nothing,
     .plate_taking = Plate_Taking::Square_To_Round},
};

}  // namespace

// The square-to-round piece.
constinit const Shape_Family Square_To_Round_Family{"square_to_round", Install_Square_To_Round,
                                                    kSquare_To_Round_Shapes};

}  // namespace mrx6
