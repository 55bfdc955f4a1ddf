/*
 * Checks the life of Ruza.mdb on real files in a fresh folder: first start, restart, rebuild of an
 * outdated file, a rebuild whose backup fails, and the later columns. Most tests go through
 * OpenNestDataBase and then question the file by SQL over NestDataBase's own connection.
 * WriteOldFile makes the outdated file and must run before the opening. As NestDataBase is global,
 * the shell state is reset before and after each test.
 */
#include "nest/shell/ruza_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "nest/shell/shell_state_reset.h"
#include "platform/db/schema.h"
#include "platform/files/test_folder.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// The names come in stored order, so a comparison with a list checks the position of each column
// as well as its presence.
std::vector<std::string> ColumnNames(db::Connection& con, const std::string& table) {
  std::vector<std::string> names;
  for (const db::ColumnInfo& column : db::Columns(con, table)) names.push_back(column.name);
  return names;
}

// Binary mode keeps the bytes as they are, which the comparison of a backup with its source needs.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The length is 5 for Ruza_, 6 for the date, 1 for the underscore at index 11, 6 for the time and
// 4 for .mdb, 22 in all. Ruza.mdb with its 8 characters is therefore never counted as a backup.
std::vector<fs::path> Backups(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Ruza_yymmdd_hhmmss.mdb
    if (name.size() == 22 && name.starts_with("Ruza_") && name.ends_with(".mdb") && name[11] == '_') found.push_back(entry.path());
  }
  return found;
}

// The 25 columns every Ruza.mdb had in D_NCData before the three later ones.
const std::vector<std::string> NCDataColumns{
    "ID",          "State",        "FolderNumber", "NCDataName",   "CreateDate", "現場番号",    "現場名",
    "系統名",      "MaterialIndex", "MaterialName", "ThicknessName", "WarkArea", "PartsCutArea", "PartsCnt",
    "PartsArea",   "切断開始時間", "切断終了時間", "CutFg",        "DeleteFg",   "伝票NO",      "CutWorkW",
    "CutWorkH",    "CutWorkArea",  "CSVEndFG",     "NestIndex"};

class RuzaDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A test that ran earlier in the same process may have left the global database open on a file
    // of its own.
    Reset_Nest_Shell_State();
    InitDataSetPool();
    // A quote in the folder name: the backup's path must reach SQL as a value, never as text.
    folder_ = vb::testing::FreshTestFolder() / "Ruza's";
    fs::create_directories(folder_);
    file_ = folder_ / "Ruza.mdb";
  }
  // Closes this test's database, so that the next test does not begin with a file still open.
  void TearDown() override { Reset_Nest_Shell_State(); }

  // A Ruza.mdb of an older version: D_NCData with two NC sheets, a table of its own, no M_Condition.
  void WriteOldFile() {
    db::Connection con;
    con.Open(file_, db::OpenMode::Create);
    std::vector<db::ColumnDef> columns;
    columns.reserve(std::size(NCDataColumns));
    // Every column starts as text and only a few are given another type below. NestIndex stays
    // text on purpose: its '3' and '4' have to become numbers in the Long column of the new file.
    for (const std::string& name : NCDataColumns) columns.emplace_back(name, db::ColumnType::Text, 50);
    columns[0] = db::ColumnDef("ID", db::ColumnType::Counter);
    columns[1] = db::ColumnDef("State", db::ColumnType::Long);
    // Counted from 0, the positions 17, 18 and 23 are CutFg, DeleteFg and CSVEndFG.
    for (int flag : {17, 18, 23}) columns[flag] = db::ColumnDef(NCDataColumns[flag], db::ColumnType::YesNo);
    db::CreateTable(con, {"D_NCData", columns});
    db::CreateTable(con, {"D_Old", {{"A", db::ColumnType::Long}}});
    // The IDs 5 and 9 leave gaps, so rows that were numbered anew as 1 and 2 would be noticed.
    con.Execute("INSERT INTO D_NCData (ID, State, NCDataName, 現場名, NestIndex) VALUES (5, 1, 'N0005', '第一現場', '3')");
    con.Execute("INSERT INTO D_NCData (ID, State, NCDataName, 現場名, NestIndex) VALUES (9, 2, 'N0009', '第二現場', '4')");
    // -1 is how Visual Basic and Access store True; the rebuilt row must still read as true.
    con.Execute("UPDATE D_NCData SET CutFg = -1 WHERE ID = 9");
    // The template has no D_Old, so this table shows which file is open: it is gone after a
    // rebuild and present when the old file was kept.
    con.Execute("INSERT INTO D_Old (A) VALUES (1)");
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(RuzaDatabaseTest, FirstStartWritesTheTemplate) {
  ASSERT_EQ(OpenNestDataBase(file_), 0);
  ASSERT_TRUE(NestDataBase && !NestDataBase->IsError());
  // A first start has nothing to save, so it must not leave a dated copy.
  EXPECT_TRUE(Backups(folder_).empty());
  db::Connection& con = NestDataBase->Connection();
  EXPECT_EQ(db::Tables(con), (std::vector<std::string>{"D_Condition", "D_Ductcam", "D_DuctcamCut", "D_DuctcamParts",
                                                       "D_NCData", "M_Condition", "T_DuctcamJ"}));
  // Only the 25 columns of the template are expected, as opening the database does not add the
  // three later ones.
  EXPECT_EQ(ColumnNames(con, "D_NCData"), NCDataColumns);
  EXPECT_EQ(ColumnNames(con, "D_Condition"),
            (std::vector<std::string>{"現場名", "系統名", "開始日", "終了日", "現場番号", "伝票NO", "NestIndex",
                                      "DXFIndex", "DuctIndex", "FolderNumber", "NCDataName"}));
  EXPECT_EQ(ColumnNames(con, "D_Ductcam"),
            (std::vector<std::string>{"ID",       "伝票NO",   "系統名",   "現場番号", "現場名",   "発注日",   "納期",
                                      "積込日",   "製品番号", "材質",     "板厚",     "ダクト種類", "入力日", "切断日",
                                      "仕上面積", "切断面積", "サイズ１", "サイズ２", "サイズ３", "サイズ４", "サイズ５",
                                      "サイズ６", "サイズ７", "サイズ８", "工法１",   "工法２",   "工法３",   "工法４",
                                      "DuctID",   "CutFg",    "EndFg",    "DeleteFg", "BranchiCnt", "DuctCnt",
                                      "NestIndex", "DXFIndex", "DuctIndex"}));
  EXPECT_EQ(ColumnNames(con, "D_DuctcamCut"),
            (std::vector<std::string>{"ID", "現場番号", "現場名", "伝票NO", "系統名", "切断日", "材質", "板厚",
                                      "仕上面積", "切断面積", "延べ面積", "延べ面積４幅", "延べ面積６幅", "工法"}));
  EXPECT_EQ(ColumnNames(con, "D_DuctcamParts"),
            (std::vector<std::string>{"ID", "DuctID", "Branchi", "DuctCnt", "CutArea", "NCFolderNo", "NCDataName",
                                      "CutOrderIndex", "cct", "DuctIndex", "NestIndex", "DXFIndex", "DuctcamID",
                                      "CutFg", "EndFg", "DeleteFg"}));
  EXPECT_EQ(ColumnNames(con, "M_Condition"),
            (std::vector<std::string>{"DuctIndex", "DXFIndex", "NestIndex", "index4", "index5", "index6", "index7",
                                      "index8", "index9", "string1", "string2", "string3", "string4", "string5",
                                      "string6", "string7", "string8", "string9", "日付1", "日付2", "日付3", "日付4",
                                      "日付5"}));
  EXPECT_EQ(ColumnNames(con, "T_DuctcamJ"),
            (std::vector<std::string>{"ID", "NCFolderNo", "NCDataName", "切断日", "BranchiCnt", "NestIndex",
                                      "DuctIndex"}));

  // Types and sizes as the NC sheet table gives them.
  const auto nc = db::Columns(con, "D_NCData");
  // One sample for each column type the template uses, found by its position from 0, and a second
  // text column of another length. The size counts for text only; the 0 of the other types is not
  // compared.
  const struct {
    int position;
    db::ColumnType type;
    int size;
  } types[] = {{0, db::ColumnType::Counter, 0},  {2, db::ColumnType::Integer, 0}, {3, db::ColumnType::Text, 10},
               {4, db::ColumnType::DateTime, 0}, {10, db::ColumnType::Text, 4},  {11, db::ColumnType::Single, 0},
               {14, db::ColumnType::Memo, 0},    {17, db::ColumnType::YesNo, 0}, {24, db::ColumnType::Long, 0}};
  for (const auto& t : types) {
    SCOPED_TRACE(nc[t.position].name);
    EXPECT_EQ(nc[t.position].type, t.type);
    if (t.type == db::ColumnType::Text) {
      EXPECT_EQ(nc[t.position].size, t.size);
    }
  }
  // Position 9 is string1, the first text column after the nine Long columns 0 to 8.
  EXPECT_EQ(db::Columns(con, "M_Condition")[9].size, 255);

  // Indexes on the columns the template indexes (the counters are their tables' keys).
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL").AsInt32(), 17);
  // These three are DuctID, DXFID and NestID. The other 14 of the 17 are 2 on D_Condition, 5 on
  // D_Ductcam, 2 on D_DuctcamCut, 3 on D_DuctcamParts and 2 on D_NCData; T_DuctcamJ has none.
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM pragma_index_list('M_Condition')").AsInt32(), 3);

  // The first rows: D_Condition with empty dates, M_Condition with the counters at 0.
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM D_Condition WHERE 開始日 = '' AND 終了日 = '' AND 現場名 IS NULL "
                       "AND NestIndex IS NULL").AsInt32(), 1);
  // The count without a condition shows that the row found above is the only one.
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM D_Condition").AsInt32(), 1);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM M_Condition WHERE DuctIndex = 0 AND DXFIndex = 0 AND NestIndex = 0 "
                       "AND index4 IS NULL AND string1 IS NULL").AsInt32(), 1);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM M_Condition").AsInt32(), 1);
  // The five tables the template gives no first row.
  for (const char* empty : {"D_Ductcam", "D_DuctcamCut", "D_DuctcamParts", "D_NCData", "T_DuctcamJ"}) {
    SCOPED_TRACE(empty);
    EXPECT_EQ(con.Scalar(std::string("SELECT COUNT(*) FROM ") + empty).AsInt32(), 0);
  }
}

TEST_F(RuzaDatabaseTest, CurrentFileIsLeftAsItIs) {
  ASSERT_EQ(OpenNestDataBase(file_), 0);
  // 12 differs from the template's 0, so a file that was written anew or rebuilt at the second
  // start would be noticed.
  NestDataBase->ExecSQL("UPDATE M_Condition SET NestIndex = 12");
  // Lets go of the file, so the second opening has to read the value back from the disk.
  NestDataBase.reset();
  ASSERT_EQ(OpenNestDataBase(file_), 0);
  EXPECT_TRUE(Backups(folder_).empty());
  EXPECT_EQ(NestDataBase->Connection().Scalar("SELECT NestIndex FROM M_Condition").AsInt32(), 12);
}

TEST_F(RuzaDatabaseTest, OldFileIsRebuiltKeepingItsNCSheets) {
  WriteOldFile();
  // Read before the opening, because the rebuild puts another file at this path.
  const std::string old_bytes = ReadBytes(file_);
  ASSERT_EQ(OpenNestDataBase(file_), 0);

  const std::vector<fs::path> backups = Backups(folder_);
  ASSERT_EQ(backups.size(), 1U);
  // The backup is the old file byte for byte, so whatever is not carried over, D_Old among it, can
  // still be found there.
  EXPECT_EQ(ReadBytes(backups[0]), old_bytes);

  ASSERT_TRUE(NestDataBase->TableExists("M_Condition"));
  EXPECT_FALSE(NestDataBase->TableExists("D_Old"));
  db::Connection& con = NestDataBase->Connection();
  EXPECT_EQ(ColumnNames(con, "D_NCData"), NCDataColumns);
  // The counters begin at 0 again: only the rows of D_NCData are carried over.
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM M_Condition WHERE NestIndex = 0").AsInt32(), 1);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM D_Condition").AsInt32(), 1);

  db::Recordset rows;
  // The numbers used with rows below follow this list: 0 is ID, 2 is NCDataName, 3 is 現場名 and 4 is
  // NestIndex. The order by ID puts sheet 5 before sheet 9.
  rows.Open(con, "SELECT ID, State, NCDataName, 現場名, NestIndex, CutFg FROM D_NCData ORDER BY ID");
  ASSERT_EQ(rows.RecordCount(), 2);
  EXPECT_EQ(rows[0].AsInt32(), 5);
  EXPECT_EQ(rows[2].AsString(), "N0005");
  EXPECT_EQ(rows[3].AsString(), "第一現場");
  EXPECT_EQ(rows[4].AsInt32(), 3);  // now a Long column
  rows.MoveNext();
  // Written as -1 in the old file.
  EXPECT_TRUE(rows.Fields("CutFg").AsBool());
  EXPECT_EQ(rows[0].AsInt32(), 9);
  EXPECT_EQ(rows[1].AsInt32(), 2);
  EXPECT_EQ(rows[3].AsString(), "第二現場");
  rows.Close();
  // The counter goes on after the highest kept ID.
  con.Execute("INSERT INTO D_NCData (State) VALUES (0)");
  EXPECT_EQ(con.LastInsertId(), 10);
  // The backup is out of the connection again.
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM pragma_database_list").AsInt32(), 1);
}

TEST_F(RuzaDatabaseTest, FailedBackupKeepsTheOldFile) {
  WriteOldFile();
  const std::string old_bytes = ReadBytes(file_);
  // A folder under every backup name the next seconds can give: the copy cannot be written.
  const auto now = std::chrono::system_clock::now();
  // The rebuild takes its name from the system clock, so the exact second is not known here. The
  // 32 folders cover one second before now to 30 seconds after, which leaves time for a slow run.
  for (int s = -1; s <= 30; ++s) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now + std::chrono::seconds(s));
    std::tm local{};
    localtime_r(&t, &local);
    fs::create_directories(RebuildBackupPath(file_, local));
  }
  EXPECT_EQ(OpenNestDataBase(file_), 1);
  // A failed copy must stop the rebuild before the template replaces anything.
  EXPECT_EQ(ReadBytes(file_), old_bytes);
  ASSERT_TRUE(NestDataBase && !NestDataBase->IsError());
  // The old file itself is open again, with its own table and both NC sheets, and not a new one.
  EXPECT_TRUE(NestDataBase->TableExists("D_Old"));
  EXPECT_EQ(NestDataBase->Connection().Scalar("SELECT COUNT(*) FROM D_NCData").AsInt32(), 2);
}

TEST_F(RuzaDatabaseTest, BackupNameCarriesDateAndTime) {
  std::tm at{};
  at.tm_year = 2024 - 1900;
  // September, as tm_mon counts from 0. The hour 9 also shows that single digits are filled up to
  // two.
  at.tm_mon = 8;
  at.tm_mday = 13;
  at.tm_hour = 9;
  at.tm_min = 31;
  at.tm_sec = 50;
  EXPECT_EQ(RebuildBackupPath(folder_ / "Ruza.mdb", at), folder_ / "Ruza_240913_093150.mdb");
}

// The second call must find all three columns and add none; SQLite refuses a column name that a
// table already has.
TEST_F(RuzaDatabaseTest, LaterColumnsAreAddedOnceAtTheEnd) {
  ASSERT_EQ(OpenNestDataBase(file_), 0);
  EXPECT_EQ(AddNCDataColumns(), 0);
  std::vector<std::string> expected = NCDataColumns;
  // The order in which AddNCDataColumns adds them to a file that has none of the three.
  expected.insert(expected.end(), {"PartsKukeiArea", "NCDataSortNo", "切断長"});
  db::Connection& con = NestDataBase->Connection();
  EXPECT_EQ(ColumnNames(con, "D_NCData"), expected);
  const auto columns = db::Columns(con, "D_NCData");
  // The template's columns take the positions 0 to 24, so the later ones are 25 to 27.
  EXPECT_EQ(columns[25].type, db::ColumnType::Single);
  EXPECT_EQ(columns[26].type, db::ColumnType::Long);
  EXPECT_EQ(columns[27].type, db::ColumnType::Single);
  EXPECT_EQ(AddNCDataColumns(), 0);
  EXPECT_EQ(ColumnNames(con, "D_NCData"), expected);
}

TEST_F(RuzaDatabaseTest, OnlyTheMissingLaterColumnsAreAdded) {
  ASSERT_EQ(OpenNestDataBase(file_), 0);
  db::Connection& con = NestDataBase->Connection();
  // The column that is normally second is put in first, by hand.
  db::AddColumn(con, "D_NCData", {"NCDataSortNo", db::ColumnType::Long});
  EXPECT_EQ(AddNCDataColumns(), 0);
  std::vector<std::string> expected = NCDataColumns;
  // The column already there keeps position 25 and the two others follow at 26 and 27, so the
  // order differs from that of the test before.
  expected.insert(expected.end(), {"NCDataSortNo", "PartsKukeiArea", "切断長"});
  EXPECT_EQ(ColumnNames(con, "D_NCData"), expected);
}

}  // namespace
}  // namespace nest
