#include "mrx6/reports/report_text.h"

#include <gtest/gtest.h>

namespace mrx6 {
namespace {

struct Word_Case {
  const char* word;
  const char* code;
};

TEST(Report_Text, JointCodesByExactWord) {
  // Every row of the joint table, then words that only look like one.
  constexpr Word_Case cases[] = {
      {"共板", "T"},
      {"共板FG", "TF"},
      {"FG", "F"},
      {"内共板", "内T"},
      {"内FG", "内F"},
      {"切放", "切放"},
      {"相FG", "相F"},
      {"ﾄﾞﾝ付共板", "\u30C9\uFF9DT"},
      {"ﾄﾞﾝ付FG", "\u30C9\uFF9DF"},
      {"内ﾋｮｯﾄｺ", "内ﾋｮ"},
      {"内曲げ", "内曲げ"},
      {"外曲げ", "外曲げ"},
      {"ｸﾞﾙ巻き", "ｸﾞﾙ巻き"},
      {"ﾒｯﾂ", "M"},
      {"ﾐﾐ付共板", "ﾐﾐT"},
      {"ﾊｾﾞ抜き", "ﾇｷ"},
      {"差込S", "差S"},
      {"差込W", "差W"},
      {"KD共板", "\u30C9\uFF9DT"},
      {"KDFG", "\u30C9\uFF9DF"},
      {"", ""},
      {"ＦＧ", ""},         // full-width letters are another word
      {"fg", ""},           // so is another case
      {"ドン付共板", ""},   // full-width katakana
      {"共板 ", ""},        // a trailing blank
  };
  for (const Word_Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Setu_Abbrev(c.word), c.code);
  }
  // The ドﾝ codes are a full-width ド and a half-width ﾝ, not the half-width pair ﾄﾞﾝ.
  EXPECT_EQ(Setu_Abbrev("ﾄﾞﾝ付共板"), "ドﾝT");
  EXPECT_NE(Setu_Abbrev("ﾄﾞﾝ付共板"), "ﾄﾞﾝT");
}

TEST(Report_Text, OffsetCodes) {
  constexpr Word_Case cases[] = {
      {"上下芯", "芯振"}, {"地平", "地平"}, {"天平", "天平"}, {"地上り", "地UP"}, {"地下り", "地DN"},
      {"天上り", "天UP"}, {"天下り", "天DN"}, {"なし", ""},    {"地上リ", ""},    {"", ""},
  };
  for (const Word_Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Tenchi_AbbrevOne(c.word), c.code);
  }
}

TEST(Report_Text, OffsetTextWithItsValue) {
  struct Case {
    const char* word;
    double value;
    const char* text;
  };
  constexpr Case cases[] = {
      {"なし", 0, ""},
      {"なし", 25, ""},            // なし hides any value
      {"上下芯", 0, "芯振"},
      {"地上り", 25, "地UP25"},
      {"地下り", 12.5, "地DN12.5"},
      {"天下り", -5, "天DN-5"},    // a sign only for negative values
      {"天上り", 0.5, "天UP0.5"},  // the leading zero kept
      {"地平", 100, "地平100"},
      {"斜め", 30, "30"},          // an unknown word leaves the value alone
      {"斜め", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.value));
    EXPECT_EQ(Tenchi_Abbrev(c.word, c.value), c.text);
  }
}

TEST(Report_Text, ColumnLetters) {
  struct Case {
    double n;
    const char* letters;
  };
  // A multiple of 26 ends in Z of the letter before; 2.5 rounds half to even, to column 2.
  constexpr Case cases[] = {{1, "A"},   {2, "B"},   {26, "Z"},  {27, "AA"},  {52, "AZ"},
                            {53, "BA"}, {78, "BZ"}, {79, "CA"}, {702, "ZZ"}, {2.5, "B"}, {3.5, "D"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(Excel_Col(c.n), c.letters);
  }
}

}  // namespace
}  // namespace mrx6
