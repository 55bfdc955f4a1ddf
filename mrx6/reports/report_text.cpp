#include "mrx6/reports/report_text.h"

#include <cmath>

#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

struct Abbrev {
  const char* word;
  const char* code;
};

// Joint methods, tested in this order; the first equal word gives the code. ｸﾞﾙ巻き is compared as
// this fixed text, not as a vocabulary word. KD joints print as the ドﾝ joints they replace.
constexpr Abbrev Joint_Codes[] = {
    {"共板", "T"},          {"共板FG", "TF"},       {"FG", "F"},           {"内共板", "内T"},
    {"内FG", "内F"},        {"切放", "切放"},       {"相FG", "相F"},       {"ﾄﾞﾝ付共板", "ドﾝT"},
    {"ﾄﾞﾝ付FG", "ドﾝF"},    {"内ﾋｮｯﾄｺ", "内ﾋｮ"},    {"内曲げ", "内曲げ"},  {"外曲げ", "外曲げ"},
    {"ｸﾞﾙ巻き", "ｸﾞﾙ巻き"}, {"ﾒｯﾂ", "M"},           {"ﾐﾐ付共板", "ﾐﾐT"},   {"ﾊｾﾞ抜き", "ﾇｷ"},
    {"差込S", "差S"},       {"差込W", "差W"},       {"KD共板", "ドﾝT"},    {"KDFG", "ドﾝF"},
};

// Top/bottom offsets, tested in this order.
constexpr Abbrev Offset_Codes[] = {
    {"上下芯", "芯振"}, {"地平", "地平"}, {"天平", "天平"}, {"地上り", "地UP"},
    {"地下り", "地DN"}, {"天上り", "天UP"}, {"天下り", "天DN"},
};

template <std::size_t N>
std::string Look_Up(const Abbrev (&table)[N], std::string_view word) {
  for (const Abbrev& a : table)
    if (word == a.word) return a.code;
  return {};
}

}  // namespace

std::string Setu_Abbrev(std::string_view word) { return Look_Up(Joint_Codes, word); }

std::string Tenchi_AbbrevOne(std::string_view word) { return Look_Up(Offset_Codes, word); }

std::string Tenchi_Abbrev(std::string_view word, double value) {
  if (word == "なし") return {};
  if (value != 0) return Tenchi_AbbrevOne(word) + vb::CStr(value);
  return Tenchi_AbbrevOne(word);
}

std::string Excel_Col(double n) {
  // The quotient is cut, the remainder taken of n rounded half to even: a multiple of 26 ends in Z.
  int q = static_cast<int>(std::floor(n / 26));
  int r = static_cast<int>(std::nearbyint(n)) % 26;
  if (r == 0) {
    q -= 1;
    r = 26;
  }
  std::string letters;
  if (q != 0) letters += static_cast<char>(64 + q);
  letters += static_cast<char>(64 + r);
  return letters;
}

}  // namespace mrx6
