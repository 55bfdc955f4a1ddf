#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kStraight_Shapes[] = {
    {.name = "定尺",
     .joined_as_duct = true,
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::Straight,
     .ears_one = true,
     .plate_taking = Plate_Taking::Straight_Duct,
     .opening_shift = Opening_Shift::Straight_Duct,
     .sheet_rule = Sheet_Rule::Standard_Length},
    {.name = "短管",
     .joined_as_duct = true,
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::Straight,
     .ears_one = true,
     .plate_taking = Plate_Taking::Straight_Duct,
     .opening_shift = Opening_Shift::Straight_Duct,
     .sheet_rule = Sheet_Rule::Short_Pipe},
    {"勾配_直管"},
    {.name = "勾配_短管", .size_correction = Size_Correction::Slope_Short},
    {.name = "ﾁｬﾝﾊﾞｰ",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::Chamber,
     .opening_shift = Opening_Shift::Chamber,
     .sheet_rule = Sheet_Rule::Chamber},
};

}  // namespace

// The straight ducts and chambers, with the sloped straight pieces.
constinit const Shape_Family Straight_Family{"straight", Install_Straight, kStraight_Shapes};

}  // namespace mrx6
