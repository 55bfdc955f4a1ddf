/*
 * Creates, opens and repairs the SQLite file behind NestDataBase, with TemplateTables as the one
 * description of its tables. OpenNestDataBase is the entry: a missing file is written from the
 * template, a file without M_Condition goes through RebuildNestDataBase, and any other file gets
 * the tables it lacks. A rebuild copies the file aside, puts a fresh template in its place,
 * attaches the copy and takes the NC sheet rows from it. The functions that alter an existing
 * database work on the global NestDataBase, so it must be open before they are called. A rebuild
 * replaces that object, which ends every pointer or reference taken from it earlier.
 */
#include "nest/shell/ruza_database.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "nest/shell/message_log.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "platform/db/quote_ident.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_swap.h"

namespace nest {

namespace fs = std::filesystem;
using db::ColumnType;

std::unique_ptr<T_DataBaseClass> NestDataBase;

namespace {

// One index over one column. The name is only the second half of the stored one: {"D_Ductcam",
// "DXFID", "DXFIndex"} becomes the index D_Ductcam_DXFID on the column DXFIndex.
struct IndexDef {
  const char* table;
  const char* name;
  const char* column;
};

// Every table of the template, columns in their stored order (rows are read and written by position).
const std::vector<db::TableDef>& TemplateTables() {
  // Built at the first call and kept until the program ends, so the reference handed out stays
  // valid. A column put in the middle would shift the position of those after it. The three later
  // columns of D_NCData are not listed: even a new file gets them from AddNCDataColumns.
  static const std::vector<db::TableDef> tables = {
      {"D_Condition",
       {{"現場名", ColumnType::Text, 40}, {"系統名", ColumnType::Text, 40}, {"開始日", ColumnType::Text, 10},
        {"終了日", ColumnType::Text, 10}, {"現場番号", ColumnType::Text, 50}, {"伝票NO", ColumnType::Text, 50},
        {"NestIndex", ColumnType::Long}, {"DXFIndex", ColumnType::Long}, {"DuctIndex", ColumnType::Long},
        {"FolderNumber", ColumnType::Integer}, {"NCDataName", ColumnType::Text, 10}}},
      {"D_Ductcam",
       {{"ID", ColumnType::Counter},          {"伝票NO", ColumnType::Text, 50},  {"系統名", ColumnType::Text, 20},
        {"現場番号", ColumnType::Text, 50},   {"現場名", ColumnType::Text, 40},  {"発注日", ColumnType::DateTime},
        {"納期", ColumnType::DateTime},       {"積込日", ColumnType::DateTime},  {"製品番号", ColumnType::Text, 20},
        {"材質", ColumnType::Text, 10},       {"板厚", ColumnType::Text, 10},    {"ダクト種類", ColumnType::Text, 20},
        {"入力日", ColumnType::DateTime},     {"切断日", ColumnType::DateTime},  {"仕上面積", ColumnType::Single},
        {"切断面積", ColumnType::Single},     {"サイズ１", ColumnType::Integer}, {"サイズ２", ColumnType::Integer},
        {"サイズ３", ColumnType::Integer},    {"サイズ４", ColumnType::Integer}, {"サイズ５", ColumnType::Integer},
        {"サイズ６", ColumnType::Integer},    {"サイズ７", ColumnType::Integer}, {"サイズ８", ColumnType::Integer},
        {"工法１", ColumnType::Text, 20},     {"工法２", ColumnType::Text, 20},  {"工法３", ColumnType::Text, 20},
        {"工法４", ColumnType::Text, 20},     {"DuctID", ColumnType::Long},      {"CutFg", ColumnType::YesNo},
        {"EndFg", ColumnType::YesNo},         {"DeleteFg", ColumnType::YesNo},   {"BranchiCnt", ColumnType::Long},
        {"DuctCnt", ColumnType::Long},        {"NestIndex", ColumnType::Long},   {"DXFIndex", ColumnType::Long},
        {"DuctIndex", ColumnType::Long}}},
      {"D_DuctcamCut",
       {{"ID", ColumnType::Counter}, {"現場番号", ColumnType::Text, 50}, {"現場名", ColumnType::Text, 50},
        {"伝票NO", ColumnType::Text, 50}, {"系統名", ColumnType::Text, 20}, {"切断日", ColumnType::DateTime},
        {"材質", ColumnType::Text, 10}, {"板厚", ColumnType::Text, 10}, {"仕上面積", ColumnType::Single},
        {"切断面積", ColumnType::Single}, {"延べ面積", ColumnType::Single}, {"延べ面積４幅", ColumnType::Single},
        {"延べ面積６幅", ColumnType::Single}, {"工法", ColumnType::Text, 10}}},
      {"D_DuctcamParts",
       {{"ID", ColumnType::Counter}, {"DuctID", ColumnType::Long}, {"Branchi", ColumnType::Long},
        {"DuctCnt", ColumnType::Long}, {"CutArea", ColumnType::Single}, {"NCFolderNo", ColumnType::Long},
        {"NCDataName", ColumnType::Text, 10}, {"CutOrderIndex", ColumnType::Long}, {"cct", ColumnType::Long},
        {"DuctIndex", ColumnType::Long}, {"NestIndex", ColumnType::Long}, {"DXFIndex", ColumnType::Long},
        {"DuctcamID", ColumnType::Long}, {"CutFg", ColumnType::YesNo}, {"EndFg", ColumnType::YesNo},
        {"DeleteFg", ColumnType::YesNo}}},
      {"D_NCData",
       {{"ID", ColumnType::Counter},           {"State", ColumnType::Long},           {"FolderNumber", ColumnType::Integer},
        {"NCDataName", ColumnType::Text, 10},  {"CreateDate", ColumnType::DateTime},  {"現場番号", ColumnType::Text, 50},
        {"現場名", ColumnType::Text, 40},      {"系統名", ColumnType::Text, 40},      {"MaterialIndex", ColumnType::Integer},
        {"MaterialName", ColumnType::Text, 10}, {"ThicknessName", ColumnType::Text, 4}, {"WarkArea", ColumnType::Single},
        {"PartsCutArea", ColumnType::Single},  {"PartsCnt", ColumnType::Integer},     {"PartsArea", ColumnType::Memo},
        {"切断開始時間", ColumnType::DateTime}, {"切断終了時間", ColumnType::DateTime}, {"CutFg", ColumnType::YesNo},
        {"DeleteFg", ColumnType::YesNo},       {"伝票NO", ColumnType::Text, 50},      {"CutWorkW", ColumnType::Long},
        {"CutWorkH", ColumnType::Long},        {"CutWorkArea", ColumnType::Single},   {"CSVEndFG", ColumnType::YesNo},
        {"NestIndex", ColumnType::Long}}},
      {"M_Condition",
       {{"DuctIndex", ColumnType::Long},     {"DXFIndex", ColumnType::Long},       {"NestIndex", ColumnType::Long},
        {"index4", ColumnType::Long},        {"index5", ColumnType::Long},         {"index6", ColumnType::Long},
        {"index7", ColumnType::Long},        {"index8", ColumnType::Long},         {"index9", ColumnType::Long},
        {"string1", ColumnType::Text, 255},  {"string2", ColumnType::Text, 255},   {"string3", ColumnType::Text, 255},
        {"string4", ColumnType::Text, 255},  {"string5", ColumnType::Text, 255},   {"string6", ColumnType::Text, 255},
        {"string7", ColumnType::Text, 255},  {"string8", ColumnType::Text, 255},   {"string9", ColumnType::Text, 255},
        {"日付1", ColumnType::DateTime},     {"日付2", ColumnType::DateTime},      {"日付3", ColumnType::DateTime},
        {"日付4", ColumnType::DateTime},     {"日付5", ColumnType::DateTime}}},
      {"T_DuctcamJ",
       {{"ID", ColumnType::Counter}, {"NCFolderNo", ColumnType::Long}, {"NCDataName", ColumnType::Text, 10},
        {"切断日", ColumnType::DateTime}, {"BranchiCnt", ColumnType::Long}, {"NestIndex", ColumnType::Long},
        {"DuctIndex", ColumnType::Long}}},
  };
  return tables;
}

// The template's indexes besides the primary keys, which the counters ID are. SQLite names an index
// once per database, so each carries its table's name before its own.
constexpr IndexDef TemplateIndexes[] = {
    {"D_Condition", "DXFIndex", "DXFIndex"}, {"D_Condition", "現場番号", "現場番号"},
    {"D_Ductcam", "ID", "ID"},               {"D_Ductcam", "DuctID", "DuctID"},
    {"D_Ductcam", "DXFID", "DXFIndex"},      {"D_Ductcam", "現場番号", "現場番号"},
    {"D_Ductcam", "製品番号", "製品番号"},   {"D_DuctcamCut", "ID", "ID"},
    {"D_DuctcamCut", "現場番号", "現場番号"}, {"D_DuctcamParts", "ID", "ID"},
    {"D_DuctcamParts", "DuctID", "DuctID"},  {"D_DuctcamParts", "DuctcamID", "DuctcamID"},
    {"D_NCData", "ID", "ID"},                {"D_NCData", "現場番号", "現場番号"},
    {"M_Condition", "DuctID", "DuctIndex"},  {"M_Condition", "DXFID", "DXFIndex"},
    {"M_Condition", "NestID", "NestIndex"},
};

// The NC sheet columns a rebuild carries over, in this order.
constexpr const char* CarriedNCDataColumns[] = {
    "ID",           "State",        "FolderNumber", "NCDataName", "CreateDate", "現場番号",     "現場名",
    "系統名",       "MaterialIndex", "MaterialName", "ThicknessName", "WarkArea", "PartsCutArea", "PartsCnt",
    "PartsArea",    "切断開始時間", "切断終了時間", "CutFg",      "DeleteFg",   "伝票NO",       "CutWorkW",
    "CutWorkH",     "CutWorkArea",  "CSVEndFG",     "NestIndex",
};

// Reads the system clock and not LogClock, so a backup's name follows the real time even where the
// log's time is fixed. localtime_r fills the caller's own struct instead of a shared one.
std::tm LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Takes the backup back out of the connection whatever happens to the statement that reads it.
class AttachedBackup {
 public:
  // The path is bound as a value, so a quote in a folder name such as Ruza's cannot end the SQL
  // text. If this throws, the object was never completed and its destructor does not run, so
  // nothing is detached that was not attached.
  AttachedBackup(T_DataBaseClass& base, const fs::path& backup) : base_(base) {
    base_.ExecSQL("ATTACH DATABASE ? AS nc_backup", {backup.string()});
  }
  ~AttachedBackup() {
    try {
      // The destructor may run while an exception from the reading statement is on its way up. A
      // second one leaving it would end the program, so a db::Error stops here.
      base_.Connection().Execute("DETACH DATABASE nc_backup");
    } catch (const db::Error&) {
      // the connection is going on without it anyway
    }
  }
  // A copy would detach the same backup a second time.
  AttachedBackup(const AttachedBackup&) = delete;
  AttachedBackup& operator=(const AttachedBackup&) = delete;

 private:
  // Only a reference: the database object must outlive this one, so it must not be replaced while
  // the backup is attached.
  T_DataBaseClass& base_;
};

}  // namespace

// Everything is built in a second file beside the real one, and the swap comes last. An exception
// on the way leaves the file at the target path untouched.
void WriteRuzaTemplate(const fs::path& file) {
  fs::path building = file;
  // The ending is added to the whole name, so Ruza.mdb is built as Ruza.mdb.new in the same
  // folder.
  building += ".new";
  std::error_code ec;
  // A side file left by an interrupted run would already hold tables, and creating them again
  // would fail. With ec given, a removal that fails does not throw here.
  fs::remove(building, ec);
  {
    db::Connection con;
    con.Open(building, db::OpenMode::Create);
    // Tables, indexes and first rows are committed together. The transaction is declared after the
    // connection, so it is also destroyed before it.
    db::Transaction tr(con);
    for (const db::TableDef& table : TemplateTables()) db::CreateTable(con, table);
    for (const IndexDef& index : TemplateIndexes) {
      con.Execute("CREATE INDEX " + db::QuoteIdent(std::string(index.table) + "_" + index.name) + " ON " +
                  db::QuoteIdent(index.table) + " (" + db::QuoteIdent(index.column) + ")");
    }
    // The values left out stay NULL: 開始日 and 終了日 are empty text, while 現場名 or NestIndex is NULL.
    con.Execute("INSERT INTO D_Condition (開始日, 終了日) VALUES (?, ?)", {"", ""});
    // The counters need this one row, because an UPDATE on a table without rows changes nothing.
    con.Execute("INSERT INTO M_Condition (DuctIndex, DXFIndex, NestIndex) VALUES (?, ?, ?)", {0, 0, 0});
    tr.Commit();
    // The connection must be finished with the side file before that file is moved to its final
    // name.
    con.Close();
  }
  vb::Swap_Into_Place(building, file);
}

int32_t OpenNestDataBase(const fs::path& file) {
  // This comes first so that a first start goes the same way as a later one: the new template is
  // opened below, has M_Condition and needs no backup.
  if (!fs::exists(file)) WriteRuzaTemplate(file);
  NestDataBase = std::make_unique<T_DataBaseClass>(file, "");
  // M_Condition is the mark of a current file. A rebuild writes all of the template's tables, so
  // AddMissingTables is not needed after it. When the rebuild returns 1 the old file stays in use
  // and is not touched here either.
  if (!NestDataBase->TableExists("M_Condition")) return RebuildNestDataBase();
  AddMissingTables();
  return 0;
}

void AddMissingTables() {
  // A table lost from a file that is otherwise Ruza's (another program, a hand) comes back empty, as the
  // later columns of D_NCData do: the rows of the other tables stay, and the writers find what they write.
  std::vector<std::string> added;
  for (const db::TableDef& table : TemplateTables()) {
    // Only the presence of the table counts; the columns of a table that is found are not compared
    // with the template.
    if (NestDataBase->TableExists(table.name)) continue;
    // This makes the table and its columns. The indexes and first rows of the template are written
    // by WriteRuzaTemplate alone.
    db::CreateTable(NestDataBase->Connection(), table);
    added.push_back(table.name);
  }
  if (added.empty()) return;
  // The object's list of table names dates from before the new tables, so it is read again once
  // they are all made.
  NestDataBase->ReadTableNames();
  for (const std::string& table : added)
    LogWarning(NestDataBase->FileName().string() + " : " + table + (WordsSpaced ? " : the table was missing and is made anew, empty"
                                                                                : " : テーブルがないため、空の表を作りました"));
}

// The time is a parameter, so a test can work out the name in advance for any second.
fs::path RebuildBackupPath(const fs::path& file, const std::tm& local_time) {
  char stamp[32];
  // tm_year counts from 1900 and tm_mon from 0. For 13 September 2024, 09:31:50, they are 124 and
  // 8: 124 % 100 gives 24 and 8 + 1 gives 09, so the stamp is _240913_093150.
  std::snprintf(stamp, sizeof stamp, "_%02d%02d%02d_%02d%02d%02d", local_time.tm_year % 100, local_time.tm_mon + 1,
                local_time.tm_mday, local_time.tm_hour, local_time.tm_min, local_time.tm_sec);
  // The name begins with Ruza whatever the file itself is called; only the folder is taken from
  // the file.
  return file.parent_path() / (std::string("Ruza") + stamp + ".mdb");
}

namespace {

// Why the NC sheet rows of the file set aside cannot be carried over, in the user's language; "" when they
// can. The engine's own words go to the log.
std::string CarryOverFault(T_DataBaseClass& base) {
  try {
    // Must run while the backup is attached as nc_backup. For a file that is no database an error
    // of the engine ends in the catch below. NOCASE follows SQLite, which does not tell d_ncdata
    // from D_NCData in a statement.
    const db::Value tables = base.Connection().Scalar(
        "SELECT COUNT(*) FROM nc_backup.sqlite_master WHERE type = 'table' AND name = 'D_NCData' COLLATE NOCASE");
    if (tables.AsDouble() == 0) return WordsSpaced ? "It has no table D_NCData." : "表 D_NCData がありません。";
    for (const char* column : CarriedNCDataColumns) {
      // The second argument limits the search to the backup. Without it SQLite would find the
      // D_NCData of the new file first, which has every column, and no gap would show. The first
      // missing column ends the check.
      const db::Value found = base.Connection().Scalar(
          "SELECT COUNT(*) FROM pragma_table_info('D_NCData', 'nc_backup') WHERE name = ? COLLATE NOCASE", {column});
      if (found.AsDouble() == 0)
        return WordsSpaced ? std::string("The table D_NCData has no column ") + column + "."
                           : std::string("表 D_NCData に列 ") + column + " がありません。";
    }
  } catch (const db::Error& e) {
    LogMessage(e.what());
    return WordsSpaced ? "It is no database." : "データベースではありません。";
  }
  return {};
}

}  // namespace

int32_t RebuildNestDataBase() {
  // A copy of the path, since the object that holds it is destroyed further down while the path is
  // still needed.
  const fs::path file = NestDataBase->FileName();
  // Closed before the copy, so that this connection does not write to the file while it is read.
  NestDataBase->Close();
  const fs::path backup = RebuildBackupPath(file, LocalNow());
  if (!CopyFileTo(file, backup)) {
    // Without a backup the old rows would be lost with the file: keep it and go on with it.
    NestDataBase = std::make_unique<T_DataBaseClass>(file, "");
    // The result 1 tells the caller that the old file is open again, still without M_Condition.
    return 1;
  }
  // The old object goes before the file is replaced, so none is left that belongs to the former
  // file.
  NestDataBase.reset();
  WriteRuzaTemplate(file);  // replaces the old file in one step
  NestDataBase = std::make_unique<T_DataBaseClass>(file, "");

  // The same list names the target and the source columns, so each value is matched by name even
  // if the old file stores its columns in another order.
  std::string columns;
  for (const char* column : CarriedNCDataColumns) {
    if (!columns.empty()) columns += ", ";
    columns += db::QuoteIdent(column);
  }
  // A file that is no database, an empty one, or one without the NC sheet table has no rows to carry
  // over: Ruza goes on with the new file, and the user learns where the old one is.
  std::string fault;
  try {
    // Lives inside the try block, so the backup is detached both after success and before the
    // catch below runs.
    AttachedBackup attached(*NestDataBase, backup);
    fault = CarryOverFault(*NestDataBase);
    // The check comes first so that the user gets the exact cause. The INSERT is one statement,
    // which SQLite undoes as a whole when it fails, so no part of the rows stays behind.
    if (fault.empty())
      NestDataBase->ExecSQL("INSERT INTO D_NCData ( " + columns + " ) SELECT " + columns + " FROM nc_backup.D_NCData;");
  } catch (const db::Error& e) {
    LogMessage(e.what());
    // An attach or INSERT that throws arrives here without a cause of its own and gets the general
    // one; a cause already found is kept.
    if (fault.empty()) fault = WordsSpaced ? "It is no database." : "データベースではありません。";
  }
  if (fault.empty()) return 0;
  const std::string text =
      WordsSpaced ? file.string() + " cannot be read as Ruza's database: " + fault + "\nA new one is made; the file as it was is kept as " +
                        backup.string() + "."
                  : file.string() + " は Ruza のデータベースとして読み込めません。" + fault + "\n新しく作りました。元のファイルは " +
                        backup.string() + " に残します。";
  // The log and the box carry the same text, so the backup's path can still be read after the box
  // is closed.
  LogWarning(text);
  ShowMessageBox(text, GetWord(78), vb::vbOKOnly + vb::vbExclamation);
  // Still 0, because the new database is open and usable; 1 is kept for a backup that could not be
  // written.
  return 0;
}

int32_t AddNCDataColumns() {
  DataSet* table = NestDataBase->OpenTable("D_NCData");
  if (table == nullptr || NestDataBase->IsError()) {
    // A table that cannot be opened is reported by exception; the return value does not tell of
    // it.
    throw db::Error("The table D_NCData of " + NestDataBase->FileName().string() + " cannot be opened");
  }
  // All three tests read the field list of this one opening.
  const bool has_kukei_area = table->HasField("PartsKukeiArea");
  const bool has_sort_no = table->HasField("NCDataSortNo");
  const bool has_cut_length = table->HasField("切断長");
  // The three answers are kept in the flags, so the dataset can be closed before its table is
  // altered.
  table->Close();
  db::Connection& con = NestDataBase->Connection();
  db::Transaction tr(con);
  // A new column goes to the end of the table. Where NCDataSortNo was already there,
  // PartsKukeiArea and 切断長 follow it, so the positions of the three depend on the file's past and
  // their names are the sure way to find them.
  if (!has_kukei_area) db::AddColumn(con, "D_NCData", {"PartsKukeiArea", ColumnType::Single});
  if (!has_sort_no) db::AddColumn(con, "D_NCData", {"NCDataSortNo", ColumnType::Long});
  if (!has_cut_length) db::AddColumn(con, "D_NCData", {"切断長", ColumnType::Single});
  tr.Commit();
  return 0;
}

// Hands out the same list that the template is written from, not a copy.
const std::vector<db::TableDef>& RuzaDatabaseTables() { return TemplateTables(); }

// Destroys the open database object; OpenNestDataBase must run again before anything uses
// NestDataBase.
void Reset_Ruza_Database_State() { NestDataBase.reset(); }

}  // namespace nest
