/*
 * Runs the settings tables' LOAD and SAVE against a job database opened for each test. Values are
 * planted on one side, by SQL or in the globals, and checked on the other.
 */
#include "mrx6/common/settings_tables.h"

#include "mrx6/common/job_db_test_fixture.h"

namespace mrx6 {
namespace {

using testing::JobDbTest;

class SettingsTablesTest : public JobDbTest {
 protected:
  void SetUp() override {
    JobDbTest::SetUp();
    OpenNewDatabase(home / "db");
  }
};

TEST_F(SettingsTablesTest, LoadRoundsEachColumnAndReadsNullAsZero) {
  Data_Con.Execute("UPDATE 拾い転送_設定 SET 転送㎡ = 1.0, ㎡制限 = NULL, [1㎡以下の追加] = 2.5");
  Data_Con.Execute("UPDATE MRX6設定 SET 表示項目追加 = 10");
  // 7 differs from every expected result, so an element LOAD failed to write would show.
  Hiroi_Setting = {7, 7, 7};
  HiroiTensou_LoadSave("LOAD");
  HyoujiKoumoku_LoadSave("LOAD");
  EXPECT_EQ(Hiroi_Setting, (std::array<int16_t, 3>{1, 0, 2}));  // 2.5 to the even 2
  EXPECT_EQ(Hyouji_Koumoku, 10);
}

TEST_F(SettingsTablesTest, SaveStoresAtOnceAndOtherWordsDoNothing) {
  Hiroi_Setting = {0, 1, 1};
  HiroiTensou_LoadSave("SAVE");
  EXPECT_EQ(Data_Con.Scalar("SELECT 転送㎡ FROM 拾い転送_設定").AsDouble(), 0);
  EXPECT_EQ(Data_Con.Scalar("SELECT [1㎡以下の追加] FROM 拾い転送_設定").AsDouble(), 1);

  Hyouji_Koumoku = 1;
  // Mode words match by exact case. Taken as SAVE, "save" would store 1 in the column; the column
  // still reading 0 shows that nothing was written.
  HyoujiKoumoku_LoadSave("save");
  HyoujiKoumoku_LoadSave("Load");
  EXPECT_EQ(Hyouji_Koumoku, 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT 表示項目追加 FROM MRX6設定").AsDouble(), 0);
}

TEST_F(SettingsTablesTest, ATableWithoutItsRow) {
  Data_Con.Execute("DELETE FROM MRX6設定");
  // 10 is not the default 0, so a LOAD that cleared the value would be caught.
  Hyouji_Koumoku = 10;
  HyoujiKoumoku_LoadSave("LOAD");
  EXPECT_EQ(Hyouji_Koumoku, 10);  // nothing to load: the value stays
  HyoujiKoumoku_LoadSave("SAVE");  // the change is kept in a new row
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM MRX6設定").AsInt32(), 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT 表示項目追加 FROM MRX6設定").AsDouble(), 10);
}

}  // namespace
}  // namespace mrx6
