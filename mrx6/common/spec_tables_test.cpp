/*
 * Checks the loading and saving of the specification tables against a newly created database. The
 * tests prepare rows through SQL, run a LoadSave function and look at the global arrays, or fill
 * the arrays, save and read the cells back through SQL. Going round the code under test on one
 * side keeps an error made alike in LOAD and SAVE from cancelling itself out. The cases cover
 * column mapping, the stop at the first free position, the values kept on the first set, rollback,
 * unknown mode words and positions out of range.
 */
#include "mrx6/common/spec_tables.h"

#include <string>

#include "mrx6/common/job_db_test_fixture.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

using testing::JobDbTest;

// Gives each test a new database whose spec tables already have their rows, so the helpers only
// update and read. Rows are addressed by rowid, which stands for the stored order that array
// positions follow.
class SpecTablesTest : public JobDbTest {
 protected:
  void SetUp() override {
    JobDbTest::SetUp();
    OpenNewDatabase(home / "db");
  }
  // Sets row `row` (stored order) of a table by column names as the tables are specified.
  void SetRow(const std::string& table, int row, const std::string& assignments) {
    // Table and assignments are spliced in as SQL text, so callers must bracket column names that
    // contain spaces or start with a digit; only the row number is bound.
    Data_Con.Execute("UPDATE [" + table + "] SET " + assignments + " WHERE rowid = ?", {row});
  }
  db::Value Cell(const std::string& table, int row, const std::string& column) {
    return Data_Con.Scalar("SELECT [" + column + "] FROM [" + table + "] WHERE rowid = ?", {row});
  }
};

// The values within a row nearly all differ, so two swapped columns would show up as a wrong
// field.
TEST_F(SpecTablesTest, LoadPutsEachColumnIntoItsField) {
  SetRow("仕様_総合設定", 1, "仕様名 = '標準', 板厚ID = 2.5, 工法ID = 3.5, 補強ID = 5, ｱﾝｸﾞﾙID = 6, ﾊｾﾞID = 7");
  SetRow("仕様_板厚区分", 1, "仕様名 = 'T', [05t] = 101, [06t] = 102, [08t] = 103, [10t] = 104, [12t] = 105");
  SetRow("仕様_工法設定", 1,
         "仕様名 = 'K', [低圧 05t] = 11, [低圧 06t] = 12, [低圧 08t] = 13, [低圧 10t] = 14, [低圧 12t] = 15, "
         "[高圧 05t] = 21, [高圧 06t] = 22, [高圧 08t] = 23, [高圧 10t] = 24, [高圧 12t] = 25");
  SetRow("仕様_補強設定", 1,
         "仕様名 = 'H', [横補強　低圧] = 1000, [横補強　高圧] = 800, [横補強　間隔] = 1820, [縦補強　低圧0本] = 450, "
         "[縦補強　低圧1本] = 900, [縦補強　低圧2本] = 1500, [縦補強　高圧0本] = 400, [縦補強　高圧1本] = 850, "
         "[縦補強　高圧2本] = 1400");
  SetRow("仕様_ﾊﾟｯｷﾝ設定", 1,
         "仕様名 = 'P', [共板　材質] = 1, [共板　ｻｲｽﾞ] = 2, [FG　材質] = 3, [FG　ｻｲｽﾞ1] = 4, [FG　ｻｲｽﾞ2] = 5, "
         "[FG　ｻｲｽﾞ3] = 6, [FG　ｻｲｽﾞ4] = 7");
  SetRow("仕様_ｱﾝｸﾞﾙ設定", 1,
         "仕様名 = 'A', [サイズ区分 1] = 450, [サイズ区分 2] = 750, [サイズ区分 3] = 1500, [サイズ区分 4] = 2200, "
         "[サイズ区分 5] = 3000, [ｱﾝｸﾞﾙ区分 1] = 1, [ｱﾝｸﾞﾙ区分 2] = 2, [ｱﾝｸﾞﾙ区分 3] = 3, [ｱﾝｸﾞﾙ区分 4] = 4, "
         "[ｱﾝｸﾞﾙ区分 5] = 5");
  SetRow("仕様_その他設定", 1,
         "仕様名 = 'S', ﾀﾞｸﾄ長辺 = 1200, [共板　R曲長さ] = 3, [FG　R曲長さ] = 4, [ﾌﾞﾛｯｸ　短管L] = 5, "
         "[ﾌﾞﾛｯｸ　ﾀﾞｸﾄ伸び] = 6, 三井ﾊｾﾞ変換L = 300, 最低内R = 7, ＦＧ補正値 = 5");
  // No name is set here or for the next table: a new database already names these rows, and
  // without a name LOAD would stop at row 1.
  SetRow("仕様_定尺設定", 1, "[ｻｲｽﾞ 共板] = 1820, [ｻｲｽﾞ FG] = 1800, 使用ﾌﾗｸﾞ = -1, 初期ﾌﾗｸﾞ = 0");
  SetRow("仕様_㎡係数", 1, "[05t] = 1.1, [06t] = 1.2, [08t] = 1.3, [10t] = 1.4, [12t] = 1.5, [16t] = 1.6");

  // This one call has to fill all nine arrays, as the checks below touch each of them.
  Spec_LoadAll();

  const Siyo_Main_Type& m = Siyo_Main_Ary[1];
  EXPECT_EQ(m.仕様名, "標準");
  EXPECT_EQ(m.板厚ID, 2);  // 2.5 to the even neighbour
  EXPECT_EQ(m.工法ID, 4);  // 3.5 likewise
  EXPECT_EQ(m.補強ID, 5);
  EXPECT_EQ(m.ｱﾝｸﾞﾙID, 6);
  EXPECT_EQ(m.ﾊｾﾞID, 7);
  EXPECT_EQ(Siyo_ItaThick_Ary[1].板厚, (std::array<double, 5>{101, 102, 103, 104, 105}));
  EXPECT_EQ(Siyo_Kouhou_Ary[1].低圧, (std::array<int16_t, 5>{11, 12, 13, 14, 15}));
  EXPECT_EQ(Siyo_Kouhou_Ary[1].高圧, (std::array<int16_t, 5>{21, 22, 23, 24, 25}));
  const Siyo_Hokyo_Type& h = Siyo_Hokyo_Ary[1];
  EXPECT_EQ((std::array<double, 3>{h.横補強_低圧, h.横補強_高圧, h.横補強_間隔}), (std::array<double, 3>{1000, 800, 1820}));
  EXPECT_EQ(h.縦補強_低圧, (std::array<double, 3>{450, 900, 1500}));
  EXPECT_EQ(h.縦補強_高圧, (std::array<double, 3>{400, 850, 1400}));
  const Siyo_Pak_Type& p = Siyo_Pak_Ary[1];
  EXPECT_EQ((std::array<int16_t, 3>{p.共板_材質, p.共板_ｻｲｽﾞ, p.FG_材質}), (std::array<int16_t, 3>{1, 2, 3}));
  EXPECT_EQ(p.FG_ｻｲｽﾞ, (std::array<int16_t, 4>{4, 5, 6, 7}));
  EXPECT_EQ(Siyo_Angle_Ary[1].サイズ区分, (std::array<double, 5>{450, 750, 1500, 2200, 3000}));
  EXPECT_EQ(Siyo_Angle_Ary[1].ｱﾝｸﾞﾙ区分, (std::array<int16_t, 5>{1, 2, 3, 4, 5}));
  const Siyo_Sonota_Type& s = Siyo_Sonota_Ary[1];
  EXPECT_EQ(s.ﾀﾞｸﾄ長辺, 1200);
  EXPECT_EQ((std::array<int16_t, 5>{s.共板_R曲長さ, s.FG_R曲長さ, s.ﾌﾞﾛｯｸ_短管L, s.ﾌﾞﾛｯｸ_ﾀﾞｸﾄ伸び, s.最低内R}),
            (std::array<int16_t, 5>{3, 4, 5, 6, 7}));
  EXPECT_EQ(s.三井ﾊｾﾞ変換L, 300);
  // SetRow did not assign this column, so 35.32 is what row 1 of a new database holds.
  EXPECT_EQ(s.鋼板重量, 35.32);
  // The row was set through ＦＧ補正値 in full-width letters while the loader asks for FG補正値, so this
  // also shows that column lookup accepts either width.
  EXPECT_EQ(s.FG補正値, 5);
  EXPECT_EQ(FG_Hosei, 5.0);
  EXPECT_EQ(Siyo_Slit_Ary[1].仕様名, "3尺");
  EXPECT_EQ(Siyo_Slit_Ary[1].ｻｲｽﾞ_共板, 1820);
  EXPECT_EQ(Siyo_Slit_Ary[1].ｻｲｽﾞ_FG, 1800);
  EXPECT_EQ(Siyo_Slit_Ary[1].使用ﾌﾗｸﾞ, -1);
  EXPECT_EQ(Siyo_Slit_Ary[1].初期ﾌﾗｸﾞ, 0);
  EXPECT_EQ(Siyo_Heibei_Ary[1].係数, (std::array<double, 6>{1.1, 1.2, 1.3, 1.4, 1.5, 1.6}));
  // Position 13 is the last one, so the load ran through the whole table without meeting a free
  // row.
  EXPECT_EQ(Siyo_Heibei_Ary[13].仕様名, "器具短管・閉止板");
}

TEST_F(SpecTablesTest, LoadStopsAtTheFirstFreeRowAndClearsTheRest) {
  // Row 4 is left unnamed to form the gap that ends the load.
  for (int row : {1, 2, 3, 5}) SetRow("仕様_総合設定", row, "仕様名 = 'Set" + std::to_string(row) + "', ﾊｾﾞID = 1");
  // A leftover in memory behind the gap, which the load must clear although it never reads row 8.
  Siyo_Main_Ary[8].仕様名 = "from an earlier database";
  Siyo_Main_LoadSave("LOAD");
  EXPECT_EQ(Siyo_Main_Ary[3].仕様名, "Set3");
  for (int n = 4; n <= 20; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Siyo_Main_Ary[n].仕様名, "");  // row 5 is never read
    EXPECT_EQ(Siyo_Main_Ary[n].ﾊｾﾞID, 0);
  }
}

TEST_F(SpecTablesTest, TheOtherSettingsKeepWeightAndCorrectionOnTheFirstSetOnly) {
  SetRow("仕様_その他設定", 2, "仕様名 = 'Second', 鋼板重量 = 50, ＦＧ補正値 = 9");
  // A value found in neither row, so a stray assignment from the 9 in row 2 would be noticed.
  FG_Hosei = 7;
  Siyo_Sonota_LoadSave("LOAD");  // row 1 has no name: nothing loads, FG_Hosei stays
  EXPECT_EQ(Siyo_Sonota_Ary[1].仕様名, "");
  EXPECT_EQ(FG_Hosei, 7);

  SetRow("仕様_その他設定", 1, "仕様名 = 'First', ＦＧ補正値 = 3");
  Siyo_Sonota_LoadSave("LOAD");
  EXPECT_EQ(FG_Hosei, 3);
  // Row 2 stores 50 and 9, but these columns are skipped for n = 2, so the cleared zeros remain.
  EXPECT_EQ(Siyo_Sonota_Ary[2].鋼板重量, 0);
  EXPECT_EQ(Siyo_Sonota_Ary[2].FG補正値, 0);

  Siyo_Sonota_Ary[1].鋼板重量 = 40;
  // This 99 must not reach the table: after the save row 2 still holds its 50, while row 1 takes
  // the 40.
  Siyo_Sonota_Ary[2].鋼板重量 = 99;
  Siyo_Sonota_LoadSave("SAVE");
  EXPECT_EQ(Cell("仕様_その他設定", 1, "鋼板重量").AsDouble(), 40);
  EXPECT_EQ(Cell("仕様_その他設定", 2, "鋼板重量").AsDouble(), 50);
}

TEST_F(SpecTablesTest, SaveWritesTheNamedPositionsOverTheirRowsOnly) {
  SetRow("仕様_総合設定", 5, "仕様名 = 'keep', 板厚ID = 9");
  // The initializers follow the field order, so 板厚ID gets n and ﾊｾﾞID gets 5, the values checked
  // below.
  for (int n = 1; n <= 3; ++n) Siyo_Main_Ary[n] = {"Set" + std::to_string(n), int16_t(n), 2, 3, 4, 5};
  Siyo_Main_Ary[5] = {"not reached", 1, 1, 1, 1, 1};  // beyond the free position 4
  Siyo_Main_LoadSave("SAVE");
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell("仕様_総合設定", row, "仕様名").AsString(), "Set" + std::to_string(row));
    EXPECT_EQ(Cell("仕様_総合設定", row, "板厚ID").AsInt16(), row);
    EXPECT_EQ(Cell("仕様_総合設定", row, "ﾊｾﾞID").AsInt16(), 5);
    // ID is not among the columns the save writes, so it keeps its row number.
    EXPECT_EQ(Cell("仕様_総合設定", row, "ID").AsInt16(), row);
  }
  EXPECT_TRUE(Cell("仕様_総合設定", 4, "仕様名").IsNull());
  EXPECT_EQ(Cell("仕様_総合設定", 5, "仕様名").AsString(), "keep");
  EXPECT_EQ(Cell("仕様_総合設定", 5, "板厚ID").AsInt16(), 9);

  // Flags go back as Yes/No.
  Siyo_Slit_LoadSave("LOAD");
  // The load just before gives the positions their names; with position 1 unnamed the save would
  // stop before reaching position 2.
  Siyo_Slit_Ary[2].使用ﾌﾗｸﾞ = -1;
  Siyo_Slit_LoadSave("SAVE");
  EXPECT_EQ(Cell("仕様_定尺設定", 2, "使用ﾌﾗｸﾞ").AsInt16(), -1);
  EXPECT_EQ(Cell("仕様_定尺設定", 3, "使用ﾌﾗｸﾞ").AsInt16(), 0);
}

TEST_F(SpecTablesTest, ASaveThatCannotFinishLeavesTheTableWhole) {
  Data_Con.Execute("DELETE FROM 仕様_板厚区分 WHERE rowid > 2");  // two rows left for three sets
  for (int n = 1; n <= 3; ++n) Siyo_ItaThick_Ary[n] = {"T" + std::to_string(n), {1, 2, 3, 4, 5}};
  // Positions 1 and 2 are written, then position 3 finds no row and throws.
  EXPECT_THROW(Siyo_ItaThick_LoadSave("SAVE"), db::Error);
  // The names T1 and T2 had already been written, so Null here proves the rollback.
  EXPECT_TRUE(Cell("仕様_板厚区分", 1, "仕様名").IsNull());
  EXPECT_TRUE(Cell("仕様_板厚区分", 2, "仕様名").IsNull());
}

TEST_F(SpecTablesTest, OtherModeWordsChangeNothing) {
  SetRow("仕様_ﾊﾟｯｷﾝ設定", 1, "仕様名 = 'stored'");
  // Memory and table hold different names, so a transfer in either direction would be visible.
  Siyo_Pak_Ary[1].仕様名 = "in memory";
  for (const char* mode : {"load", "save", "Load", ""}) {
    SCOPED_TRACE(mode);
    Siyo_Pak_LoadSave(mode);
    EXPECT_EQ(Siyo_Pak_Ary[1].仕様名, "in memory");
    EXPECT_EQ(Cell("仕様_ﾊﾟｯｷﾝ設定", 1, "仕様名").AsString(), "stored");
  }
}

TEST_F(SpecTablesTest, PositionsOutsideTheArrayReadAsAnEmptySet) {
  Siyo_ItaThick_Ary[20].仕様名 = "last";
  EXPECT_EQ(Siyo_At(Siyo_ItaThick_Ary, 20).仕様名, "last");
  // 21 is the array's size and thus the first index outside it; 20 is the last valid position.
  EXPECT_EQ(Siyo_At(Siyo_ItaThick_Ary, 21).仕様名, "");
  EXPECT_EQ(Siyo_At(Siyo_ItaThick_Ary, 0).仕様名, "");
  // The bound comes from the array passed in: this one has 6 positions, so 7 is already outside.
  EXPECT_EQ(Siyo_At(Siyo_Slit_Ary, 7).ｻｲｽﾞ_共板, 0);
}

}  // namespace
}  // namespace mrx6
