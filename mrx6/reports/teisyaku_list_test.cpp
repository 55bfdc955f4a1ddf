#include <gtest/gtest.h>

#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/reports/report_lists_fixture.h"

namespace mrx6 {
namespace {

class TeisyakuListTest : public testing::ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    Tyokkan_ItaTori_Names[1].板取り形状 = "3尺取り";
    Tyokkan_ItaTori_Names[2].板取り形状 = "4";
  }
};

// The totals stand two rows under the last line: on row 9 with no line, on the page's last row 45 when
// the last line is on 43 or 44, and on the first row of page 2 when the lines fill the page.
TEST_F(TeisyakuListTest, TheTotalsLineFollowsTheLastLine) {
  const struct {
    int lines;
    int total_row;
  } cases[] = {{0, 9}, {36, 45}, {37, 45}, {38, 46}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    Reset_Tested_State();
    SetUp();
    for (int i = 1; i <= c.lines; ++i) Duct({.no2 = static_cast<double>(i)});
    Duct({.shape = 3, .no2 = 100});  // an elbow: not a standard length
    Choose();
    auto v = Run({6});
    const std::string t = std::to_string(c.total_row);
    EXPECT_EQ(v["定尺ﾘｽﾄ!A" + t + ".value"], "合     計");
    EXPECT_EQ(v["定尺ﾘｽﾄ!K" + t + ".value"], "=SUM(K8:K" + std::to_string(c.total_row - 1) + ")");
    EXPECT_EQ(v["定尺ﾘｽﾄ!M" + t + ".value"], "=SUM(M8:M" + std::to_string(c.total_row - 1) + ")");
    EXPECT_NE(v["定尺ﾘｽﾄ.merges"].find("A" + t + ":J" + t), std::string::npos);
    EXPECT_EQ(v["定尺ﾘｽﾄ.activecell"], "A8");
  }
}

TEST_F(TeisyakuListTest, ALineShowsTheDuctAndABlockMakesOneLineWithItsMembers) {
  Duct({.no1 = "1", .no2 = 2, .quantity = 3, .area = 2.5, .joint1 = 1, .joint2 = 2, .plate_taking = 1});
  for (double n : {1, 2, 3}) Duct({.no1 = "A", .no2 = n, .quantity = 1, .area = 1.2, .block = 5, .plate_taking = 2});
  Duct({.no1 = "A", .no2 = 4, .quantity = 2, .area = 1.2, .block = 5});
  Duct({.no1 = "D", .no2 = 1, .plate_taking = 0});
  Choose();
  auto v = Run({6});
  EXPECT_EQ(v["定尺ﾘｽﾄ!A8.value"], "1-2");
  EXPECT_EQ(v["定尺ﾘｽﾄ!A8.quote"], "1");  // text, never a date
  EXPECT_EQ(v["定尺ﾘｽﾄ!B8.value"], "亜鉛");
  EXPECT_EQ(v["定尺ﾘｽﾄ!C8.value"], "T-F");
  EXPECT_EQ(v["定尺ﾘｽﾄ!D8.value"], "3尺");
  EXPECT_EQ(v["定尺ﾘｽﾄ!E8.value"], "BP");
  EXPECT_EQ(v["定尺ﾘｽﾄ!F8.value"], "ﾘﾌﾞ無");
  EXPECT_EQ(v["定尺ﾘｽﾄ!G8.value"], "0.5t");
  EXPECT_EQ(v["定尺ﾘｽﾄ!H8.value"], "500");
  EXPECT_EQ(v["定尺ﾘｽﾄ!I8.value"], "300");
  EXPECT_EQ(v["定尺ﾘｽﾄ!J8.value"], "1820");
  EXPECT_EQ(v["定尺ﾘｽﾄ!K8.value"], "3");
  EXPECT_EQ(v["定尺ﾘｽﾄ!L8.value"], "2.5");
  EXPECT_EQ(v["定尺ﾘｽﾄ!M8.value"], "=K8*L8");
  // The block of four: the range, the summed quantity, the member list; a one-character name whole.
  EXPECT_EQ(v["定尺ﾘｽﾄ!A9.value"], "A - 1～4");
  EXPECT_EQ(v["定尺ﾘｽﾄ!K9.value"], "5");
  EXPECT_EQ(v["定尺ﾘｽﾄ!N9.value"], " 1,2,3,4");
  EXPECT_EQ(v["定尺ﾘｽﾄ!D9.value"], "4");
  EXPECT_EQ(v["定尺ﾘｽﾄ!M9.value"], "=K9*L9");
  EXPECT_EQ(v["定尺ﾘｽﾄ!A10.value"], "D-1");
  EXPECT_EQ(v["定尺ﾘｽﾄ!D10.value"], "");  // pattern 0 names nothing
  EXPECT_EQ(v["定尺ﾘｽﾄ!K12.value"], "=SUM(K8:K11)");
  // The header: seal, seal places and curing are shown on this list.
  EXPECT_EQ(v["定尺ﾘｽﾄ!A2.value"], "東病院");
  EXPECT_EQ(v["定尺ﾘｽﾄ!G3.value"], "ｼﾘｺﾝ");
  EXPECT_EQ(v["定尺ﾘｽﾄ!I3.value"], "全周");
  EXPECT_EQ(v["定尺ﾘｽﾄ!I2.value"], "養生あり");
}

// A block whose first member's date is not chosen prints nothing for any of its members; the members of
// another block after it start their own line.
TEST_F(TeisyakuListTest, ABlockWhoseFirstMemberIsNotChosenIsLeftOutWhole) {
  Duct({.date = Other, .no1 = "A", .no2 = 1, .block = 5});
  Duct({.no1 = "A", .no2 = 2, .block = 5});
  Duct({.no1 = "B", .no2 = 1, .block = 6});
  Duct({.no1 = "B", .no2 = 2, .block = 6});
  Choose();
  auto v = Run({6});
  EXPECT_EQ(v["定尺ﾘｽﾄ!A8.value"], "B - 1～2");
  EXPECT_EQ(v["定尺ﾘｽﾄ!N8.value"], " 1,2");
  EXPECT_EQ(v["定尺ﾘｽﾄ!A9.value"], "");
}

// A plate-taking value that names no pattern ends the list where it stands, without totals, and is
// reported.
TEST_F(TeisyakuListTest, APlateTakingOutsideThePatternsEndsTheListAndIsReported) {
  Duct({.no2 = 1});
  Duct({.no2 = 2, .plate_taking = 7});
  Duct({.no2 = 3});
  Choose();
  auto v = Run({6});
  EXPECT_EQ(v["定尺ﾘｽﾄ!A8.value"], "A-1");
  EXPECT_EQ(v["定尺ﾘｽﾄ!A9.value"], "");
  EXPECT_EQ(v["定尺ﾘｽﾄ!A10.value"], "");
  EXPECT_EQ(message, "データに異常があるため正常に出力されないものがあります。");
}

}  // namespace
}  // namespace mrx6
