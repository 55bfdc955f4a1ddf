#include "mrx6/development/settings/db.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/starting_databases.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/load_order.h"
#include "mrx6/development/settings/set_frame.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/error_log.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/text/vb_number.h"
#include "platform/db/password_setting.h"

namespace mrx6 {

namespace fs = std::filesystem;

db::Connection Tenkai_Con;
std::string Tenkai_ConStr;
std::array<std::string, 5> Zai_Names = {"", "亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"};
std::string Tenkai_FolderName;

namespace {

constexpr const char* kDBErrorTitle = "データベースエラー";

bool English() { return UI_Language == "英語"; }

// A box of the opening, in the user's language: what could not be done, then why.
void Report(const std::string& japanese, const std::string& english, const std::string& why = {}) {
  const std::string text = English() ? english : japanese;
  vb::MsgBox(why.empty() ? text : text + "\r" + why, vb::vbOKOnly | vb::vbCritical,
             English() ? "Database error" : kDBErrorTitle);
}

// Why a step failed, as the user reads it: the file and the cause in the user's language (the error's own
// words, with any statement, go to the log).
std::string Cause(const helmcam::Error& e) { return Msg_Error_Text(e, Tenkai_ConStr); }
std::string Cause(const fs::filesystem_error& e) {
  return Msg_Error_Text(vb::FileError(e.what(), e.path1().empty() ? fs::path(Tenkai_ConStr) : e.path1(), e.code().value()),
                        Tenkai_ConStr);
}

// On a fresh machine the default settings folder holds no 展開Data.mdb yet: it gets one with the starting
// rows, as Data.mdb is made. A folder the user chose is never filled this way.
void Default_Tenkai_Create() {
  const fs::path folder(Default_Tenkai_Folder());
  if (fs::path(Tenkai_Folder).lexically_normal() != folder.lexically_normal()) return;
  const fs::path file = folder / Tenkai_DBName;
  // Anything standing under the name (a folder among them) is no missing file: the opening tells what it is.
  std::error_code ec;
  if (vb::File_Exists(file) || fs::exists(fs::symlink_status(file, ec))) return;
  vb::MkDirs(folder);
  Starting_Database_Make(Starting_Database::Tenkai, file);
}

void Show_Tenkai_Name(const std::string& name) { Start_F->L_DBTenkaiName.Caption = name; }

void Write_Version(int16_t version) {
  db::Recordset ver;
  ver.Open(Tenkai_Con, "SELECT ﾊﾞｰｼﾞｮﾝ番号.Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号;");
  if (ver.Eof()) throw db::Error("ﾊﾞｰｼﾞｮﾝ番号 of 展開Data.mdb holds no row");
  ver["Ver_No"] = static_cast<double>(version);
  ver.Update();
  ver.Close();
}

// The two face rows of the inner common plates, which version 23 added.
struct Naikyou_Face_Row {
  const char* pattern;
  double flange, kaeshi, size1, size2, size3, size4;
};
constexpr Naikyou_Face_Row Naikyou_Face_Rows[] = {
    {"内共板面外曲げ", 18, 45, 30, 10, 15, 30},
    {"内共板面内曲げ", 0, 0, 10, 10, 0, 0},
};

void Upgrade_To_23() {
  db::Transaction tr(Tenkai_Con);
  for (const Naikyou_Face_Row& r : Naikyou_Face_Rows) {
    // A row an earlier, interrupted opening already stored is not added twice.
    if (!Tenkai_Con.Scalar("SELECT ﾊﾟﾀｰﾝ FROM 内共板詳細設定 WHERE ﾊﾟﾀｰﾝ = ?", {r.pattern}).IsNull()) continue;
    Tenkai_Con.Execute(
        "INSERT INTO 内共板詳細設定 (ﾊﾟﾀｰﾝ, ﾌﾗﾝｼﾞｼﾛ, 返しｼﾛ, size1, size2, Size3, Size4) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {r.pattern, r.flange, r.kaeshi, r.size1, r.size2, r.size3, r.size4});
  }
  Write_Version(23);
  tr.Commit();
}

void Upgrade_To_24() {
  db::Transaction tr(Tenkai_Con);
  // The third row holds the zero-width cut flag; the two seam sides come before it.
  if (Tenkai_Con.Scalar("SELECT COUNT(*) FROM ﾊｾﾞｶｯﾄ設定").AsInt32() < 3)
    Tenkai_Con.Execute("INSERT INTO ﾊｾﾞｶｯﾄ設定 (" + db::QuoteIdent("折線Ｖノッチ ha1") + ") VALUES (?)", {0.0});
  Write_Version(24);
  tr.Commit();
}

void Open() {
  Tenkai_Con.Close();  // compaction needs the file closed, by this program first of all
  Tenkai_ConStr = (fs::path(Tenkai_Folder) / Tenkai_DBName).string();
  // A folder under the database's name, or a file of 0 bytes, is said to be what it is, as for Data.mdb.
  if (std::error_code ec; fs::is_directory(Tenkai_ConStr, ec)) {
    Report("展開Data.mdbを開けませんでした。", "展開Data.mdb could not be opened.", Tenkai_ConStr + "\r" + Database_Folder_Reason());
    return;
  }
  if (Database_File_Empty(Tenkai_ConStr)) {
    Report("展開Data.mdbを開けませんでした。", "展開Data.mdb could not be opened.", Tenkai_ConStr + "\r" + Database_Empty_Reason());
    return;
  }
  try {
    Default_Tenkai_Create();
  } catch (const helmcam::Error& e) {
    Report("展開Data.mdbを作成できませんでした。", "展開Data.mdb could not be made.", Cause(e));
    return;
  } catch (const fs::filesystem_error& e) {
    Report("展開Data.mdbを作成できませんでした。", "展開Data.mdb could not be made.", Cause(e));
    return;
  }
  // The compaction swaps the compacted copy in only when it is complete: when it fails the file is whole,
  // and the settings in it are still the shop's, so the opening goes on.
  try {
    Data_Compact(1);
  } catch (const helmcam::Error& e) {
    Report("展開Data.mdbを最適化できませんでした。ファイルは元のままです。",
           "展開Data.mdb could not be compacted; the file is as it was.", Cause(e));
  } catch (const fs::filesystem_error& e) {
    Report("展開Data.mdbを最適化できませんでした。ファイルは元のままです。",
           "展開Data.mdb could not be compacted; the file is as it was.", Cause(e));
  }
  int16_t version = 0;
  try {
    Tenkai_Con.Open(Tenkai_ConStr, db::OpenMode::MustExist, db::PasswordSetting());
    TenkaiDB_VerNo_Get(version);
  } catch (const helmcam::Error& e) {
    Tenkai_Con.Close();
    Report("展開Data.mdbを開けませんでした。", "展開Data.mdb could not be opened.", Cause(e));
    return;
  }
  if (version < TenkaiMdb_Version_Min) {
    Msg_Show(65);
    Data_Con.Close();
    Tenkai_Con.Close();
    throw Program_End("展開Data.mdb holds data version " + std::to_string(version) + ", older than " +
                      std::to_string(TenkaiMdb_Version_Min));
  }
  try {
    TenkaiDB_Upgrade(version);
  } catch (const helmcam::Error& e) {
    // The step that failed left the file at the version before it; the members report what they lack.
    Report("展開Data.mdbのバージョンを更新できませんでした。", "The version of 展開Data.mdb could not be brought up to date.",
           Cause(e));
  }
  Tenkai_FolderName = Folder_LastName(Tenkai_Folder);
  TenkaiDB_LoadAll();
  Show_Tenkai_Name(Tenkai_FolderName);
  DataInf_Rec.Tenkai_Path = DataInf_Field(Tenkai_Folder);
}

// A table name as the callers write it, with or without Jet's brackets, quoted for SQL.
std::string Table_Ident(std::string_view table) { return db::QuoteIdent(db::StripJetBrackets(table)); }

// The look-ups answered since 展開Data.mdb last changed, by table, columns and key: the development of
// every item asks the same few (its material class, its codes) again and again.
struct Lookup_Cache {
  db::DataStamp stamp;
  std::unordered_map<std::string, db::Value> values;
};
Lookup_Cache Lookups;

// Each material's row of plate-thickness codes as last read, kept while the settings database stays as
// it was: every part of a job asks for its code, and most parts of a job share a material.
struct Code_Rows_Cache {
  db::DataStamp stamp;
  std::unordered_map<int16_t, std::vector<db::Value>> rows;  // empty: the material has no row
};
Code_Rows_Cache Code_Rows;

db::Value Lookup(std::string_view table, std::string_view value_column, std::string_view key_column,
                 const db::Value& key) {
  try {
    const db::DataStamp stamp = Tenkai_Con.Stamp();
    if (!(stamp == Lookups.stamp)) {
      Lookups.values.clear();
      Lookups.stamp = stamp;
    }
    // A key of text and one of number are asked apart: the column's affinity may tell them apart.
    std::string kept_key;
    for (std::string_view part : {table, value_column, key_column}) (kept_key += part) += '\x1f';
    kept_key += static_cast<char>('0' + static_cast<int>(key.type()));
    kept_key += key.AsString("");
    if (const auto kept = Lookups.values.find(kept_key); kept != Lookups.values.end()) return kept->second;
    const std::string t = Table_Ident(table);
    db::Recordset rs;
    rs.Open(Tenkai_Con,
            "SELECT " + t + "." + db::QuoteIdent(value_column) + ", " + t + "." + db::QuoteIdent(key_column) +
                " FROM " + t + " WHERE " + t + "." + db::QuoteIdent(key_column) + " = ?",
            {key});
    db::Value v = rs.Eof() ? db::Value() : rs[0].Get();
    rs.Close();
    Lookups.values.emplace(std::move(kept_key), v);
    return v;
  } catch (const db::Error&) {
    return {};  // a query that fails finds nothing, as no row does
  }
}

}  // namespace

void Tenkai_Open_Close(std::string_view mode) {
  if (mode == "Open") {
    Open();
  } else if (mode == "Close") {
    Tenkai_Con.Close();
    Show_Tenkai_Name("");
  }
}

void TenkaiDB_VerNo_Get(int16_t& version) {
  db::Recordset rs;
  rs.OpenTable(Tenkai_Con, "ﾊﾞｰｼﾞｮﾝ番号");
  if (rs.Eof()) throw db::Error("ﾊﾞｰｼﾞｮﾝ番号 holds no row: the data version of 展開Data.mdb is unknown");
  version = vb::CInt(vb::Val(rs["Ver_No"].AsString("")));
  rs.Close();
}

void TenkaiDB_Upgrade(int16_t version) {
  // Every step from the version read: a file of 22 reaches 24 at this one opening.
  if (version == 22) {
    Upgrade_To_23();
    version = 23;
  }
  if (version == 23) Upgrade_To_24();
}

void TenkaiDB_LoadAll() {
  Zai_Names = {"", "亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"};
  std::string failed;
  {  // ended before a report is shown, so that no box open on the screen holds the file
    const db::ReadSnapshot snapshot(Tenkai_Con);
    for (const Tenkai_Load_Row& row : Tenkai_Load_Order()) {
      try {
        row.member("LOAD");
      } catch (const Tenkai_Table_Error& e) {
        // The table named, and whether it is gone or lacks what the member reads; the detail to the log.
        vb::Error_Log_Write("MRX6", e.what());
        const bool gone = Tenkai_Con.IsOpen() && !e.table().empty() && !db::TableExists(Tenkai_Con, e.table());
        failed += "\r" + (English() ? "the table " + e.table() + (gone ? " is missing" : " lacks a column or row it needs")
                                     : "表 " + e.table() + (gone ? " がありません" : " に必要な列か行がありません"));
      } catch (const db::Error& e) {
        failed += "\r" + std::string(row.name) + ": " + Cause(e);
      }
    }
  }
  if (!failed.empty())
    Report("展開Data.mdbの次の設定を読み込めませんでした。これらの設定は前の値のままです。",
           "These settings of 展開Data.mdb could not be read; they keep their earlier values.", failed.substr(1));
}

int16_t ZaiItaCode_Get(int16_t zai_itaatsu_id, double thickness) {
  struct Code_Column {
    double thickness;
    const char* column;
  };
  static constexpr Code_Column Columns[] = {{0.5, "05"}, {0.6, "06"}, {0.8, "08"}, {1.0, "10"},
                                            {1.2, "12"}, {1.5, "15"}, {1.6, "16"}, {2.3, "23"}};
  const Code_Column* column = nullptr;
  for (const Code_Column& c : Columns)
    if (thickness == c.thickness) {  // exact: 1.6000001 is no plate thickness of the table
      column = &c;
      break;
    }
  if (column == nullptr) return 0;
  const db::DataStamp stamp = Tenkai_Con.Stamp();
  if (!(stamp == Code_Rows.stamp)) {
    Code_Rows.rows.clear();
    Code_Rows.stamp = stamp;
  }
  auto row = Code_Rows.rows.find(zai_itaatsu_id);
  if (row == Code_Rows.rows.end()) {
    db::Recordset rs;
    rs.Open(Tenkai_Con,
            "SELECT 材質名ID, [05], [06], [08], [10], [12], [15], [16], [23] FROM 設定_材質板厚ｺｰﾄﾞ WHERE 材質名ID = ?",
            {zai_itaatsu_id});
    std::vector<db::Value> codes;
    if (!rs.Eof()) {
      for (const Code_Column& c : Columns) codes.push_back(rs[c.column].Get());
    }
    rs.Close();
    row = Code_Rows.rows.emplace(zai_itaatsu_id, std::move(codes)).first;
  }
  // A material without a row of codes, or an empty code, marks its parts with 0.
  if (row->second.empty()) return 0;
  return row->second[static_cast<std::size_t>(column - Columns)].AsInt16(0);
}

db::Value TenkaiDB_Lookup(std::string_view table, std::string_view value_column, std::string_view key_column,
                          std::string_view key) {
  return Lookup(table, value_column, key_column, db::Value(key));
}

db::Value TenkaiDB_Lookup_Num(std::string_view table, std::string_view value_column, std::string_view key_column,
                              int16_t key) {
  return Lookup(table, value_column, key_column, db::Value(key));
}

void Reset_Tenkai_DB_State() {
  Tenkai_Con.Close();
  Lookups = {};
  Code_Rows = {};
  Tenkai_ConStr.clear();
  Zai_Names = {"", "亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"};
  Tenkai_FolderName.clear();
}

}  // namespace mrx6
