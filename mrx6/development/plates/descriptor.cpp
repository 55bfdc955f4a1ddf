#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kPlates_Shapes[] = {
    {"閉止板FG"},
    {"閉止板共板"},
    {"切板_角"},
    {"切板_丸"},
    {"切板_角角"},
    {"切板_角R"},
    {"切板_角直"},
};

}  // namespace

// The closing and cut plates.
constinit const Shape_Family Plates_Family{"plates", Install_Plates, kPlates_Shapes};

}  // namespace mrx6
