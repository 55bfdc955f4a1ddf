#include "platform/db/schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/db/db_test_support.h"
#include "platform/db/recordset.h"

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
  // Sizes are the original engine's: characters for Text, bytes for numbers.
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

}  // namespace
}  // namespace db
