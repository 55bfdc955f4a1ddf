#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dbmend/data_steps.h"
#include "dbmend/data_update.h"
#include "dbmend/old_files_fixture.h"
#include "dbmend/tenkai_steps.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/test_folder.h"
#include "platform/files/test_template.h"

namespace dbmend {
namespace {

namespace fs = std::filesystem;
using testing::Dump;
using testing::Tenkai_Back_To_Version;

// The tables the update steps touch.
const char* const Touched_Tables[] = {
    "ｼﾛ_ｱﾝｸﾞﾙ別設定_亜鉛鉄板", "ｼﾛ_ｱﾝｸﾞﾙ別設定_SUS", "ｼﾛ_ｱﾝｸﾞﾙ別設定_塩ﾋﾞ", "ｼﾛ_ｱﾝｸﾞﾙ別設定_鋼板",
    "ｼﾛ_接合種類別設定_亜鉛鉄板", "ｼﾛ_接合種類別設定_SUS", "ｼﾛ_接合種類別設定_塩ﾋﾞ", "ｼﾛ_接合種類別設定_鋼板",
    "丸ダクト設定", "接続口基本設定", "板取設定_角丸", "設定_NEST", "ﾂﾏ板設定", "形状別設定", "設定_直管板取形状",
    "設定_材質板厚ｺｰﾄﾞ", "印刷初期値", "設定_円弧分割数", "設定_CADLink", "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP",
    "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ", "設定_材質別ｺｰﾄﾞ", "丸ダクトカット設定", "設定_Box板取形状"};

class TenkaiUpdateTest : public testing::Old_File_Test {
 public:
  TenkaiUpdateTest() : Old_File_Test("展開Data.mdb") {}
  // A 展開Data.mdb of data version `v`, opened on `con`.
  void File_At(int v) {
    con.Close();
    fs::remove(file);
    mrx6::testing::New_TenkaiMdb(file);
    con.Open(file);
    if (v < 22) Tenkai_Back_To_Version(con, v);
    else con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {static_cast<double>(v)});
  }
  int Version() { return con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsInt32(); }
  std::string Text(const std::string& sql, const std::vector<db::Value>& params = {}) {
    return con.Scalar(sql, params).AsString("(null)");
  }
  // What a query yields: the fields of a row joined by "/", the rows by ",", Null as "null".
  std::string Values(const std::string& sql) {
    std::string out;
    db::Recordset rs;
    rs.Open(con, sql);
    for (bool first = true; !rs.Eof(); rs.MoveNext(), first = false) {
      if (!first) out += ",";
      for (int i = 0; i < rs.FieldCount(); ++i) out += (i ? "/" : "") + rs[i].AsString("null");
    }
    return out;
  }
  // One column of a table in stored order.
  std::string Column(const std::string& table, const std::string& column) {
    return Values("SELECT " + db::QuoteIdent(column) + " FROM " + db::QuoteIdent(table) + " ORDER BY rowid");
  }
  int Rows(const std::string& table) {
    return con.Scalar("SELECT COUNT(*) FROM " + db::QuoteIdent(table)).AsInt32();
  }
};

// Which procedures a stored version runs, and what each file is afterwards: always 22 from 21 or below, a
// round-duct table of 24 rows whether the round-duct step made it or it was there, and a newer file left as it is.
TEST_F(TenkaiUpdateTest, TheGateOfEveryVersion) {
  const struct {
    int v;
    const char* procedures;  // first..last count
  } cases[] = {{1, "Tenkai_Up_02..Tenkai_Up_21 20"}, {2, "Tenkai_Up_02..Tenkai_Up_21 20"},
               {3, "Tenkai_Up_03..Tenkai_Up_21 19"}, {4, "Tenkai_Up_04..Tenkai_Up_21 18"},
               {6, "Tenkai_Up_06..Tenkai_Up_21 16"}, {7, "Tenkai_Up_07..Tenkai_Up_21 15"},
               {14, "Tenkai_Up_14..Tenkai_Up_21 8"}, {18, "Tenkai_Up_18..Tenkai_Up_21 4"},
               {21, "Tenkai_Up_21..Tenkai_Up_21 1"}, {22, "-"},
               {24, "-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.v));
    const std::vector<std::string> p = Tenkai_Procedures(static_cast<int16_t>(c.v));
    EXPECT_EQ(p.empty() ? std::string("-") : p.front() + ".." + p.back() + " " + std::to_string(p.size()),
              c.procedures);
    File_At(c.v);
    const std::string before = Dump(con);
    const Update_Result r = TenkaiDB_Update(con, file, static_cast<int16_t>(c.v));
    ASSERT_TRUE(r.ok) << r.message;
    if (c.v >= 22) {
      EXPECT_EQ(r.version, c.v);
      EXPECT_TRUE(r.backup.empty());
      EXPECT_EQ(Dump(con), before);
      continue;
    }
    EXPECT_EQ(r.version, 22);
    EXPECT_EQ(Version(), 22);
    EXPECT_EQ(r.backup, dir / ("展開Data.mdb.v" + std::to_string(c.v) + ".bak"));
    EXPECT_EQ(Rows("丸ダクト設定"), 24);
    EXPECT_EQ(Column("丸ダクト設定", "ﾊｾﾞ形状"), "S,W,S,W,S,W,S,W,S,W,S,W,S,W,S,W,T,Y,T,Y,T,Y,T,Y");
  }
  // The round-duct step at version 3 and the outlet-row step at version 4 make the same table.
  File_At(3);
  ASSERT_TRUE(TenkaiDB_Update(con, file, 3).ok);
  const std::string from3 = Column("丸ダクト設定", "材質") + Column("丸ダクト設定", "05t");
  File_At(4);
  ASSERT_TRUE(TenkaiDB_Update(con, file, 4).ok);
  EXPECT_EQ(Column("丸ダクト設定", "材質") + Column("丸ダクト設定", "05t"), from3);
}

// A file of version 1 holds afterwards every row and column the steps write, with their values.
TEST_F(TenkaiUpdateTest, EveryStepWritesItsRowsAndColumns) {
  File_At(1);
  // The box seams a first row holds are what the five-face box seams start as, Null staying Null.
  con.Execute("UPDATE ﾂﾏ板設定 SET Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S = 12.5, Boxﾊｾﾞ抜きミミ = NULL");
  con.Execute("UPDATE 形状別設定 SET [直管・短管接続サイズ（その他）] = 25");
  ASSERT_TRUE(TenkaiDB_Update(con, file, 1).ok);

  // Round ducts: 16 seam rows, then 8 outlet rows; row 1 holds the table-wide values.
  const std::string maru = "丸ダクト設定";
  EXPECT_EQ(Column(maru, "材質"),
            "亜鉛鉄板,亜鉛鉄板,亜鉛鉄板,亜鉛鉄板,SUS,SUS,SUS,SUS,塩ビ両面,塩ビ両面,塩ビ両面,塩ビ両面,鋼板,鋼板,鋼板,鋼板,"
            "亜鉛鉄板,亜鉛鉄板,SUS,SUS,塩ビ両面,塩ビ両面,鋼板,鋼板");
  EXPECT_EQ(Column(maru, "ﾊｾﾞ種類"), "繋ぎﾊｾﾞ,繋ぎﾊｾﾞ,接合ﾊｾﾞ,接合ﾊｾﾞ,繋ぎﾊｾﾞ,繋ぎﾊｾﾞ,接合ﾊｾﾞ,接合ﾊｾﾞ,繋ぎﾊｾﾞ,繋ぎﾊｾﾞ,"
                                    "接合ﾊｾﾞ,接合ﾊｾﾞ,繋ぎﾊｾﾞ,繋ぎﾊｾﾞ,接合ﾊｾﾞ,接合ﾊｾﾞ,取出し口ﾊｾﾞ,取出し口ﾊｾﾞ,取出し口ﾊｾﾞ,"
                                    "取出し口ﾊｾﾞ,取出し口ﾊｾﾞ,取出し口ﾊｾﾞ,取出し口ﾊｾﾞ,取出し口ﾊｾﾞ");
  for (const char* t : {"05t", "12t"})
    EXPECT_EQ(Column(maru, t), "5,10,0,10,5,10,0,10,5,10,0,10,5,10,0,10,15,15,15,15,15,15,15,15") << t;
  EXPECT_EQ(Column(maru, "16t"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(Column(maru, "接合部カット"), "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(Values("SELECT [05tMax_Size], [06tMax_Size], [08tMax_Size], [10tMax_Size], [12tMax_Size] FROM 丸ダクト設定 "
                   "ORDER BY rowid LIMIT 1"),
            "800/1000/1500/2000/9999");
  EXPECT_EQ(Column(maru, "切幅05t"), "0.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,null,null,null,null,null,null,null,null");
  EXPECT_EQ(Column(maru, "重ねシロ線"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,null,null,null,null,null,null,null,null");
  const std::vector<std::string> columns = [&] {
    std::vector<std::string> names;
    for (const db::ColumnInfo& c : db::Columns(con, maru)) names.push_back(c.name);
    return names;
  }();
  const std::vector<std::string> first17 = {"材質", "ﾊｾﾞ種類", "ﾊｾﾞ形状", "05t", "06t", "08t", "10t", "12t", "16t",
                                            "S1", "S2", "接合部カット", "05tMax_Size", "06tMax_Size", "08tMax_Size",
                                            "10tMax_Size", "12tMax_Size"};
  EXPECT_EQ(std::vector<std::string>(columns.begin(), columns.begin() + 17), first17);
  EXPECT_EQ(Values("SELECT [T管開口補正ｻｲｽﾞ], [Y管開口補正ｻｲｽﾞ], [R・RTﾊｾﾞ形式], [丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ], [丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定], "
                   "[丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定] FROM 丸ダクト設定 ORDER BY rowid LIMIT 1"),
            "0/0/0/0/2/0");
  EXPECT_EQ(Text("SELECT COUNT(*) FROM 丸ダクト設定 WHERE rowid > 1 AND [丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定] IS NOT NULL"), "0");

  // Joint kinds: the four kinds of the later joint methods after the four of the first; the plate joint
  // ﾒｯﾂ after the six angle joints.
  for (const char* zai : {"亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"}) {
    SCOPED_TRACE(zai);
    const std::string kinds = std::string("ｼﾛ_接合種類別設定_") + zai;
    EXPECT_EQ(Rows(kinds), 16);
    EXPECT_EQ(Values("SELECT 接続口形状, ｼﾛ, [05t], [12t], S2 FROM " + db::QuoteIdent(kinds) +
                     " ORDER BY rowid LIMIT 8 OFFSET 8"),
              "ﾊｾﾞ抜き/ﾌﾗﾝｼﾞｼﾛ/50/50/50,ﾊｾﾞ抜き/返しｼﾛ/0/0/0,差込S/ﾌﾗﾝｼﾞｼﾛ/20/20/20,差込S/返しｼﾛ/20/20/20,"
              "差込W/ﾌﾗﾝｼﾞｼﾛ/20/20/20,差込W/返しｼﾛ/0/0/0,ﾐﾐ付共板/ﾌﾗﾝｼﾞｼﾛ/18/18/18,ﾐﾐ付共板/返しｼﾛ/45/45/45");
    const std::string angles = std::string("ｼﾛ_ｱﾝｸﾞﾙ別設定_") + zai;
    EXPECT_EQ(Rows(angles), 14);
    EXPECT_EQ(Values("SELECT 接続口形状, ｼﾛ, [25], [65], S1, S3 FROM " + db::QuoteIdent(angles) +
                     " ORDER BY rowid LIMIT 2 OFFSET 12"),
              "ﾒｯﾂ/ﾌﾗﾝｼﾞｼﾛ/30/30/0/0,ﾒｯﾂ/返しｼﾛ/-5/-5/0/0");
  }

  // First-row settings.
  EXPECT_EQ(Values("SELECT 差込ｶｯﾄ_Ha1, 差込ｶｯﾄ_Ha2, ﾊｾﾞ差ミミフラグ, ドン付キザミHa, ドン付キザミHb, ドン付キザミ最低寸法 "
                   "FROM 接続口基本設定"),
            "10/10/0/30/4/20");
  EXPECT_EQ(Values("SELECT [4枚取り種類], 折線印字設定 FROM 板取設定_角丸"), "3/0");
  EXPECT_EQ(Values("SELECT 制御盤種類, 定尺外しフラグ, 初期形状向き FROM 設定_NEST"), "0/1/1");
  EXPECT_EQ(Text("SELECT 表示㎡ FROM 印刷初期値"), "1");
  EXPECT_EQ(Column("設定_円弧分割数", "丸ダクト分割数"), "40,40,60,60,80,80,100,100,100,100");
  EXPECT_EQ(Values("SELECT 定尺変換, 共板1, 共板2, 共板3, 共板4, FG1, FG2, FG3, FG4 FROM 設定_CADLink"), "1/0/0/0/0/0/0/0/0");
  EXPECT_EQ(Values("SELECT [ハゼ抜き長さ_W], [ハゼ抜き長さ(重ね回避)_W], [ﾊｾﾞ抜きミミ高さ_W], [ﾊｾﾞ抜きミミ高さHB], "
                   "[ﾊｾﾞ抜きミミ高さHB_W] FROM ﾂﾏ板設定"),
            "20/12/15/15/15");
  EXPECT_EQ(Text("SELECT [5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S] FROM ﾂﾏ板設定"), "12.5");
  EXPECT_EQ(Text("SELECT [5面Boxﾊｾﾞ抜きミミ] FROM ﾂﾏ板設定"), "(null)");
  EXPECT_EQ(Values("SELECT その他ｺｰﾅｰ繋ぎ, その他ｾﾝﾀｰ繋ぎ, [6面ボックスｺｰﾅｰ繋ぎ], [6面ボックスｾﾝﾀｰ繋ぎ], "
                   "[5面ボックスｺｰﾅｰ繋ぎ], [5面ボックスｾﾝﾀｰ繋ぎ] FROM ﾂﾏ板設定"),
            "0/2/0/2/0/2");
  EXPECT_EQ(Values("SELECT FG0幅, 接合部カットH_共板, 接合部カットH_その他, 接合部カットH_0 FROM 形状別設定"), "25/0/0/0");

  // Rows by name and by position.
  EXPECT_EQ(Column("設定_直管板取形状", "板取り形状"), "4枚取り,L型,コ型,1枚取り,グル巻き 分割なし,グル巻き 分割あり");
  EXPECT_EQ(Values("SELECT [05], [06], [23] FROM 設定_材質板厚ｺｰﾄﾞ ORDER BY rowid"),
            "11/12/18,21/22/28,41/42/48,31/32/38,51/52/58,61/62/68,71/72/78");
  EXPECT_EQ(Text("SELECT 材質名 FROM 設定_材質板厚ｺｰﾄﾞ WHERE 材質名ID = 7"), "ｽｰﾊﾟｰﾀﾞｲﾏ");
  EXPECT_EQ(Column("設定_材質別ｺｰﾄﾞ", "材質・板厚ID"), "1,4,2,3,3,6,5,2,7,6");
  for (const char* t : {"ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(Rows(t), 47);
    EXPECT_EQ(Values("SELECT ID, ﾀﾞｸﾄ形状, 板取, ﾊｾﾞ形状, [05t], S2 FROM " + db::QuoteIdent(t) +
                     " WHERE ID IN (25, 29, 47) ORDER BY rowid"),
              "25/直管/共通/L寸/0/0,29/ホッパー/ハゴイタ/S/0/0,47/切板/なし/H/0/0");
    EXPECT_EQ(Text("SELECT MIN(rowid) FROM " + db::QuoteIdent(t) + " WHERE ID = 25"),
              Text("SELECT rowid FROM " + db::QuoteIdent(t) + " ORDER BY rowid LIMIT 1 OFFSET 24"));
  }
  // The 20 cut columns in their order, then the two oval columns.
  EXPECT_EQ(Values("SELECT * FROM 丸ダクトカット設定 ORDER BY rowid"),
            "1/2/2/5/7/0/3/4/1/1/1/2/2/2/200/3/3/7/7/1/2/2,1/2/2/5/7/0/3/4/1/1/1/2/2/2/99999/5/5/8/8/1/2/2");
  EXPECT_EQ(Column("設定_Box板取形状", "BL5面Box"), ",,,,,4枚取り　特殊");
}

// The touched tables of an updated file against those of a new one, columns by name and rows in order;
// each difference is one line.
std::vector<std::string> Differences(db::Connection& updated, db::Connection& fresh) {
  std::vector<std::string> out;
  for (const char* table : Touched_Tables) {
    std::vector<std::string> columns;
    for (const db::ColumnInfo& c : db::Columns(fresh, table)) columns.push_back(c.name);
    for (const db::ColumnInfo& c : db::Columns(updated, table))
      if (!db::ColumnExists(fresh, table, c.name)) out.push_back(std::string(table) + "." + c.name + ": only updated");
    const auto rows = [&](db::Connection& c) {
      std::vector<std::vector<std::string>> r;
      db::Recordset rs;
      rs.Open(c, "SELECT * FROM " + db::QuoteIdent(table) + " ORDER BY rowid");
      for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<std::string> row;
        row.reserve(columns.size());
        for (const std::string& name : columns)
          row.push_back(db::ColumnExists(c, table, name) ? rs[name].AsString("null") : "absent");
        r.push_back(row);
      }
      return r;
    };
    const auto a = rows(updated), b = rows(fresh);
    if (a.size() != b.size()) {
      out.push_back(std::string(table) + ": " + std::to_string(a.size()) + " rows, new " + std::to_string(b.size()));
      continue;
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
      std::string rows_differing;
      for (std::size_t n = 0; n < a.size(); ++n)
        if (a[n][k] != b[n][k]) {
          rows_differing += (rows_differing.empty() ? "" : " ") + std::to_string(n + 1) + ":" + a[n][k] + "/" + b[n][k];
        }
      if (!rows_differing.empty()) out.push_back(std::string(table) + "." + columns[k] + " " + rows_differing);
    }
  }
  return out;
}

// A file brought up from version v holds in the touched tables what a new file holds, but for the cells
// the steps leave empty in the rows after the first (a new file holds 0 there), the named size
// corrections after the rows MRX6 walks and the end-plate joint columns.
TEST_F(TenkaiUpdateTest, AnUpdatedFileHoldsWhatANewOneHolds) {
  const fs::path fresh_file = dir / "fresh" / "展開Data.mdb";
  fs::create_directories(fresh_file.parent_path());
  mrx6::TenkaiMdb_Create(fresh_file);
  db::Connection fresh;
  fresh.Open(fresh_file);
  const std::string later_rows_16_to_24 = " 2:null/0 3:null/0 4:null/0 5:null/0 6:null/0 7:null/0 8:null/0 9:null/0 "
                                          "10:null/0 11:null/0 12:null/0 13:null/0 14:null/0 15:null/0 16:null/0";
  const std::string outlet_rows = " 17:null/0 18:null/0 19:null/0 20:null/0 21:null/0 22:null/0 23:null/0 24:null/0";
  for (int v : {2, 7, 9, 14, 18, 21}) {
    SCOPED_TRACE("version " + std::to_string(v));
    File_At(v);
    ASSERT_TRUE(TenkaiDB_Update(con, file, static_cast<int16_t>(v)).ok);
    std::vector<std::string> expected;
    const auto later = [&](const char* column) {
      expected.push_back(std::string("丸ダクト設定.") + column + later_rows_16_to_24 + outlet_rows);
    };
    if (v <= 5)
      for (const char* c : {"切幅05t", "切幅06t", "切幅08t", "切幅10t", "切幅12t", "切幅16t", "重ねシロ線"})
        expected.push_back(std::string("丸ダクト設定.") + c + outlet_rows);
    if (v <= 8)
      for (const char* c : {"R・RTﾊｾﾞ形式", "T管開口補正ｻｲｽﾞ", "Y管開口補正ｻｲｽﾞ"}) later(c);
    for (const char* c : {"丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定", "丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ", "丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定"}) later(c);
    // The end-plate joint columns MRX6 does not keep are not in a new file.
    if (v <= 19)
      for (const char* c : {"その他ｺｰﾅｰ繋ぎ", "その他ｾﾝﾀｰ繋ぎ", "6面ボックスｺｰﾅｰ繋ぎ", "6面ボックスｾﾝﾀｰ繋ぎ",
                            "5面ボックスｺｰﾅｰ繋ぎ", "5面ボックスｾﾝﾀｰ繋ぎ"})
        expected.push_back(std::string("ﾂﾏ板設定.") + c + ": only updated");
    // A new file holds the 24 rows MRX6 walks; the named rows after them come with the update alone.
    if (v <= 17)
      for (const char* t : {"ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ"})
        expected.push_back(std::string(t) + ": 47 rows, new 24");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> found = Differences(con, fresh);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
  }
}

// An unbroken update from a version, taken once per test program and version: the file after each step
// (a copy and its contents), the number of changes each step made, and the end state.
struct Tenkai_Run {
  fs::path folder;
  std::map<int, std::string> dump;  // by the step last done (v - 1: none yet)
  std::map<int, int> changes;
  std::string final_state;
  ~Tenkai_Run() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

const Tenkai_Run& Tenkai_Unbroken(TenkaiUpdateTest& t, int v) {
  static std::map<int, Tenkai_Run> runs;
  if (const auto kept = runs.find(v); kept != runs.end()) return kept->second;
  Tenkai_Run& r = runs[v];
  vb::testing::Remove_Folders_Of_Ended_Processes("helmcam-dbmend-tenkai-");
  r.folder = fs::temp_directory_path() / ("helmcam-dbmend-tenkai-" + std::to_string(getpid()) + "-" + std::to_string(v));
  fs::remove_all(r.folder);
  fs::create_directories(r.folder);
  t.File_At(v);
  r.dump[v - 1] = Dump(t.con);
  t.con.Execute("VACUUM INTO ?", {(r.folder / ("after" + std::to_string(v - 1) + ".mdb")).string()});
  Update_Watch watch;
  watch.after_step = [&](int16_t k, int changes) {
    r.changes[k] = changes;
    r.dump[k] = Dump(t.con);
    t.con.Execute("VACUUM INTO ?", {(r.folder / ("after" + std::to_string(k) + ".mdb")).string()});
  };
  EXPECT_TRUE(TenkaiDB_Update(t.con, t.file, static_cast<int16_t>(v), watch).ok);
  r.final_state = Dump(t.con);
  return r;
}

class TenkaiStepFailureTest : public TenkaiUpdateTest, public ::testing::WithParamInterface<int> {};

// A failure at any change of a step takes the step back whole: the file is as after the step before,
// holding that step's version, the result names the step, and a rerun ends where an unbroken run ends. The
// outlet rows are added only to a file of version 4 to 6, so that step is taken from 4.
TEST_P(TenkaiStepFailureTest, LeavesTheStepsBeforeItAndARerunFinishes) {
  const int k = GetParam();
  const Tenkai_Run& run = Tenkai_Unbroken(*this, k == 6 ? 4 : 2);
  ASSERT_TRUE(run.changes.count(k));
  const int count = run.changes.at(k);
  ASSERT_GT(count, 0);
  for (int n = 1; n <= count; ++n) {
    SCOPED_TRACE("change " + std::to_string(n) + " of " + std::to_string(count));
    con.Close();
    fs::remove(file);
    fs::copy_file(run.folder / ("after" + std::to_string(k - 1) + ".mdb"), file);
    con.Open(file);
    Update_Watch fail;
    fail.before_step = [&](int16_t step, Step_Db& db) {
      if (step == k) db.Fail_At(n);
    };
    const Update_Result r = TenkaiDB_Update(con, file, static_cast<int16_t>(k), fail);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.failed_step, k);
    EXPECT_EQ(Version(), k);
    ASSERT_EQ(Dump(con), run.dump.at(k - 1));
    const Update_Result rerun = TenkaiDB_Update(con, file, static_cast<int16_t>(k));
    ASSERT_TRUE(rerun.ok) << rerun.message;
    ASSERT_EQ(Dump(con), run.final_state);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TenkaiStepFailureTest, ::testing::Range(2, 22));

// A table with fewer rows than a step writes is refused by its name and the rows it lacks, and the file
// keeps everything of that step as it was.
TEST_F(TenkaiUpdateTest, AShortTableIsRefusedByNameWithNothingChanged) {
  const struct {
    int v;
    const char* table;
    int keep;
    const char* missing;
  } cases[] = {{5, "丸ダクト設定", 15, "行 16"},          {11, "設定_材質板厚ｺｰﾄﾞ", 5, "行 6"},
               {12, "設定_材質板厚ｺｰﾄﾞ", 4, "行 5～6"}, {15, "設定_円弧分割数", 9, "行 10"},
               {18, "設定_材質別ｺｰﾄﾞ", 8, "行 9"},       {20, "丸ダクトカット設定", 1, "行 2"},
               {21, "設定_Box板取形状", 5, "行 6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    File_At(c.v);
    con.Execute("DELETE FROM " + db::QuoteIdent(c.table) + " WHERE rowid > (SELECT rowid FROM " + db::QuoteIdent(c.table) +
                " ORDER BY rowid LIMIT 1 OFFSET ?)",
                {c.keep - 1});
    const std::string before = Dump(con);
    const Update_Result r = TenkaiDB_Update(con, file, static_cast<int16_t>(c.v));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failed_step, c.v);
    EXPECT_NE(r.message.find(c.table), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.missing), std::string::npos) << r.message;
    EXPECT_EQ(Dump(con), before);
  }
}

// Round-duct tables already there are completed, not passed over: the round-duct step writes the rows an empty table
// lacks, and the cut-table step still gives the end plates their joint columns when the cut table is there.
TEST_F(TenkaiUpdateTest, ATableAlreadyThereIsCompleted) {
  File_At(3);
  con.Execute("CREATE TABLE 丸ダクト設定 (材質 TEXT)");
  ASSERT_TRUE(TenkaiDB_Update(con, file, 3).ok);
  EXPECT_EQ(Rows("丸ダクト設定"), 24);
  EXPECT_EQ(Column("丸ダクト設定", "接合部カット"), "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

  File_At(19);
  con.Execute("CREATE TABLE 丸ダクトカット設定 (重ねシロハゼカットパターン INTEGER)");
  con.Execute("INSERT INTO 丸ダクトカット設定 VALUES (9)");
  con.Execute("INSERT INTO 丸ダクトカット設定 VALUES (9)");
  ASSERT_TRUE(TenkaiDB_Update(con, file, 19).ok);
  EXPECT_EQ(Column("丸ダクトカット設定", "重ねシロハゼカットパターン"), "9,9");  // the shop's rows stay
  EXPECT_EQ(Column("丸ダクトカット設定", "オーバル開口補正"), "2,2");
  EXPECT_EQ(Values("SELECT その他ｾﾝﾀｰ繋ぎ, [5面ボックスｾﾝﾀｰ繋ぎ] FROM ﾂﾏ板設定"), "2/2");
}

}  // namespace
}  // namespace dbmend
