#include "mrx6/common/dbinf_form.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "formats/job_schema.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_copy.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/datacopy_form.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_delete.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/tenkai_store.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace fs = std::filesystem;

namespace mrx6 {

std::array<std::string, 16> Drive_Letters;

void Reset_DBInf_State() { Drive_Letters.fill(""); }

namespace {

// /proc/mounts writes a blank in a path as \040 (and tab, newline, backslash the same way).
std::string Unescape_Mount(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
      out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool Starts_With(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The data version of a database file, read on a connection of its own so that the working database
// stays open; nothing when the file is no database of this system. A database that is locked or cannot
// be read is an error, not "no database": the user is told why it did not open.
std::optional<int16_t> Version_Of(const fs::path& file) {
  db::Connection con;
  try {
    con.Open(file);
  } catch (const db::NotADatabase&) {
    return std::nullopt;
  }
  if (!db::TableExists(con, "ﾊﾞｰｼﾞｮﾝ番号")) return std::nullopt;
  const double v = vb::Val(con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsString("0"));
  return vb::CInt(std::clamp(v, -32768.0, 32767.0));
}

// The folder of a file chosen in the open dialog when it is exactly `file_name` (letter case counts) and
// lies there; messages 21 and 22 otherwise.
std::optional<fs::path> Chosen_Folder(const char* preset_folder, const std::string& file_name) {
  const std::optional<std::string> chosen =
      vb::OpenFileDialog("", vb::JoinPath(vb::HomeFolder(), {preset_folder}).string(), file_name,
                         "ﾃﾞｰﾀﾌｧｲﾙ (*.mdb)|*.mdb");
  if (!chosen || chosen->empty()) {
    Msg_Show(21);
    return std::nullopt;
  }
  const fs::path path(*chosen);
  if (path.filename().string() != file_name) {
    Msg_Show(22);
    return std::nullopt;
  }
  const fs::path folder = path.parent_path();
  if (!vb::File_Exists(folder / file_name)) {
    Msg_Show(21);
    return std::nullopt;
  }
  // The folder becomes the record's; one it cannot hold is refused before anything is switched.
  if (!DataInf_Holds(folder.string())) {
    vb::MsgBox(DataInf_Too_Long_Text(folder.string()), vb::vbOKOnly | vb::vbExclamation, "入力エラー");
    return std::nullopt;
  }
  return folder;
}

void Write_DataInf() {
  int16_t mode = 1;
  Start_F_Load_DBTxt(mode);
}

}  // namespace

std::vector<Drive_Root> Drive_Roots_From_Mounts(std::string_view mounts) {
  std::vector<Drive_Root> roots{{"/", "ローカルディスク"}};
  std::istringstream in{std::string(mounts)};
  std::string line;
  while (std::getline(in, line) && roots.size() < 11) {
    std::istringstream fields(line);
    std::string device, mount_point, type;
    if (!(fields >> device >> mount_point >> type)) continue;
    const std::string path = Unescape_Mount(mount_point);
    if (!Starts_With(path, "/media/") && !Starts_With(path, "/run/media/") && !Starts_With(path, "/mnt/")) continue;
    const bool optical = type == "iso9660" || type == "udf";
    roots.push_back({path, optical ? "CD/DVDドライブ" : "リムーバブルディスク"});
  }
  return roots;
}

namespace {

// In the order of the form's English caption list.
constexpr Caption_Row kDBInf_F_English[] = {
    Title("Database management"),
    Cap("Frame2", "Spec and Data"),
    Cap("CB_Select", "Select"),
    Cap("Label2", "Select a database to be input."),
    Cap("Label3", "If reading external data,select a file."),
    Cap("Frame3", "Copying data"),
    Cap("Label1", "Folder name"),
    Cap("OB_DBCopy", 1, "Copy only selected property"),
    Cap("OB_DBCopy", 0, "Copy all data"),
    Cap("Label4",
        "It is possible to extract and copy only the selected property data and use it as data for external purposes."),
    Cap("Label5", "All the data can be copied and saved."),
    Cap("CK_CopySend", "Specify a storage drive"),
    Cap("CB_MakeDB", "Create"),
    Cap("Frame1", "Delete Data"),
    Cap("CK_Kind", 6, "Delete all data"),
    Cap("CK_Kind", 3, "Only selected property data"),
    Cap("CB_Del", "Delete"),
    Cap("Frame5", "Expansion information"),
    Cap("CB_TenkaiSelct", "Select"),
    Cap("Frame6", "Copying expansion information"),
    Cap("Label6", "Folder name"),
    Cap("CB_TenkaiCopy", "Create"),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Frame_Dire", "Default duct direction"),
    Cap("OB_Dire", 0, "Normal (left)"),
    Cap("OB_Dire", 1, "(Right)"),
};

}  // namespace

void Lang_DBInf_F() { Apply_Captions(*DBInf_F, kDBInf_F_English); }

DBInf_F_Form::DBInf_F_Form() {
  Caption = "ﾃﾞｰﾀﾍﾞｰｽ管理";
  ScaleWidth = 10305;
  ScaleHeight = 7590;
  Move(0, 0, 10425, 8070);

  Frame2.Caption = "仕様とデータの選択";
  Frame2.Move(120, 120, 5000, 1500);
  CB_Select.Caption = "選択";
  CB_Select.Move(3600, 360, 1200, 495);
  Label2.Caption = "入力するﾃﾞｰﾀﾍﾞｰｽを選択します";
  Label2.Move(120, 360, 3400, 255);
  Label3.Caption = "外部ﾃﾞｰﾀを読込む場合、ここでﾌｧｲﾙを選択します";
  Label3.Move(120, 900, 4700, 255);

  Frame5.Caption = "展開情報の選択";
  Frame5.Move(5280, 120, 4900, 1500);
  CB_TenkaiSelct.Caption = "選択";
  CB_TenkaiSelct.Move(3600, 360, 1200, 495);

  Frame6.Caption = "展開情報のコピー";
  Frame6.Move(5280, 1740, 4900, 1200);
  Label6.Caption = "フォルダ名称";
  Label6.Move(120, 360, 1200, 255);
  TB_TenkaiCopyName.Move(1320, 300, 2100, 375);
  CB_TenkaiCopy.Caption = "作成";
  CB_TenkaiCopy.Move(3600, 300, 1200, 495);

  Frame3.Caption = "データのコピー";
  Frame3.Move(120, 1740, 5000, 4200);
  OB_DBCopy[0].Caption = "全てのデータをコピー";
  OB_DBCopy[0].Move(120, 360, 2600, 300);
  OB_DBCopy[1].Caption = "選択物件のみコピー";
  OB_DBCopy[1].Move(120, 720, 3400, 300);
  Label1.Caption = "フォルダ名称";
  Label1.Move(120, 1200, 1200, 255);
  TB_DBCopyName.Move(1320, 1140, 2100, 375);
  CK_CopySend.Caption = "保存先のドライブ指定";
  CK_CopySend.Move(120, 1680, 2600, 300);
  CB_DriveKind.Style = 2;
  CB_DriveKind.Move(120, 2040, 3300, 300);
  CB_DriveKind.Visible = false;
  CB_MakeDB.Caption = "作成";
  CB_MakeDB.Move(3600, 1140, 1200, 495);
  Label5.Caption = "全ﾃﾞｰﾀをｺﾋﾟｰして保存できます";
  Label5.Move(120, 2640, 4700, 255);
  Label4.Caption = "選択した物件ﾃﾞｰﾀのみを抽出してｺﾋﾟｰし、  外部用ﾃﾞｰﾀとして使えます";
  // Three lines of the English text.
  Label4.Move(120, 3000, 4700, 800);

  Frame1.Caption = "データの削除";
  Frame1.Move(5280, 3060, 4900, 1700);
  CK_Kind[3].Caption = "選択物件データのみ";
  CK_Kind[3].Move(120, 360, 3400, 300);
  CK_Kind[6].Caption = "データの全削除";
  CK_Kind[6].Move(120, 780, 2600, 300);
  CB_Del.Caption = "削除";
  CB_Del.Move(3600, 360, 1200, 495);

  // Lies to the right of the client area: shown when the window is widened.
  Frame_Dire.Caption = "角ダクト形状向き初期値";
  Frame_Dire.Move(11160, 120, 2600, 1200);
  OB_Dire[0].Caption = "通常（左）";
  OB_Dire[0].Move(120, 360, 2000, 300);
  OB_Dire[1].Caption = "（右）";
  OB_Dire[1].Move(120, 720, 2000, 300);

  CB_Exit.Caption = "戻る";
  CB_Exit.Move(8760, 6900, 1400, 495);

  Load = [this] { Form_Load(); };
  CB_Select.Click = [this] { CB_Select_Click(); };
  CB_TenkaiSelct.Click = [this] { CB_TenkaiSelct_Click(); };
  CB_TenkaiCopy.Click = [this] { CB_TenkaiCopy_Click(); };
  CB_MakeDB.Click = [this] { CB_MakeDB_Click(); };
  OB_DBCopy.Click = [this](int16_t Index) { OB_DBCopy_Click(Index); };
  CK_CopySend.Click = [this] { CK_CopySend_Click(); };
  CB_DriveKind.LostFocus = [this] { CB_DriveKind_LostFocus(); };
  CB_Del.Click = [this] { CB_Del_Click(); };
  OB_Dire.Click = [this](int16_t Index) { OB_Dire_Click(Index); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void DBInf_F_Form::Form_Load() {
  Lang_DBInf_F();
  Copy_Drive.clear();
  OB_DBCopy[0].Value = true;
  // A setting that is neither "1" nor "2" selects neither option.
  const double n = vb::Val(Shape_Dire_Init);
  if (n == 1 || n == 2) OB_Dire[static_cast<int>(n) - 1].Value = true;
}

// A Data.mdb older than this program opens is refused here, before the working database is closed, so
// the current one stays open; so is a file that is no database of this system.
void DBInf_F_Form::CB_Select_Click() {
  const std::optional<fs::path> folder = Chosen_Folder("Data", Data_DBName);
  if (!folder) return;
  std::optional<int16_t> version;
  try {
    version = Version_Of(*folder / Data_DBName);
  } catch (const db::Error& e) {
    Msg_Show_Failure(133, e, *folder / Data_DBName);
    return;
  }
  if (!version) {
    Msg_Show(22);
    return;
  }
  if (*version < formats::Job_Db_Version_Min) {
    Msg_Show(39);
    return;
  }
  const std::string saved = Data_Folder;
  Data_Folder = folder->string();
  std::string mode = "Close";
  DB_OpenClose(mode);
  try {
    mode = "Open";
    DB_OpenClose(mode);
  } catch (const helmcam::Error& e) {
    if (Data_Con.IsOpen()) {
      mode = "Close";
      DB_OpenClose(mode);
    }
    Data_Folder = saved;
    mode = "Open";
    DB_OpenClose(mode);
    Msg_Show_Failure(134, e, *folder / Data_DBName);
    return;
  }
  Write_DataInf();
}

void DBInf_F_Form::CB_TenkaiSelct_Click() {
  const std::optional<fs::path> folder = Chosen_Folder("TenkaiData", Tenkai_DBName);
  if (!folder) return;
  const std::optional<int16_t> version = Version_Of(*folder / Tenkai_DBName);
  if (!version) {
    Msg_Show(22);
    return;
  }
  if (*version < TenkaiMdb_Version_Min) {
    Msg_Show(65);
    return;
  }
  Tenkai_Folder = folder->string();
  std::string mode = "Close";
  TenkaiDB_Open(mode);
  mode = "Open";
  TenkaiDB_Open(mode);
  Write_DataInf();
}

void DBInf_F_Form::CB_TenkaiCopy_Click() {
  const std::string name = TB_TenkaiCopyName.Text;
  if (name.empty()) {
    Msg_Show(20);
    return;
  }
  // The development-settings copy replaces a folder of that name: the same plain-name rule as the data copy.
  if (const std::string refusal = Folder_Name_Refusal(name); !refusal.empty()) {
    vb::MsgBox(refusal, vb::vbOKOnly | vb::vbExclamation, Input_Error_Title());
    return;
  }
  TenkaiDB_Copy(name);
}

void DBInf_F_Form::CB_MakeDB_Click() {
  const std::string name = TB_DBCopyName.Text;
  if (name.empty()) {
    Msg_Show(20);
    return;
  }
  const bool extract = OB_DBCopy[1].Value;
  // An extract of no chosen job would be a copy without jobs: the chooser opens, and its 選択 makes
  // the copy.
  if (extract && (Copy_Keep_IDs.empty() || Copy_Keep_IDs[0] == 0)) {
    std::string why;
    if (!Copy_Target_Folder(name, &why)) {
      vb::MsgBox(why, vb::vbOKOnly | vb::vbExclamation, Input_Error_Title());
      return;
    }
    DataCopy_F->Show();
    DataCopy_F->Copy_After_Choice = name;
    return;
  }
  DB_Copy(name, extract);
}

void DBInf_F_Form::OB_DBCopy_Click(int16_t Index) {
  if (Index == 0) {
    Copy_Keep_IDs.assign(1, 0);
  } else {
    DataCopy_F->Show();
  }
}

void DBInf_F_Form::CK_CopySend_Click() {
  if (CK_CopySend.Value == vb::vbUnchecked) {
    CB_DriveKind.Visible = false;
    Copy_Drive.clear();
  } else {
    Drive_Name();
    CB_DriveKind.Visible = true;
  }
}

void DBInf_F_Form::Drive_Name() {
  CB_DriveKind.Clear();
  Drive_Letters.fill("");
  std::string mounts;
  try {
    mounts = vb::ReadTextFile("/proc/mounts");
  } catch (const vb::FileError&) {
    // Without a mount table only the root of the file system is offered.
  }
  std::size_t i = 1;
  for (const Drive_Root& root : Drive_Roots_From_Mounts(mounts)) {
    CB_DriveKind.AddItem(root.path + " : " + root.kind);
    Drive_Letters[i++] = root.path;
  }
  CB_DriveKind.ListIndex = 0;
}

void DBInf_F_Form::CB_DriveKind_LostFocus() {
  if (CB_DriveKind.ListIndex < 0) {
    CK_CopySend.Value = vb::vbUnchecked;
    Copy_Drive.clear();
  } else {
    Copy_Drive = Drive_Letters[static_cast<std::size_t>(CB_DriveKind.ListIndex) + 1];
  }
}

// Deleting every job asks OK/Cancel first; Cancel deletes nothing. Each deletion is one transaction, so a
// database error deletes nothing of it and is shown.
void DBInf_F_Form::CB_Del_Click() {
  const bool job_only = CK_Kind[3].Value == vb::vbChecked;
  const bool everything = CK_Kind[6].Value == vb::vbChecked;
  if (!job_only && !everything) {
    Msg_Show(19);
    return;
  }
  bool confirmed = true;
  if (everything) {
    Msg_Show(2);
    confirmed = Msg_Answer == 1;
  }
  bool deleted = false;
  try {
    if (confirmed && job_only) {
      if (Bukken_ID == 0) {
        Msg_Show(17);
      } else {
        Data_DeleteJob(Bukken_ID);
        deleted = true;
      }
    }
    if (confirmed && everything) {
      db::Transaction tr(Data_Con);
      for (const char* mode : {"角入力", "丸・副入力", "ﾌﾞﾛｯｸ入力", "Data_ﾒｲﾝ_設定", "Spec_現場名"}) Data_DeleteItem(0, mode);
      tr.Commit();
      // No job is left to be current.
      Bukken_ID = 0;
      Start_F_L_BName("");
      deleted = true;
    }
  } catch (const helmcam::Error& e) {
    Msg_Show_Failure(135, e, Data_Con.path());
  }
  if (deleted) Msg_Show(18);
  CK_Kind[3].Value = vb::vbUnchecked;
  CK_Kind[6].Value = vb::vbUnchecked;
}

void DBInf_F_Form::OB_Dire_Click(int16_t Index) {
  Shape_Dire_Init = Index == 0 ? "1" : "2";
  Shape_Dire_Right = Index == 0 ? 0 : -1;
  TenkaiSet_Nest("SAVE");
}

void DBInf_F_Form::CB_Exit_Click() {
  Bukken_ID = 0;
  Start_F_L_BName("");
  vb::Unload(*this);
}

}  // namespace mrx6
