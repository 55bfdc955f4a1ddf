#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

constexpr Family_Shape kBL_Box_Shapes[] = {
    {.name = "BL5面ﾎﾞｯｸｽ",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::BL5,
     .plate_taking = Plate_Taking::BL5,
     .opening_shift = Opening_Shift::BL5},
    {.name = "BL6面ﾎﾞｯｸｽ",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::BL6,
     .plate_taking = Plate_Taking::BL6,
     .opening_shift = Opening_Shift::BL6,
     .joining_seam = Joining_Seam::Box_Corner},
    {.name = "BL6面ﾎﾞｯｸｽ分割",
     .joined_as_duct = true,
     .mirror = Mirror_Always(Piece_Bits({1, 2, 3, 4, 5, 6}), 0),
     .plate_taking = Plate_Taking::BL6,
     .opening_shift = Opening_Shift::None,
     .joining_seam = Joining_Seam::Box_Corner},
    {"BL5面ﾎﾞｯｸｽ_開口"},
    {"BL6面ﾎﾞｯｸｽ_開口"},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBL_Box_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 3>{{
      {{"BL5面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_BL5Box", nullptr, nullptr, PS(s0_12, Z)},
      {{"BL6面ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_BL6Box", nullptr, nullptr, PS(s0_12, Z)},
      {{"BL6面ﾎﾞｯｸｽ分割"}, E::BL6_Bunkatu, "Tenkai_BL6Box_Bunkatu", nullptr, nullptr, None()},
  }};
}();

}  // namespace

// The BL boxes and their openings.
constinit const Shape_Family BL_Box_Family{"bl_box", Install_BL_Box, kBL_Box_Shapes, kBL_Box_Tenkai};

}  // namespace mrx6
