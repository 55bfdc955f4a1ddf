#include "mrx6/common/job_db.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "formats/job_schema.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/starting_databases.h"
#include "mrx6/common/takeoff_schema.h"
#include "mrx6/common/ui_language.h"
#include "platform/db/quote_ident.h"
#include "platform/db/compact.h"
#include "platform/db/password_setting.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/text/text_fold.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace fs = std::filesystem;

db::Connection Data_Con;
std::string Data_ConStr;
db::Connection Data3D_Con;
int16_t Data3D_Open = 0;
double Data3D_No = 0;
std::function<void(const std::string&)> Show_DBName = [](const std::string&) {};

bool Data_Read_Only = false;

namespace {

// What failed beneath a message the user was shown: the program's log (its standard error).
void Log_Cause(const std::string& why) { std::fprintf(stderr, "MRX6: %s\n", why.c_str()); }

fs::path Data3D_Path() { return vb::HomeFolder() / formats::Data3D_File_Name; }

// Whether DataInf.txt named a data folder when it was read: it does once a data folder has been opened
// on this machine (the first opening records it). Blank, or the default's "Main" that the reading puts
// in for a blank field, is a machine that has never opened one.
bool Data_Folder_Recorded() {
  std::string field = DataInf_Rec.Data_Path;
  field = field.substr(0, field.find('\0'));
  field = vb::Trim(field);
  return !field.empty() && field != "Main";
}

bool Is_Default_Data_Folder() {
  return fs::path(Data_Folder).lexically_normal() == fs::path(Default_Data_Folder()).lexically_normal();
}

// On a fresh machine the default data folder holds no Data.mdb yet: make it, and 3DData.mdb beside
// the programs, so the suite starts. A folder the user chose is never filled this way. A default folder
// that has been opened before and lost its Data.mdb (deleted, moved) is no fresh machine: the user is
// told and chooses between a new empty database and ending the program, so that an empty job list is
// never taken for the shop's jobs.
void Default_Databases_Create() {
  const fs::path folder(Default_Data_Folder());
  if (!Is_Default_Data_Folder()) return;
  const fs::path data = folder / Data_DBName;
  // Anything standing under the name (a folder among them) is no missing file: the opening tells what it is.
  std::error_code ec;
  if (vb::File_Exists(data) || fs::exists(fs::symlink_status(data, ec))) return;
  if (Data_Folder_Recorded()) {
    Msg_Text1 = Data_Folder;
    Msg_Show(123);
    if (Msg_Answer != 1) throw Program_End("Data.mdb of the data folder " + Data_Folder + " is missing");
  }
  vb::MkDirs(folder);
  Starting_Database_Make(Starting_Database::Data, data);
  if (!vb::File_Exists(Data3D_Path())) Starting_Database_Make(Starting_Database::Data3D, Data3D_Path());
}

// After the first opening of the default data folder DataInf.txt names the folders, so that the folder
// going missing later is told from a first start. A record that cannot be written leaves only that.
void Data_Folder_Record() {
  DataInf_Rec.Data_Path = DataInf_Field(Data_Folder);
  std::string tenkai = DataInf_Rec.Tenkai_Path.substr(0, DataInf_Rec.Tenkai_Path.find('\0'));
  tenkai = vb::Trim(tenkai);
  if (tenkai.empty() || tenkai == "Main")
    DataInf_Rec.Tenkai_Path = DataInf_Field(Tenkai_Folder.empty() ? Default_Tenkai_Folder() : Tenkai_Folder);
  try {
    int16_t write = 1;
    Start_F_Load_DBTxt(write);
  } catch (const helmcam::Error& e) {
    Log_Cause(e.what());
  }
}

// One MRX6 at a time writes a data folder: a lock (flock) on MRX6.lock in the folder, taken at the
// opening of its Data.mdb and held for the rest of the run, across every closing and opening again
// (the copy of the folder, 既存物件クリア), so that no other MRX6 takes the folder in between. SQLite's
// own locking cannot be trusted on a network share with several writers, and the opening compacts the
// file in place; the lock ends with the process, so a crashed MRX6 never blocks the folder. The lock of
// a folder this run has left goes when another folder has opened, unless a Data_Folder_Lock_Keep says
// the run comes back to it. A folder opened read only takes the lock shared: no MRX6 writes it meanwhile.
struct Folder_Lock {
  fs::path file;
  bool shared = false;
  std::unique_ptr<vb::InstanceLock> lock;
};
std::vector<Folder_Lock> folder_locks;
int folder_locks_kept = 0;

Folder_Lock* Folder_Lock_Of(const fs::path& file) {
  for (Folder_Lock& l : folder_locks)
    if (l.file == file) return &l;
  return nullptr;
}

void Folder_Lock_Drop(const fs::path& file) {
  std::erase_if(folder_locks, [&](const Folder_Lock& l) { return l.file == file; });
}

// Takes the lock of `folder` (kept when this run holds it already): false when another MRX6 has it.
// `taken` says whether this call took it.
bool Data_Folder_Lock_Take(const fs::path& folder, bool shared, bool& taken) {
  taken = false;
  const fs::path file = Data_Folder_Lock_Path(folder);
  // The lock held alone serves a reading too; a shared one gives way to the lock alone (a second
  // descriptor of this process would be refused by its own).
  if (const Folder_Lock* held = Folder_Lock_Of(file); held && (held->shared == shared || !held->shared)) return true;
  Folder_Lock_Drop(file);
  auto lock = std::make_unique<vb::InstanceLock>();
  bool got = false;
  if (shared) {
    // A folder nobody could write has no lock file: no MRX6 writes it.
    got = !vb::File_Exists(file) || lock->AcquireShared(file);
  } else {
    got = lock->Acquire(file);
  }
  if (!got) return false;
  folder_locks.push_back({file, shared, std::move(lock)});
  taken = true;
  return true;
}

// The folder opened: the locks of the folders this run has left go.
void Data_Folder_Locks_Keep_Only(const fs::path& folder) {
  if (folder_locks_kept > 0) return;
  const fs::path file = Data_Folder_Lock_Path(folder);
  std::erase_if(folder_locks, [&](const Folder_Lock& l) { return l.file != file; });
}

// Whether this program may write the data folder and its Data.mdb. Only the system's own answer counts
// (a read-only mount, a folder or file without write permission for this user); any other doubt is left
// to the opening, which reports it.
bool Data_Folder_Writable(const fs::path& folder) {
  auto refused = [](const fs::path& p) {
    if (::access(p.c_str(), W_OK) == 0) return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
  };
  if (refused(folder)) return false;
  if (vb::File_Exists(Data_Folder_Lock_Path(folder)) && refused(Data_Folder_Lock_Path(folder))) return false;
  return !(vb::File_Exists(folder / Data_DBName) && refused(folder / Data_DBName));
}

// A write refused on a job database opened read only, as the user reads it.
std::string Refused_Write(const fs::path& file) {
  const std::string saved = Msg_Text1;
  Msg_Text1 = file.parent_path().string();
  std::string text = Msg_Text(122);
  Msg_Text1 = saved;
  return text;
}

// Tells the user that Data.mdb cannot be opened, with `reason` (in the user's language) when one is
// known, and ends the opening; what failed goes to the log.
[[noreturn]] void Open_Failed(const std::string& why, const std::string& reason = {}) {
  Data_Con.Close();
  Log_Cause(why);
  Msg_Text1 = reason.empty() ? Data_ConStr : Data_ConStr + "\r" + reason;
  Msg_Show(124);
  throw Program_End(why);
}

}  // namespace

std::string Database_Folder_Reason() {
  return UI_Language == "英語" ? "A folder stands under the name of the database: it is no database file."
                               : "データベースの名前のフォルダがあります。データベースのファイルではありません。";
}

std::string Database_Empty_Reason() {
  return UI_Language == "英語" ? "The database file is empty (0 bytes): it holds no table."
                               : "データベースのファイルが空です（0 バイト）。表が一つもありません。";
}

bool Database_File_Empty(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec;
}

std::string Database_Error_Reason(const helmcam::Error& e, const fs::path& file) {
  const auto* database = dynamic_cast<const db::Error*>(&e);
  if (database == nullptr) return {};
  const bool english = UI_Language == "英語";
  switch (db::Error_Cause(*database, file)) {
    case db::Cause::In_Use: return english ? "Another program is using it." : "他のプログラムが使用中です。";
    case db::Cause::Damaged: return english ? "It is damaged or is not a database." : "壊れているか、データベースではありません。";
    case db::Cause::Disk_Full: return english ? "The disk is full." : "ディスクに空きがありません。";
    case db::Cause::File_Missing: return english ? "The file is not there." : "ファイルがありません。";
    case db::Cause::Folder_Missing: return english ? "Its folder is not there." : "フォルダがありません。";
    case db::Cause::Read_Only: return english ? "It cannot be written." : "書き込みが許されていません。";
    case db::Cause::Moved: return english ? "It was deleted, moved or replaced while open." : "開いている間に削除・移動されたか、置き換えられました。";
    case db::Cause::Other: break;
  }
  return {};
}

bool Folder_Exists(std::string_view path) {
  if (path.empty()) return false;
  return vb::Dir_Exists(fs::path(path));
}

void Data_Compact(int16_t kind) {
  if (kind == 0) {
    if (Data_ConStr.empty()) return;
    if (Data_Con.IsOpen()) throw db::Error("Compact: Data.mdb is open; close it before compacting");
    db::Compact(fs::path(Data_Folder) / Data_DBName);
  } else if (kind == 1) {
    if (Tenkai_Folder.empty()) return;
    db::Compact(fs::path(Tenkai_Folder) / Tenkai_DBName);
  }
}

void DataDB_VerNo_Get(int16_t& version) {
  const std::string table(formats::Version_Table), column(formats::Version_Column);
  const auto unreadable = [&](const std::string& what, Data_Table_Error::Problem problem, const std::string& value = {}) {
    return Data_Table_Error(what, Data_Con.path(), table, problem == Data_Table_Error::Problem::Unreadable ? "" : column,
                            problem, value);
  };
  if (!db::TableExists(Data_Con, table))
    throw unreadable("Data.mdb has no table " + table, Data_Table_Error::Problem::Table_Missing);
  if (!db::ColumnExists(Data_Con, table, column))
    throw unreadable("Data.mdb: " + table + " has no column " + column, Data_Table_Error::Problem::Column_Missing);
  db::Recordset rs;
  rs.OpenTable(Data_Con, table);
  if (rs.Eof())
    throw unreadable("ﾊﾞｰｼﾞｮﾝ番号 holds no row: the data version of Data.mdb is unknown", Data_Table_Error::Problem::Unreadable);
  version = vb::CInt(vb::Val(rs[column].AsString("")));
  rs.Close();
}

void DB_Upgrade(int16_t version) {
  if (version != 27) return;
  // The four shapes and the new version stand or fall together; a shape an earlier, interrupted run
  // already stored is not added twice.
  db::Transaction tr(Data_Con);
  for (const formats::Shape_Row& s : formats::Upgrade28_Shapes) {
    if (!Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名（角）] WHERE 形状名ID = ?", {s.id}).IsNull()) continue;
    db::Recordset rs;
    rs.OpenTable(Data_Con, "Spec_形状名（角）");
    rs.AddNew();
    rs["形状名ID"] = s.id;
    rs["形状名"] = s.name;
    rs["単品図ＩＤ"] = int16_t{0};
    rs["ﾘｽﾄＩＤ"] = int16_t{0};
    rs["消耗品ﾌﾗｸﾞ"] = int16_t{0};
    rs["㎡ﾌﾗｸﾞ"] = int16_t{0};
    rs["展開ﾌﾗｸﾞ"] = int16_t{1};
    rs["形状名_英語"] = "";
    rs.Update();
    rs.Close();
  }
  db::Recordset ver;
  ver.Open(Data_Con, "SELECT ﾊﾞｰｼﾞｮﾝ番号.Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号;");
  if (ver.Eof()) throw db::Error("ﾊﾞｰｼﾞｮﾝ番号 holds no row");
  ver["Ver_No"] = static_cast<double>(formats::Job_Db_Version);
  ver.Update();
  ver.Close();
  tr.Commit();
}

Data_Table_Error::Data_Table_Error(const std::string& what, std::filesystem::path file, std::string table,
                                   std::string column, Problem problem, std::string value)
    : db::Error(what, std::move(file), 0),
      table_(std::move(table)),
      column_(std::move(column)),
      value_(std::move(value)),
      problem_(problem) {}

std::string Data_Table_Error::Reason() const {
  const bool english = UI_Language == "英語";
  switch (problem_) {
    case Problem::Table_Missing:
      return english ? "It has no table " + table_ + "." : "表 " + table_ + " がありません。";
    case Problem::Column_Missing:
      return english ? "The table " + table_ + " has no column " + column_ + "."
                     : "表 " + table_ + " に列 " + column_ + " がありません。";
    case Problem::Not_A_Number:
      return english ? "The column " + column_ + " of the table " + table_ + " holds \"" + value_ + "\", which is not a number."
                     : "表 " + table_ + " の列 " + column_ + " に数値でない値「" + value_ + "」があります。";
    case Problem::Unreadable:
      break;
  }
  return english ? "The table " + table_ + " cannot be read." : "表 " + table_ + " を読み込めません。";
}

namespace {

bool Numeric_Column(db::ColumnType type) {
  return db::Holds_Number(type);
}

const db::TableDef* Format_Table(std::string_view table, int16_t version) {
  for (const db::TableDef& def : formats::Job_Db_Tables(version))
    if (vb::FoldForCompare(def.name) == vb::FoldForCompare(table)) return &def;
  return nullptr;
}

// What in `table` keeps its rows from being read, by the format's account of its columns: a column it
// lacks, or a number column holding a text that is no number. Nothing found: the table is named alone.
[[noreturn]] void Table_Unreadable(std::string_view table, const std::string& what) {
  const fs::path file = Data_Con.path();
  const std::string name(table);
  if (!db::TableExists(Data_Con, table))
    throw Data_Table_Error(what, file, name, "", Data_Table_Error::Problem::Table_Missing);
  if (const db::TableDef* def = Format_Table(table, formats::Job_Db_Version)) {
    for (const db::ColumnDef& c : def->columns) {
      if (!db::ColumnExists(Data_Con, table, c.name))
        throw Data_Table_Error(what, file, name, c.name, Data_Table_Error::Problem::Column_Missing);
    }
    for (const db::ColumnDef& c : def->columns) {
      if (!Numeric_Column(c.type)) continue;
      db::Recordset rs;
      rs.Open(Data_Con, "SELECT " + db::QuoteIdent(c.name) + " FROM " + db::QuoteIdent(name) + " WHERE typeof(" +
                            db::QuoteIdent(c.name) + ") = 'text'");
      for (; !rs.Eof(); rs.MoveNext()) {
        const std::string text = rs[0].AsString("");
        if (!vb::IsNumeric(text)) throw Data_Table_Error(what, file, name, c.name, Data_Table_Error::Problem::Not_A_Number, text);
      }
    }
  }
  throw Data_Table_Error(what, file, name, "", Data_Table_Error::Problem::Unreadable);
}

// What the opening loads, each with the table it reads, in this order.
struct Start_Table {
  std::string_view table;
  void (*load)();
};
constexpr Start_Table Start_Tables[] = {
    {"仕様_名称", [] { Siyo_NameList_Load(); }},
    {"仕様_ｻｲｽﾞ", [] { Siyo_SizeList_Load(); }},
    {"Spec_形状名（角）", [] { Kei_Name_Load(); }},
    {"仕様_ﾊﾟｯｷﾝ設定", [] { Siyo_Pak_LoadSave("LOAD"); }},
    {"仕様_板厚区分", [] { Siyo_ItaThick_LoadSave("LOAD"); }},
    {"仕様_工法設定", [] { Siyo_Kouhou_LoadSave("LOAD"); }},
    {"仕様_総合設定", [] { Siyo_Main_LoadSave("LOAD"); }},
    {"仕様_補強設定", [] { Siyo_Hokyo_LoadSave("LOAD"); }},
    {"仕様_ｱﾝｸﾞﾙ設定", [] { Siyo_Angle_LoadSave("LOAD"); }},
    {"仕様_その他設定", [] { Siyo_Sonota_LoadSave("LOAD"); }},
    {"仕様_定尺設定", [] { Siyo_Slit_LoadSave("LOAD"); }},
    {"仕様_㎡係数", [] { Siyo_Heibei_LoadSave("LOAD"); }},
    {"拾い転送_設定", [] { HiroiTensou_LoadSave("LOAD"); }},
    {"MRX6設定", [] { HyoujiKoumoku_LoadSave("LOAD"); }},
};

}  // namespace

void Spec_LoadAll() {
  const db::ReadSnapshot snapshot(Data_Con);
  for (const Start_Table& t : Start_Tables) {
    try {
      t.load();
    } catch (const Data_Table_Error&) {
      throw;
    } catch (const db::ReadOnly&) {
      throw;
    } catch (const db::Error& e) {
      // A file that cannot be read at all is told by its cause; a table that does not read, by what in it.
      if (db::Error_Cause(e, Data_Con.path()) != db::Cause::Other) throw;
      Table_Unreadable(t.table, e.what());
    }
  }
}

void Job_Tables_Check(int16_t version) {
  const fs::path file = Data_Con.path();
  // Every table and column is looked up in one look at the schema: on its own each lookup would take
  // the file's lock and read the schema's version again.
  const db::ReadSnapshot snapshot(Data_Con);
  // What the opening itself makes where a file lacks it: the round, block and report tables, and the
  // take-off's tables (a file made before the take-off came has none).
  const auto completed = [](const std::string& name) {
    return name.starts_with("拾い転送") || name == "Data_拾いＩＤ" ||
           std::find(std::begin(formats::Job_Db_Completed_Tables), std::end(formats::Job_Db_Completed_Tables), name) !=
               std::end(formats::Job_Db_Completed_Tables);
  };
  for (const db::TableDef& def : formats::Job_Db_Tables(version)) {
    if (completed(def.name) || db::TableExists(Data_Con, def.name)) continue;
    throw Data_Table_Error("Data.mdb lacks the table " + def.name, file, def.name, "",
                           Data_Table_Error::Problem::Table_Missing);
  }
  // The columns of the job table and of the square items' tables: their rows are written by position, so a
  // row written into a table short of a column would put its values one column off. (The development
  // settings of an item are read column by column, each one a file lacks keeping its value; the name
  // tables of files made by earlier builds lack columns no reader needs, and a reader that needs one
  // names it.)
  for (const db::TableDef& def : formats::Job_Db_Tables(version)) {
    const bool by_position = def.name == "Data_ﾒｲﾝ_設定" || (def.name.starts_with("Data_角_") && def.name != "Data_角_展開設定");
    if (completed(def.name) || !by_position) continue;
    for (const db::ColumnDef& c : def.columns)
      if (!db::ColumnExists(Data_Con, def.name, c.name))
        throw Data_Table_Error("Data.mdb: " + def.name + " lacks the column " + c.name, file, def.name, c.name,
                               Data_Table_Error::Problem::Column_Missing);
  }
}

void DB_OpenClose(std::string_view kind) {
  if (kind == "Open") {
    Data_Con.Close();  // compaction needs the file closed, by this program first of all
    Data_ConStr = (fs::path(Data_Folder) / formats::Job_Db_File_Name).string();
    const fs::path folder(Data_Folder);
    const bool recorded = Data_Folder_Recorded();
    int16_t version = 0;
    bool in_use = false;
    bool lock_taken = false;
    bool no_space = false;
    Data_Read_Only = false;
    std::vector<std::string> kept;
    // A lock this opening took goes again when the opening fails; one the run held before stays.
    auto failed = [&](const std::string& why, const std::string& reason = {}) {
      if (lock_taken) Folder_Lock_Drop(Data_Folder_Lock_Path(folder));
      Open_Failed(why, reason);
    };
    auto table_failed = [&](const Data_Table_Error& e) {
      if (lock_taken) Folder_Lock_Drop(Data_Folder_Lock_Path(folder));
      Open_Failed(e.what(), e.Reason());
    };
    try {
      Default_Databases_Create();
      // A folder under the database's name is neither compacted nor opened: it is said to be what it is.
      if (std::error_code ec; fs::is_directory(Data_ConStr, ec))
        Open_Failed("Data.mdb of " + Data_Folder + " is a folder", Database_Folder_Reason());
      // Nor is a file of 0 bytes, which the engine would take as a database without a table.
      if (Database_File_Empty(Data_ConStr)) Open_Failed("Data.mdb of " + Data_Folder + " is empty", Database_Empty_Reason());
      Data_Read_Only = !Data_Folder_Writable(folder);
      in_use = !Data_Folder_Lock_Take(folder, Data_Read_Only, lock_taken);
      if (!in_use) {
        if (!Data_Read_Only) {
          try {
            Data_Compact(0);
          } catch (const db::NoSpace& e) {  // opened as it is: compacting only gives space back
            Log_Cause(e.what());
            no_space = true;
          }
        }
        Data_Con.Open(Data_ConStr, Data_Read_Only ? db::OpenMode::ReadOnly : db::OpenMode::MustExist,
                      db::PasswordSetting());
        DataDB_VerNo_Get(version);
      }
    } catch (const Program_End&) {
      throw;
    } catch (const Data_Table_Error& e) {
      table_failed(e);
    } catch (const helmcam::Error& e) {
      failed(e.what(), Database_Error_Reason(e, Data_ConStr));
    } catch (const fs::filesystem_error& e) {
      failed(e.what());
    }
    if (in_use) {
      Msg_Text1 = Data_Folder;
      Msg_Show(103);
      throw Program_End("Another MRX6 is writing the data folder " + Data_Folder);
    }
    if (version < formats::Job_Db_Version_Min) {
      Data_Con.Close();
      if (lock_taken) Folder_Lock_Drop(Data_Folder_Lock_Path(folder));
      Msg_Show(39);
      throw Program_End("Data.mdb holds data version " + std::to_string(version) + ", older than 27");
    }
    // A file without a table of its version is no whole job database: refused before anything is
    // written to it, naming what it lacks.
    try {
      Job_Tables_Check(version);
    } catch (const Data_Table_Error& e) {
      table_failed(e);
    } catch (const db::Error& e) {
      failed(e.what());
    }
    // A file that cannot be written is read as it stands: its upgrade waits for an opening that can write.
    if (!Data_Read_Only) {
      try {
        DB_Upgrade(version);
        kept = DataMdb_Complete(Data_Con);
        // A file made before the take-off's objects came gets them whole, or stays as it was.
        Takeoff_Objects_Complete(Data_Con);
      } catch (const db::Error& e) {
        failed(e.what());
      }
    }
    Data_Folder_Locks_Keep_Only(folder);
    if (Data_Read_Only) db::SetRefusedWriteText(Refused_Write);
    Msg_Text1 = Data_Folder;
    if (no_space) Msg_Show(120);
    if (Data_Read_Only) Msg_Show(121);
    // The program goes on: the square items and everything else are whole; only these tables' items
    // cannot be written until the file is put right (registration refuses them).
    for (const std::string& table : kept)
      vb::MsgBox(table + " は古い列の並びのままデータが入っているため、組み替えていません。\nこの表の単品は登録できません。",
                 vb::vbOKOnly + vb::vbExclamation, "データベースエラー");
    Show_DBName(Folder_LastName(Data_Folder));
    if (!recorded && !Data_Read_Only && Is_Default_Data_Folder()) Data_Folder_Record();
    DataInf_Rec.Data_Path = DataInf_Field(Data_Folder);
    try {
      Spec_LoadAll();
    } catch (const Data_Table_Error& e) {
      Show_DBName("");
      table_failed(e);
    } catch (const db::Error& e) {
      Show_DBName("");
      failed(e.what());
    }
  } else if (kind == "Close") {
    // The folder's lock stays: the run still has the folder, and opens it again or another one.
    Data_Con.Close();
    Show_DBName("");
  }
}

Data_Folder_Lock_Keep::Data_Folder_Lock_Keep() { ++folder_locks_kept; }
Data_Folder_Lock_Keep::~Data_Folder_Lock_Keep() { --folder_locks_kept; }

void DB3D_OpenClose(std::string_view kind) {
  if (kind == "Open") {
    Data3D_Con.Close();
    // The program runs on without the 3D view, silently: missing, locked, not a database or not ours
    // all leave Data3D_Open at 0, and the entry form's 3D button is hidden or says what to do.
    Data3D_Open = 0;
    try {
      Data3D_Con.Open(Data3D_Path(), db::OpenMode::MustExist, db::PasswordSetting());
      // A database without the item table is no hand-over file: found out here, not at the first write.
      if (!db::TableExists(Data3D_Con, "Data_角_単体設定")) {
        Data3D_Con.Close();
        return;
      }
    } catch (const db::Error&) {
      Data3D_Con.Close();
      return;
    }
    Data3D_Open = -1;
  } else if (kind == "Close") {
    if (Data3D_Open == -1) Data3D_Con.Close();
  }
}

void Last_3D_NyuryokuID() {
  db::Recordset rs;
  rs.Open(Data3D_Con, "SELECT Data_角_単体設定.入力ＩＤ FROM Data_角_単体設定 ORDER BY Data_角_単体設定.入力ＩＤ DESC;");
  if (rs.Eof()) throw db::Error("Data_角_単体設定 of 3DData.mdb holds no item");
  Data3D_No = rs[0].AsDouble();
  rs.Close();
}

void Reset_Job_DB_State() {
  Data_Con.Close();
  folder_locks.clear();
  folder_locks_kept = 0;
  Data_Read_Only = false;
  db::SetRefusedWriteText(nullptr);
  Data3D_Con.Close();
  Data_ConStr.clear();
  Data3D_Open = 0;
  Data3D_No = 0;
  Show_DBName = [](const std::string&) {};
}

}  // namespace mrx6
