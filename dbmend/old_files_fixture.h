// Job and development-settings databases of earlier data versions for the update tool's tests: a new file
// with what the later update steps add taken out again, and a dump of everything a reader could see in a file. Header only,
// for test executables.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "mrx6/common/takeoff_schema.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/test_folder.h"

namespace dbmend::testing {

// A test over one file named `name` in a fresh folder, with the home folder beside it.
class Old_File_Test : public ::testing::Test {
 public:
  explicit Old_File_Test(const char* name) : name_(name) {}
  void SetUp() override {
    dir = vb::testing::FreshTestFolder();
    std::filesystem::create_directories(dir / "home");
    setenv("HELMCAM_HOME", (dir / "home").c_str(), 1);
    file = dir / name_;
  }
  void TearDown() override {
    con.Close();
    unsetenv("HELMCAM_HOME");
  }

  std::filesystem::path dir, file;
  db::Connection con;

 private:
  const char* name_;
};

// Takes a new Data.mdb back to what a file of data version `v` holds: what the steps v ... 26 and the
// program's own step to 28 add is taken out again, latest first.
inline void Back_To_Version(db::Connection& con, int v) {
  db::Transaction tr(con);  // one commit for the whole way back, not one per statement
  const auto exec = [&](const std::string& sql) { con.Execute(sql); };
  const auto shapes = [&](int from, int to) {
    exec("DELETE FROM [Spec_形状名（角）] WHERE 形状名ID BETWEEN " + std::to_string(from) + " AND " + std::to_string(to));
  };
  const auto drop_column = [&](const char* table, const char* column) {
    if (db::ColumnExists(con, table, column))
      exec("ALTER TABLE " + db::QuoteIdent(con.TableName(table)) + " DROP COLUMN " + db::QuoteIdent(column));
  };
  const auto drop_table = [&](const char* table) {
    if (db::TableExists(con, table)) exec("DROP TABLE " + db::QuoteIdent(con.TableName(table)));
  };
  const auto drop_view = [&](std::string_view view) {
    if (db::ViewExists(con, view)) db::DropView(con, view);
  };
  shapes(161, 164);
  if (v <= 26) {
    shapes(160, 160);
    exec("DELETE FROM 拾い転送_形状名称変換 WHERE 形状名ＩＤ >= 147");
    exec("UPDATE [Spec_形状名（角）] SET 形状名 = 'ｴﾙﾎﾞ横繋ぎ' WHERE 形状名ID = 159");
  }
  if (v <= 25) shapes(158, 159);
  if (v <= 24) {
    exec("UPDATE Spec_開口形状 SET 形状 = '角' WHERE 開口形状ID = 1");
    exec("UPDATE Spec_開口形状 SET 形状 = 'ｵｰﾊﾞﾙφ横' WHERE 開口形状ID = 4");
    exec("UPDATE Spec_開口形状 SET 形状 = 'ｵｰﾊﾞﾙφ縦' WHERE 開口形状ID = 5");
  }
  if (v <= 23) exec("DELETE FROM Spec_開口形状 WHERE 開口形状ID >= 3");
  if (v <= 22) {
    drop_column("仕様_その他設定", "ＦＧ補正値");
    drop_view(mrx6::Takeoff_Totals_Add_Query);
    drop_column("拾い転送_Base", "相ＦＧ");
    for (const mrx6::Takeoff_Secondary_Row& r : mrx6::Takeoff_Secondary_Rows())
      con.Execute("UPDATE 拾い転送_形状名称変換_副資材 SET 変更形状名 = ? WHERE 形状名ＩＤ = ?", {r.takeoff, r.id});
  }
  if (v <= 21) drop_column("仕様_その他設定", "鋼板重量");
  if (v <= 20) {
    drop_table("Data_丸副_集計");
    drop_table("拾い転送_㎡別数量");
    drop_column("拾い転送_設定", "1㎡以下の追加");
  }
  if (v <= 19) shapes(156, 157);
  if (v <= 18) {
    shapes(154, 155);
    drop_column("Spec_形状名（角）", "形状名_英語");
  }
  if (v <= 17) {
    shapes(147, 153);
    for (const char* c : {"ﾎﾞｯｸｽﾊｾﾞｼﾛ_S_2", "ﾎﾞｯｸｽﾊｾﾞｼﾛ_W_2", "繋ぎﾊｾﾞｼﾛ_S_2", "繋ぎﾊｾﾞｼﾛ_W_2"}) drop_column("Data_角_展開設定", c);
    drop_column("Data_角_開口", "基準点");
    drop_column("Data_角_開口", "開口基点");
  }
  if (v <= 16) {
    drop_column("Data_ﾒｲﾝ_設定", "伝票番号");
    drop_table("MRX6設定");
  }
  if (v <= 15) {
    drop_table("拾い転送_共板FG");
    drop_table("拾い転送_設定");
    // The flexible kinds under their earlier names, in the kinds, the take-off's conversion and the lagged
    // kinds' name list (which held kinds 11 and 12 alone by an earlier name).
    for (const mrx6::Takeoff_Name_Row& r : mrx6::Takeoff_Flexible_Rows()) {
      con.Execute("UPDATE 拾い転送_フレキ変換 SET ﾌﾚｷ名称 = ? WHERE ﾌﾚｷ種類ID = ?", {r.name, r.id});
      con.Execute("UPDATE Spec_ﾌﾚｷ種類名 SET ﾌﾚｷ種類名 = ? WHERE ﾌﾚｷ種類ID = ?", {r.name, r.id});
      for (const mrx6::Takeoff_Rename& now : mrx6::Takeoff_Flexible_Renames())
        if (now.id == r.id && r.id <= 12)
          con.Execute("UPDATE 仕様_名称 SET ﾌﾚｷ種類2 = ? WHERE ﾌﾚｷ種類2 = ?", {r.name, now.name});
    }
  }
  if (v <= 13) {
    for (std::string_view q : {mrx6::Takeoff_Query, mrx6::Takeoff_Secondary_Query, mrx6::Takeoff_Chosen_Query,
                               mrx6::Takeoff_Totals_Query})
      drop_view(q);
    for (const char* t : {"拾い転送_Base", "拾い転送_キャンバス変換", "拾い転送_フレキ変換", "拾い転送_形状名称変換",
                          "拾い転送_形状名称変換_副資材", "拾い転送_系統変換", "拾い転送_工法変換", "拾い転送_材質変換",
                          "拾い転送_選択形状", "拾い転送_選択物件", "Data_拾いＩＤ"})
      drop_table(t);
    drop_column("Spec_補強名称", "転送名称");
  }
  if (v <= 12) shapes(145, 146);
  if (v <= 11) exec("DELETE FROM [Spec_形状名（丸副）] WHERE 形状名ID = 59");
  if (v <= 10) exec("DELETE FROM Spec_工法 WHERE 工法ＩＤ IN (19, 20)");
  if (v <= 9) shapes(142, 144);
  if (v <= 8) shapes(141, 141);
  if (v <= 7) shapes(134, 140);
  if (v <= 6) shapes(129, 133);
  if (v <= 5) shapes(121, 128);
  if (v <= 4) shapes(119, 120);
  if (v <= 3) exec("DELETE FROM Spec_工法 WHERE 工法ＩＤ BETWEEN 15 AND 18");
  if (v <= 2) {
    for (const char* c : {"ネスティングフラグ", "切断フラグ", "組み立てフラグ", "取り付けフラグ"}) drop_column("Data_角_単体設定", c);
    drop_column("仕様_名称", "工法");
  }
  con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {static_cast<double>(v)});
  tr.Commit();
}

// Takes a new 展開Data.mdb back to what a file of data version `v` (1 to 21) holds: what the update steps
// v ... 21 add is taken out again, latest first. A value a step overwrites is set to one it does not write.
inline void Tenkai_Back_To_Version(db::Connection& con, int v) {
  db::Transaction tr(con);
  const auto exec = [&](const std::string& sql) { con.Execute(sql); };
  const auto drop_columns = [&](const char* table, std::initializer_list<const char*> columns) {
    for (const char* c : columns)
      if (db::ColumnExists(con, table, c))
        exec("ALTER TABLE " + db::QuoteIdent(con.TableName(table)) + " DROP COLUMN " + db::QuoteIdent(c));
  };
  const auto nth_rowid = [&](const char* table, int n) {
    return con.Scalar("SELECT rowid FROM " + db::QuoteIdent(table) + " ORDER BY rowid LIMIT 1 OFFSET ?", {n - 1});
  };
  if (v <= 21) {
    drop_columns("丸ダクト設定", {"丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ", "丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定", "丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定"});
    con.Execute("UPDATE 設定_Box板取形状 SET BL5面Box = '' WHERE rowid = ?", {nth_rowid("設定_Box板取形状", 6)});
  }
  if (v <= 20) drop_columns("丸ダクトカット設定", {"オーバル板取りパターン", "オーバル開口補正"});
  if (v <= 19) {
    exec("DROP TABLE 丸ダクトカット設定");
    drop_columns("ﾂﾏ板設定", {"その他ｺｰﾅｰ繋ぎ", "その他ｾﾝﾀｰ繋ぎ", "6面ボックスｺｰﾅｰ繋ぎ", "6面ボックスｾﾝﾀｰ繋ぎ",
                             "5面ボックスｺｰﾅｰ繋ぎ", "5面ボックスｾﾝﾀｰ繋ぎ"});
  }
  if (v <= 18) {
    con.Execute("UPDATE 設定_材質別ｺｰﾄﾞ SET [材質・板厚ID] = 1 WHERE rowid = ?", {nth_rowid("設定_材質別ｺｰﾄﾞ", 9)});
    exec("DELETE FROM 設定_材質板厚ｺｰﾄﾞ WHERE 材質名ID = 7");
  }
  if (v <= 17)
    for (const char* t : {"ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ"})
      exec("DELETE FROM " + db::QuoteIdent(t) + " WHERE ID BETWEEN 25 AND 47");
  if (v <= 16) drop_columns("設定_CADLink", {"定尺変換", "共板1", "共板2", "共板3", "共板4", "FG1", "FG2", "FG3", "FG4"});
  if (v <= 15) {
    drop_columns("設定_NEST", {"定尺外しフラグ", "初期形状向き"});
    drop_columns("印刷初期値", {"表示㎡"});
    drop_columns("設定_円弧分割数", {"丸ダクト分割数"});
  }
  if (v <= 14) {
    drop_columns("形状別設定", {"FG0幅", "接合部カットH_共板", "接合部カットH_その他", "接合部カットH_0"});
    drop_columns("接続口基本設定", {"ドン付キザミHa", "ドン付キザミHb", "ドン付キザミ最低寸法"});
  }
  if (v <= 13)
    drop_columns("ﾂﾏ板設定", {"5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S", "5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", "5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S",
                             "5面Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W", "5面Boxハゼ抜きパターン", "5面Boxﾊｾﾞ抜きミミ"});
  if (v <= 12) exec("UPDATE 設定_材質板厚ｺｰﾄﾞ SET [05] = 0, [06] = 0, [08] = 0, [10] = 0, [12] = 0, [15] = 0, [16] = 0, [23] = 0");
  if (v <= 10) exec("DELETE FROM 設定_直管板取形状 WHERE 板取り形状 LIKE 'グル巻き%'");
  if (v <= 9) {
    drop_columns("板取設定_角丸", {"4枚取り種類", "折線印字設定"});
    drop_columns("設定_NEST", {"制御盤種類"});
    drop_columns("ﾂﾏ板設定", {"ハゼ抜き長さ_W", "ハゼ抜き長さ(重ね回避)_W", "ﾊｾﾞ抜きミミ高さ_W", "ﾊｾﾞ抜きミミ高さHB",
                             "ﾊｾﾞ抜きミミ高さHB_W"});
  }
  if (v <= 8) drop_columns("丸ダクト設定", {"T管開口補正ｻｲｽﾞ", "Y管開口補正ｻｲｽﾞ", "R・RTﾊｾﾞ形式"});
  if (v <= 7) drop_columns("接続口基本設定", {"差込ｶｯﾄ_Ha1", "差込ｶｯﾄ_Ha2", "ﾊｾﾞ差ミミフラグ"});
  if (v <= 6) exec("DELETE FROM 丸ダクト設定 WHERE ﾊｾﾞ種類 = '取出し口ﾊｾﾞ'");
  if (v <= 5) drop_columns("丸ダクト設定", {"切幅05t", "切幅06t", "切幅08t", "切幅10t", "切幅12t", "切幅16t", "重ねシロ線"});
  if (v <= 4)
    for (const char* zai : {"亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"})
      exec(std::string("DELETE FROM ｼﾛ_接合種類別設定_") + zai +
           " WHERE 接続口形状 IN ('ﾊｾﾞ抜き', '差込S', '差込W', 'ﾐﾐ付共板')");
  if (v <= 3) exec("DROP TABLE 丸ダクト設定");
  if (v <= 2)
    for (const char* zai : {"亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"})
      exec(std::string("DELETE FROM ｼﾛ_ｱﾝｸﾞﾙ別設定_") + zai + " WHERE 接続口形状 = 'ﾒｯﾂ'");
  con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {static_cast<double>(v)});
  tr.Commit();
}

// Everything a reader could see in the file: its schema and every table's rows in stored order.
inline std::string Dump(db::Connection& con) {
  std::string out;
  std::vector<std::string> tables;
  {
    db::Recordset rs;
    rs.Open(con, "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    for (; !rs.Eof(); rs.MoveNext()) {
      out += rs["type"].AsString() + " " + rs["name"].AsString() + ": " + rs["sql"].AsString("") + "\n";
      if (rs["type"].AsString() == "table") tables.push_back(rs["name"].AsString());
    }
  }
  for (const std::string& t : tables) {
    out += "# " + t + "\n";
    db::Recordset rs;
    rs.Open(con, "SELECT * FROM " + db::QuoteIdent(t) + " ORDER BY rowid");
    for (; !rs.Eof(); rs.MoveNext()) {
      for (int i = 0; i < rs.FieldCount(); ++i) out += rs[i].AsString("(null)") + "|";
      out += "\n";
    }
  }
  return out;
}

}  // namespace dbmend::testing
