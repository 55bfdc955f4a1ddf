#include "glimmark/item_reader.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "glimmark/glimmark_main.h"
#include "formats/job_schema.h"
#include "glimmark/part_base.h"
#include "glimmark/part_dispatcher.h"
#include "glimmark/ui_texts.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/text_file.h"

namespace glimmark {

namespace {

// The item's one row of each of the five single-row tables, joined on 入力ＩＤ.
constexpr const char* kSizeQuery =
    "SELECT Data_角_単体設定.*, Data_角_ｻｲｽﾞ.*, Data_角_天平地平.*, Data_角_展開設定.*, Data_角_接続口.* "
    "FROM (((Data_角_単体設定 "
    "INNER JOIN Data_角_ｻｲｽﾞ ON Data_角_単体設定.入力ＩＤ = Data_角_ｻｲｽﾞ.入力ＩＤ) "
    "INNER JOIN Data_角_天平地平 ON Data_角_単体設定.入力ＩＤ = Data_角_天平地平.入力ＩＤ) "
    "INNER JOIN Data_角_展開設定 ON Data_角_単体設定.入力ＩＤ = Data_角_展開設定.入力ＩＤ) "
    "INNER JOIN Data_角_接続口 ON Data_角_単体設定.入力ＩＤ = Data_角_接続口.入力ＩＤ "
    "WHERE Data_角_ｻｲｽﾞ.入力ＩＤ = ?";
// The item's openings in stored order.
constexpr const char* kOpeningQuery = "SELECT * FROM Data_角_開口 WHERE Data_角_開口.入力ＩＤ = ? ORDER BY rowid";

}  // namespace

std::string Size_File_Value(const db::Value& v) {
  switch (v.type()) {
    case db::Value::Type::Null: return "";
    case db::Value::Type::Integer: return std::to_string(std::get<int64_t>(v.raw()));
    case db::Value::Type::Double: {
      char text[64];
      const auto r = std::to_chars(text, text + sizeof text, std::get<double>(v.raw()));
      return std::string(text, r.ptr);
    }
    case db::Value::Type::Text: return std::get<std::string>(v.raw());
  }
  return "";
}

bool T_DuctDataClass::OpenDB(const std::filesystem::path& file, const std::string& password) {
  ItemDatabase.Close();
  try {
    ItemDatabase.Open(file, db::OpenMode::MustExist, password);
    // A file that is no database opens without complaint; reading its table list tells.
    ItemDatabase.Scalar("SELECT COUNT(*) FROM sqlite_master");
    return false;
  } catch (const db::Error&) {
    ItemDatabase.Close();
    return true;
  }
}

namespace {

// The tables the two queries read; each is joined or chosen by its 入力ＩＤ.
constexpr const char* kItemTables[] = {"Data_角_単体設定", "Data_角_ｻｲｽﾞ", "Data_角_天平地平",
                                       "Data_角_展開設定", "Data_角_接続口", "Data_角_開口"};

// The largest size or position an item holds: 100 km, as for the hand-over files. A number beyond it,
// or one that is no number, could only build a part no view can show.
constexpr double kMaxItemValue = 1e8;

bool Is_Number_Column(db::ColumnType t) {
  return db::Holds_Number(t);
}

// The declared kind of a column of the item tables by its name: whether 3DData.mdb keeps a number there.
bool Holds_Number(std::string_view column) {
  for (const db::TableDef& t : formats::Data3D_Tables())
    for (const db::ColumnDef& c : t.columns)
      if (c.name == column) return Is_Number_Column(c.type);
  return false;
}

// What is wrong with a value of the item, or "" when it can be shown.
std::string Value_Fault(const std::string& column, const db::Value& v) {
  if (!Holds_Number(column)) return {};
  if (v.type() == db::Value::Type::Text) return Ui_Text("数値ではありません");
  if (v.type() != db::Value::Type::Double) return {};
  const double d = std::get<double>(v.raw());
  if (!std::isfinite(d)) return Ui_Text("数値ではありません");
  if (std::fabs(d) > kMaxItemValue) return Ui_Text("100 km を超えています");
  return {};
}

const db::TableDef& Layout_Of(std::string_view table) {
  for (const db::TableDef& t : formats::Data3D_Tables())
    if (t.name == table) return t;
  static const db::TableDef none;
  return none;
}

std::string Prefix(const std::filesystem::path& file) { return file.string() + " : "; }

// The sizes the viewer's own builders make a part of: widths, heights, lengths and radii, none of which
// a duct has below 0 (the offsets F, the straights S and the chamfers C may be). A negative one would
// build a part turned inside out or folded through itself.
bool Is_Length(std::string_view column) {
  if (column.size() < 2 || column.size() > 3) return false;
  if (column[0] != 'W' && column[0] != 'H' && column[0] != 'L' && column[0] != 'R') return false;
  for (std::size_t i = 1; i < column.size(); ++i)
    if (column[i] < '0' || column[i] > '9') return false;
  return true;
}

}  // namespace

void T_DuctDataClass::LoadSizes(int32_t id) {
  Lines.clear();
  Refusal.clear();
  if (!ItemDatabase.IsOpen()) {
    Part_Log("NG");
    return;
  }
  const std::filesystem::path file = ItemDatabase.path();
  const std::string item = Ui_Text("入力ＩＤ") + " ( " + std::to_string(id) + " )";
  std::vector<std::string> sizes, openings;
  bool missing = false;
  auto refuse = [&](std::string why) {
    Refusal = Prefix(file) + std::move(why);
    Part_Log("NG : " + Refusal);
    sizes.clear();
    openings.clear();
  };
  try {
    // A table or key the queries need that the file lacks is named before any row is read.
    for (const char* table : kItemTables) {
      if (!db::TableExists(ItemDatabase, table)) {
        refuse(std::string(table) + " : " + Ui_Text("テーブルがありません"));
        break;
      }
      // Every column MRX6 writes there: the builders read the size file by the columns' names, and a
      // name not there would build the part from a default, not from the item.
      for (const db::ColumnDef& column : Layout_Of(table).columns) {
        if (db::ColumnExists(ItemDatabase, table, column.name)) continue;
        refuse(std::string(table) + " : " + Ui_Text("列") + " " + column.name + " : " + Ui_Text("列がありません"));
        break;
      }
      if (!Refusal.empty()) break;
      // A key that is a text belongs to no item: the rows of one item would go missing without a word.
      const db::Value texts = ItemDatabase.Scalar(std::string("SELECT COUNT(*) FROM ") + table +
                                                  " WHERE typeof(入力ＩＤ) = 'text'");
      if (!texts.IsNull() && texts.AsDouble() > 0) {
        refuse(std::string(table) + " : " + Ui_Text("列") + " 入力ＩＤ : " + Ui_Text("数値ではありません"));
        break;
      }
    }
    if (Refusal.empty()) {
      db::Recordset rs;
      db::RecordsetGuard closing(rs);
      rs.Open(ItemDatabase, kSizeQuery, {id});
      if (!rs.Eof()) {
        for (int i = 0; i < rs.FieldCount() && Refusal.empty(); ++i) {
          const db::Value& v = rs[i].Get();
          if (std::string fault = Value_Fault(rs.FieldName(i), v); !fault.empty()) {
            refuse(item + " : " + rs.FieldName(i) + " = " + Size_File_Value(v) + " : " + fault);
            break;
          }
          sizes.push_back(rs.FieldName(i) + " = " + Size_File_Value(v));
        }
        // A shape the viewer builds itself is built from its sizes: a negative one is told, as a missing
        // item is, not drawn. (A given mesh is MRX6's own drawing of the item.)
        if (Refusal.empty()) {
          const Part_Route route = Part_Route_Of(rs["形状名ID"].AsInt32(0)).route;
          for (int i = 0; i < rs.FieldCount() && (route == Part_Route::Own || route == Part_Route::Hopa); ++i) {
            const db::Value& v = rs[i].Get();
            if (!Is_Length(rs.FieldName(i)) || v.type() == db::Value::Type::Null || v.type() == db::Value::Type::Text ||
                v.AsDouble() >= 0)
              continue;
            refuse(item + " : " + rs.FieldName(i) + " = " + Size_File_Value(v) + " : " + Ui_Text("負の寸法は表示できません"));
            break;
          }
        }
      } else {
        Part_Log("サイズデータがありません。");
        missing = true;
      }
      rs.Close();
    }
    if (Refusal.empty()) {
      db::Recordset rs;
      db::RecordsetGuard closing(rs);
      rs.Open(ItemDatabase, kOpeningQuery, {id});
      for (int n = 1; !rs.Eof() && Refusal.empty(); ++n, rs.MoveNext()) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d=", n);
        std::string line = number;
        for (int i = 0; i < rs.FieldCount(); ++i) {
          const db::Value& v = rs[i].Get();
          if (std::string fault = Value_Fault(rs.FieldName(i), v); !fault.empty()) {
            refuse(item + " : Data_角_開口 " + std::to_string(n) + " : " + rs.FieldName(i) + " = " + Size_File_Value(v) +
                   " : " + fault);
            break;
          }
          line += Size_File_Value(v) + ",";
        }
        if (Refusal.empty()) openings.push_back(std::move(line));
      }
      rs.Close();
    }
    // No item of the id: nothing to show, and the user is told so; its openings stay in the file.
    if (missing && Refusal.empty()) {
      Refusal = Prefix(file) + item + " : " + Ui_Text("この入力ＩＤの品目はありません");
      Part_Log("NG : " + Refusal);
    }
  } catch (const db::Error& e) {
    // The engine's own words (and its SQL) go to the log; the user reads the file and the cause.
    Part_Log(e.what());
    refuse(Ui_Text("読み込めません"));
  }

  Lines.push_back("[サイズ]");
  Lines.insert(Lines.end(), sizes.begin(), sizes.end());
  if (!openings.empty()) {
    Lines.push_back("[開口]");
    Lines.insert(Lines.end(), openings.begin(), openings.end());
  }
  std::string text;
  for (const std::string& l : Lines) text += l + "\r\n";
  vb::WriteTextFile(AppFolder / "DuctSunpo.txt", text, vb::TextEncoding::CP932);
}

}  // namespace glimmark
