#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kRound_Shapes[] = {
    {"丸ｴﾙﾎﾞ_内繋ぎ"},
    {"丸ｴﾙﾎﾞ_内外繋ぎ"},
    {"丸ｴﾙﾎﾞ_一筆書き"},
    {"丸ｴﾙﾎﾞ_外繋ぎ"},
    {"丸ｴﾙﾎﾞ_横繋ぎ"},
    {"丸異径ｴﾙﾎﾞ"},
    {"丸R管"},
    {"丸T管"},
    {"丸短管"},
    {"丸Y管"},
    {"丸ｸﾛｽ管"},
    {"丸RT管"},
    {"丸S管"},
    {"丸S管_一筆書き"},
    {"丸ﾋﾟﾝｷｰ"},
    {"丸異径S管"},
    {.name = "丸FG", .mirror = Mirror_Always(0, 0)},
    {"丸WRTYB管"},
    {"丸WRE管"},
    {"丸WOT"},
    {"丸Oﾋﾟﾝｷｰ"},
    {"丸Oｶﾗｰ"},
    {"丸TY管"},
    {"丸RTY管"},
    {"丸両角度短管"},
    {"丸H管"},
};

}  // namespace

// The round ducts.
constinit const Shape_Family Round_Family{"round", Install_Round, kRound_Shapes};

}  // namespace mrx6
