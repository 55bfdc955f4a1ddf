#include "platform/text/vb_string.h"

#include <gtest/gtest.h>

#include "platform/text/text_fold.h"
#include "platform/text/vb_number.h"
#include "platform/text/utf8.h"

namespace vb {
namespace {

TEST(VbString, LengthsAndPositionsCountCharacters) {
  const std::string s = "ﾀﾞｸﾄ角500";  // ﾀ ﾞ ｸ ﾄ 角 5 0 0: 8 characters, the mark counts alone
  EXPECT_EQ(Len(s), 8);
  EXPECT_EQ(Len(""), 0);
  EXPECT_EQ(Left(s, 5), "ﾀﾞｸﾄ角");
  EXPECT_EQ(Left(s, 99), s);
  EXPECT_EQ(Right(s, 4), "角500");
  EXPECT_EQ(Right(s, 0), "");
  EXPECT_EQ(Mid(s, 5), "角500");
  EXPECT_EQ(Mid(s, 5, 2), "角5");
  EXPECT_EQ(Mid(s, 9), "");  // start past the end
  EXPECT_EQ(Mid(s, 8, 10), "0");
  EXPECT_EQ(InStr(s, "角"), 5);
  EXPECT_EQ(InStr(s, "0"), 7);
  EXPECT_EQ(InStr(8, s, "0"), 8);
  EXPECT_EQ(InStr(s, "丸"), 0);
  EXPECT_EQ(InStr(s, ""), 1);
  EXPECT_EQ(InStr(3, s, ""), 3);
  EXPECT_EQ(InStr(9, s, "0"), 0);
  EXPECT_EQ(InStrRev(s, "0"), 8);
  EXPECT_EQ(InStrRev("ａｂａ", "ａ"), 3);
  EXPECT_EQ(InStrRev(s, "x"), 0);
}

TEST(VbString, BadArgumentsAreRunTimeErrors) {
  EXPECT_THROW(Left("abc", -1), RuntimeError);
  EXPECT_THROW(Right("abc", -1), RuntimeError);
  EXPECT_THROW(Mid("abc", 0), RuntimeError);
  EXPECT_THROW(Mid("abc", 1, -1), RuntimeError);
  EXPECT_THROW(InStr(0, "abc", "a"), RuntimeError);
  EXPECT_THROW(Space(-1), RuntimeError);
  EXPECT_THROW(FixedLength("a", -1), RuntimeError);
  EXPECT_THROW(String(2, ""), RuntimeError);
  EXPECT_THROW(AscW(""), RuntimeError);
  EXPECT_THROW(Chr(0xD800), RuntimeError);
}

TEST(VbString, TrimCaseAndBuilders) {
  // Only the ASCII blank is trimmed: tabs and the ideographic blank stay.
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("　a\t"), "　a\t");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(UCase("abcＡｂｃ角ｶ"), "ABCＡＢＣ角ｶ");
  EXPECT_EQ(LCase("ABＣ"), "abｃ");
  EXPECT_EQ(Space(3), "   ");
  // A fixed-length String counts characters: a full-width character is one.
  EXPECT_EQ(FixedLength("補強", 4), "補強  ");
  EXPECT_EQ(FixedLength("四方補強材", 3), "四方補");
  EXPECT_EQ(FixedLength("", 2), "  ");
  EXPECT_EQ(String(3, "角丸"), "角角角");
  EXPECT_EQ(String(0, "x"), "");
  EXPECT_EQ(Chr(13) + Chr(10), "\r\n");
  EXPECT_EQ(Chr(0x3042), "あ");
  EXPECT_EQ(AscW("①"), 0x2460);
}

TEST(VbString, ReplaceSplitChars) {
  EXPECT_EQ(Replace("a,b,,c", ",", "、"), "a、b、、c");
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Split("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(Split("a,", ","), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(Split("", ",").empty());
  EXPECT_EQ(Split("a b", ""), (std::vector<std::string>{"a b"}));
  EXPECT_EQ(Chars("aﾞ角"), (std::vector<std::string>{"a", "ﾞ", "角"}));
}

TEST(VbString, WidthConversion) {
  struct Case {
    const char* narrow;
    const char* wide;
  };
  // Each pair converts both ways.
  const Case cases[] = {
      {"ｶﾞｽ", "ガス"},        // voiced mark joins the kana
      {"ﾊﾟﾈﾙ", "パネル"},      // semi-voiced mark
      {"ｳﾞｧ", "ヴァ"},        // ｳﾞ -> ヴ
      {"ﾁﾞﾂﾞﾃﾞﾄﾞ", "ヂヅデド"},  // around the small ッ, which has no voiced form
      {"ﾌﾞﾌﾟﾎﾞﾎﾟ", "ブプボポ"},
      {"ｯｰ", "ッー"},
      {"｡｢｣､･", "。「」、・"},
      {"A1 b~!", "Ａ１　ｂ～！"},  // ASCII forms and the blank
      {"ﾜｦﾝ", "ワヲン"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.narrow);
    EXPECT_EQ(ToWide(c.narrow), c.wide);
    EXPECT_EQ(ToNarrow(c.wide), c.narrow);
  }
  // A mark that cannot join stays a mark of its own; hiragana and kanji have no other width.
  EXPECT_EQ(ToWide("ｱﾞﾏﾟﾞ"), "ア゛マ゜゛");
  EXPECT_EQ(ToNarrow("ア゛マ゜"), "ｱﾞﾏﾟ");
  EXPECT_EQ(ToWide("がく角"), "がく角");
  EXPECT_EQ(ToNarrow("がく角ヶ"), "がく角ヶ");
}

TEST(TextFold, CaseAndWidthFoldButKanaKindsStayApart) {
  EXPECT_EQ(FoldForCompare("ﾃﾞｰﾀＩＤ"), FoldForCompare("データid"));
  EXPECT_EQ(FoldForCompare("ﾃﾞｰﾀＩＤ"), "データID");
  EXPECT_EQ(FoldForCompare("ａｂ　Ｃ"), "AB C");
  EXPECT_EQ(FoldForCompare("ﾊﾟｲﾌﾟ"), "パイプ");
  EXPECT_NE(FoldForCompare("だくと"), FoldForCompare("ダクト"));
  EXPECT_EQ(FoldForCompare("角_x"), "角_X");
}

}  // namespace
}  // namespace vb

namespace vb {
namespace {

// Well-formed UTF-8 only: the readers of outside files use it to tell text in another encoding apart.
TEST(Utf8Valid, WellFormedTextOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"ascii 123", true},
      {"系統 ㎡ ｴ", true},
      {"\xF0\x9F\x98\x80", true},      // a four-byte character
      {"\x8C\x6E", false},             // 系 in Shift_JIS
      {"\xC0\xAF", false},             // an overlong '/'
      {"\xE0\x80\xAF", false},         // another overlong form
      {"\xED\xA0\x80", false},         // a surrogate
      {"\xF4\x90\x80\x80", false},     // past U+10FFFF
      {"\xE7\xB3", false},             // cut short
      {"a\x80", false},                // a stray continuation byte
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(utf8::IsValid(text), valid) << text;
}

}  // namespace
}  // namespace vb
