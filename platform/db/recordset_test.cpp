#include "platform/db/recordset.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/db/db_test_support.h"
#include "platform/db/schema.h"

namespace db {
namespace {

using test::ErrorOf;
using testing::HasSubstr;

// The square item's reinforcement rows are written by position, so their column order is the format.
const TableDef kHokyo{"Data_角_補強",
                      {{"入力ＩＤ", ColumnType::Double},
                       {"補強ID", ColumnType::Integer},
                       {"ﾌﾗｸﾞ", ColumnType::YesNo},
                       {"Wｻｲｽﾞ", ColumnType::Double},
                       {"備考", ColumnType::Text, 20}}};
const TableDef kItems{"Data_角_単体設定",
                      {{"入力ＩＤ", ColumnType::Counter}, {"形状名", ColumnType::Text, 50}, {"数量", ColumnType::Single}}};

class RecordsetTest : public testing::Test {
 protected:
  void SetUp() override {
    con_.Open(test::FreshDir() / "Data.mdb", OpenMode::Create);
    CreateTable(con_, kHokyo);
    CreateTable(con_, kItems);
    CreateTable(con_, {"ﾊﾞｰｼﾞｮﾝ番号", {{"Ver_No", ColumnType::Integer}}});
    con_.Execute("INSERT INTO ﾊﾞｰｼﾞｮﾝ番号 VALUES (27)");
    // Stored order differs from any sort order of the rows.
    for (const auto& [id, w] : {std::pair{30, 300.0}, {10, 100.0}, {20, 200.0}})
      con_.Execute("INSERT INTO Data_角_補強 (入力ID, 補強ID, Wｻｲｽﾞ) VALUES (?, ?, ?)", {id, id / 10, w});
  }

  std::vector<int> WalkIds(std::string_view table) {
    Recordset rs;
    rs.OpenTable(con_, table);
    std::vector<int> ids;
    for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs[0].AsInt32());
    return ids;
  }

  Connection con_;
};

// A row's rowid is how it is found again to be written: the one the engine keeps for it, which a
// deleted row before it does not shift. Rows of a join, and no current row, have none.
TEST_F(RecordsetTest, TheRowIdIsTheRowsOwnAndOnlyRowsOfOneTableHaveOne) {
  con_.Execute("DELETE FROM Data_角_補強 WHERE 入力ID = 10");
  Recordset rs;
  rs.OpenTable(con_, "Data_角_補強");
  std::vector<int64_t> rowids;
  for (; !rs.Eof(); rs.MoveNext()) {
    rowids.push_back(rs.RowId());
    EXPECT_EQ(con_.Scalar("SELECT 入力ID FROM Data_角_補強 WHERE rowid = ?", {Value(rs.RowId())}).AsDouble(),
              rs["入力ID"].AsDouble());
  }
  EXPECT_EQ(rowids, (std::vector<int64_t>{1, 3}));  // inserted first and third
  EXPECT_THAT(ErrorOf([&] { rs.RowId(); }), HasSubstr("RowId"));

  Recordset join;
  join.Open(con_, "SELECT a.Wｻｲｽﾞ FROM Data_角_補強 a INNER JOIN Data_角_補強 b ON a.補強ID = b.補強ID");
  ASSERT_FALSE(join.Eof());
  EXPECT_THAT(ErrorOf([&] { join.RowId(); }), HasSubstr("not rows of one table"));
}

TEST_F(RecordsetTest, TableWalksInStoredOrderWithFieldsByNameAndPosition) {
  Recordset rs;
  rs.OpenTable(con_, "Data_角_補強");
  ASSERT_EQ(rs.FieldCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rs.FieldName(i), kHokyo.columns[static_cast<std::size_t>(i)].name);
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_TRUE(rs.Updatable());

  std::vector<double> ids, widths;
  for (; !rs.Eof(); rs.MoveNext()) {
    ids.push_back(rs["入力ID"].AsDouble());   // stored as 入力ＩＤ
    widths.push_back(rs["ｗサイズ"].AsDouble());  // stored as Wｻｲｽﾞ
    EXPECT_EQ(rs[1].AsInt16(), rs["補強ＩＤ"].AsInt16());
    EXPECT_FALSE(rs["ﾌﾗｸﾞ"].AsBool());  // never written: No
    EXPECT_EQ(rs["備考"].AsString(""), "");
    EXPECT_THAT(ErrorOf([&] { rs["備考"].AsString(); }), HasSubstr("備考"));
  }
  EXPECT_EQ(ids, (std::vector<double>{30, 10, 20}));
  EXPECT_EQ(widths, (std::vector<double>{300, 100, 200}));

  EXPECT_TRUE(rs.Eof());
  EXPECT_THROW(rs.MoveNext(), Error);
  EXPECT_THAT(ErrorOf([&] { rs[0].AsDouble(); }), HasSubstr("no current row"));
  rs.MovePrevious();
  EXPECT_EQ(rs[0].AsInt32(), 20);
  rs.MoveFirst();
  EXPECT_EQ(rs[0].AsInt32(), 30);
  rs.MovePrevious();
  EXPECT_TRUE(rs.Bof());
  EXPECT_THAT(ErrorOf([&] { rs[0].AsDouble(); }), HasSubstr("no current row"));
  EXPECT_THROW(rs.MovePrevious(), Error);
  rs.MoveLast();
  EXPECT_EQ(rs[0].AsInt32(), 20);
  EXPECT_THAT(ErrorOf([&] { rs["鋼材ｻｲｽﾞID"]; }), HasSubstr("鋼材ｻｲｽﾞID"));
  EXPECT_THROW(rs[5], Error);
  EXPECT_THROW(rs[-1], Error);
  // A field taken before the record set closed reads nothing after.
  const Field kept = rs[0];
  rs.Close();
  EXPECT_THAT(ErrorOf([&] { kept.AsInt32(); }), HasSubstr("not open"));
  EXPECT_THAT(ErrorOf([&] { rs[0]; }), HasSubstr("not open"));

  Recordset empty;
  empty.Open(con_, "SELECT * FROM Data_角_補強 WHERE 補強ID > ?", {9});
  EXPECT_TRUE(empty.Eof());
  EXPECT_TRUE(empty.Bof());
  EXPECT_EQ(empty.RecordCount(), 0);
}

// An older database lacks a column a newer one has: the reader asks, and gets no error to catch.
// A query text opened again reuses its prepared statement: new values are bound each time, a join is
// read-only each time, and after the schema changes (here from another connection too) the same text sees
// the columns as they are now.
TEST_F(RecordsetTest, ARepeatedQueryFollowsItsValuesAndTheSchema) {
  const std::string by_id = "SELECT Wｻｲｽﾞ FROM Data_角_補強 WHERE 入力ID = ?";
  for (const auto& [id, w] : {std::pair{10, 100.0}, {30, 300.0}, {10, 100.0}}) {
    Recordset rs;
    rs.Open(con_, by_id, {id});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs[0].AsDouble(), w);
  }
  con_.Execute("INSERT INTO Data_角_単体設定 (形状名) VALUES ('定尺')");
  const std::string join =
      "SELECT Data_角_補強.Wｻｲｽﾞ, Data_角_単体設定.形状名 FROM Data_角_補強 INNER JOIN Data_角_単体設定 ON "
      "Data_角_補強.補強ID = Data_角_単体設定.入力ＩＤ";
  for (int round = 0; round < 2; ++round) {
    Recordset rs;
    rs.Open(con_, join);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs[0].AsDouble(), 100.0);
    EXPECT_FALSE(rs.Updatable());
  }
  const std::string all = "SELECT * FROM Data_角_補強 WHERE 入力ID = 10";
  {
    Recordset rs;
    rs.Open(con_, all);
    EXPECT_EQ(rs.FieldCount(), 5);
  }
  {
    Connection other;
    other.Open(con_.path());
    other.Execute("ALTER TABLE Data_角_補強 DROP COLUMN 備考");
  }
  Recordset rs;
  rs.Open(con_, all);
  EXPECT_EQ(rs.FieldCount(), 4);
  EXPECT_EQ(rs["Wｻｲｽﾞ"].AsDouble(), 100.0);
}

// A query text keeps the names it resolved to only while the schema holds: a column respelt by another
// program, or through this connection, is found under its new spelling by the same text.
TEST_F(RecordsetTest, ARepeatedQueryResolvesItsNamesAgainAfterTheSchemaChanges) {
  const std::string by_id = "SELECT Wｻｲｽﾞ FROM Data_角_補強 WHERE 入力ID = ?";
  auto width_of = [&](int id) {
    Recordset rs;
    rs.Open(con_, by_id, {id});
    EXPECT_FALSE(rs.Eof());
    return std::pair{rs.FieldName(0), rs[0].AsDouble()};
  };
  EXPECT_EQ(width_of(10), (std::pair<std::string, double>{"Wｻｲｽﾞ", 100.0}));
  // Written past the layer, which would resolve the new name to the old column.
  auto respell = [](Connection& con, const char* sql) {
    ASSERT_EQ(sqlite3_exec(con.native_handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  };
  {
    Connection other;
    other.Open(con_.path());
    respell(other, "ALTER TABLE \"Data_角_補強\" RENAME COLUMN \"Wｻｲｽﾞ\" TO \"Ｗｻｲｽﾞ\"");
  }
  EXPECT_EQ(width_of(20), (std::pair<std::string, double>{"Ｗｻｲｽﾞ", 200.0}));
  respell(con_, "ALTER TABLE \"Data_角_補強\" RENAME COLUMN \"Ｗｻｲｽﾞ\" TO \"wｻｲｽﾞ\"");
  EXPECT_EQ(width_of(30), (std::pair<std::string, double>{"wｻｲｽﾞ", 300.0}));
}

TEST_F(RecordsetTest, HasFieldAnswersInEitherWidthOrCaseEvenWithoutRows) {
  Recordset rs;
  rs.Open(con_, "SELECT 入力ＩＤ, Wｻｲｽﾞ FROM Data_角_補強 WHERE 補強ID > ?", {9});
  ASSERT_TRUE(rs.Eof());
  EXPECT_TRUE(rs.HasField("入力ID"));
  EXPECT_TRUE(rs.HasField("ｗサイズ"));
  EXPECT_FALSE(rs.HasField("備考"));  // in the table, not in the query
  EXPECT_FALSE(rs.HasField("単品予備"));
  EXPECT_FALSE(rs.HasField(""));
  rs.Close();
  EXPECT_THROW(rs.HasField("入力ID"), Error);
}

TEST_F(RecordsetTest, AddNewReadsTheNewCounterBackAtOnce) {
  con_.Execute("INSERT INTO Data_角_単体設定 (形状名) VALUES (?)", {"直管"});
  con_.Execute("INSERT INTO Data_角_単体設定 (形状名) VALUES (?)", {"エルボ"});
  con_.Execute("DELETE FROM Data_角_単体設定 WHERE 入力ID = 2");  // a counter is not reused

  Recordset rs;
  rs.OpenTable(con_, "Data_角_単体設定");
  rs.AddNew();
  EXPECT_TRUE(rs["入力ＩＤ"].IsNull());
  rs["形状名"] = "ﾊﾟﾈﾙ";
  rs[2] = 2.3;
  rs.Update();
  EXPECT_EQ(rs["入力ID"].AsInt32(), 3);
  EXPECT_EQ(con_.LastInsertId(), 3);
  EXPECT_EQ(rs["形状名"].AsString(), "ﾊﾟﾈﾙ");
  // A Single column keeps single precision: 2.3 comes back as the float nearest to it.
  EXPECT_EQ(rs["数量"].AsDouble(), static_cast<double>(2.3f));
  EXPECT_EQ(rs.RecordCount(), 2);

  // An AddNew with nothing assigned still makes a row, with the column defaults.
  rs.AddNew();
  rs.Update();
  EXPECT_EQ(rs[0].AsInt32(), 4);
  EXPECT_EQ(WalkIds("Data_角_単体設定"), (std::vector<int>{1, 3, 4}));
}

// MoveTo stands on a row by its position in the rows' order, from any position, and refuses a position
// outside them.
TEST_F(RecordsetTest, MoveToStandsOnTheRowAtItsPosition) {
  Recordset rs;
  rs.OpenTable(con_, "Data_角_補強");
  rs.MoveTo(2);
  EXPECT_EQ(rs[0].AsInt32(), 20);
  rs.MoveTo(0);
  EXPECT_EQ(rs[0].AsInt32(), 30);
  rs.MoveNext();
  EXPECT_EQ(rs[0].AsInt32(), 10);
  EXPECT_THAT(ErrorOf([&] { rs.MoveTo(3); }), HasSubstr("position 3"));
  EXPECT_THAT(ErrorOf([&] { rs.MoveTo(-1); }), HasSubstr("position -1"));
  EXPECT_EQ(rs[0].AsInt32(), 10);  // still where it stood
}

// Opening to add reads none of the rows already there, yet the new row goes in as AddNew on the whole
// table would put it: every field by name and position, values converted to the column's type, the
// counter read back, and the rows before it untouched.
TEST_F(RecordsetTest, OpeningToAddReadsNoRowsAndAddsAsTheWholeTableWould) {
  Recordset rs;
  rs.OpenTableToAdd(con_, "DATA_角_補強");
  EXPECT_EQ(rs.RecordCount(), 0);
  EXPECT_TRUE(rs.Eof());
  ASSERT_EQ(rs.FieldCount(), 5);
  EXPECT_EQ(rs.TableName(), "Data_角_補強");
  rs.AddNew();
  rs[0] = 40;
  rs["補強ＩＤ"] = 2.5;  // an Integer column rounds half to even
  rs["ﾌﾗｸﾞ"] = true;
  rs.Update();
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs[1].AsInt16(), 2);
  EXPECT_EQ(rs["ﾌﾗｸﾞ"].AsDouble(), -1);
  rs.Close();
  EXPECT_EQ(WalkIds("Data_角_補強"), (std::vector<int>{30, 10, 20, 40}));

  con_.Execute("INSERT INTO Data_角_単体設定 (形状名) VALUES (?)", {"直管"});
  rs.OpenTableToAdd(con_, "Data_角_単体設定");
  rs.AddNew();
  rs["形状名"] = "ﾊﾟﾈﾙ";
  rs.Update();
  EXPECT_EQ(rs["入力ID"].AsInt32(), 2);
  EXPECT_THAT(ErrorOf([&] { Recordset none; none.OpenTableToAdd(con_, "Data_角_無い表"); }), HasSubstr("Data_角_無い表"));
}

TEST_F(RecordsetTest, EditInPlaceWritesThatRowOnlyWithTheColumnsType) {
  Recordset rs;
  rs.OpenTable(con_, "Data_角_補強");
  rs.MoveNext();  // the row of id 10
  rs["補強ID"] = 2.5;   // an Integer column takes 2.5 as 2 (half to even)
  rs["ﾌﾗｸﾞ"] = 1;      // a Yes/No column stores Yes as -1
  rs["備考"] = 12.5;    // a text column takes the number's text
  EXPECT_EQ(rs["補強ID"].AsInt16(), 2);  // the edit reads back before Update
  rs.Update();
  EXPECT_EQ(rs["ﾌﾗｸﾞ"].AsInt16(), -1);

  EXPECT_EQ(con_.Scalar("SELECT 補強ID FROM Data_角_補強 WHERE 入力ID = 10"), Value(2));
  EXPECT_EQ(con_.Scalar("SELECT ﾌﾗｸﾞ FROM Data_角_補強 WHERE 入力ID = 10"), Value(-1));
  EXPECT_EQ(con_.Scalar("SELECT 備考 FROM Data_角_補強 WHERE 入力ID = 10"), Value("12.5"));
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_角_補強 WHERE 補強ID = 2 OR ﾌﾗｸﾞ <> 0"), Value(2))
      << "id 20 had 補強ID 2 already; nothing else changed";

  // 40000 does not fit an Integer column: refused at the assignment, the row keeps its value.
  EXPECT_THAT(ErrorOf([&] { rs["補強ID"] = 40000; }), HasSubstr("補強ID"));
  rs.CancelUpdate();
  EXPECT_EQ(con_.Scalar("SELECT 補強ID FROM Data_角_補強 WHERE 入力ID = 10"), Value(2));

  // Moving off an edited row stores the edit, as ADO did.
  rs["Wｻｲｽﾞ"] = 111;
  rs.MoveNext();
  EXPECT_EQ(con_.Scalar("SELECT Wｻｲｽﾞ FROM Data_角_補強 WHERE 入力ID = 10"), Value(111.0));
}

TEST_F(RecordsetTest, EditableQueryStoresTheVersionLikeTheUpgrade) {
  Recordset rs;
  rs.Open(con_, "SELECT ﾊﾞｰｼﾞｮﾝ番号.Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号;");
  ASSERT_TRUE(rs.Updatable());
  EXPECT_EQ(rs["ver_no"].AsInt16(), 27);
  rs["Ver_No"] = 28;
  rs.Update();
  rs.Close();
  EXPECT_EQ(con_.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号"), Value(28));

  // ORDER BY by position still means the query's own columns: 1 is Wｻｲｽﾞ, so id 20 (200) comes
  // before id 30 (300) although id 30 is stored first.
  rs.Open(con_, "SELECT Wｻｲｽﾞ, 補強ID FROM Data_角_補強 WHERE 補強ID > ? ORDER BY 1", {1});
  ASSERT_TRUE(rs.Updatable());
  ASSERT_EQ(rs.FieldCount(), 2);
  EXPECT_EQ(rs[0].AsDouble(), 200.0);
  rs.MoveNext();
  EXPECT_EQ(rs[0].AsDouble(), 300.0);
  rs[0] = 333;
  rs.Update();
  rs.Close();
  EXPECT_EQ(con_.Scalar("SELECT Wｻｲｽﾞ FROM Data_角_補強 WHERE 入力ID = 30"), Value(333.0));
}

TEST_F(RecordsetTest, ReadOnlyQueriesAndFailedAddNewNeverTouchARow) {
  Recordset rs;
  rs.Open(con_, "SELECT 補強ID, COUNT(*) AS n FROM Data_角_補強 GROUP BY 補強ID ORDER BY 補強ID");
  EXPECT_FALSE(rs.Updatable());
  EXPECT_EQ(rs["n"].AsInt32(), 1);
  EXPECT_THAT(ErrorOf([&] { rs["補強ID"] = 5; }), HasSubstr("read-only"));
  EXPECT_THROW(rs.AddNew(), Error);
  // The AddNew failed: what follows must not land on the current row.
  EXPECT_THROW(rs["補強ID"] = 9, Error);
  EXPECT_THROW(rs.Update(), Error);
  rs.MoveNext();
  EXPECT_EQ(rs["補強ID"].AsInt16(), 2);
  rs.Close();
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_角_補強 WHERE 補強ID = 9"), Value(0));

  // An AddNew whose implicit store of the pending edit fails leaves the record set refusing writes.
  con_.Execute("CREATE UNIQUE INDEX 補強_一意 ON Data_角_補強 (補強ID)");
  Recordset table;
  table.OpenTable(con_, "Data_角_補強");
  table["補強ID"] = 2;  // row of id 30 would take the 補強ID of id 20
  EXPECT_THROW(table.AddNew(), Error);
  EXPECT_THROW(table["入力ID"] = 99, Error);
  EXPECT_THROW(table.Update(), Error);
  table.CancelUpdate();
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_角_補強 WHERE 入力ID = 99"), Value(0));
  EXPECT_EQ(con_.Scalar("SELECT 補強ID FROM Data_角_補強 WHERE 入力ID = 30"), Value(3));
}

TEST_F(RecordsetTest, FailedUpdateKeepsTheEditAndWritesNothing) {
  con_.Execute("CREATE UNIQUE INDEX 補強_一意 ON Data_角_補強 (補強ID)");
  Recordset rs;
  rs.OpenTable(con_, "Data_角_補強");
  rs.AddNew();
  rs["入力ID"] = 40;
  rs["補強ID"] = 1;  // taken by id 10
  EXPECT_THROW(rs.Update(), Error);
  EXPECT_TRUE(rs.EditPending());
  rs["補強ID"] = 4;
  rs.Update();
  EXPECT_EQ(rs["入力ID"].AsInt32(), 40);
  EXPECT_EQ(WalkIds("Data_角_補強"), (std::vector<int>{30, 10, 20, 40}));
  EXPECT_THROW(
      {
        rs.AddNew();
        rs.Close();
      },
      Error)
      << "a pending new row is not dropped by Close";
  rs.CancelUpdate();
  rs.Close();
}

TEST_F(RecordsetTest, DeleteWhileWalkingRemovesExactlyTheRowsChosen) {
  Recordset rs;
  rs.OpenTable(con_, "Data_角_補強");
  while (!rs.Eof()) {
    if (rs["入力ID"].AsInt32() != 20) rs.Delete();  // deletes 30 and 10
    rs.MoveNext();
  }
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(WalkIds("Data_角_補強"), (std::vector<int>{20}));
  rs.MoveFirst();
  rs.Delete();
  EXPECT_THAT(ErrorOf([&] { rs[0].AsInt32(); }), HasSubstr("deleted"));
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(con_.Scalar("SELECT COUNT(*) FROM Data_角_補強"), Value(0));
}

TEST_F(RecordsetTest, GuardClosesTheRowsWhenTheScopeEndsNormallyOrByAnError) {
  Recordset rs;
  rs.OpenTable(con_, "Data_角_補強");
  {
    RecordsetGuard closing(rs);
    rs.MoveNext();
  }
  EXPECT_FALSE(rs.IsOpen()) << "normal end of the scope";

  rs.OpenTable(con_, "Data_角_補強");
  EXPECT_THROW(
      {
        RecordsetGuard closing(rs);
        rs["no such field"].AsInt32();
      },
      Error);
  EXPECT_FALSE(rs.IsOpen()) << "scope left by the error";

  {
    RecordsetGuard closing(rs);  // already closed: nothing to do
  }
  EXPECT_FALSE(rs.IsOpen());
}

TEST_F(RecordsetTest, GuardLeavesARecordsetWithAPendingEditOpenAndLetsTheErrorThrough) {
  Recordset rs;
  rs.OpenTable(con_, "Data_角_補強");
  try {
    RecordsetGuard closing(rs);
    rs["Wｻｲｽﾞ"] = 150.0;
    throw Error("the row could not be stored");
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "the row could not be stored");
  }
  EXPECT_TRUE(rs.IsOpen());
  EXPECT_TRUE(rs.EditPending());
  rs.CancelUpdate();
  rs.Close();
  EXPECT_EQ(WalkIds("Data_角_補強"), (std::vector<int>{30, 10, 20})) << "nothing written";
}

}  // namespace
}  // namespace db
