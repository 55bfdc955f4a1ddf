#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the BL boxes.
constexpr Select_Row kBL5_Rows[] = {{{}, "Inp_KiguBox1_B2"}};
constexpr Select_Row kBL6_Rows[] = {{{}, "Inp_Linear_81"}};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kBL_Box_Shapes[] = {
    {.name = "BL5面ﾎﾞｯｸｽ",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::BL5,
     .correction_values = Correction_Values::BL_Box,
     .plate_taking = Plate_Taking::BL5,
     .opening_shift = Opening_Shift::BL5,
     .sheet_rule = Sheet_Rule::BL_Box,
     .mrx4_rows = mrx4::kBL5_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17}},
    {.name = "BL6面ﾎﾞｯｸｽ",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::BL6,
     .correction_values = Correction_Values::BL_Box,
     .plate_taking = Plate_Taking::BL6,
     .opening_shift = Opening_Shift::BL6,
     .joining_seam = Joining_Seam::Box_Corner,
     .sheet_rule = Sheet_Rule::BL6_Box,
     .mrx4_rows = mrx4::kBL6_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box}},
    {.name = "BL6面ﾎﾞｯｸｽ分割",
     .joined_as_duct = true,
     .mirror = Mirror_Always(Piece_Bits({1, 2, 3, 4, 5, 6}), 0),
     .plate_taking = Plate_Taking::BL6,
     .opening_shift = Opening_Shift::None,
     .joining_seam = Joining_Seam::Box_Corner,
     .sheet_rule = Sheet_Rule::BL_Box,
     .link_ends = Link_All(Link_Ends::TFD_FG)},
    {.name = "BL5面ﾎﾞｯｸｽ_開口",
     .mrx4_rows = mrx4::kBL5_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box, .spot_element = 17}},
    {.name = "BL6面ﾎﾞｯｸｽ_開口",
     .mrx4_rows = mrx4::kBL6_Rows,
     .mrx4_item = {.correction = mrx4::Correction_Rows::Box}},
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
