/*
 * Brings a job database up step by step to data version 27, and holds the procedures that can also
 * be run alone. The table Steps pairs a version k with the function that makes its changes and the
 * procedure names reported for it; the update runs in order those whose k is not below the stored
 * version, and records k + 1 after each. Changes pass through Step_Db, which counts a change
 * before making it, and most steps look for a row, column or table before adding it. The steps
 * share nothing but the database, yet later ones build on earlier ones: step 20 extends the
 * settings table of step 15, step 24 renames rows that step 23 adds, and shapes with an English
 * name need the column that step 18 makes. Their order must therefore stay.
 */
#include "dbmend/data_steps.h"

#include <algorithm>
#include <string>

#include "formats/job_schema.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/takeoff_schema.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/files/error_log.h"

namespace dbmend {
namespace {

using db::ColumnDef;
using db::ColumnType;

using namespace columns;

std::string Q(std::string_view name) { return db::QuoteIdent(name); }

// Writes `value` into `column` of row `n` (from 1) when the table has that row.
void Set_Row(Step_Db& db, std::string_view table, std::string_view column, std::size_t n, const db::Value& value,
             const std::vector<int64_t>& rows) {
  // Rows count from 1 in rowid order, so with the rowids 1, 2 and 5 the row 3 is the rowid 5. A
  // row the table lacks is passed over silently and not counted; a step that cannot do without it
  // must check `rows` itself first, as steps 20, 21, 22 and 24 do.
  if (n == 0 || n > rows.size()) return;
  db.Execute("UPDATE " + Q(db.con().TableName(table)) + " SET [" + std::string(column) + "] = ? WHERE rowid = ?",
             {value, rows[n - 1]});
}

// The query selects the constant 1, so a null result can only mean that no row has the key, even
// when the row's other columns are null.
bool Has_Row(Step_Db& db, std::string_view table, std::string_view key, int key_value) {
  return !db.con()
              .Scalar("SELECT 1 FROM " + Q(db.con().TableName(table)) + " WHERE [" + std::string(key) + "] = ?",
                      {key_value})
              .IsNull();
}

// A square shape as the update steps add it: no picture, no list, developable; with its English name where
// the step gives one.
struct Shape {
  int16_t id;
  const char* name;
  const char* english = nullptr;
};
void Add_Shapes(Step_Db& db, std::initializer_list<Shape> shapes) {
  for (const Shape& s : shapes) {
    // Only the id is compared. A shape already there keeps its name and its other values, so
    // giving a shape a new name here does not reach files that hold it; that takes an update of
    // its own, as in step 26.
    if (Has_Row(db, "Spec_形状名（角）", "形状名ID", s.id)) continue;
    // The two inserts differ because 形状名_英語 does not exist before step 18 makes it. A shape of an
    // earlier step must not name that column; Eng_Name_Set fills in its English name later.
    if (s.english)
      db.Execute("INSERT INTO [Spec_形状名（角）] (形状名ID, 形状名, 単品図ID, ﾘｽﾄID, 展開ﾌﾗｸﾞ, 形状名_英語) VALUES (?, ?, 0, 0, 1, ?)",
                 {s.id, s.name, s.english});
    else
      db.Execute("INSERT INTO [Spec_形状名（角）] (形状名ID, 形状名, 単品図ID, ﾘｽﾄID, 展開ﾌﾗｸﾞ) VALUES (?, ?, 0, 0, 1)",
                 {s.id, s.name});
  }
}

// Joint methods by id, given as text as the data folders hold them.
void Add_Methods(Step_Db& db, std::initializer_list<std::pair<int, const char*>> methods) {
  for (const auto& [id, name] : methods)
    if (!Has_Row(db, "Spec_工法", "工法ID", id))
      db.Execute("INSERT INTO Spec_工法 (工法ID, 工法名) VALUES (?, ?)", {std::to_string(id), name});
}

void Data_Up_02(Step_Db& db) {
  for (const char* c : {"ネスティングフラグ", "切断フラグ", "組み立てフラグ", "取り付けフラグ"})
    db.Add_Column("Data_角_単体設定", {c, ColumnType::YesNo});
  // The joint-method list: made, and its two entries written, when its first entry cannot be read.
  const bool had = db::ColumnExists(db.con(), "仕様_名称", "工法");
  // Read before the column is added, which is harmless: adding a column changes no rowid. In an
  // empty table the list is empty and the Set_Row calls below do nothing.
  const std::vector<int64_t> rows = Rowids(db, "仕様_名称");
  if (had && !rows.empty() &&
      !db.con().Scalar("SELECT 工法 FROM 仕様_名称 WHERE rowid = ?", {rows[0]}).IsNull())
    return;
  db.Add_Column("仕様_名称", Text50("工法"));
  Set_Row(db, "仕様_名称", "工法", 1, "共板", rows);
  Set_Row(db, "仕様_名称", "工法", 2, "FG", rows);
}

void Data_Up_03(Step_Db& db) {
  Add_Methods(db, {{15, "ﾊｾﾞ抜き"}, {16, "差込S"}, {17, "差込W"}, {18, "ﾐﾐ付共板"}});
  const std::vector<int64_t> rows = Rowids(db, "仕様_名称");
  // Only a list whose first entry is still "なし" is rewritten. Step 2 lets such a list pass because
  // its first entry is not null. Once rewritten the first entry is "共板", so a second run stops
  // here, as does a list whose first entry is null, read as an empty text.
  if (rows.empty() || db.con().Scalar("SELECT 工法 FROM 仕様_名称 WHERE rowid = ?", {rows[0]}).AsString("") != "なし")
    return;
  Set_Row(db, "仕様_名称", "工法", 1, "共板", rows);
  Set_Row(db, "仕様_名称", "工法", 2, "FG", rows);
  Set_Row(db, "仕様_名称", "工法", 3, " ", rows);
}

// Shape ids run on without a gap from step to step, from 119 here to 160 in step 26. A new shape
// needs an id that no step uses, since a taken id is skipped without a word.
void Data_Up_04(Step_Db& db) { Add_Shapes(db, {{119, "丸ｴﾙﾎﾞ_外繋ぎ"}, {120, "丸ｴﾙﾎﾞ_分割"}}); }
void Data_Up_05(Step_Db& db) {
  Add_Shapes(db, {{121, "丸S管_一筆書き"}, {122, "丸ﾋﾟﾝｷｰ"}, {123, "丸異径S管"}, {124, "丸WRE管"}, {125, "丸WRE90°管"},
                  {126, "丸RTB管"}, {127, "丸WRTB管"}, {128, "額縁"}});
}
void Data_Up_06(Step_Db& db) {
  Add_Shapes(db, {{129, "丸FG"}, {130, "２又_R-C"}, {131, "Y管"}, {132, "分割分岐"}, {133, "ﾀﾞｷ短管"}});
}
void Data_Up_07(Step_Db& db) {
  Add_Shapes(db, {{134, "２又_S-C"}, {135, "ﾌｰﾄﾞ角"}, {136, "ﾌｰﾄﾞR"}, {137, "陣笠_角"}, {138, "陣笠_丸"},
                  {139, "丸ｺﾆｶﾙT管"}, {140, "切板_三角"}});
}
void Data_Up_08(Step_Db& db) { Add_Shapes(db, {{141, "勾配ﾎﾞｯｸｽ"}}); }
void Data_Up_09(Step_Db& db) {
  Add_Shapes(db, {{142, "勾配角度ｴﾙﾎﾞ_R"}, {143, "勾配角度ｴﾙﾎﾞ_内"}, {144, "勾配閉止板"}});
}
void Data_Up_10(Step_Db& db) { Add_Methods(db, {{19, "KD共板"}, {20, "KDFG"}}); }
void Data_Up_11(Step_Db& db) {
  if (!Has_Row(db, "Spec_形状名（丸副）", "形状名ID", 59))
    db.Execute("INSERT INTO [Spec_形状名（丸副）] (形状名ID, 形状名, 単品図ID, ﾘｽﾄID) VALUES (59, 'ﾌﾞﾗｹｯﾄ4', 0, 0)");
}
// Each of 145 and 146 is added where it is missing, whatever the count of rows: a folder with more or
// fewer than 144 shapes is mended too.
void Data_Up_12(Step_Db& db) { Add_Shapes(db, {{145, "勾配閉止板_共板"}, {146, "勾配閉止板_FG"}}); }

void Data_Up_13(Step_Db& db) {
  db.Call("the take-off objects", [](db::Connection& con) { mrx6::Data_Up_13(con); });
}

// Passes false where the service procedure Data_Up_14 passes true: within the update, steps 15, 20
// and 22 still have transfer names to change.
void Data_Up_14_Step(Step_Db& db) {
  db.Call("the transfer names", [](db::Connection& con) { mrx6::Takeoff_Hokyo_Names(con, false); });
}

void Data_Up_15(Step_Db& db) {
  const std::vector<int64_t> rows = Rowids(db, "Spec_補強名称");
  // Row 5 is meant by its place in the table, not by its 補強ID; steps 20 and 22 address the same
  // table by 補強ID 4.
  Set_Row(db, "Spec_補強名称", "転送名称", 5, "なし", rows);
  db.Create_Table(formats::Job_Db_Table("拾い転送_共板FG"));
  // The settings table and its one row: completed when the table is there without them.
  db.Create_Table({"拾い転送_設定", {Dbl("転送㎡"), Dbl("㎡制限")}});
  // The table has no key to look a row up by, so the row count decides: 0 rows get the one row,
  // and a second run finds 1 and adds none. Step 20 refuses a file whose settings table is empty.
  if (db.con().Scalar("SELECT COUNT(*) FROM 拾い転送_設定").AsInt32() == 0)
    db.Execute("INSERT INTO 拾い転送_設定 (転送㎡, ㎡制限) VALUES (1, 1)");
}

void Data_Up_16(Step_Db& db) {
  db.Add_Column("Data_ﾒｲﾝ_設定", Text50("伝票番号"));
  db.Create_Table({"MRX6設定", {Dbl("表示項目追加")}});
  if (db.con().Scalar("SELECT COUNT(*) FROM MRX6設定").AsInt32() == 0)
    db.Execute("INSERT INTO MRX6設定 (表示項目追加) VALUES (0)");
}

void Data_Up_17(Step_Db& db) {
  for (const char* c : {"ﾎﾞｯｸｽﾊｾﾞｼﾛ_S_2", "ﾎﾞｯｸｽﾊｾﾞｼﾛ_W_2", "繋ぎﾊｾﾞｼﾛ_S_2", "繋ぎﾊｾﾞｼﾛ_W_2"})
    db.Add_Column("Data_角_展開設定", Dbl(c));
  for (const char* c : {"基準点", "開口基点"}) db.Add_Column("Data_角_開口", Dbl(c));
  Add_Shapes(db, {{147, "丸WRTYB管"}, {148, "丸RB管"}, {149, "丸WOT"}, {150, "丸Oﾋﾟﾝｷｰ"}, {151, "丸Oｶﾗｰ"}, {152, "S90"},
                  {153, "変形短管"}});
}

void Step_18(Step_Db& db) {
  // Must come before Add_Shapes: it makes the column 形状名_英語 that the inserts for 154 and 155 name.
  // It covers the ids up to 153, those of the steps before; from 154 on a shape brings its English
  // name with it.
  Eng_Name_Set(db);
  Add_Shapes(db, {{154, "丸TY管", "SP TY"}, {155, "丸RTY管", "SP RTY"}});
}
void Data_Up_19(Step_Db& db) { Add_Shapes(db, {{156, "丸両角度短管", "SP Short Angle"}, {157, "丸H管", "SP H"}}); }

// The first row whose `key` is `id` gets `value` in `column`.
void Set_First_Keyed(Step_Db& db, std::string_view table, std::string_view key, int id, std::string_view column,
                     std::string_view value) {
  // Only the matching row with the lowest rowid is changed, even when the key occurs twice.
  // Without a match the inner query gives null, which equals no rowid, so nothing is written and
  // no error raised, though the change is still counted.
  const std::string t = Q(db.con().TableName(table));
  db.Execute("UPDATE " + t + " SET [" + std::string(column) + "] = ? WHERE rowid = (SELECT rowid FROM " + t + " WHERE [" +
                 std::string(key) + "] = ? ORDER BY rowid LIMIT 1)",
             {value, id});
}

void Data_Up_20(Step_Db& db) {
  db.Create_Table({"Data_丸副_集計", {Lng("補強ID"), Lng("鋼材ｻｲｽﾞID"), Lng("鋼材材質ID"), Lng("W"), Lng("H"), Lng("数量"),
                                     Dbl("重量")}});
  db.Create_Table({"拾い転送_㎡別数量", {Text50("系統"), Text50("階"), Text50("㎡分類"), Lng("数量")}});
  Set_First_Keyed(db, "拾い転送_形状名称変換_副資材", "形状名ID", 30, "変更形状名", "ＦＧ");
  Set_First_Keyed(db, "Spec_補強名称", "補強ID", 4, "転送名称", "ＦＧ");
  db.Add_Column("拾い転送_設定", Dbl("1㎡以下の追加"));
  const std::vector<int64_t> rows = Rowids(db, "拾い転送_設定");
  // Set_Row would skip the missing row silently and the update would go on to the next version
  // without the value. The throw leaves the step before its version is written and its transaction
  // committed.
  if (rows.empty()) throw db::Error("拾い転送_設定 に行がないため、1㎡以下の追加を更新できません。");
  Set_Row(db, "拾い転送_設定", "1㎡以下の追加", 1, 0, rows);
}

// A setting of the first row of 仕様_その他設定; a file without one cannot take it.
void Sonota_First_Row(Step_Db& db, const char* column, double value) {
  db.Add_Column("仕様_その他設定", Dbl(column));
  const std::vector<int64_t> rows = Rowids(db, "仕様_その他設定");
  if (rows.empty()) throw db::Error("仕様_その他設定 に行がないため、" + std::string(column) + " を更新できません。");
  Set_Row(db, "仕様_その他設定", column, 1, value, rows);
}

void Data_Up_21(Step_Db& db) { Sonota_First_Row(db, "鋼板重量", 35.32); }

void Data_Up_22(Step_Db& db) {
  Sonota_First_Row(db, "ＦＧ補正値", 0);
  db.Add_Column("拾い転送_Base", Dbl("相ＦＧ"));
  for (const mrx6::Takeoff_Rename& r : mrx6::Takeoff_Secondary_Renames())
    db.Execute("UPDATE 拾い転送_形状名称変換_副資材 SET 変更形状名 = ? WHERE 形状名ID = ?", {r.name, r.id});
  // Takes the kind 4 on from the "ＦＧ" of step 20 to "相ＦＧ", here in each row with that key and not
  // just the first.
  db.Execute("UPDATE Spec_補強名称 SET 転送名称 = '相ＦＧ' WHERE 補強ID = 4");
  db.Create_View(mrx6::Takeoff_Totals_Add_Query, mrx6::Takeoff_Query_Text(mrx6::Takeoff_Totals_Add_Query));
}

void Data_Up_23(Step_Db& db) {
  for (const auto& [id, name] : {std::pair{3, "ｵｰﾊﾞﾙ"}, {4, "ｵｰﾊﾞﾙφ横"}, {5, "ｵｰﾊﾞﾙφ縦"}})
    if (!Has_Row(db, "Spec_開口形状", "開口形状ID", id))
      db.Execute("INSERT INTO Spec_開口形状 (開口形状ID, 形状) VALUES (?, ?)", {id, name});
}

void Data_Up_24(Step_Db& db) {
  const std::vector<int64_t> rows = Rowids(db, "Spec_開口形状");
  // Checked before the first write because the rows are addressed by place: with 4 rows, Set_Row
  // would rename rows 1 and 4 and drop row 5 unnoticed. Where the ids 1 to 5 stand in order, rows
  // 4 and 5 are the two φ shapes that step 23 adds.
  if (rows.size() < 5) throw db::Error("Spec_開口形状 は " + std::to_string(rows.size()) + " 行しかありません。5 行ないため更新できません。");
  Set_Row(db, "Spec_開口形状", "形状", 1, "四角", rows);
  Set_Row(db, "Spec_開口形状", "形状", 4, "ｵｰﾊﾞﾙ横指定", rows);
  Set_Row(db, "Spec_開口形状", "形状", 5, "ｵｰﾊﾞﾙ縦指定", rows);
}

void Data_Up_25(Step_Db& db) {
  Add_Shapes(db, {{158, "BL6面ﾎﾞｯｸｽ分離", "BL 6BoxSeparate"}, {159, "ｴﾙﾎﾞ横繋ぎ", "SP Elbow　Side"}});
}

void Data_Up_26(Step_Db& db) {
  // Step 25 adds 159 under another name, and Add_Shapes leaves an existing row alone, so the new
  // name needs this update.
  Set_First_Keyed(db, "Spec_形状名（角）", "形状名ID", 159, "形状名", "丸ｴﾙﾎﾞ_横繋ぎ");
  Add_Shapes(db, {{160, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "Louver Box"}});
  // The key column of this table is spelled with full-width letters, 形状名ＩＤ, unlike the 形状名ID of
  // the shape tables; the two spellings are different columns to the database.
  for (const mrx6::Takeoff_Shape_Row& r : mrx6::Takeoff_Later_Shape_Rows())
    if (!Has_Row(db, "拾い転送_形状名称変換", "形状名ＩＤ", r.id))
      db.Execute("INSERT INTO 拾い転送_形状名称変換 (形状名ＩＤ, 形状名, 変更形状名, 形状分類名, サイズ表示, 数量表示) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {r.id, r.name, r.takeoff, r.kind, r.size_text, r.quantity_text});
}

void Step_15(Step_Db& db) {
  Data_Up_15(db);
  Data_Up_15_2(db);
}

// Keep k ascending: the update writes k + 1 after each step, so a step out of place would set the
// version back. A file at 25 runs 25 and 26 and ends at 27. The names are only reported, not
// called, so they have to be kept in line with the function by hand; 15 and 18 each list two
// because their function does the work of two.
const std::vector<Data_Step> Steps = {
    {2, {"Data_Up_02"}, Data_Up_02},
    {3, {"Data_Up_03"}, Data_Up_03},
    {4, {"Data_Up_04"}, Data_Up_04},
    {5, {"Data_Up_05"}, Data_Up_05},
    {6, {"Data_Up_06"}, Data_Up_06},
    {7, {"Data_Up_07"}, Data_Up_07},
    {8, {"Data_Up_08"}, Data_Up_08},
    {9, {"Data_Up_09"}, Data_Up_09},
    {10, {"Data_Up_10"}, Data_Up_10},
    {11, {"Data_Up_11"}, Data_Up_11},
    {12, {"Data_Up_12"}, Data_Up_12},
    {13, {"Data_Up_13"}, Data_Up_13},
    {14, {"Data_Up_14"}, Data_Up_14_Step},
    {15, {"Data_Up_15", "Data_Up_15_2"}, Step_15},
    {16, {"Data_Up_16"}, Data_Up_16},
    {17, {"Data_Up_17"}, Data_Up_17},
    {18, {"Eng_Name_Set", "Data_Up_18"}, Step_18},
    {19, {"Data_Up_19"}, Data_Up_19},
    {20, {"Data_Up_20"}, Data_Up_20},
    {21, {"Data_Up_21"}, Data_Up_21},
    {22, {"Data_Up_22"}, Data_Up_22},
    {23, {"Data_Up_23"}, Data_Up_23},
    {24, {"Data_Up_24"}, Data_Up_24},
    {25, {"Data_Up_25"}, Data_Up_25},
    {26, {"Data_Up_26"}, Data_Up_26},
};


}  // namespace

void Step_Db::Write_Notes(const std::filesystem::path& file) const {
  for (const std::string& note : notes_) vb::Error_Log_Write("Dbmend", file.string() + " : " + note);
}

// Counts before the change is made, so the change chosen to fail never reaches the database: with
// Fail_At(3) on a new Step_Db two changes are made and the third throws. What counts is the
// attempt; an update that matches no row is a change too.
void Step_Db::Count(std::string_view what) {
  ++changes_;
  if (fail_at_ > 0 && changes_ == fail_at_)
    throw db::Error("the change failed (" + std::string(what) + ")");
}

int64_t Step_Db::Execute(std::string_view sql, const std::vector<db::Value>& params) {
  Count(sql);
  return con_.Execute(sql, params);
}

void Step_Db::Add_Column(std::string_view table, const db::ColumnDef& column) {
  // Only the name is compared: a column of another type stays as it is. Nothing is counted then,
  // so a rerun on a finished table counts no change here.
  if (db::ColumnExists(con_, table, column.name)) return;
  Count(column.name);
  db::AddColumn(con_, table, column);
}

void Step_Db::Create_Table(const db::TableDef& def) {
  if (db::TableExists(con_, def.name)) {
    // A missing table counts as one change, while completing an existing one counts one for each
    // column it lacks. Columns the definition does not name are left in place.
    for (const db::ColumnDef& c : def.columns) Add_Column(def.name, c);
    return;
  }
  Count(def.name);
  db::CreateTable(con_, def);
}

void Step_Db::Create_View(std::string_view name, const std::string& select_sql) {
  // A stored query of that name is kept whatever its text, so a changed text does not reach files
  // that already have it.
  if (db::ViewExists(con_, name)) return;
  Count(name);
  db::CreateView(con_, name, select_sql);
}

// The routine gets the bare connection, so its own statements are not counted; a failure set for
// this change comes before the routine starts, never midway.
void Step_Db::Call(std::string_view what, const std::function<void(db::Connection&)>& change) {
  Count(what);
  change(con_);
}

std::vector<int64_t> Rowids(Step_Db& db, std::string_view table) {
  std::vector<int64_t> ids;
  db::Recordset rs;
  rs.Open(db.con(), "SELECT rowid FROM " + Q(db.con().TableName(table)) + " ORDER BY rowid");
  for (; !rs.Eof(); rs.MoveNext()) ids.push_back(static_cast<int64_t>(rs[0].AsDouble()));
  return ids;
}

std::span<const Data_Step> Data_Steps() { return Steps; }

std::vector<std::string> Procedures(std::span<const Data_Step> steps, int16_t stored) {
  std::vector<std::string> names;
  for (const Data_Step& s : steps)
    if (stored <= s.k)
      for (std::string_view p : s.procedures) names.emplace_back(p);
  return names;
}

std::vector<std::string> Data_Procedures(int16_t stored) { return Procedures(Steps, stored); }

void Data_Up_14(Step_Db& db) {
  db.Call("the transfer names", [](db::Connection& con) { mrx6::Takeoff_Hokyo_Names(con, true); });
}

namespace {

// A flexible kind's name as the take-off's conversion first held it (kind `id`), and the name it takes.
struct Flexible_Name {
  std::string_view was, now;
};
// Starts with both names equal and then lets a renaming replace the new one. A kind without a
// renaming therefore comes back with equal names, and one in neither list with two empty ones;
// Rename_Held skips both.
Flexible_Name Flexible_Renamed(int16_t id) {
  Flexible_Name n;
  for (const mrx6::Takeoff_Name_Row& r : mrx6::Takeoff_Flexible_Rows())
    if (r.id == id) n.was = n.now = r.name;
  for (const mrx6::Takeoff_Rename& r : mrx6::Takeoff_Flexible_Renames())
    if (r.id == id) n.now = r.name;
  return n;
}

// Gives each row of `column` that holds a name of before its new name. The rows meant are known by the
// name they hold, not by their place: a table that starts with the kind 0 a new file has holds other
// kinds at those places. A name of before that no row holds (a table of another layout, or one renamed
// already) is written nowhere, and the update's log says so.
void Rename_Held(Step_Db& db, std::string_view table, std::string_view column, std::initializer_list<int16_t> kinds) {
  const std::string t = Q(db.con().TableName(table)), c = Q(column);
  const auto holds = [&](std::string_view name) {
    return !db.con().Scalar("SELECT 1 FROM " + t + " WHERE " + c + " = ? LIMIT 1", {name}).IsNull();
  };
  const auto add = [](std::string& list, std::string_view name) { list += (list.empty() ? "" : "、") + std::string(name); };
  std::string missing, there;
  for (int16_t kind : kinds) {
    const Flexible_Name n = Flexible_Renamed(kind);
    if (n.was == n.now) continue;  // a name the renaming keeps
    // Looked up first so that an absent name costs no counted change and can be noted instead. If
    // 11 is held and 12 is not, one update runs and the note names 12 alone. On a second run both
    // old names are missing, and the note adds that the new ones are there.
    if (holds(n.was)) {
      db.Execute("UPDATE " + t + " SET " + c + " = ? WHERE " + c + " = ?", {n.now, n.was});
      continue;
    }
    add(missing, n.was);
    if (holds(n.now)) add(there, n.now);
  }
  if (missing.empty()) return;
  db.Note(std::string(table) + " : 列 " + std::string(column) + " に " + missing +
          " の行がないため、その行は書き換えていません。" + (there.empty() ? "" : there + " はすでにあります。"));
}

}  // namespace

void Data_Up_15_2(Step_Db& db) {
  // Kinds 11, 12, 15 and 16; the name list of the lagged kinds holds 11 and 12.
  Rename_Held(db, "Spec_ﾌﾚｷ種類名", "ﾌﾚｷ種類名", {11, 12, 15, 16});
  Rename_Held(db, "仕様_名称", "ﾌﾚｷ種類2", {11, 12});
  Rename_Held(db, "拾い転送_ﾌﾚｷ変換", "ﾌﾚｷ名称", {11, 12, 15, 16});
}

void Eng_Name_Set(Step_Db& db) {
  db.Add_Column("Spec_形状名（角）", Text50("形状名_英語"));
  for (int16_t id = 0; id <= 153; ++id) {
    if (mrx6::Square_Shape_Name(id) == "空欄") continue;  // 45 is no shape
    // Fills only an empty or null English name, so one entered by hand survives a rerun. An id
    // without a row changes nothing: this procedure adds no shapes.
    db.Execute("UPDATE [Spec_形状名（角）] SET 形状名_英語 = ? WHERE 形状名ID = ? AND (形状名_英語 IS NULL OR 形状名_英語 = '')",
               {mrx6::Square_Shape_English(id), id});
  }
}

}  // namespace dbmend
