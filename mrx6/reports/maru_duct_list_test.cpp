#include <gtest/gtest.h>

#include "mrx6/reports/report_lists_fixture.h"

namespace mrx6 {
namespace {

using MaruDuctListTest = testing::ListsTest;

TEST_F(MaruDuctListTest, ARoundLineShowsItsKindJointsAndTheSizeChainClosedUp) {
  // Ports C1 200, C2 150, C3 none, C4 100; joints 差込, ﾌﾗﾝｼﾞ, なし, ﾊﾞﾝﾄﾞ: the text stops at the first なし.
  Round({.c1 = 200, .c2 = 150, .c3 = 0, .c4 = 100, .j1 = 1, .j2 = 2, .j3 = 0, .j4 = 3});
  // An S-pipe: length and offset after the one port.
  Round({.name = 2, .c1 = 200, .l1 = 1000, .f1 = 150, .j2 = 0});
  // Names of 7 to 10 characters get size 9 (丸ｴﾙﾎﾞ_内繋ぎ: 9), longer ones 8; 212.5 keeps its decimal.
  Round({.name = 4, .c1 = 212.5});
  Round({.name = 5});
  Round({.material = 0});  // a secondary material: never a round line
  Choose();
  auto v = Run({4});
  const struct {
    const char* cell;
    const char* value;
  } cells[] = {
      {"B13", "丸T管"}, {"C13", "亜鉛"}, {"D13", "0.5t"}, {"E13", "差込 - ﾌﾗﾝｼﾞ"}, {"F13", "200φ"},
      {"G13", "×"}, {"H13", "150φ"}, {"I13", "×"}, {"J13", "100φ"}, {"K13", ""}, {"N13", ""}, {"O13", "1"},
      {"B14", "丸S管"}, {"E14", "差込"}, {"F14", "200φ"}, {"G14", "×"}, {"H14", "1000L"}, {"I14", "×"},
      {"J14", "150ﾌﾚ"}, {"K14", ""}, {"F15", "212.5φ"}, {"G15", ""}, {"B17", ""},
  };
  for (const auto& c : cells) EXPECT_EQ(v[std::string("丸ﾀﾞｸﾄﾘｽﾄ!") + c.cell + ".value"], c.value) << c.cell;
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!B13.size"], "10");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!B15.size"], "9");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!B16.size"], "8");
  // The legend at B6 and the header without a supplier.
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ.pictures"], "B6");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!A3.value"], "東病院");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!F4.value"], "山田");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!J1.value"], "自社");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!A2.value"], "");
}

// Equal items of chosen dates make one line; an equal item of a date not chosen adds nothing.
TEST_F(MaruDuctListTest, EqualItemsOfTheChosenDatesAreSummedAndOthersLeftOut) {
  Round({.date = Chosen, .quantity = 2});
  Round({.date = "2024-06-02", .quantity = 3});
  Round({.date = Other, .quantity = 5});
  Choose({Chosen, "2024-06-02"});
  auto v = Run({4});
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!O13.value"], "5");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!B14.value"], "");
}

TEST_F(MaruDuctListTest, FlexibleDuctsFollowOneLinePerDateWithTheirLengthInMetres) {
  Round({});
  Flex(Chosen, 3, 2);
  Flex("2024-06-02", 3, 1);
  Flex(Chosen, 12345.678);
  Flex(Other, 7);
  Choose({Chosen, "2024-06-02"});
  auto v = Run({4});
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!B14.value"], "ﾌﾚｷ");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!C14.value"], "ｱﾙﾐ");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!F14.value"], "3.00m");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!O14.value"], "2");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!F15.value"], "12345.68m");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!F16.value"], "3.00m");  // the same flexible duct on another date: its own line
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!O16.value"], "1");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!B17.value"], "");
}

// Pages of 36 lines: the 36th on row 48, the 37th starts page 2 on row 49 under a copy of the template's
// line rows.
TEST_F(MaruDuctListTest, The37thLineStartsTheSecondPage) {
  for (int i = 1; i <= 37; ++i) Round({.c1 = 100.0 + i});
  Choose();
  auto v = Run({4});
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!F48.value"], "136φ");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!F49.value"], "137φ");
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!B84.size"], "10");  // the copied rows reach row 84
  EXPECT_EQ(v["丸ﾀﾞｸﾄﾘｽﾄ!B85.size"], "");
}

}  // namespace
}  // namespace mrx6
