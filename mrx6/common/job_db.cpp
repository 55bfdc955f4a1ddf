#include "mrx6/common/job_db.h"

#include <cstdlib>
#include <filesystem>

#include "formats/job_schema.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/takeoff_schema.h"
#include "platform/db/compact.h"
#include "platform/db/password_setting.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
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

namespace {

fs::path Data3D_Path() { return vb::HomeFolder() / formats::Data3D_File_Name; }

// On a fresh machine the default data folder holds no Data.mdb yet: make it, and 3DData.mdb beside
// the programs, so the suite starts. A folder the user chose is never filled this way.
void Default_Databases_Create() {
  const fs::path folder(Default_Data_Folder());
  if (fs::path(Data_Folder).lexically_normal() != folder.lexically_normal()) return;
  const fs::path data = folder / Data_DBName;
  if (vb::File_Exists(data)) return;
  vb::MkDirs(folder);
  DataMdb_Create(data);
  if (!vb::File_Exists(Data3D_Path())) Data3D_Create(Data3D_Path());
}

// One MRX6 at a time writes a data folder: a lock (flock) on MRX6.lock in the folder, held from the
// opening of its Data.mdb to the closing. SQLite's own locking cannot be trusted on a network share with
// several writers, and the opening compacts the file in place; the lock ends with the process, so a
// crashed MRX6 never blocks the folder.
vb::InstanceLock data_folder_lock;
fs::path data_folder_lock_file;

bool Data_Folder_Lock_Take(const fs::path& folder) {
  const fs::path file = folder / "MRX6.lock";
  if (data_folder_lock.Held() && data_folder_lock_file == file) return true;
  data_folder_lock.Release();
  data_folder_lock_file.clear();
  if (!data_folder_lock.Acquire(file)) return false;
  data_folder_lock_file = file;
  return true;
}

void Data_Folder_Lock_Release() {
  data_folder_lock.Release();
  data_folder_lock_file.clear();
}

// Tells the user why Data.mdb cannot be opened and ends the opening.
[[noreturn]] void Open_Failed(const std::string& why) {
  Data_Con.Close();
  vb::MsgBox(why, vb::vbOKOnly + vb::vbCritical, "データベースエラー");
  throw Program_End(why);
}

}  // namespace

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
  db::Recordset rs;
  rs.OpenTable(Data_Con, "ﾊﾞｰｼﾞｮﾝ番号");
  if (rs.Eof()) throw db::Error("ﾊﾞｰｼﾞｮﾝ番号 holds no row: the data version of Data.mdb is unknown");
  version = vb::CInt(vb::Val(rs["Ver_No"].AsString("")));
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

void Spec_LoadAll() {
  Siyo_NameList_Load();
  Siyo_SizeList_Load();
  Kei_Name_Load();
  Siyo_Pak_LoadSave("LOAD");
  Siyo_ItaThick_LoadSave("LOAD");
  Siyo_Kouhou_LoadSave("LOAD");
  Siyo_Main_LoadSave("LOAD");
  Siyo_Hokyo_LoadSave("LOAD");
  Siyo_Angle_LoadSave("LOAD");
  Siyo_Sonota_LoadSave("LOAD");
  Siyo_Slit_LoadSave("LOAD");
  Siyo_Heibei_LoadSave("LOAD");
  HiroiTensou_LoadSave("LOAD");
  HyoujiKoumoku_LoadSave("LOAD");
}

void DB_OpenClose(std::string_view kind) {
  if (kind == "Open") {
    Data_Con.Close();  // compaction needs the file closed, by this program first of all
    Data_ConStr = (fs::path(Data_Folder) / formats::Job_Db_File_Name).string();
    int16_t version = 0;
    bool in_use = false;
    std::vector<std::string> kept;
    try {
      Default_Databases_Create();
      in_use = !Data_Folder_Lock_Take(fs::path(Data_Folder));
      if (!in_use) {
        Data_Compact(0);
        Data_Con.Open(Data_ConStr, db::OpenMode::MustExist, db::PasswordSetting());
        DataDB_VerNo_Get(version);
      }
    } catch (const helmcam::Error& e) {
      Open_Failed(e.what());
    } catch (const fs::filesystem_error& e) {
      Open_Failed(e.what());
    }
    if (in_use) {
      Msg_Text1 = Data_Folder;
      Msg_Show(103);
      throw Program_End("Another MRX6 is writing the data folder " + Data_Folder);
    }
    if (version < formats::Job_Db_Version_Min) {
      Data_Con.Close();
      Msg_Show(39);
      throw Program_End("Data.mdb holds data version " + std::to_string(version) + ", older than 27");
    }
    try {
      DB_Upgrade(version);
      kept = DataMdb_Complete(Data_Con);
      // A file made before the take-off's objects came gets them whole, or stays as it was.
      Takeoff_Objects_Complete(Data_Con);
    } catch (const db::Error& e) {
      Open_Failed(e.what());
    }
    // The program goes on: the square items and everything else are whole; only these tables' items
    // cannot be written until the file is put right (registration refuses them).
    for (const std::string& table : kept)
      vb::MsgBox(table + " は古い列の並びのままデータが入っているため、組み替えていません。\nこの表の単品は登録できません。",
                 vb::vbOKOnly + vb::vbExclamation, "データベースエラー");
    Show_DBName(Folder_LastName(Data_Folder));
    DataInf_Rec.Data_Path = DataInf_Field(Data_Folder);
    Spec_LoadAll();
  } else if (kind == "Close") {
    Data_Con.Close();
    Data_Folder_Lock_Release();
    Show_DBName("");
  }
}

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
  Data_Folder_Lock_Release();
  Data3D_Con.Close();
  Data_ConStr.clear();
  Data3D_Open = 0;
  Data3D_No = 0;
  Show_DBName = [](const std::string&) {};
}

}  // namespace mrx6
