#include "mrx6/development/catalogue.h"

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

}  // namespace

// The T and cross pipes.
constinit const Shape_Family Tee_Cross_Family{"tee_cross", Install_Tee_Cross, kTee_Cross_Shapes};

}  // namespace mrx6
