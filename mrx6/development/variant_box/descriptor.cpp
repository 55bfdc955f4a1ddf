#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the deformed boxes.
constexpr Select_Row kU_Box_Rows[] = {{{}, "Inp_UBox_C3"}};
constexpr Select_Row kL_Box_Rows[] = {{{}, "Inp_LBox_C2"}};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kVariant_Box_Shapes[] = {
    {.name = "変形ﾎﾞｯｸｽ_U",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::HBox_U,
     .correction_values = Correction_Values::Box,
     .plate_taking = Plate_Taking::Deformed_Box_U,
     .opening_shift = Opening_Shift::Deformed_Box,
     .duct_seams_on_box = true,
     .joining_seam = Joining_Seam::Box_Corner,
     .mrx4_rows = mrx4::kU_Box_Rows},
    {.name = "変形ﾎﾞｯｸｽ_L",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4, 5, 6})),
     .size_correction = Size_Correction::HBox_L,
     .correction_values = Correction_Values::Box,
     .plate_taking = Plate_Taking::Deformed_Box,
     .opening_shift = Opening_Shift::Deformed_Box,
     .duct_seams_on_box = true,
     .joining_seam = Joining_Seam::Box_Corner,
     .mrx4_rows = mrx4::kL_Box_Rows},
    {.name = "BL6面ﾎﾞｯｸｽ分離",
     .size_correction = Size_Correction::BL6_Split,
     .size_remap = Size_Remap::BL6_Split,
     .remap_always = true,
     .plate_taking = Plate_Taking::Box6,
     .joining_seam = Joining_Seam::Box6,
     .numbered_parts = true,
     .sheet_rule = Sheet_Rule::BL_Box},
    {.name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型",
     .mirror = Mirror_By_Rule(Mirror_Faces::When::Garari_Box),
     .size_correction = Size_Correction::Nothing,
     .size_remap = Size_Remap::Garari_Box,
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::Close, Link_Ends::None, Link_Ends::None}},
    {.name = "内共板面指定",
     .mirror = Mirror_Always(0, Piece_Bits({1, 2, 3, 4})),
     .size_correction = Size_Correction::Inner_Face},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kVariant_Box_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 5>{{
      {{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}, E::Plain, "Tenkai_GarariBox", nullptr, nullptr, PS(s0, Sl(12))},
      {{"BL6面ﾎﾞｯｸｽ分離"}, E::BL6_Bunri, "Tenkai_BL6Box_Bunri1", "Tenkai_BL6Box_Bunri2", nullptr, PS(s0_12, Z)},
      {{"変形ﾎﾞｯｸｽ_U"}, E::Plain, "Tenkai_HBox_U", nullptr, nullptr, PS(Sl(0, 12, 10), Z)},
      {{"変形ﾎﾞｯｸｽ_L"}, E::Plain, "Tenkai_HBox_L", nullptr, nullptr, PS(Sl(0, 12, 8, 9), Z)},
      {{"内共板面指定"}, E::Plain, "Tenkai_Naikyou_Men", nullptr, nullptr, PS(s0, Sl(1))},
  }};
}();

}  // namespace

// The U and L deformed boxes, the separated BL box, the louvre chamber box and the duct with chosen
// inner-flange faces, with the BL five-face box's four-plate taking.
constinit const Shape_Family Variant_Box_Family{"variant_box", Install_Variant_Box, kVariant_Box_Shapes, kVariant_Box_Tenkai};

}  // namespace mrx6
