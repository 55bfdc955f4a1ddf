#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <span>
#include <string>
#include <vector>

#include "mrx6/common/job_data_fixture.h"
#include "formats/job_schema.h"
#include "platform/db/db_error.h"
#include "platform/db/quote_ident.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

using testing::JobDataTest;

using DataSchemaTest = JobDataTest;

// Every table and column declaration of a database, in creation order, one statement a line.
std::string Schema_Text(const std::filesystem::path& file) {
  db::Connection con;
  con.Open(file);
  db::Recordset rs;
  rs.Open(con, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid");
  std::string text;
  for (; !rs.Eof(); rs.MoveNext())
    text += rs["type"].AsString() + " " + rs["name"].AsString() + ": " + rs["sql"].AsString("") + "\n";
  return text;
}

// The format of both databases as the program ships it: other programs and older copies read the item
// rows by column position, so a new database keeps every table, column, type, size, key and default in
// its place. A deliberate change (a column appended) updates data_schema_test.txt beside this file.
TEST_F(DataSchemaTest, ANewDatabaseHasTheShippedFormat) {
  Data3D_Create(dir / "3DData.mdb");
  const std::string created = "-- Data.mdb\n" + Schema_Text(std::filesystem::path(Data_Folder) / "Data.mdb") +
                              "-- 3DData.mdb\n" + Schema_Text(dir / "3DData.mdb");
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream in(std::filesystem::path(source) / "mrx6/common/data_schema_test.txt", std::ios::binary);
  ASSERT_TRUE(in) << "data_schema_test.txt is missing";
  std::ostringstream shipped;
  shipped << in.rdbuf();
  EXPECT_EQ(created, shipped.str());
}

// A job database made before its item tables were indexed gets the indexes when the program opens it,
// and its rows stay as they were.
TEST_F(DataSchemaTest, AnOlderDatabaseGetsTheItemIndexesAtItsOpening) {
  const auto index_count = [] {
    return Data_Con.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'IX\\_%' ESCAPE '\\'")
        .AsInt32();
  };
  EXPECT_EQ(index_count(), 21);
  for (const formats::Index_Def& index : formats::Job_Db_Indexes)
    Data_Con.Execute("DROP INDEX " + db::QuoteIdent(index.name));
  Data_Con.Execute("INSERT INTO Data_角_ｻｲｽﾞ (入力ＩＤ, W1) VALUES (?, ?)", {41, 500});
  EXPECT_EQ(index_count(), 0);
  DB_OpenClose("Open");
  EXPECT_EQ(index_count(), 21);
  EXPECT_EQ(Data_Con.Scalar("SELECT W1 FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {41}).AsDouble(), 500);
  // The size row of one item is found by the index, not by reading the table.
  db::Recordset plan;
  plan.Open(Data_Con, "EXPLAIN QUERY PLAN SELECT W1 FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {41});
  ASSERT_FALSE(plan.Eof());
  EXPECT_NE(plan["detail"].AsString().find("USING INDEX IX_角_ｻｲｽﾞ_入力ＩＤ"), std::string::npos) << plan["detail"].AsString();
}

// The masters that item rows and their readers name, with the columns the readers address, key first.
// A missing master stops every registration that looks a name up in it.
TEST_F(DataSchemaTest, ANewDatabaseHoldsTheMastersWithTheirColumnsInOrder) {
  const struct {
    const char* table;
    std::vector<std::string> columns;
  } masters[] = {
      {"Spec_ﾀﾞｸﾄ材質", {"ﾀﾞｸﾄ材質ＩＤ", "材質名", "材質名_英語"}},
      {"Spec_ﾘﾌﾞ", {"ﾘﾌﾞID", "ﾘﾌﾞ名称", "ﾘﾌﾞ名称_英語"}},
      {"Spec_板厚", {"板厚ＩＤ", "板厚名", "板厚区分"}},
      {"Spec_ﾊｾﾞ", {"ﾊｾﾞID", "ﾊｾﾞ種類", "ﾊｾﾞ種類_英語"}},
      {"Spec_工法", {"工法ＩＤ", "工法名", "工法名_英語"}},
      {"Spec_天平地平", {"天地ＩＤ", "天地名称", "天地名称_英語"}},
      {"Spec_補強_ｻｲｽﾞ", {"補強鋼材ｻｲｽﾞＩＤ", "鋼材ｻｲｽﾞ", "幅", "重量"}},
      {"Spec_補強名称", {"補強ID", "補強名", "転送名称"}},
      {"Spec_向き", {"向きID", "向き"}},
      {"Spec_内貼", {"内貼ID", "内貼名称"}},
      {"Spec_分割数", {"分割数ID", "分割数", "分割数_英語"}},
      {"Spec_二又ｴﾙﾎﾞ向き", {"二又ｴﾙﾎﾞ向きID", "二又ｴﾙﾎﾞ向き"}},
      {"Spec_二又ﾌﾚ設定", {"二又ﾌﾚ設定ID", "二又ﾌﾚ設定名称"}},
      {"Spec_定尺板寸法", {"定尺板寸法ID", "寸法名", "寸法名_英語"}},
      {"Spec_開口形状", {"開口形状ID", "形状"}},
      {"Spec_ﾊﾟｯｷﾝ種類", {"ﾊﾟｯｷﾝ種類ＩＤ", "材質名"}},
      {"Spec_ﾊﾟｯｷﾝｻｲｽﾞ", {"ﾊﾟｯｷﾝｻｲｽﾞＩＤ", "ｻｲｽﾞ"}},
      {"Spec_ｻｲｽﾞ（BN）", {"ｻｲｽﾞ", "個数"}},
      {"Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）", {"ｻｲｽﾞ", "個数"}},
      {"Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）", {"ｻｲｽﾞ", "個数(100)", "個数(65)"}},
      {"Spec_ｻｲｽﾞ（ｽﾊﾟｲﾗﾙﾋﾞｽ）", {"ｻｲｽﾞ", "個数"}},
      {"Spec_形状名（丸副）", {"形状名ID", "形状名", "単品図ID", "ﾘｽﾄID"}},
      {"Spec_形状名（ﾌﾞﾛｯｸ）", {"ﾌﾞﾛｯｸ名ID", "ﾌﾞﾛｯｸ名称"}},
      {"Spec_丸工法", {"丸工法ID", "工法名"}},
      {"仕様_定尺設定", {"仕様名", "ｻｲｽﾞ 共板", "ｻｲｽﾞ FG", "使用ﾌﾗｸﾞ", "初期ﾌﾗｸﾞ", "仕様名_英語"}},
  };
  for (const auto& m : masters) {
    SCOPED_TRACE(m.table);
    const std::vector<db::ColumnInfo> cols = db::Columns(Data_Con, m.table);
    ASSERT_EQ(cols.size(), m.columns.size());
    // Names match whatever their width (ＩＤ and ID), as the engine matches them.
    for (std::size_t i = 0; i < m.columns.size(); ++i)
      EXPECT_EQ(Data_Con.Scalar("SELECT ? = ? COLLATE JET", {cols[i].name, m.columns[i]}).AsInt32(), 1)
          << cols[i].name << " / " << m.columns[i];
  }
}

// A master row's id as registration looks it up: by its name in its name column.
struct Master_Id {
  const char* table;
  const char* id;
  const char* name_col;
  const char* name;
  int id_value;
};

void Expect_Master_Ids(std::span<const Master_Id> rows) {
  for (const Master_Id& r : rows) {
    SCOPED_TRACE(std::string(r.table) + " " + r.name);
    const db::Value v = Data_Con.Scalar(std::string("SELECT [") + r.id + "] FROM [" + r.table + "] WHERE [" +
                                            r.name_col + "] = ?",
                                        {r.name});
    ASSERT_FALSE(v.IsNull());
    EXPECT_EQ(v.AsInt16(), r.id_value);
  }
}

// The ids that stored items, transfers and the update tool rely on, looked up by name as registration
// does.
TEST_F(DataSchemaTest, FixedMasterRowsHaveTheirIds) {
  const Master_Id rows[] = {
      {"Spec_板厚", "板厚ＩＤ", "板厚名", "0.5", 1},
      {"Spec_板厚", "板厚ＩＤ", "板厚名", "1.6", 7},
      {"Spec_ﾊｾﾞ", "ﾊｾﾞID", "ﾊｾﾞ種類", "BP", 1},
      {"Spec_ﾊｾﾞ", "ﾊｾﾞID", "ﾊｾﾞ種類", "三井", 2},
      {"Spec_ﾊｾﾞ", "ﾊｾﾞID", "ﾊｾﾞ種類", "ｽﾎﾟｯﾄ溶接", 3},
      {"Spec_工法", "工法ＩＤ", "工法名", "FG", 2},
      {"Spec_工法", "工法ＩＤ", "工法名", "内FG", 5},
      {"Spec_工法", "工法ＩＤ", "工法名", "内共板", 6},
      {"Spec_工法", "工法ＩＤ", "工法名", "ﾄﾞﾝ付FG", 9},
      {"Spec_工法", "工法ＩＤ", "工法名", "ｸﾞﾙ巻き", 13},
      {"Spec_工法", "工法ＩＤ", "工法名", "ﾊｾﾞ抜き", 15},
      {"Spec_工法", "工法ＩＤ", "工法名", "KDFG", 20},
      {"Spec_天平地平", "天地ＩＤ", "天地名称", "なし", 0},
      {"Spec_天平地平", "天地ＩＤ", "天地名称", "天下り", 7},
      {"Spec_内貼", "内貼ID", "内貼名称", "50t", 2},
      {"Spec_分割数", "分割数ID", "分割数", "無", 1},  // an item without division stores 1
      {"Spec_二又ｴﾙﾎﾞ向き", "二又ｴﾙﾎﾞ向きID", "二又ｴﾙﾎﾞ向き", "立下げ", 3},  // list index 2 + 1
      {"Spec_定尺板寸法", "定尺板寸法ID", "寸法名", "4尺", 2},
      {"Spec_定尺板寸法", "定尺板寸法ID", "寸法名", "6尺", 3},
      {"Spec_開口形状", "開口形状ID", "形状", "丸", 2},
      {"Spec_開口形状", "開口形状ID", "形状", "ｵｰﾊﾞﾙ縦指定", 5},
  };
  Expect_Master_Ids(rows);
  // Thin and thick plates are told apart by their class.
  EXPECT_EQ(Data_Con.Scalar("SELECT 板厚区分 FROM Spec_板厚 WHERE 板厚ＩＤ = 5").AsString(), "1.2以下");
  EXPECT_EQ(Data_Con.Scalar("SELECT 板厚区分 FROM Spec_板厚 WHERE 板厚ＩＤ = 6").AsString(), "1.5以上");
  // The take-off's names of the reinforcement kinds, by their place: FG kinds 1 to 3, 相ＦＧ for kind 4,
  // the vertical reinforcement 10, the others 補強.
  EXPECT_EQ(Data_Con.Scalar("SELECT group_concat(転送名称, ',') FROM (SELECT 転送名称 FROM Spec_補強名称 ORDER BY 補強ID)")
                .AsString(),
            "なし,FG,FG,FG,相ＦＧ,補強,補強,補強,補強,補強,縦補強,補強");
}

// Every steel piece an item can carry is stored by its kind's name: the FG-type joints of its ends (KDFG is
// stored as ﾄﾞﾝ付FG) and every reinforcement the entry form offers. A kind the new database lacked would
// refuse the registration of every item that has it. The weights count on the ids of the three-sided and
// L-shaped reinforcements and of the vertical one.
TEST_F(DataSchemaTest, EveryKindOfSteelPieceHasItsRow) {
  const Master_Id rows[] = {
      {"Spec_補強名称", "補強ID", "補強名", "FG", 1},
      {"Spec_補強名称", "補強ID", "補強名", "相FG", 4},
      {"Spec_補強名称", "補強ID", "補強名", "三方W抜き補強", 6},
      {"Spec_補強名称", "補強ID", "補強名", "三方H抜き補強", 7},
      {"Spec_補強名称", "補強ID", "補強名", "L型補強", 8},
      {"Spec_補強名称", "補強ID", "補強名", "縦補強", 10},
  };
  Expect_Master_Ids(rows);
  for (const char* kind : {"内FG", "ﾄﾞﾝ付FG", "四方補強", "Wﾊﾞﾗ補強", "ﾊﾞﾗ補強"})
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Spec_補強名称 WHERE 補強名 = ?", {kind}).AsInt32(), 1) << kind;
}

TEST_F(DataSchemaTest, TranslatedMastersCarryTheirEnglishNames) {
  const struct {
    const char* table;
    const char* japanese_col;
    const char* japanese;
    const char* english;
  } rows[] = {
      {"Spec_ﾊｾﾞ", "ﾊｾﾞ種類", "三井", "Pittsburgh"},
      {"Spec_工法", "工法名", "ﾄﾞﾝ付共板", "Don TFD"},
      {"Spec_天平地平", "天地名称", "上下芯", "Middle"},
      {"Spec_分割数", "分割数", "3分割", "3 division"},
      {"Spec_定尺板寸法", "寸法名", "ｽﾘｯﾀ1", "Slit 1"},
      {"仕様_定尺設定", "仕様名", "ｽﾘｯﾀ2", "Slit 2"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.table);
    EXPECT_EQ(Data_Con
                  .Scalar(std::string("SELECT [") + r.japanese_col + "_英語] FROM [" + r.table + "] WHERE [" +
                              r.japanese_col + "] = ?",
                          {r.japanese})
                  .AsString(),
              r.english);
  }
}

// The English interface lists shapes by their English names: a new database carries them for every shape.
TEST_F(DataSchemaTest, EveryShapeHasItsEnglishName) {
  const struct {
    int id;
    const char* english;
  } shapes[] = {{1, "Standard"},       {4, "Elbow In T　"},  {44, "Hago"},         {46, "T RR"},
                {133, ""},             {146, "Gradient Closure FG"}, {147, "SP WRTYB"}, {153, "Variety Short"},
                {159, "SP Elbow　Side"}, {160, "Louver Box"}};
  for (const auto& s : shapes)
    EXPECT_EQ(Data_Con.Scalar("SELECT 形状名_英語 FROM [Spec_形状名（角）] WHERE 形状名ID = ?", {s.id}).AsString("(null)"),
              s.english)
        << s.id;
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM [Spec_形状名（角）] WHERE 形状名ID BETWEEN 1 AND 132 AND 形状名ID <> 45 AND 形状名_英語 = ''")
                .AsInt32(),
            0);
}

// An item that chose nothing holds 0 in its id columns; the item loader and the lists join every
// master with inner joins, so the item must still come back through all of them.
TEST_F(DataSchemaTest, AnItemThatChoseNothingStillJoinsEveryMaster) {
  const double job = Job();
  Data_Con.Execute("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 形状名ID) VALUES (?, 1)", {job});
  const double id = static_cast<double>(Data_Con.LastInsertId());
  Data_Con.Execute("INSERT INTO Data_角_接続口 (入力ＩＤ) VALUES (?)", {id});
  Data_Con.Execute("INSERT INTO Data_角_天平地平 (入力ＩＤ) VALUES (?)", {id});
  Data_Con.Execute("INSERT INTO Data_角_消耗品関連 (入力ID) VALUES (?)", {id});
  const std::string sql =
      "SELECT k.入力ＩＤ FROM Data_角_単体設定 k "
      "JOIN Data_角_接続口 c ON c.入力ＩＤ = k.入力ＩＤ "
      "JOIN Data_角_天平地平 t ON t.入力ＩＤ = k.入力ＩＤ "
      "JOIN Data_角_消耗品関連 s ON s.入力ID = k.入力ＩＤ "
      "JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = k.ﾀﾞｸﾄ材質ＩＤ "
      "JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = k.板厚ＩＤ1 "
      "JOIN Spec_ﾊｾﾞ ON Spec_ﾊｾﾞ.ﾊｾﾞID = k.ﾊｾﾞＩＤ "
      "JOIN Spec_ﾊｾﾞ h2 ON h2.ﾊｾﾞID = k.内ﾊｾﾞID "
      "JOIN Spec_ｼｰﾙ ON Spec_ｼｰﾙ.ｼｰﾙＩＤ = k.ｼｰﾙＩＤ "
      "JOIN Spec_内貼 ON Spec_内貼.内貼ID = k.内貼ID "
      "JOIN Spec_向き ON Spec_向き.向きID = k.向きID "
      "JOIN Spec_補強名称 ON Spec_補強名称.補強ID = k.横補強名称 "
      "JOIN Spec_二又ｴﾙﾎﾞ向き ON Spec_二又ｴﾙﾎﾞ向き.二又ｴﾙﾎﾞ向きID = k.二又ｴﾙﾎﾞ向きID "
      "JOIN Spec_二又ﾌﾚ設定 ON Spec_二又ﾌﾚ設定.二又ﾌﾚ設定ID = k.二又ﾌﾚ設定ID "
      "JOIN Spec_定尺板寸法 ON Spec_定尺板寸法.定尺板寸法ID = k.定尺板寸法ID "
      "JOIN Spec_工法 ON Spec_工法.工法ＩＤ = k.BL分割接続工法 "
      "JOIN Spec_工法 e1 ON e1.工法ＩＤ = c.[1工法ID] "
      "JOIN Spec_補強_ｻｲｽﾞ ON Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ = c.[1鋼材ｻｲｽﾞID] "
      "JOIN Spec_補強_材質 ON Spec_補強_材質.補強材質ＩＤ = c.[1鋼材材質ID] "
      "JOIN Spec_天平地平 ON Spec_天平地平.天地ＩＤ = t.[天平地平（W1)] "
      "JOIN Spec_ﾊﾟｯｷﾝ種類 ON Spec_ﾊﾟｯｷﾝ種類.ﾊﾟｯｷﾝ種類ＩＤ = s.ﾊﾟｯｷﾝ材質ID "
      "JOIN Spec_ﾊﾟｯｷﾝｻｲｽﾞ ON Spec_ﾊﾟｯｷﾝｻｲｽﾞ.ﾊﾟｯｷﾝｻｲｽﾞＩＤ = s.ﾊﾟｯｷﾝｻｲｽﾞID";
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM (" + sql + ")").AsInt32(), 1);
}

// The round item rows are written and read by column position (the loader takes the size row by its
// place after twelve other columns), so each table keeps its columns in this order.
TEST_F(DataSchemaTest, TheRoundItemTablesKeepTheirColumnOrder) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> tables = {
      {"Data_丸副_単体設定",
       {"丸副入力ID", "ﾃﾞｰﾀID", "丸副名ID", "形状種類", "単品No1", "単品No2", "鉄板材質", "鉄板寸度", "ｱﾝｸﾞﾙ材質",
        "ｱﾝｸﾞﾙｻｲｽﾞ", "接続ｼﾛ", "分割数ID", "数量", "ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ", "ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ", "ﾌﾗﾝｼﾞ数量", "入力日付",
        "入力時間"}},
      {"Data_丸副_ｻｲｽﾞ", {"丸副入力ID", "W1", "H1", "L1", "W2", "H2", "L2", "W3", "H3", "L3", "C1", "C2",
                         "C3", "C4", "C5", "C6", "F1", "F2", "S1", "S2", "Sita", "R1"}},
      {"Data_丸副_接続口",
       {"丸副入力ID", "C1工法", "C1ｱﾝｸﾞﾙ材質", "C1ｱﾝｸﾞﾙｻｲｽﾞ", "C2工法", "C2ｱﾝｸﾞﾙ材質", "C2ｱﾝｸﾞﾙｻｲｽﾞ", "C3工法",
        "C3ｱﾝｸﾞﾙ材質", "C3ｱﾝｸﾞﾙｻｲｽﾞ", "C4工法", "C4ｱﾝｸﾞﾙ材質", "C4ｱﾝｸﾞﾙｻｲｽﾞ"}},
      {"Data_丸副_ﾌﾚｷ", {"丸副入力ID", "ﾌﾚｷ種類ID", "長さ"}},
      {"Data_丸副_ﾌｰﾄﾞ", {"丸副入力ID", "ﾌｰﾄﾞ仕上ID", "取出し数", "分割数ID"}},
      {"Data_丸副_ｷｬﾝﾊﾞｽ", {"丸副入力ID", "ｷｬﾝﾊﾞｽ材質ID", "ｷｬﾝﾊﾞｽ仕様ID", "接合設定1ID", "接合設定2ID"}},
      {"Data_丸副_金網", {"丸副入力ID", "材質1ID", "材質2ID", "工法ID", "補強形状ID"}},
      {"Data_丸副_ﾌﾗﾝｼﾞ類",
       {"丸副入力ID", "ﾎﾞﾙﾄ穴", "ﾘﾍﾞｯﾄ穴", "ﾎﾞﾙﾄ穴数", "穴ｻｲｽﾞ（W1)", "穴ｻｲｽﾞ（H1）", "穴ｻｲｽﾞ(足）", "穴ｻｲｽﾞ（平板）",
        "穴位置設定W1", "穴位置設定H1", "穴ﾋﾟｯﾁ", "重量", "ﾎﾞﾙﾄ穴場所"}},
      {"Data_丸副_補強", {"入力ID", "補強ID", "鋼材ｻｲｽﾞID", "鋼材材質ID", "Wｻｲｽﾞ", "Hｻｲｽﾞ", "枚数", "重量"}},
      {"Data_丸副_消耗品関連",
       {"入力ID", "数量", "M8ﾎﾞﾙﾄﾅｯﾄ", "M8ﾎﾞﾙﾄﾅｯﾄ合計数", "3/8ﾎﾞﾙﾄﾅｯﾄ", "3/8ﾎﾞﾙﾄﾅｯﾄ合計数", "ｸﾘｯﾌﾟ", "ｸﾘｯﾌﾟ合計数",
        "ﾍｸｽ", "ﾍｸｽ合計数", "共板ｺｰﾅｰ", "共板ｺｰﾅｰ合計数", "ﾘﾍﾞｯﾄ", "ﾘﾍﾞｯﾄ合計数", "共板FG（W)", "共板FG（H)", "ﾃｰﾌﾟ",
        "ﾃｰﾌﾟ合計数", "ﾋﾞｽ", "ﾋﾞｽ合計数", "ﾌﾚｷﾊﾞﾝﾄﾞ", "ﾌﾚｷﾊﾞﾝﾄﾞ合計数"}},
      // The block rows are written by position too.
      {"Data_ﾌﾞﾛｯｸ_単体設定",
       {"ﾌﾞﾛｯｸ入力ID", "ﾃﾞｰﾀID", "ﾌﾞﾛｯｸ名ID", "単品No1", "単品No2", "ﾊｾﾞID", "材質ID", "板厚ID", "数量", "ﾘﾌﾞID",
        "入力日付", "入力時間"}},
      {"Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", {"ﾌﾞﾛｯｸ入力ID", "W1", "H1", "R1", "F1", "F2", "F3", "Sita"}},
      {"Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ",
       {"ﾌﾞﾛｯｸ入力ID", "直管ｻｲｽﾞ・板寸法ID", "直管ｻｲｽﾞ・ｻｲｽﾞ", "短管最小寸法ID", "ﾀﾞｸﾄ伸び設定ID", "接合設定工法ID",
        "接合設定ｻｲｽﾞID", "接合設定材質ID"}},
  };
  for (const auto& [table, expected] : tables) {
    SCOPED_TRACE(table);
    std::vector<std::string> names;
    for (const db::ColumnInfo& c : db::Columns(Data_Con, table)) names.push_back(c.name);
    EXPECT_EQ(names, expected);
  }
}

// The kinds of the secondary-material form and its fixed choices are found under the ids the item rows,
// the loader's joins and the take-off transfer use.
TEST_F(DataSchemaTest, TheRoundMastersHoldTheFormsChoices) {
  EXPECT_EQ(Count("Spec_形状名（丸副）"), 59);
  EXPECT_EQ(Count("Spec_形状名（ﾌﾞﾛｯｸ）"), 5);
  const Master_Id rows[] = {
      {"Spec_形状名（丸副）", "形状名ID", "形状名", "丸_直", 1},   {"Spec_形状名（丸副）", "形状名ID", "形状名", "丸_T", 11},
      {"Spec_形状名（丸副）", "形状名ID", "形状名", "ｷｬﾝﾊﾞｽ", 52}, {"Spec_形状名（丸副）", "形状名ID", "形状名", "金網", 58},
      {"Spec_形状名（丸副）", "形状名ID", "形状名", "ﾌﾞﾗｹｯﾄ4", 59},
      {"Spec_丸工法", "丸工法ID", "工法名", "なし", 0},            {"Spec_丸工法", "丸工法ID", "工法名", "N", 1},
      {"Spec_丸工法", "丸工法ID", "工法名", "S", 2},               {"Spec_丸工法", "丸工法ID", "工法名", "FG", 3},
      {"Spec_工法", "工法ＩＤ", "工法名", "相FG", 3},              {"Spec_工法", "工法ＩＤ", "工法名", "切放", 4},
      {"Spec_ｷｬﾝﾊﾞｽ材質", "ｷｬﾝﾊﾞｽ材質ID", "材質名", "AS-800", 6}, {"Spec_ｷｬﾝﾊﾞｽ仕様", "ｷｬﾝﾊﾞｽ仕様ID", "仕様名", "WP2", 4},
      {"Spec_ﾌｰﾄﾞ仕上", "ﾌｰﾄﾞ仕上ID", "仕上名", "ﾍｱｰﾗｲﾝ", 3},     {"Spec_金網材質", "金網材質ID", "金網材質名", "鉄", 2},
      {"Spec_金網材質", "金網材質ID", "金網材質名", "防鳥", 5},    {"Spec_金網補強形状", "補強形状ID", "種類", "縦-２", 2},
      {"Spec_穴ｻｲｽﾞ設定", "穴ｻｲｽﾞID", "ｻｲｽﾞ", "16φ", 2},        {"Spec_穴ｻｲｽﾞ設定", "穴ｻｲｽﾞID", "ｻｲｽﾞ", "芯振分", 4},
      {"Spec_ﾌﾚｷ種類名", "ﾌﾚｷ種類ID", "ﾌﾚｷ種類名", "なし", 0},
      // The block kinds in the order of the block form's kind buttons, and the cutting settings' row 0.
      {"Spec_形状名（ﾌﾞﾛｯｸ）", "ﾌﾞﾛｯｸ名ID", "ﾌﾞﾛｯｸ名称", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1", 1},
      {"Spec_形状名（ﾌﾞﾛｯｸ）", "ﾌﾞﾛｯｸ名ID", "ﾌﾞﾛｯｸ名称", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3", 3},
      {"Spec_形状名（ﾌﾞﾛｯｸ）", "ﾌﾞﾛｯｸ名ID", "ﾌﾞﾛｯｸ名称", "角ﾌﾞﾛｯｸ_S管", 4},
      {"Spec_形状名（ﾌﾞﾛｯｸ）", "ﾌﾞﾛｯｸ名ID", "ﾌﾞﾛｯｸ名称", "角ﾌﾞﾛｯｸ_直管", 5},
      {"Spec_ﾌﾟﾗｽﾞﾏ_直板寸法", "直管ｻｲｽﾞ・板寸法ID", "板寸法名称", "なし", 0},
      {"Spec_ﾌﾟﾗｽﾞﾏ_短管最小寸法", "短管最小寸法ID", "ｻｲｽﾞ", "なし", 0},
      {"Spec_ﾌﾟﾗｽﾞﾏ_ﾀﾞｸﾄ伸び設定", "ﾀﾞｸﾄ伸び設定ID", "長さ", "なし", 0},
  };
  Expect_Master_Ids(rows);
}

// A Data.mdb of the first builds has the item row's columns in another order (単品No1 where 形状種類
// belongs) and a bare frame table. Empty, both are made afresh at the opening; holding items, the
// table is left as it is, the user is told, and registration refuses to write into it.
TEST_F(DataSchemaTest, AnEarlyRoundItemTableIsRebuiltWhenEmptyAndKeptWhenItHoldsItems) {
  const auto early = [] {
    Data_Con.Execute("DROP TABLE Data_丸副_単体設定");
    Data_Con.Execute("DROP TABLE Data_丸副_補強");
    Data_Con.Execute(
        "CREATE TABLE Data_丸副_単体設定 (丸副入力ID INTEGER PRIMARY KEY AUTOINCREMENT, ﾃﾞｰﾀID INTEGER, 丸副名ID INTEGER, "
        "単品No1 TEXT, 単品No2 DOUBLE)");
    Data_Con.Execute("CREATE TABLE Data_丸副_補強 (入力ID INTEGER)");
  };
  const auto column = [](const char* table, int at) { return db::Columns(Data_Con, table).at(at).name; };

  early();
  DB_OpenClose("Open");
  EXPECT_EQ(column("Data_丸副_単体設定", 3), "形状種類");
  EXPECT_EQ(column("Data_丸副_単体設定", 17), "入力時間");
  EXPECT_EQ(column("Data_丸副_補強", 7), "重量");
  EXPECT_TRUE(Table_In_Order(Data_Con, "Data_丸副_単体設定"));

  early();
  Data_Con.Execute("INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 単品No1, 単品No2) VALUES (1, 11, 'SA', 4)");
  dialogs.Answer(vb::vbOK,
                 "Data_丸副_単体設定 は古い列の並びのままデータが入っているため、組み替えていません。\nこの表の単品は登録できません。",
                 "データベースエラー");
  DB_OpenClose("Open");
  EXPECT_EQ(column("Data_丸副_単体設定", 3), "単品No1");
  EXPECT_EQ(Data_Con.Scalar("SELECT 単品No1 FROM Data_丸副_単体設定").AsString(), "SA");
  EXPECT_FALSE(Table_In_Order(Data_Con, "Data_丸副_単体設定"));
  // The bare frame table holds nothing: it is rebuilt all the same.
  EXPECT_EQ(column("Data_丸副_補強", 1), "補強ID");
}

// The block row of the first builds had 単品No1 where ﾌﾞﾛｯｸ名ID belongs, the rest appended at its end:
// the same rebuild as the round item row.
TEST_F(DataSchemaTest, AnEarlyBlockTableIsRebuiltWhenEmptyAndKeptWhenItHoldsItems) {
  const auto early = [] {
    Data_Con.Execute("DROP TABLE Data_ﾌﾞﾛｯｸ_単体設定");
    Data_Con.Execute(
        "CREATE TABLE Data_ﾌﾞﾛｯｸ_単体設定 (ﾌﾞﾛｯｸ入力ID INTEGER PRIMARY KEY AUTOINCREMENT, ﾃﾞｰﾀID INTEGER, 単品No1 TEXT, "
        "単品No2 DOUBLE, ﾌﾞﾛｯｸ名ID INTEGER)");
  };
  const auto column = [](int at) { return db::Columns(Data_Con, "Data_ﾌﾞﾛｯｸ_単体設定").at(at).name; };

  early();
  DB_OpenClose("Open");
  EXPECT_EQ(column(2), "ﾌﾞﾛｯｸ名ID");
  EXPECT_EQ(column(11), "入力時間");

  early();
  Data_Con.Execute("INSERT INTO Data_ﾌﾞﾛｯｸ_単体設定 (ﾃﾞｰﾀID, 単品No1, 単品No2, ﾌﾞﾛｯｸ名ID) VALUES (1, 'SA', 4, 5)");
  dialogs.Answer(vb::vbOK,
                 "Data_ﾌﾞﾛｯｸ_単体設定 は古い列の並びのままデータが入っているため、組み替えていません。\nこの表の単品は登録できません。",
                 "データベースエラー");
  DB_OpenClose("Open");
  EXPECT_EQ(column(2), "単品No1");
  EXPECT_FALSE(Table_In_Order(Data_Con, "Data_ﾌﾞﾛｯｸ_単体設定"));
}

// A creation that fails half-way (here the disk is full at its commit: the process may write no file past
// 64 KiB) leaves nothing under the database's name nor beside it, and the next creation makes it whole.
TEST_F(DataSchemaTest, AFailedCreationLeavesNoHalfMadeFile) {
  const std::filesystem::path folder = dir / "new";
  std::filesystem::create_directories(folder);
  for (const auto& [name, create] : {std::pair{"Data.mdb", &DataMdb_Create}, std::pair{"3DData.mdb", &Data3D_Create},
                                     std::pair{"展開Data.mdb", &TenkaiMdb_Create}}) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = folder / name;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 64 * 1024;
    const auto signal_before = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
      create(file);
    } catch (const db::Error&) {
      failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal_before);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    create(file);
    db::Connection con;
    con.Open(file);
    EXPECT_GT(con.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").AsInt32(), 5);
    con.Close();
    std::filesystem::remove(file);
  }
}

}  // namespace
}  // namespace mrx6
