// Job databases of earlier data versions for the update tool's tests: a new Data.mdb with what the later
// update steps add taken out again, and a dump of everything a reader could see in a file. Header only,
// for test executables.
#pragma once
#include <string>
#include <vector>

#include "mrx6/common/takeoff_schema.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"

namespace dbmend::testing {

// Takes a new Data.mdb back to what a file of data version `v` holds: what the steps v ... 26 and the
// program's own step to 28 add is taken out again, latest first.
inline void Back_To_Version(db::Connection& con, int v) {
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
    for (const mrx6::Takeoff_Name_Row& r : mrx6::Takeoff_Flexible_Rows())
      con.Execute("UPDATE 拾い転送_フレキ変換 SET ﾌﾚｷ名称 = ? WHERE ﾌﾚｷ種類ID = ?", {r.name, r.id});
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
