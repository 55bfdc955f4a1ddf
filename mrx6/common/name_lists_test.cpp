#include "mrx6/common/name_lists.h"

#include <string>

#include "mrx6/common/job_db_test_fixture.h"

namespace mrx6 {
namespace {

using testing::JobDbTest;

class NameListsTest : public JobDbTest {
 protected:
  void SetUp() override {
    JobDbTest::SetUp();
    OpenNewDatabase(home / "db");
    Data_Con.Execute("DELETE FROM 仕様_名称");
  }
};

TEST_F(NameListsTest, NameListsTakeRowIAsEntryIAndNoMoreThan19) {
  // 25 rows; row 3 has no rib name, row 4 has one.
  for (int i = 1; i <= 25; ++i)
    Data_Con.Execute("INSERT INTO 仕様_名称 (ﾊｾﾞ名称, ﾘﾌﾞ名称, 工法) VALUES (?, ?, ?)",
                     {"seam" + std::to_string(i), i == 3 ? db::Null : db::Value("rib" + std::to_string(i)),
                      "m" + std::to_string(i)});
  Siyo_NameList_Load();
  EXPECT_EQ(Siyo_Name_List[1][1], "seam1");
  EXPECT_EQ(Siyo_Name_List[2][3], "");
  EXPECT_EQ(Siyo_Name_List[2][4], "rib4");
  EXPECT_EQ(Siyo_Name_List[15][19], "m19");
  EXPECT_EQ(Siyo_Name_List[5][1], "");  // a column with no values at all
  EXPECT_EQ(Siyo_Name_Entry(1, 19), "seam19");
  EXPECT_EQ(Siyo_Name_Entry(1, 20), "");  // rows past 19 never reach the list
  EXPECT_EQ(Siyo_Name_Entry(16, 1), "");
  EXPECT_EQ(Siyo_Name_Entry(1, 0), "");

  // Another database with fewer entries leaves nothing of the first.
  Data_Con.Execute("DELETE FROM 仕様_名称");
  Data_Con.Execute("INSERT INTO 仕様_名称 (ﾊｾﾞ名称) VALUES ('only')");
  Siyo_NameList_Load();
  EXPECT_EQ(Siyo_Name_List[1][1], "only");
  EXPECT_EQ(Siyo_Name_List[1][2], "");
  EXPECT_EQ(Siyo_Name_List[15][1], "");
}

TEST_F(NameListsTest, LengthListsHold20EntriesAndZeroWhereTheTableEnds) {
  Data_Con.Execute("DELETE FROM 仕様_ｻｲｽﾞ");  // eight rows of the shop's in place of the installation's
  for (int i = 1; i <= 8; ++i)
    Data_Con.Execute("INSERT INTO 仕様_ｻｲｽﾞ (分割Lｻｲｽﾞ, 直管Lｻｲｽﾞ, 伸びLｻｲｽﾞ, 短管Lｻｲｽﾞ) VALUES (?, ?, ?, ?)",
                     {100.0 * i, 1000.0 * i, i == 2 ? db::Null : db::Value(10.0 * i), 50.5 * i});
  Siyo_Size_List[1][12] = 99;  // left over from an earlier load
  Siyo_SizeList_Load();
  EXPECT_EQ(Siyo_Size_List[1][8], 800);
  EXPECT_EQ(Siyo_Size_List[2][1], 1000);
  EXPECT_EQ(Siyo_Size_List[3][2], 0);  // Null
  EXPECT_EQ(Siyo_Size_List[4][3], 151.5);
  for (int i = 9; i <= 20; ++i) EXPECT_EQ(Siyo_Size_List[1][i], 0) << i;
  EXPECT_EQ(Siyo_Size_Entry(4, 21), 0);
}

TEST_F(NameListsTest, ShapeNamesSkipRowsTheyCannotPlace) {
  Data_Con.Execute("DELETE FROM [Spec_形状名（角）]");
  const struct {
    db::Value id;
    db::Value name;
  } rows[] = {{1, "定尺"}, {300, "last"}, {301, "too high"}, {-1, "negative"}, {"abc", "no number"},
              {7, db::Null}, {2, "短管"}};
  for (const auto& r : rows) Data_Con.Execute("INSERT INTO [Spec_形状名（角）] (形状名ID, 形状名) VALUES (?, ?)", {r.id, r.name});
  Kei_Name_List[5] = "stale";
  Kei_Name_Load();
  EXPECT_EQ(Kei_Name_List[1], "定尺");
  EXPECT_EQ(Kei_Name_List[2], "短管");  // the walk goes on after the failing rows
  EXPECT_EQ(Kei_Name_List[300], "last");
  EXPECT_EQ(Kei_Name_List[7], "");
  EXPECT_EQ(Kei_Name_List[5], "");
  EXPECT_EQ(Kei_Name_List[0], "");
}

}  // namespace
}  // namespace mrx6
