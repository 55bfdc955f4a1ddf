// The short texts and cell addresses the report sheets write: the code of a joint method, the code and
// value of an end's top/bottom offset, and the column letters of a column number. Words are compared
// as exact text (case and character width count); the words are those of the Japanese vocabulary, the
// only one this build loads.
#pragma once
#include <string>
#include <string_view>

namespace mrx6 {

// "共板" gives "T", "ﾄﾞﾝ付共板" and "KD共板" "ドﾝT" (full-width ド, half-width ﾝ); a word not in the table,
// the empty one too, gives "".
std::string Setu_Abbrev(std::string_view word);
// "上下芯" gives "芯振", "地上り" "地UP"; any other word "".
std::string Tenchi_AbbrevOne(std::string_view word);
// The offset of one end as the sheet shows it: "" for "なし"; else the word's code followed by the
// value as a Double is written (地下り with 12.5 gives "地DN12.5"), the code alone for 0.
std::string Tenchi_Abbrev(std::string_view word, double value);
// The letters of column n, 1 to 702: 1 A, 26 Z, 27 AA, 52 AZ, 53 BA, 702 ZZ.
std::string Excel_Col(double n);

}  // namespace mrx6
