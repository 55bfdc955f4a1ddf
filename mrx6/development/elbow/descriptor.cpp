#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

// A variable elbow turns its side plates 1 and 3 to the back in the left hand, 2 and 4 in the right.
constexpr Mirror_Faces kBend_Mirror =
    Mirror_By_Direction(Piece_Bits({1, 3}), Piece_Bits({2, 4}), Piece_Bits({2, 4}), Piece_Bits({1, 3}));

constexpr Family_Shape kElbow_Shapes[] = {
    {.name = "ｴﾙﾎﾞ",
     .size_correction = Size_Correction::Elbow,
     .bent_seams = true,
     .joining_seam = Joining_Seam::Elbow,
     .numbered_parts = true},
    {.name = "消音ｴﾙﾎﾞ内Ｒ",
     .size_correction = Size_Correction::Silencer_Elbow,
     .bent_seams = true,
     .numbered_parts = true},
    {.name = "消音ｴﾙﾎﾞ内角", .size_correction = Size_Correction::Silencer_Elbow},
    {.name = "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", .size_correction = Size_Correction::Silencer_Elbow, .numbered_parts = true},
    {.name = "可変ｴﾙﾎﾞ_半径",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .bent_seams = true},
    {.name = "可変ｴﾙﾎﾞ_内",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .bent_seams = true},
    {.name = "可変ｴﾙﾎﾞ_芯",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .bent_seams = true},
    {.name = "可変ｴﾙﾎﾞ_高さ",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .bent_seams = true},
    {.name = "可変ｴﾙﾎﾞ_対角",
     .mirror = kBend_Mirror,
     .size_correction = Size_Correction::Variable_Elbow,
     .bent_seams = true},
    {.name = "ﾃｰﾊﾟｰｴﾙﾎﾞ", .sketch_figure = false},
    {.name = "内ﾃｰﾊﾟｰｴﾙﾎﾞ",
     .size_correction = Size_Correction::Elbow,
     .bent_seams = true,
     .joining_seam = Joining_Seam::Elbow},
    {.name = "外ﾃｰﾊﾟｰｴﾙﾎﾞ",
     .size_correction = Size_Correction::Elbow,
     .joining_seam = Joining_Seam::Centre,
     .numbered_parts = true},
    {.name = "両ﾃｰﾊﾟｰｴﾙﾎﾞ",
     .size_correction = Size_Correction::Elbow,
     .joining_seam = Joining_Seam::Centre,
     .numbered_parts = true},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kElbow_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 6>{{
      {{"ｴﾙﾎﾞ"}, E::Erubo, "Tenkai_Erubo", "Tenkai_KahenErubo", nullptr, PS(s0, s2)},
      {{"内ﾃｰﾊﾟｰｴﾙﾎﾞ"}, E::Plain, "Tenkai_Erubo", nullptr, nullptr, PS(s0, s2)},
      {{"両ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ"}, E::Taper_Div, "Tenkai_Erubo", "Tenkai_Erubo_2Mai", nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯"}, E::Kahen_Div, "Tenkai_KahenErubo", nullptr, nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}, E::Plain, "Tenkai_KahenErubo", nullptr, nullptr, PS(s0, s2)},
      {{"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音ｴﾙﾎﾞ内角"}, E::Sirent_Div, "Tenkai_SirentE", "Tenkai_SirentE_Bun", nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The elbows with the taper, silencer and variable elbows.
constinit const Shape_Family Elbow_Family{"elbow", Install_Elbow, kElbow_Shapes, kElbow_Tenkai};

}  // namespace mrx6
