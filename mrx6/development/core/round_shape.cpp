/*
 * Decides whether a shape is a round duct by looking its name up in a fixed list, giving -1 or 0.
 */
#include "mrx6/development/core/round_shape.h"

#include <algorithm>
#include <iterator>

namespace mrx6 {

namespace {

constexpr std::string_view Round_Duct_Shapes[] = {
    "丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸異径ｴﾙﾎﾞ", "丸R管",      "丸ｴﾙﾎﾞ_外繋ぎ",
    "丸ｴﾙﾎﾞ_分割",   "丸T管",          "丸Y管",            "丸短管",      "丸ｸﾛｽ管",    "丸S管",
    "丸S管_一筆書き", "丸RT管",         "丸ﾋﾟﾝｷｰ",          "丸異径S管",   "丸WRE管",    "丸WRE90°管",
    "丸RTB管",       "丸WRTYB管",      "丸H管",            "丸WOT",       "丸TY管",     "丸RTY管",
    "丸両角度短管",   "丸FG",           "丸ｴﾙﾎﾞ_横繋ぎ",
};
// Adding or dropping a name stops the build until this count is changed with it.
static_assert(std::size(Round_Duct_Shapes) == 27);

}  // namespace

int16_t Maru_Kei_Check(std::string_view shape) {
  // The comparison is byte for byte, so a different character width or a trailing space gives 0.
  return std::find(std::begin(Round_Duct_Shapes), std::end(Round_Duct_Shapes), shape) != std::end(Round_Duct_Shapes)
             ? -1
             : 0;
}

}  // namespace mrx6
