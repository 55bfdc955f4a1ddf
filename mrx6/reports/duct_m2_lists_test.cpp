#include <gtest/gtest.h>

#include "mrx6/reports/report_lists_fixture.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

using DuctM2ListsTest = testing::ListsTest;

// The total line stands two rows under the last item line (or directly under it when that row is the
// page end: 37 lines end on 43) and sums from row 7 to the row above it; 38 lines end on the row above
// the page end and the total falls on the row after it; 39 end on the page end, which starts page 2. The
// spreadsheet keeps function names in capitals.
TEST_F(DuctM2ListsTest, TheTotalLineFollowsTheLastItemLine) {
  const struct {
    int items;
    int total_row;
  } cases[] = {{0, 8}, {2, 10}, {37, 44}, {38, 46}, {39, 47}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    Reset_Tested_State();
    SetUp();
    for (int i = 1; i <= c.items; ++i) Duct({.no2 = static_cast<double>(i)});
    Duct({.date = Other, .no2 = 99});
    Choose();
    auto v = Run({3});
    const std::string t = std::to_string(c.total_row);
    const std::string above = std::to_string(c.total_row - 1);
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A" + t + ".value"], "合           計");
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!I" + t + ".value"], "=SUM(I7:I" + above + ")");
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!N" + t + ".value"], "=SUM(N7:N" + above + ")");
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!I" + t + ".size"], "9");
    EXPECT_NE(v["ﾀﾞｸﾄ㎡ﾘｽﾄ.merges"].find("A" + t + ":F" + t), std::string::npos);
  }
}

// Pages of 39 item rows: the 40th line starts page 2 on row 46 with the template's item rows under it;
// the comparison sheet's pages are 25 rows, its 26th line on row 32.
TEST_F(DuctM2ListsTest, FurtherPagesStartWhereThePageEnds) {
  for (int i = 1; i <= 40; ++i) Duct({.no2 = static_cast<double>(i)});
  Choose();
  auto v = Run({3, 11});
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A45.value"], "A-39");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A46.value"], "A-40");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A84.size"], "10");  // the copied page's ruled rows reach row 84
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A48.value"], "合           計");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!A31.value"], "A-25");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!A32.value"], "A-26");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!A46.value"], "A-40");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!A48.value"], "合           計");
}

// A job of many copies: a quantity of six digits stands whole in its cell, on both lists.
TEST_F(DuctM2ListsTest, AQuantityOfSixDigitsIsShownWhole) {
  Duct({.shape = 3, .no2 = 1, .quantity = 123456, .thickness = 2, .area = 1.5, .plasma = 1.5});
  Choose();
  auto v = Run({3, 11});
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!H7.value"], "123456");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!I7.value"], "123456");
}

TEST_F(DuctM2ListsTest, AnItemLineHoldsItsTextsAreaQuantityAndProductInItsThicknessColumn) {
  Duct({.shape = 3, .no1 = "1", .no2 = 2, .quantity = 3, .thickness = 2, .area = 1.234, .plasma = 1.5});
  Duct({.shape = 7, .no2 = 3, .thickness = 6, .joint1 = 0});  // 可変ｴﾙﾎﾞ_内: 8 characters
  Duct({.shape = 4, .no2 = 4, .thickness = 0, .joint2 = 0});  // 内ﾃｰﾊﾟｰｴﾙﾎﾞ: 10 characters
  Duct({.shape = 1, .no2 = 5, .thickness = 5, .joint1 = 8, .joint2 = 9});
  Choose();
  auto v = Run({3, 10, 11});
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A7.value"], "1-2");  // text: never the date 1 February
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A7.quote"], "1");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!B7.value"], "ｴﾙﾎﾞ");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!B7.size"], "10");  // the template's size for a short name
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!C7.value"], "亜鉛");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!D7.value"], "T - F");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!E7.value"], "ﾘﾌﾞ無");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!F7.value"], "BP");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!G7.value"], "=ROUNDUP(1.234,2)");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!H7.value"], "3");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!J7.value"], "=H7*G7");  // thickness id 2: column 8 + 2
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)!G7.value"], "=ROUNDUP(1.5,2)");
  // End 1 without a joint leaves the joint cell empty; names of 7-9 characters get size 9, 10 or more 8.
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!D8.value"], "");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!B8.size"], "9");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!B9.size"], "8");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!D9.value"], "T");
  // ドﾝT - ドﾝF is 9 characters: font 9.
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!D10.value"], "ドﾝT - ドﾝF");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!D10.size"], "9");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!M10.value"], "=H10*G10");
  // Ids 6 and 0 go to the other column, and the quantity cell keeps its number.
  for (const char* r : {"8", "9"}) {
    SCOPED_TRACE(r);
    const std::string row = r;
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!N" + row + ".value"], "=H" + row + "*G" + row);
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!H" + row + ".value"], "1");
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!O" + row + ".value"], "=I" + row + "*G" + row);
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!U" + row + ".value"], "=I" + row + "*H" + row);
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!I" + row + ".value"], "1");
  }
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!H7.value"], "=ROUNDUP(1.5,2)");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!K7.value"], "=I7*G7");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!Q7.value"], "=I7*H7");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!J12.value"], "=SUM(J7:J11)");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡比較ﾘｽﾄ!U12.value"], "=SUM(U7:U11)");
  // The header: seal places all three give 全周, curing yes 養生あり, no supplier on a list.
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!G3.value"], "全周");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!G2.value"], "養生あり");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!E3.value"], "ｼﾘｺﾝ");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A2.value"], "");
}

// Consecutive members of one block with one shape make one line: the number range, the summed
// quantity, and the first member's area times it. Equal members give the exact total.
TEST_F(DuctM2ListsTest, ABlocksMembersOfOneShapeMakeOneLineWithTheSummedQuantity) {
  Duct({.no1 = "B", .no2 = 1, .quantity = 1, .thickness = 1, .area = 1.25, .block = 7});
  Duct({.no1 = "B", .no2 = 2, .quantity = 1, .thickness = 1, .area = 1.25, .block = 7});
  Duct({.no1 = "B", .no2 = 3, .quantity = 2, .thickness = 1, .area = 1.25, .block = 7});
  Duct({.shape = 3, .no1 = "B", .no2 = 4, .block = 7});  // another shape of the same block: its own line
  Duct({.date = Other, .no1 = "C", .no2 = 1, .block = 8});  // first member not chosen: the run is left out
  Duct({.no1 = "C", .no2 = 2, .block = 8});
  Choose();
  auto v = Run({3});
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A7.value"], "B - 1～3");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!H7.value"], "4");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!I7.value"], "=H7*G7");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A8.value"], "B-4");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A9.value"], "");
  EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A10.value"], "合           計");

  // What the spreadsheet computes: 4 pieces of 1.25 m² in the 0.5t column, 1 of 1.25 in the total.
  const fs::path work = home / "lo";
  fs::create_directories(work);
  const auto csv = sheet::testing::CsvOf(Book(), work);
  ASSERT_TRUE(csv.count("ﾀﾞｸﾄ㎡ﾘｽﾄ"));
  const auto& rows = csv.at("ﾀﾞｸﾄ㎡ﾘｽﾄ");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 7, 9), "5");
  EXPECT_EQ(sheet::testing::CsvCell(rows, 10, 9), "6.25");
}

}  // namespace
}  // namespace mrx6
