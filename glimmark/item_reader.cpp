#include "glimmark/item_reader.h"

#include <charconv>
#include <cstdio>

#include "glimmark/glimmark_main.h"
#include "glimmark/part_base.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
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

void T_DuctDataClass::LoadSizes(int32_t id) {
  Lines.clear();
  if (!ItemDatabase.IsOpen()) {
    Part_Log("NG");
    return;
  }
  Lines.push_back("[サイズ]");
  db::Recordset rs;
  rs.Open(ItemDatabase, kSizeQuery, {id});
  if (!rs.Eof()) {
    for (int i = 0; i < rs.FieldCount(); ++i) Lines.push_back(rs.FieldName(i) + " = " + Size_File_Value(rs[i].Get()));
  } else {
    Part_Log("サイズデータがありません。");
  }
  rs.Close();

  rs.Open(ItemDatabase, kOpeningQuery, {id});
  if (!rs.Eof()) {
    Lines.push_back("[開口]");
    for (int n = 1; !rs.Eof(); ++n, rs.MoveNext()) {
      char number[16];
      std::snprintf(number, sizeof number, "%02d=", n);
      std::string line = number;
      for (int i = 0; i < rs.FieldCount(); ++i) line += Size_File_Value(rs[i].Get()) + ",";
      Lines.push_back(std::move(line));
    }
  }
  rs.Close();

  std::string text;
  for (const std::string& l : Lines) text += l + "\r\n";
  vb::WriteTextFile(AppFolder / "DuctSunpo.txt", text, vb::TextEncoding::CP932);
}

}  // namespace glimmark
