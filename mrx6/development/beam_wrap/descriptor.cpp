#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the beam wraps.
constexpr Select_Row kWrap_R_Rows[] = {{{}, "Inp_Harimaki_72"}};
constexpr Select_Row kWrap_Square_Rows[] = {{{}, "Inp_HarimakiKaku_73"}};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kBeam_Wrap_Shapes[] = {
    {.name = "ﾊﾘﾏｷ_R",
     .mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4})),
     .size_correction = Size_Correction::Harimaki,
     .bent_seams = true,
     .mrx4_rows = mrx4::kWrap_R_Rows,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾊﾘﾏｷ_内角",
     .mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4})),
     .size_correction = Size_Correction::Harimaki,
     .bent_seams = true,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾊﾘﾏｷ_両角",
     .mirror = Mirror_Always(Piece_Bits({1, 3}), Piece_Bits({2, 4})),
     .size_correction = Size_Correction::Harimaki,
     .mrx4_rows = mrx4::kWrap_Square_Rows,
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "ﾊﾘﾏｷ_分割",
     .size_remap = Size_Remap::Harimaki_Split,
     .bent_seams = true,
     .numbered_parts = true,
     .link_ends = Link_All(Link_Ends::A)},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBeam_Wrap_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 2>{{
      {{"ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_両角"}, E::Plain, "Tenkai_Hari", nullptr, nullptr, PS(s0, s2)},
      {{"ﾊﾘﾏｷ_分割"}, E::Hari_Div, "Tenkai_KahenErubo", "Tenkai_UjiKan", nullptr, None()},
  }};
}();

}  // namespace

// The beam wraps.
constinit const Shape_Family Beam_Wrap_Family{"beam_wrap", Install_Beam_Wrap, kBeam_Wrap_Shapes, kBeam_Wrap_Tenkai};

}  // namespace mrx6
