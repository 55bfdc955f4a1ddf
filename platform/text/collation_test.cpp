/*
 * Checks CompareJapaneseText on pairs where Japanese order and byte order disagree, at the edges
 * with equal and empty text, and as the predicate of a sort.
 */
#include "platform/text/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vb {
namespace {

// Each pair is in Japanese order, the reverse of their byte order.
TEST(JapaneseCollation, OrdersAsAJapaneseReaderDoes) {
  struct Case {
    const char* first;
    const char* second;
    const char* why;
  };
  const Case cases[] = {
      {"カ", "き", "katakana ka before hiragana ki: by sound, not by script"},
      {"ｱｲﾁ", "東京", "half-width katakana with the kana, before kanji"},
      {"ｲﾜﾃ", "うえの", "i before u across half-width katakana and hiragana"},
      {"大阪", "名古屋", "kanji in dictionary order (dai before mei)"},
      {"東京", "名古屋", "kanji in dictionary order (tou before mei)"},
      {"Ａ-1", "B-2", "a full-width letter beside its half-width one"},
      {"１２", "あ", "full-width digits before kana"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Guards the table itself: a pair already in byte order would pass even if the comparison had
    // fallen back to bytes. カ (U+30AB) follows き (U+304D) in bytes, for example.
    ASSERT_GT(std::string(c.first).compare(c.second), 0);  // the bytes say otherwise
    EXPECT_LT(CompareJapaneseText(c.first, c.second), 0);
    // Swapping the arguments must turn the sign.
    EXPECT_GT(CompareJapaneseText(c.second, c.first), 0);
  }
  EXPECT_EQ(CompareJapaneseText("名古屋", "名古屋"), 0);
  EXPECT_EQ(CompareJapaneseText("", ""), 0);
  EXPECT_LT(CompareJapaneseText("", "あ"), 0);
}

TEST(JapaneseCollation, SortsSiteNames) {
  std::vector<std::string> sites{"名古屋", "福岡", "東京", "大阪"};
  // Testing for below zero makes equal names compare false, as std::sort requires of its
  // predicate.
  std::sort(sites.begin(), sites.end(),
            [](const std::string& a, const std::string& b) { return CompareJapaneseText(a, b) < 0; });
  // だい, とう, ふく, めい
  EXPECT_EQ(sites, (std::vector<std::string>{"大阪", "東京", "福岡", "名古屋"}));
}

}  // namespace
}  // namespace vb
