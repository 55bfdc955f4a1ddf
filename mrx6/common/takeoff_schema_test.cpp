#include "mrx6/common/takeoff_schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_db.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

using TakeoffTest = testing::JobDataTest;

const std::vector<std::string> Takeoff_Tables = {
    "拾い転送_Base",     "拾い転送_キャンバス変換", "拾い転送_フレキ変換", "拾い転送_形状名称変換",
    "拾い転送_形状名称変換_副資材", "拾い転送_系統変換", "拾い転送_工法変換", "拾い転送_材質変換",
    "拾い転送_選択形状", "拾い転送_選択物件", "Data_拾いＩＤ", "拾い転送_共板FG", "拾い転送_㎡別数量"};
const std::vector<std::string> Takeoff_Views = {"拾い転送_クエリー", "拾い転送_副資材", "拾い転送_データ転記",
                                                "拾い転送_データ転記_追加", "拾い転送_データ転記Add"};

std::string Text(const std::string& sql, const std::vector<db::Value>& params = {}) {
  return Data_Con.Scalar(sql, params).AsString("(null)");
}
// The row of a shape conversion table by id, its text columns joined by "|".
std::string Shape_Row(std::string_view table, int id) {
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM " + db::QuoteIdent(table) + " WHERE 形状名ＩＤ = ?", {id});
  if (rs.Eof()) return "(none)";
  std::string row;
  for (int i = 1; i < rs.FieldCount(); ++i) row += (i > 1 ? "|" : "") + rs[i].AsString("(null)");
  return row;
}
std::vector<std::string> Column_Names(std::string_view table) {
  std::vector<std::string> names;
  for (const db::ColumnInfo& c : db::Columns(Data_Con, table)) names.push_back(c.name);
  return names;
}
// Every take-off table's rows and every stored query's text, for comparing two files.
std::string Takeoff_Dump() {
  std::string dump;
  for (const std::string& t : Takeoff_Tables) {
    dump += "# " + t + ": " + Data_Con.Scalar("SELECT sql FROM sqlite_master WHERE name = ?", {t}).AsString("") + "\n";
    db::Recordset rs;
    rs.Open(Data_Con, "SELECT * FROM " + db::QuoteIdent(t));
    for (; !rs.Eof(); rs.MoveNext()) {
      for (int i = 0; i < rs.FieldCount(); ++i) dump += rs[i].AsString("(null)") + "|";
      dump += "\n";
    }
  }
  for (const std::string& v : Takeoff_Views)
    dump += "# " + v + ": " + Data_Con.Scalar("SELECT sql FROM sqlite_master WHERE name = ?", {v}).AsString("") + "\n";
  dump += "# 転送名称: " + Text("SELECT group_concat(転送名称, ',') FROM Spec_補強名称") + "\n";
  return dump;
}
// Takes a file back to before the take-off's objects: every table and query of it and the working
// table's later column gone.
void Drop_Takeoff_Objects(const std::vector<std::string>& keep = {}) {
  for (const std::string& v : Takeoff_Views) db::DropView(Data_Con, v);
  for (const std::string& t : Takeoff_Tables)
    if (std::find(keep.begin(), keep.end(), t) == keep.end()) Data_Con.Execute("DROP TABLE " + db::QuoteIdent(t));
}

// The conversion rows of a new database, as the take-off needs them (the words are the estimating
// program's, in their exact widths).
TEST_F(TakeoffTest, ANewDatabaseHoldsTheConversionRowsOfTheCurrentVersion) {
  EXPECT_EQ(Count("拾い転送_キャンバス変換"), 6);
  EXPECT_EQ(Count("拾い転送_フレキ変換"), 16);
  EXPECT_EQ(Count("拾い転送_系統変換"), 6);
  EXPECT_EQ(Count("拾い転送_工法変換"), 21);
  EXPECT_EQ(Count("拾い転送_材質変換"), 11);
  EXPECT_EQ(Count("拾い転送_形状名称変換"), 146 + 14);
  EXPECT_EQ(Count("拾い転送_形状名称変換_副資材"), 59);
  for (const char* t : {"拾い転送_Base", "拾い転送_選択形状", "拾い転送_選択物件", "Data_拾いＩＤ", "拾い転送_共板FG", "拾い転送_㎡別数量"})
    EXPECT_EQ(Count(t), 0) << t;

  // Square shapes: the first matching line of each rule gives the value; 45 has no row.
  const struct {
    int id;
    const char* row;
  } shapes[] = {
      {0, "なし|なし|-|-|-"},
      {1, "定尺|定尺|角ダクト|特殊|㎡数"},
      {27, "6面ﾎﾞｯｸｽ|６面ボックス|角ダクト|W1_L1_H1|個数"},
      {32, "変形ﾎﾞｯｸｽ_山|-|-|-|-"},
      {45, "(none)"},
      {58, "勾配_ｴﾙﾎ|角ダクト㎡|角ダクト|特殊|ダクト㎡"},
      {64, "6面ﾎﾞｯｸｽ_開口|-|-|-|-"},
      {103, "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型|消音エルボ|角ダクト|消音エルボボックス|個数"},
      {108, "短管_管末勾配|角ダクト㎡|丸ダクト|W1|ダクト㎡"},
      {109, "丸R管|片落管|丸ダクト|W1_W2|個数"},
      {110, "丸T管|Ｔ管|丸ダクト|W1_W3_W2|個数"},
      {128, "額縁|角ダクト㎡|角ダクト|W1|ダクト㎡"},
      {140, "切板_三角|角ダクト㎡|角ダクト|特殊|ダクト㎡"},
      {152, "S90|角ダクト㎡|角ダクト|特殊|ダクト㎡"},
      {159, "丸ｴﾙﾎﾞ_横繋ぎ|９０°エルボ|丸ダクト|W1|個数"},
  };
  for (const auto& s : shapes) EXPECT_EQ(Shape_Row("拾い転送_形状名称変換", s.id), s.row) << s.id;

  // Secondary shapes, after the later renames; the flag column holds the Boolean as "-1"/"0".
  const struct {
    int id;
    const char* row;
  } secondary[] = {
      {1, "丸_直|直管|丸ダクト|1|0|C1|L1×数量"},
      {13, "丸_TM|Ｔ管キャップ|丸ダクト|2|0|C1_-_C3|個数"},
      {17, "丸_RTY|Ｙ管片落管45°エルボ|丸ダクト|3|0|C1_C2_C3|個数"},
      {29, "FG_穴有|FＧ（副資材） |角ダクト|1|-1|-|計Kg数"},
      {30, "FG_穴無|FＧ（副資材） |角ダクト|1|-1|-|計Kg数"},
      {31, "共板ﾌﾗﾝｼﾞ|-|-|0|0|-|-"},
      {44, "ｽﾞﾘ止め|加工品|支持金物|1|-1|-|計Kg数"},
      {46, "Wｱﾝｸﾞﾙ4分|アングル|支持金物|1|-1|-|計Kg数"},
      {52, "ｷｬﾝﾊﾞｽ|キャンバス|キャンバス|1|-1|W1_L1_H1|個数"},
      {59, "ﾌﾞﾗｹｯﾄ4|その他|支持金物|1|-1|-|計Kg数"},
  };
  for (const auto& s : secondary) EXPECT_EQ(Shape_Row("拾い転送_形状名称変換_副資材", s.id), s.row) << s.id;
  EXPECT_EQ(Text("SELECT length(変更形状名) FROM 拾い転送_形状名称変換_副資材 WHERE 形状名ＩＤ = 30"), "8");

  EXPECT_EQ(Text("SELECT 変換名称 FROM 拾い転送_キャンバス変換 WHERE ｷｬﾝﾊﾞｽ材質ID = 3"), "ＡＳ-１１０");
  EXPECT_EQ(Text("SELECT ﾌﾚｷ名称 FROM 拾い転送_フレキ変換 WHERE ﾌﾚｷ種類ID = 11"), "HH214");
  EXPECT_EQ(Text("SELECT ﾌﾚｷ名称 || '/' || 変換名称 FROM 拾い転送_ﾌﾚｷ変換 WHERE ﾌﾚｷ種類ID = 15"), "HH214端末なし/消音フレキ");
  EXPECT_EQ(Text("SELECT 変換名称 FROM 拾い転送_フレキ変換 WHERE ﾌﾚｷ種類ID = 5"), "ＳＴフレキ");
  EXPECT_EQ(Text("SELECT 拾い系統名 || '/' || 板厚基準 FROM 拾い転送_系統変換 WHERE ＩＤ = 6"), "排煙/高圧１");
  EXPECT_EQ(Text("SELECT 拾い工法名 FROM 拾い転送_工法変換 WHERE 工法ＩＤ = 14"), "メッツ");
  EXPECT_EQ(Text("SELECT 拾い材質 FROM 拾い転送_材質変換 WHERE 材質名ＩＤ = 10"), "１．６鋼板");

  // The working table: 66 columns, then 相ＦＧ; a row needs its number, once, and a date.
  const std::vector<std::string> base = Column_Names("拾い転送_Base");
  ASSERT_EQ(base.size(), 67u);
  EXPECT_EQ(base[0], "見積選択");
  EXPECT_EQ(base[10], "プラズマ㎡数");
  EXPECT_EQ(base[41], "日付");
  EXPECT_EQ(base[45], "排煙ダクトシール㎡(プラズマ)");
  EXPECT_EQ(base[65], "工法分類_表示");
  EXPECT_EQ(base[66], "相ＦＧ");
  Data_Con.Execute("INSERT INTO 拾い転送_Base (通し番号, 日付, 形状名) VALUES (1, '2026-12-20', ?)",
                   {std::string(50, 'x')});
  EXPECT_THROW(Data_Con.Execute("INSERT INTO 拾い転送_Base (通し番号) VALUES (2)"), db::Error);
  EXPECT_THROW(Data_Con.Execute("INSERT INTO 拾い転送_Base (日付) VALUES ('2026-12-20')"), db::Error);
  EXPECT_THROW(Data_Con.Execute("INSERT INTO 拾い転送_Base (通し番号, 日付) VALUES (1, '2026-12-21')"), db::Error);
  for (const std::string& v : Takeoff_Views) EXPECT_TRUE(db::ViewExists(Data_Con, v)) << v;
}

TEST(TakeoffRows, AreWrittenFirstAsTheShopsOfEarlierVersionsGotThem) {
  const std::vector<Takeoff_Secondary_Row> secondary = Takeoff_Secondary_Rows();
  ASSERT_EQ(secondary.size(), 59u);
  EXPECT_EQ(secondary[29].takeoff, "補強");  // id 30, before its renames
  EXPECT_EQ(secondary[12].lines, 2);
  EXPECT_EQ(secondary[16].lines, 3);
  for (int id : {3, 4, 21, 31}) {
    EXPECT_EQ(secondary[id - 1].lines, 0) << id;
    EXPECT_FALSE(secondary[id - 1].by_material) << id;
  }
  EXPECT_EQ(Takeoff_Flexible_Rows()[10].name, std::string_view("HH16M"));
  const std::vector<Takeoff_Shape_Row> shapes = Takeoff_Shape_Rows();
  ASSERT_EQ(shapes.size(), 146u);
  EXPECT_EQ(shapes[45].id, 46);
  // Twelve reinforcement kinds in their stored order.
  std::string names;
  for (int p = 0; p < 12; ++p) names += std::string(Takeoff_Hokyo_Name(p)) + ",";
  EXPECT_EQ(names, "なし,FG,FG,FG,FG,補強,補強,補強,補強,補強,縦補強,補強,");
  // The totals the take-off file reads by position, in the estimating side's text.
  const std::string add = Takeoff_Query_Text(Takeoff_Totals_Add_Query);
  std::size_t characters = 0;
  for (unsigned char c : add) characters += (c & 0xC0) != 0x80;
  EXPECT_EQ(characters, 1065u);
}

// A file that holds one conversion table only, with a row the shop changed: the rest is made, the
// table found is named and keeps its rows, and nothing is made twice.
TEST_F(TakeoffTest, TheFirstSetIsMadeBesideWhatAFileHolds) {
  Drop_Takeoff_Objects({"拾い転送_材質変換"});
  Data_Con.Execute("UPDATE 拾い転送_材質変換 SET 拾い材質 = 'ガルバ鋼板' WHERE 材質名ＩＤ = 2");
  const std::vector<std::string> found = Data_Up_13(Data_Con);
  EXPECT_EQ(found, (std::vector<std::string>{"拾い転送_材質変換", "Spec_補強名称.転送名称", "拾い転送_材質変換 (rows)"}));
  EXPECT_EQ(Text("SELECT 拾い材質 FROM 拾い転送_材質変換 WHERE 材質名ＩＤ = 2"), "ガルバ鋼板");
  EXPECT_EQ(Column_Names("拾い転送_Base").size(), 66u);  // 相ＦＧ came later
  EXPECT_EQ(Count("拾い転送_形状名称変換"), 146);
  EXPECT_EQ(Text("SELECT ﾌﾚｷ名称 FROM 拾い転送_フレキ変換 WHERE ﾌﾚｷ種類ID = 11"), "HH16M");
  EXPECT_EQ(Shape_Row("拾い転送_形状名称変換_副資材", 30), "FG_穴無|補強|角ダクト|1|-1|-|計Kg数");
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(db::ViewExists(Data_Con, Takeoff_Views[k])) << Takeoff_Views[k];
  EXPECT_FALSE(db::ViewExists(Data_Con, "拾い転送_データ転記Add"));
  // Again: everything is found, nothing changes.
  EXPECT_EQ(Data_Up_13(Data_Con).size(), 11u + 1 + 7 + 4);
  EXPECT_EQ(Count("拾い転送_形状名称変換"), 146);
}

// Spec_補強名称 gets its transfer names when the column is made, by the rows' stored order.
TEST_F(TakeoffTest, TransferNamesGoByTheReinforcementKindsPositions) {
  Drop_Takeoff_Objects();
  Data_Con.Execute("DROP TABLE Spec_補強名称");
  Data_Con.Execute("CREATE TABLE Spec_補強名称 (補強ID SMALLINT, 補強名 TEXT(50))");
  for (int id : {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11})
    Data_Con.Execute("INSERT INTO Spec_補強名称 VALUES (?, ?)", {id, "k" + std::to_string(id)});
  Data_Up_13(Data_Con);
  EXPECT_EQ(Text("SELECT group_concat(転送名称, ',') FROM (SELECT 転送名称 FROM Spec_補強名称 ORDER BY rowid)"),
            "なし,FG,FG,FG,FG,補強,補強,補強,補強,補強,縦補強,補強");
}

// MRX6 opening a file made before the take-off's objects came: it gets them, as a new file has them, and
// a conversion table that holds the shop's rows keeps them; the data version stays.
TEST_F(TakeoffTest, AnOlderFileGetsTheObjectsAtItsOpening) {
  const std::string fresh = Takeoff_Dump();
  Drop_Takeoff_Objects();
  DB_OpenClose("Open");
  EXPECT_EQ(Takeoff_Dump(), fresh);
  EXPECT_EQ(Data_Con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsInt32(), 28);

  Drop_Takeoff_Objects({"拾い転送_工法変換"});
  Data_Con.Execute("UPDATE 拾い転送_工法変換 SET 拾い工法名 = 'メッツ工法' WHERE 工法ＩＤ = 14");
  Data_Con.Execute("INSERT INTO 拾い転送_工法変換 VALUES (21, '新工法', '共板')");
  DB_OpenClose("Open");
  EXPECT_EQ(Count("拾い転送_工法変換"), 22);
  EXPECT_EQ(Text("SELECT 拾い工法名 FROM 拾い転送_工法変換 WHERE 工法ＩＤ = 14"), "メッツ工法");
  EXPECT_EQ(Count("拾い転送_形状名称変換"), 160);
  for (const std::string& v : Takeoff_Views) EXPECT_TRUE(db::ViewExists(Data_Con, v)) << v;
}

// Adding the objects fails half-way (a table stands where a stored query belongs): the opening stops
// with a message naming the file (the database's own words go to the log) and the file is as it was.
TEST_F(TakeoffTest, AFailureWhileAddingThemLeavesTheFileAsItWas) {
  Drop_Takeoff_Objects();
  Data_Con.Execute("CREATE TABLE 拾い転送_データ転記Add (x INTEGER)");
  const auto schema = [] { return Text("SELECT group_concat(x, ',') FROM (SELECT type || ' ' || name AS x FROM sqlite_master ORDER BY name)"); };
  const std::string before = schema();
  dialogs.Answer(vb::vbOK, (std::filesystem::path(Data_Folder) / "Data.mdb").string() + "\rこのデータベースを開けないため、終了します。",
                 "データベースエラー");
  EXPECT_THROW(DB_OpenClose("Open"), Program_End);
  Data_Con.Open(std::filesystem::path(Data_Folder) / "Data.mdb");
  EXPECT_EQ(schema(), before);
  EXPECT_FALSE(db::TableExists(Data_Con, "拾い転送_Base"));
}

class TakeoffQueryTest : public TakeoffTest {
 protected:
  void SetUp() override {
    TakeoffTest::SetUp();
    job = Job();
    Data_Con.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = 6, 物件名ID = 0, 階 = '3F' WHERE ﾃﾞｰﾀＩＤ = ?", {job});
    other_job = Job();
    Data_Con.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 系統ID = 1, 物件名ID = 0 WHERE ﾃﾞｰﾀＩＤ = ?", {other_job});
    Data_Con.Execute("INSERT INTO 拾い転送_選択物件 VALUES (?, 1)", {job});
  }
  // A square item of `shape` whose four ends are joined by `methods`.
  double Square(double in_job, int shape, std::vector<int> methods) {
    const double id = Kaku(in_job);
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = ?, ﾀﾞｸﾄ材質ＩＤ = 3, 数量 = 2 WHERE 入力ＩＤ = ?", {shape, id});
    Data_Con.Execute("UPDATE Data_角_接続口 SET [1工法ID] = ?, [2工法ID] = ?, [3工法ID] = ?, [4工法ID] = ? WHERE 入力ＩＤ = ?",
                     {methods[0], methods[1], methods[2], methods[3], id});
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 500, H1 = 300 WHERE 入力ＩＤ = ?", {id});
    Data_Con.Execute("UPDATE Data_角_㎡数 SET ㎡数 = 1.25, ﾌﾟﾗｽﾞﾏ㎡数 = 1.5 WHERE 入力ＩＤ = ?", {id});
    return id;
  }
  double job = 0, other_job = 0;
};

// The square-duct query: one row per item of the chosen jobs whose every partner row is there, with the
// take-off's words, columns named and placed as the take-off reads them.
TEST_F(TakeoffQueryTest, TheSquareQueryGivesTheChosenItemsWithTheirWords) {
  const double joints = Square(job, 1, {1, 2, 3, 14});   // 共板, FG, 相FG, ﾒｯﾂ
  Square(job, 2, {18, 19, 20, 0});                       // ﾐﾐ付共板, KD共板, KDFG, none
  Square(job, 1, {1, 1, 21, 1});                         // an end method without a conversion row
  Square(other_job, 1, {1, 1, 1, 1});                    // a job not chosen

  const std::vector<std::string> cols = Column_Names("拾い転送_ｸｴﾘｰ");  // the name in the other width
  const std::vector<db::ColumnDef>& sizes = formats::Job_Db_Table("Data_角_ｻｲｽﾞ").columns;
  ASSERT_EQ(cols.size(), 19 + sizes.size() + 12);
  EXPECT_EQ(cols[0], "Data_角_単体設定.入力ＩＤ");
  EXPECT_EQ(cols[6], "ﾌﾟﾗｽﾞﾏ㎡数");
  EXPECT_EQ(cols[15], "拾い転送_工法変換.拾い工法名");
  EXPECT_EQ(cols[18], "拾い転送_工法変換_3.拾い工法名");
  EXPECT_EQ(cols[19], "Data_角_ｻｲｽﾞ.入力ＩＤ");
  EXPECT_EQ(cols[20], "W1");
  EXPECT_EQ(cols[19 + sizes.size()], "内貼名称");
  EXPECT_EQ(cols[19 + sizes.size() + 3], "開口ﾌﾗｸﾞ");
  EXPECT_EQ(cols[19 + sizes.size() + 5], "ｼｰﾙ場所(ﾊｾﾞ)");
  EXPECT_EQ(cols.back(), "サイズ表示");

  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM 拾い転送_クエリー ORDER BY 1");
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["Data_角_単体設定.入力ID"].AsDouble(), joints);
  EXPECT_EQ(rs["形状名"].AsString(), "定尺");
  EXPECT_EQ(rs["変更形状名"].AsString(), "定尺");
  EXPECT_EQ(rs[6].AsDouble(), 1.5);
  EXPECT_EQ(rs["拾い材質"].AsString(), "ＳＵＳ");
  EXPECT_EQ(rs["拾い系統名"].AsString(), "排煙");
  EXPECT_EQ(rs["板厚基準"].AsString(), "高圧１");
  EXPECT_EQ(rs["階"].AsString(), "3F");
  EXPECT_EQ(rs["順番"].AsDouble(), 1);
  EXPECT_EQ(rs["拾い転送_工法変換.拾い工法名"].AsString(), "共板");
  EXPECT_EQ(rs["拾い転送_工法変換_1.拾い工法名"].AsString(), "FG");
  EXPECT_EQ(rs["拾い転送_工法変換_2.拾い工法名"].AsString(), "FG");
  EXPECT_EQ(rs["拾い転送_工法変換_3.拾い工法名"].AsString(), "メッツ");
  EXPECT_EQ(rs["W1"].AsDouble(), 500);
  EXPECT_EQ(rs["数量表示"].AsString(), "㎡数");
  rs.MoveNext();
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["変更形状名"].AsString(), "短管");
  EXPECT_EQ(rs["拾い転送_工法変換_2.拾い工法名"].AsString(), "FG");
  EXPECT_EQ(rs["拾い転送_工法変換_3.拾い工法名"].AsString(), "なし");
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());  // the item with method 21 and the other job's are not in it
  rs.Close();

  Data_Con.Execute("DELETE FROM 拾い転送_選択物件");
  EXPECT_EQ(Count("拾い転送_クエリー"), 0);
}

// The round and secondary query: a canvas and a flexible duct of the chosen job with their words; the two
// material names told apart by table.
TEST_F(TakeoffQueryTest, TheSecondaryQueryGivesRoundAndSecondaryItems) {
  const double canvas = Maru(job, 52);
  const double flexible = Maru(job, 27);
  Maru(job, 60);  // no conversion row
  Data_Con.Execute("UPDATE Data_丸副_単体設定 SET ｱﾝｸﾞﾙ材質 = 1, 鉄板材質 = 1, 数量 = 3 WHERE 丸副入力ID = ?", {canvas});
  Data_Con.Execute("UPDATE Data_丸副_ｻｲｽﾞ SET W1 = 800, H1 = 400, L1 = 150 WHERE 丸副入力ID = ?", {canvas});
  const std::vector<std::string> cols = Column_Names("拾い転送_副資材");
  ASSERT_EQ(cols.size(), 31u);
  EXPECT_EQ(cols[10], "Spec_補強_材質.材質名");
  EXPECT_EQ(cols[12], "Spec_ﾀﾞｸﾄ材質.材質名");
  EXPECT_EQ(cols[19], "サイズ表示");

  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM 拾い転送_副資材 ORDER BY 丸副入力ID");
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["丸副入力ID"].AsDouble(), canvas);
  EXPECT_EQ(rs["変更形状名"].AsString(), "キャンバス");
  EXPECT_EQ(rs["Spec_補強_材質.材質名"].AsString(), "SS");
  EXPECT_EQ(rs["拾い材質"].AsString(), "亜鉛");
  EXPECT_EQ(rs["材質分岐"].AsString(), "-1");
  EXPECT_EQ(rs["W1"].AsDouble(), 800);
  EXPECT_EQ(rs["L1"].AsDouble(), 150);
  EXPECT_EQ(rs["拾い系統名"].AsString(), "排煙");
  rs.MoveNext();
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["丸副入力ID"].AsDouble(), flexible);
  EXPECT_EQ(rs["数量表示"].AsString(), "フレキ数量");
  EXPECT_EQ(rs["拾い材質"].AsString(), "なし");
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
}

// The working table's chosen lines and totals: a line is chosen by "-1" or "True" in any case; the totals
// go per site, floor and system, chosen or not, and the take-off file's area pairs stand in their places.
TEST_F(TakeoffQueryTest, TheWorkingTableQueriesChooseAndTotalLines) {
  const struct {
    const char* chosen;
    const char* floor;
    double fg, box;
  } lines[] = {{"-1", "1F", 2, 0.5}, {"True", "1F", 3, 0.25}, {"TRUE", "2F", 4, 0}, {"true", "2F", 1, 0},
               {"0", "1F", 10, 1}, {"False", "1F", 20, 1}, {nullptr, "1F", 40, 1}};
  int n = 0;
  for (const auto& l : lines)
    Data_Con.Execute("INSERT INTO 拾い転送_Base (通し番号, 日付, 見積選択, 階, 系統, 入力分類, FG, [ボックスペンキ㎡（プラズマ）]) "
                     "VALUES (?, '2026-12-20', ?, ?, 'SA', 'プラズマ', ?, ?)",
                     {++n, l.chosen ? db::Value(l.chosen) : db::Value(), l.floor, l.fg, l.box});
  EXPECT_EQ(Count("拾い転送_データ転記"), 4);
  const std::vector<std::string> chosen = Column_Names("拾い転送_データ転記");
  ASSERT_EQ(chosen.size(), 37u);
  EXPECT_EQ(chosen[6], "プラズマ㎡数");
  EXPECT_EQ(chosen[18], "サイズ1");
  EXPECT_EQ(chosen[21], "サイズ4");
  EXPECT_EQ(chosen[24], "ハゼ種類");
  EXPECT_EQ(chosen[32], "リブ_表示");

  EXPECT_EQ(Data_Con.Scalar("SELECT FGの合計 FROM 拾い転送_データ転記_追加 WHERE 見積選択 = '-1' AND 階 = '1F'").AsDouble(), 2);
  EXPECT_EQ(Column_Names("拾い転送_データ転記_追加").size(), 26u);

  const std::vector<std::string> add = Column_Names("拾い転送_データ転記Add");
  ASSERT_EQ(add.size(), 28u);
  EXPECT_EQ(add[5], "FGの合計");
  EXPECT_EQ(add[12], "ボックスペンキ㎡（プラズマ）の合計");
  EXPECT_EQ(add[15], "排煙ダクトシール㎡(プラズマ)の合計");
  EXPECT_EQ(add[23], "リブ㎡（プラズマ）の合計");
  EXPECT_EQ(add[27], "相FGの合計");
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM 拾い転送_データ転記Add WHERE 見積選択 IN ('True', 'TRUE') ORDER BY 階, 見積選択");
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs["階"].AsString(), "1F");
  EXPECT_EQ(rs["FGの合計"].AsDouble(), 3);
  EXPECT_EQ(rs[12].AsDouble(), 0.25);
  // Text groups without regard to case, as the engine compares it: "TRUE" and "true" of 2F are one line.
  EXPECT_EQ(Count("拾い転送_データ転記Add"), 6);
}

}  // namespace
}  // namespace mrx6
