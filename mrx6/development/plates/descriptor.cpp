#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kPlates_Shapes[] = {
    {.name = "閉止板FG", .mirror = Mirror_Always(0, 0), .size_correction = Size_Correction::Closing},
    {.name = "閉止板共板", .mirror = Mirror_Always(0, 0), .size_correction = Size_Correction::Closing},
    {.name = "切板_角", .mirror = Mirror_Always(0, 0), .size_correction = Size_Correction::Cut_Square},
    {.name = "切板_丸", .mirror = Mirror_Always(0, 0), .size_correction = Size_Correction::Cut_Round},
    {.name = "切板_角角", .mirror = Mirror_Always(Piece_Bits({1}), 0), .size_correction = Size_Correction::Cut_Square},
    {.name = "切板_角R", .mirror = Mirror_Always(Piece_Bits({1}), 0), .size_correction = Size_Correction::Cut_R},
    {.name = "切板_角直", .mirror = Mirror_Always(Piece_Bits({1}), 0), .size_correction = Size_Correction::Cut_Chamfer},
};

}  // namespace

// The closing and cut plates.
constinit const Shape_Family Plates_Family{"plates", Install_Plates, kPlates_Shapes};

}  // namespace mrx6
