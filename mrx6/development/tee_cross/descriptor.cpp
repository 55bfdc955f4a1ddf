#include "mrx6/development/catalogue.h"

#include <array>

namespace mrx6 {

namespace {

constexpr Family_Shape kTee_Cross_Shapes[] = {
    {"T管"},
    {.name = "T管両R",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::T_Pipe,
     .bent_seams = true},
    {.name = "T管Rﾃｰﾊﾟｰ",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::T_Pipe,
     .bent_seams = true},
    {.name = "T管ﾃｰﾊﾟｰR",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::T_Pipe,
     .bent_seams = true},
    {.name = "T管両ﾃｰﾊﾟｰ",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::T_Pipe,
     .bent_seams = true},
    {"ｸﾛｽ管"},
    {.name = "ｸﾛｽ管両R",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Cross_Pipe,
     .bent_seams = true},
    {.name = "ｸﾛｽ管Rﾃｰﾊﾟｰ",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Cross_Pipe,
     .bent_seams = true},
    {.name = "ｸﾛｽ管ﾃｰﾊﾟｰR",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Cross_Pipe,
     .bent_seams = true},
    {.name = "ｸﾛｽ管両ﾃｰﾊﾟｰ",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = Size_Correction::Cross_Pipe,
     .bent_seams = true},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kTee_Cross_Tenkai = [] {
  using namespace tenkai_scale;
  using E = Tenkai_Entry;
  return std::array<Tenkai_Row, 2>{{
      {{"T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}, E::Plain, "Tenkai_TKan", nullptr, nullptr, PS(s0, s2)},
      {{"ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}, E::Plain, "Tenkai_Cross", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The T and cross pipes.
constinit const Shape_Family Tee_Cross_Family{"tee_cross", Install_Tee_Cross, kTee_Cross_Shapes, kTee_Cross_Tenkai};

}  // namespace mrx6
