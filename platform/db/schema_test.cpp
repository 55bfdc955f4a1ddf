#include "platform/db/schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/db/db_test_support.h"
#include "platform/db/recordset.h"
#include "platform/db/sql_names.h"

namespace db {
namespace {

using test::ErrorOf;
using testing::HasSubstr;

TEST(Schema, CreateTableKeepsOrderTypesAndSizes) {
  Connection con;
  con.Open(test::FreshDir() / "Data.mdb", OpenMode::Create);
  const TableDef def{"Spec_形状名（角）",
                     {{"ID", ColumnType::Counter},
                      {"形状名ID", ColumnType::Integer},
                      {"形状名", ColumnType::Text, 50},
                      {"単品図ＩＤ", ColumnType::Long},
                      {"係数", ColumnType::Single},
                      {"重量", ColumnType::Double},
                      {"備考", ColumnType::Memo},
                      {"展開ﾌﾗｸﾞ", ColumnType::YesNo},
                      {"登録日", ColumnType::DateTime}}};
  CreateTable(con, def);
  CreateTable(con, {"仕様_名称", {{"工法", ColumnType::Text, 50}}});

  EXPECT_EQ(Tables(con), (std::vector<std::string>{"Spec_形状名（角）", "仕様_名称"}));
  const std::vector<ColumnInfo> cols = Columns(con, "[Spec_形状名(角）]");
  ASSERT_EQ(cols.size(), def.columns.size());
  // Sizes are Access's: characters for Text, bytes for numbers.
  const int sizes[] = {4, 2, 50, 4, 4, 8, 0, 1, 8};
  for (std::size_t i = 0; i < cols.size(); ++i) {
    SCOPED_TRACE(def.columns[i].name);
    EXPECT_EQ(cols[i].name, def.columns[i].name);
    EXPECT_EQ(cols[i].position, static_cast<int>(i));
    EXPECT_EQ(cols[i].type, def.columns[i].type);
    EXPECT_EQ(cols[i].size, sizes[i]);
    EXPECT_EQ(cols[i].primary_key, i == 0);
  }

  EXPECT_TRUE(TableExists(con, "Spec_形状名(角)"));
  EXPECT_TRUE(TableExists(con, "spec_形状名（角）"));
  EXPECT_FALSE(TableExists(con, "Spec_形状名（丸）"));
  EXPECT_TRUE(ColumnExists(con, "Spec_形状名(角）", "単品図ID"));
  EXPECT_TRUE(ColumnExists(con, "Spec_形状名(角）", "展開フラグ"));
  EXPECT_FALSE(ColumnExists(con, "Spec_形状名(角）", "リストID"));
  EXPECT_FALSE(ColumnExists(con, "無い表", "形状名"));

  // A name that folds to an existing one is the same name.
  EXPECT_THAT(ErrorOf([&] { CreateTable(con, {"仕様_名称", {{"x", ColumnType::Long}}}); }), HasSubstr("仕様_名称"));
  EXPECT_THROW(CreateTable(con, {"新表", {{"入力ID", ColumnType::Long}, {"入力ＩＤ", ColumnType::Long}}}), Error);
  EXPECT_THROW(CreateTable(con, {"新表", {{"a", ColumnType::Counter}, {"b", ColumnType::Counter}}}), Error);
  EXPECT_FALSE(TableExists(con, "新表"));
}

TEST(Schema, AddColumnAppendsWithDefaultsForExistingRows) {
  Connection con;
  con.Open(test::FreshDir() / "Data.mdb", OpenMode::Create);
  CreateTable(con, {"拾い転送_設定", {{"転送㎡", ColumnType::Double}, {"㎡制限", ColumnType::Double}}});
  con.Execute("INSERT INTO 拾い転送_設定 VALUES (?, ?)", {1, 1});

  AddColumn(con, "拾い転送_設定", ColumnDef{"1㎡以下の追加", ColumnType::Double}.Default(0));
  AddColumn(con, "拾い転送_設定", {"使用ﾌﾗｸﾞ", ColumnType::YesNo});
  AddColumn(con, "拾い転送_設定", {"工法", ColumnType::Text, 50});

  const std::vector<ColumnInfo> cols = Columns(con, "拾い転送_設定");
  ASSERT_EQ(cols.size(), 5u);
  EXPECT_EQ(cols[2].name, "1㎡以下の追加");
  EXPECT_EQ(cols[4].type, ColumnType::Text);
  EXPECT_EQ(cols[4].size, 50);

  Recordset rs;
  rs.OpenTable(con, "拾い転送_設定");
  EXPECT_EQ(rs[2].AsDouble(), 0.0);
  EXPECT_EQ(rs["使用フラグ"].AsInt16(), 0);
  EXPECT_TRUE(rs["工法"].IsNull());
  rs.Close();
  // The added text column compares as the others do.
  con.Execute("UPDATE 拾い転送_設定 SET 工法 = ?", {"ｷｮｳｲﾀ"});
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM 拾い転送_設定 WHERE 工法 = ?", {"キョウイタ"}), Value(1));

  EXPECT_THAT(ErrorOf([&] { AddColumn(con, "拾い転送_設定", {"工法", ColumnType::Text, 50}); }), HasSubstr("工法"));
  EXPECT_THROW(AddColumn(con, "拾い転送_設定", {"使用フラグ", ColumnType::YesNo}), Error);
  EXPECT_THROW(AddColumn(con, "拾い転送_設定", {"番号", ColumnType::Counter}), Error);
  EXPECT_THAT(ErrorOf([&] { AddColumn(con, "拾い転送_設定X", {"a", ColumnType::Long}); }),
              HasSubstr("拾い転送_設定X"));
}

TEST(Schema, RequiredColumnsAndKeysRefuseEmptyValues) {
  Connection con;
  con.Open(test::FreshDir() / "Data.mdb", OpenMode::Create);
  CreateTable(con, {"拾い転送_Base",
                    {ColumnDef{"通し番号", ColumnType::Double}.Key().Required(),
                     ColumnDef{"日付", ColumnType::DateTime}.Required(),
                     {"形状名", ColumnType::Text, 50}}});
  con.Execute("INSERT INTO 拾い転送_Base (通し番号, 日付) VALUES (1, '2026-12-20')");
  EXPECT_THROW(con.Execute("INSERT INTO 拾い転送_Base (通し番号, 形状名) VALUES (2, 'x')"), Error);     // no date
  EXPECT_THROW(con.Execute("INSERT INTO 拾い転送_Base (日付) VALUES ('2026-12-20')"), Error);           // no number
  EXPECT_THROW(con.Execute("INSERT INTO 拾い転送_Base (通し番号, 日付) VALUES (1, '2026-12-21')"), Error);  // twice
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM 拾い転送_Base"), Value(1));
}

// A stored query: its text may name tables and columns in either width, and it is read like a table.
TEST(Schema, ViewsResolveNamesAndReadLikeTables) {
  Connection con;
  con.Open(test::FreshDir() / "Data.mdb", OpenMode::Create);
  CreateTable(con, {"Spec_形状名（角）", {{"形状名ID", ColumnType::Integer}, {"形状名", ColumnType::Text, 50}}});
  CreateTable(con, {"拾い転送_選択物件", {{"選択物件ID", ColumnType::Double}, {"順番", ColumnType::Double}}});
  con.Execute("INSERT INTO [Spec_形状名（角）] VALUES (1, '定尺'), (2, '短管')");
  con.Execute("INSERT INTO 拾い転送_選択物件 VALUES (2, 1)");
  CreateView(con, "拾い転送_クエリー",
             "SELECT [Spec_形状名(角）].形状名ＩＤ, [Spec_形状名(角）].形状名 AS [Spec_形状名.形状名], 拾い転送_選択物件.順番 "
             "FROM [Spec_形状名(角）] INNER JOIN 拾い転送_選択物件 ON 拾い転送_選択物件.選択物件ＩＤ = [Spec_形状名(角）].形状名ID;\n");

  EXPECT_TRUE(ViewExists(con, "拾い転送_ｸｴﾘｰ"));
  EXPECT_FALSE(ViewExists(con, "拾い転送_選択物件"));  // a table is no view
  EXPECT_EQ(Tables(con), (std::vector<std::string>{"Spec_形状名（角）", "拾い転送_選択物件"}));
  const std::vector<ColumnInfo> cols = Columns(con, "拾い転送_ｸｴﾘｰ");
  ASSERT_EQ(cols.size(), 3u);
  EXPECT_EQ(cols[0].name, "形状名ID");  // the stored spelling
  EXPECT_EQ(cols[1].name, "Spec_形状名.形状名");
  EXPECT_EQ(cols[2].name, "順番");
  EXPECT_TRUE(ColumnExists(con, "拾い転送_クエリー", "形状名ＩＤ"));

  Recordset rs;
  rs.Open(con, "SELECT * FROM 拾い転送_ｸｴﾘｰ");
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["形状名ＩＤ"].AsInt16(), 2);
  EXPECT_EQ(rs[1].AsString(), "短管");
  EXPECT_EQ(rs["spec_形状名.形状名"].AsString(), "短管");
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  rs.Close();
  rs.OpenTable(con, "拾い転送_クエリー");
  EXPECT_EQ(rs["順番"].AsDouble(), 1.0);
  rs.Close();

  // While a table under the view is gone (dropped to be made afresh), other statements still resolve.
  con.Execute("DROP TABLE 拾い転送_選択物件");
  EXPECT_NO_THROW(con.Execute("INSERT INTO [Spec_形状名(角）] (形状名ＩＤ, 形状名) VALUES (3, 'x')"));
  EXPECT_TRUE(ViewExists(con, "拾い転送_クエリー"));
  EXPECT_THROW(con.Scalar("SELECT COUNT(*) FROM 拾い転送_クエリー"), Error);
  CreateTable(con, {"拾い転送_選択物件", {{"選択物件ID", ColumnType::Double}, {"順番", ColumnType::Double}}});
  con.Execute("INSERT INTO 拾い転送_選択物件 VALUES (3, 2)");
  EXPECT_EQ(con.Scalar("SELECT [spec_形状名.形状名] FROM 拾い転送_ｸｴﾘｰ"), Value("x"));

  EXPECT_THAT(ErrorOf([&] { CreateView(con, "拾い転送_ｸｴﾘｰ", "SELECT 1"); }), HasSubstr("拾い転送_ｸｴﾘｰ"));
  EXPECT_THROW(CreateView(con, "拾い転送_選択物件", "SELECT 1"), Error);
  DropView(con, "拾い転送_ｸｴﾘｰ");
  EXPECT_FALSE(ViewExists(con, "拾い転送_クエリー"));
  EXPECT_THAT(ErrorOf([&] { DropView(con, "拾い転送_クエリー"); }), HasSubstr("拾い転送_クエリー"));
}

// The catalog of names as a text: each table or view with its columns, in their order.
std::string CatalogText(const detail::NameCatalog& names) {
  std::string text;
  for (const detail::TableNames& t : names.tables()) {
    text += (t.view ? "view " : "table ") + t.name + ":";
    for (const std::string& c : t.columns) text += " " + c;
    text += "\n";
  }
  return text;
}

// The catalog as a fresh read of the file through the same handle would have it.
std::string CatalogReadWhole(Connection& con) {
  detail::NameCatalog fresh;
  fresh.Refresh(con.native_handle());
  return CatalogText(fresh);
}

// A database made table by table in one transaction, as the program makes Data.mdb: each new table is
// known by its names in either width or case right after it is made, inside the transaction, and the
// catalog is never read whole again for it (which made the making grow with the square of the tables).
TEST(Schema, TheCatalogKnowsEachNewTableAtOnceWithoutReadingTheFileAgain) {
  Connection con;
  con.Open(test::FreshDir() / "Data.mdb", OpenMode::Create);
  Transaction tr(con);
  CreateTable(con, {"ﾊﾞｰｼﾞｮﾝ番号", {{"Ver_No", ColumnType::Double}}});
  const int loads = con.Names().loads();

  CreateTable(con, {"Data_角_ｻｲｽﾞ", {{"入力ＩＤ", ColumnType::Long}, {"W1", ColumnType::Double}}});
  EXPECT_TRUE(TableExists(con, "data_角_サイズ"));
  EXPECT_TRUE(ColumnExists(con, "DATA_角_ｻｲｽﾞ", "入力id"));
  con.Execute("INSERT INTO data_角_サイズ (入力ID, w1) VALUES (?, ?)", {7, 500});
  EXPECT_EQ(con.Scalar("SELECT W1 FROM [Data_角_サイズ] WHERE 入力ｉｄ = ?", {7}), Value(500.0));
  for (int i = 0; i < 40; ++i) {
    CreateTable(con, {"Spec_ﾃｰﾌﾞﾙ" + std::to_string(i), {{"ﾃﾞｰﾀＩＤ", ColumnType::Integer}, {"名称", ColumnType::Text, 50}}});
    ASSERT_TRUE(ColumnExists(con, "spec_テーブル" + std::to_string(i), "データID")) << i;
  }
  EXPECT_THROW(CreateTable(con, {"SPEC_テーブル3", {{"x", ColumnType::Long}}}), Error);  // folds to one made above
  // An index changes the schema but no name; a view and a column added are read alone.
  con.Execute("CREATE INDEX IX_角_ｻｲｽﾞ ON Data_角_ｻｲｽﾞ (入力ＩＤ)");
  con.Execute("/* made again */ create unique index if not exists \"IX_名称\" ON Spec_ﾃｰﾌﾞﾙ0 (名称)");
  CreateView(con, "Q_サイズ", "SELECT * FROM data_角_サイズ");
  AddColumn(con, "Data_角_ｻｲｽﾞ", {"H1", ColumnType::Double});
  EXPECT_TRUE(ColumnExists(con, "q_ｻｲｽﾞ", "h1"));  // the view reads the added column too
  EXPECT_EQ(con.Names().loads(), loads);
  EXPECT_EQ(CatalogText(con.Names()), CatalogReadWhole(con));

  DropView(con, "Q_ｻｲｽﾞ");
  EXPECT_FALSE(TableExists(con, "Q_サイズ"));
  EXPECT_EQ(con.Names().loads(), loads);
  EXPECT_EQ(CatalogText(con.Names()), CatalogReadWhole(con));
  tr.Commit();
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), Value(42));
}

// The statements SQLite prepares on a handle that read a table's columns, counted as they run.
int Column_Reads_While(sqlite3* handle, const std::function<void()>& work) {
  int reads = 0;
  sqlite3_trace_v2(
      handle, SQLITE_TRACE_STMT,
      [](unsigned, void* count, void* stmt, void*) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
        if (sql && std::string_view(sql).find("pragma_table_info") != std::string_view::npos) ++*static_cast<int*>(count);
        return 0;
      },
      &reads);
  work();
  sqlite3_trace_v2(handle, 0, nullptr, nullptr);
  return reads;
}

// A program opens databases of some hundred tables and its first statements name a few of them: a new
// connection's first statements read the columns of the tables they name, not of every table.
TEST(Schema, ANewConnectionReadsOnlyTheColumnsOfTheTablesItsStatementsName) {
  const std::filesystem::path file = test::FreshDir() / "Data.mdb";
  {
    Connection made;
    made.Open(file, OpenMode::Create);
    Transaction tr(made);
    for (int i = 0; i < 60; ++i)
      CreateTable(made, {"Spec_ﾃｰﾌﾞﾙ" + std::to_string(i), {{"ﾃﾞｰﾀＩＤ", ColumnType::Long}, {"名称", ColumnType::Text, 50}}});
    CreateView(made, "Spec_ｸｴﾘｰ", "SELECT 名称 FROM Spec_ﾃｰﾌﾞﾙ7");
    made.Execute("INSERT INTO Spec_ﾃｰﾌﾞﾙ7 (ﾃﾞｰﾀＩＤ, 名称) VALUES (1, 'A')");
    tr.Commit();
  }
  Connection con;
  con.Open(file);
  const int reads = Column_Reads_While(con.native_handle(), [&] {
    EXPECT_EQ(con.Scalar("SELECT 名称 FROM spec_テーブル7 WHERE データid = 1"), Value("A"));
    EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM [Spec_クエリー] WHERE 名称 = 'A'"), Value(1));
    EXPECT_TRUE(TableExists(con, "SPEC_テーブル59"));
  });
  EXPECT_EQ(reads, 2);  // the table and the view the statements name their columns of
  EXPECT_EQ(CatalogText(con.Names()), CatalogReadWhole(con));
}

// A change the catalog cannot follow, made by hand-written text or by another program, has it read whole
// at its next use, and a view whose table was gone reads its columns again when the table is made.
TEST(Schema, TheCatalogIsReadWholeAfterAChangeItDidNotMake) {
  const std::filesystem::path file = test::FreshDir() / "Data.mdb";
  Connection con;
  con.Open(file, OpenMode::Create);
  CreateTable(con, {"拾い転送_選択物件", {{"選択物件ID", ColumnType::Double}}});
  CreateView(con, "拾い転送_クエリー", "SELECT * FROM 拾い転送_選択物件");
  const int loads = con.Names().loads();

  con.Execute("CREATE TABLE 手書き (ｱｲﾃﾑ INTEGER)");
  EXPECT_TRUE(ColumnExists(con, "手書き", "アイテム"));
  EXPECT_EQ(con.Names().loads(), loads + 1);

  Connection other;
  other.Open(file);
  CreateTable(other, {"他のﾃｰﾌﾞﾙ", {{"ID", ColumnType::Long}}});
  other.Close();
  CreateTable(con, {"次のﾃｰﾌﾞﾙ", {{"ID", ColumnType::Long}}});
  EXPECT_TRUE(TableExists(con, "他のテーブル"));
  EXPECT_TRUE(TableExists(con, "次のテーブル"));
  EXPECT_EQ(con.Names().loads(), loads + 2);

  con.Execute("DROP TABLE 拾い転送_選択物件");
  EXPECT_FALSE(ColumnExists(con, "拾い転送_クエリー", "選択物件ID"));
  CreateTable(con, {"拾い転送_選択物件", {{"選択物件ID", ColumnType::Double}, {"順番", ColumnType::Double}}});
  EXPECT_TRUE(ColumnExists(con, "拾い転送_ｸｴﾘｰ", "順番"));
  EXPECT_EQ(CatalogText(con.Names()), CatalogReadWhole(con));
}

// The statements that Execute and Scalar run again and again are prepared once while the schema holds;
// a schema change in between is seen.
TEST(Schema, StatementsRunAgainSeeTheSchemaAsItIsNow) {
  Connection con;
  con.Open(test::FreshDir() / "Data.mdb", OpenMode::Create);
  CreateTable(con, {"Spec_ｻｲｽﾞ（BN）", {{"ｻｲｽﾞ", ColumnType::Double}, {"個数", ColumnType::Double}}});
  for (int side = 100; side <= 500; side += 100)
    EXPECT_EQ(con.Execute("INSERT INTO [Spec_サイズ（BN）] (サイズ, 個数) VALUES (?, ?)", {side, side / 150}), 1);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM [Spec_ｻｲｽﾞ（BN）] WHERE ｻｲｽﾞ > ?", {250}), Value(3));
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM [Spec_ｻｲｽﾞ（BN）] WHERE ｻｲｽﾞ > ?", {50}), Value(5));
  con.Execute("DROP TABLE [Spec_ｻｲｽﾞ（BN）]");
  CreateTable(con, {"Spec_ｻｲｽﾞ（BN）", {{"個数", ColumnType::Double}, {"ｻｲｽﾞ", ColumnType::Double}}});
  EXPECT_EQ(con.Execute("INSERT INTO [Spec_サイズ（BN）] (サイズ, 個数) VALUES (?, ?)", {900, 6}), 1);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM [Spec_ｻｲｽﾞ（BN）] WHERE ｻｲｽﾞ > ?", {50}), Value(1));
  EXPECT_EQ(con.Scalar("SELECT * FROM [Spec_ｻｲｽﾞ（BN）]"), Value(6.0));  // 個数 comes first now
  EXPECT_THROW(con.Execute("INSERT INTO [Spec_サイズ（BN）] (サイズ, 個数) VALUES (?, ?)", {1}), Error);
  EXPECT_THROW(con.Execute("DELETE FROM [Spec_サイズ（BN）]; DELETE FROM [Spec_サイズ（BN）]"), Error);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM [Spec_ｻｲｽﾞ（BN）]"), Value(1));
}

}  // namespace
}  // namespace db
