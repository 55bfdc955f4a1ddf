#include "dbmend/form1.h"

#include <string>

#include "dbmend/data_steps.h"
#include "dbmend/data_update.h"
#include "dbmend/error_words.h"
#include "dbmend/tenkai_steps.h"
#include "mrx6/common/data_folders.h"
#include "platform/db/password_setting.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/error_log.h"
#include "platform/picture/picture.h"
#include "platform/process/launch.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace dbmend {

namespace fs = std::filesystem;

std::string DataDB_Folder;
std::string TenkaiDB_Folder;
db::Connection DataDB_Con;
db::Connection TenkaiDB_Con;
double DataDB_Ver = 0;
double TenkaiDB_Ver = 0;
double DataDB_Ver_New = 0;
double TenkaiDB_Ver_New = 0;

namespace {

constexpr const char* Not_Chosen = "未選択";
constexpr const char* File_Filter = "ﾃﾞｰﾀﾌｧｲﾙ (*.mdb)|*.mdb";
constexpr const char* Choice_Error = "選択エラー";
constexpr const char* Database_Error = "データベースエラー";

// The chosen Data.mdb's data folder, held as an MRX6 holds it while it has the folder open: no MRX6
// compacts or writes the file under Dbmend, and Dbmend leaves a folder an MRX6 works in alone.
vb::InstanceLock data_folder_lock;

// Takes the lock of the data folder of the chosen Data.mdb; false, the user told, when an MRX6 holds it
// or it cannot be taken.
bool Data_Folder_Take(const fs::path& folder) {
  try {
    if (data_folder_lock.Acquire(mrx6::Data_Folder_Lock_Path(folder))) return true;
    vb::MsgBox(folder.string() + "\rこのデータフォルダはMRX6が使用中です。MRX6を終了してから選び直してください。",
               vb::vbOKOnly + vb::vbExclamation, Database_Error);
  } catch (const vb::RuntimeError& e) {
    vb::MsgBox(e.what(), vb::vbOKOnly + vb::vbCritical, Database_Error);
  }
  return false;
}

void Place(vb::Control& c, double left, double top, double width, double height) { c.Move(left, top, width, height); }

// The stored version of an open database: the leading number of Ver_No's text (0 when there is none).
double Stored_Version(db::Connection& con) {
  db::Recordset rs;
  rs.Open(con, "SELECT ﾊﾞｰｼﾞｮﾝ番号.Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号;");
  if (rs.Eof()) throw db::Error(con.path().string() + " の表 ﾊﾞｰｼﾞｮﾝ番号 に行がないため、データのバージョンがわかりません。");
  return vb::Val(rs["Ver_No"].AsString(""));
}

// The file dialog of a choice and its two refusals; the chosen path, or "" when refused.
std::string Choose(const std::string& initial_folder, const std::string& file_name) {
  const std::optional<std::string> chosen = vb::OpenFileDialog("", initial_folder, file_name, File_Filter);
  if (!chosen || chosen->empty()) {
    vb::MsgBox("ファイルが選択されていません", vb::vbOKOnly, Choice_Error);
    return "";
  }
  if (fs::path(*chosen).filename().string() != file_name) {
    vb::MsgBox("選択されたファイルはMRXデータファイルではありません", vb::vbOKOnly, Choice_Error);
    return "";
  }
  return *chosen;
}

// Opens the chosen file on `con`; a file that cannot be opened is reported and leaves nothing open.
bool Open(db::Connection& con, const fs::path& file) {
  con.Close();
  try {
    con.Open(file, db::OpenMode::MustExist, db::PasswordSetting());
    return true;
  } catch (const helmcam::Error& e) {
    con.Close();
    vb::MsgBox(Error_Words(e, file), vb::vbOKOnly + vb::vbCritical, Database_Error);
    return false;
  }
}

// Runs one service procedure on the chosen Data.mdb, whole or not at all.
void Service(void (*procedure)(Step_Db&)) {
  if (!DataDB_Con.IsOpen()) {
    vb::MsgBox("Data.mdb が選択されていません", vb::vbOKOnly, Choice_Error);
    return;
  }
  try {
    db::Transaction tr(DataDB_Con);
    Step_Db db(DataDB_Con);
    procedure(db);
    tr.Commit();
    db.Write_Notes(DataDB_Path());
  } catch (const helmcam::Error& e) {
    vb::MsgBox(Error_Words(e, DataDB_Path()), vb::vbOKOnly + vb::vbCritical, Database_Error);
  }
}

}  // namespace

Form1_Form::Form1_Form() {
  Caption = "Dbmend";
  BackColor = vb::RGB(192, 255, 255);
  ScaleWidth = 9090;
  ScaleHeight = 4650;
  Label2.Caption = "Up Date 2019/6/4";
  Label2.ForeColor = vb::vbRed;
  Label2.BackColor = vb::RGB(192, 255, 255);
  Place(Label2, 6960, 120, 1815, 255);
  const char* frames[] = {"Data.mdb", "展開Data.mdb"};
  for (int i : {0, 1}) {
    Frame1[i].Caption = frames[i];
    Frame1[i].BackColor = vb::RGB(192, 255, 255);
    // The designed widths (1095, 2415 and 2655) held these texts in a narrow Windows font; ours is
    // wider, so the labels are widened to show them whole.
    Label1[i].Move(840, 1560, 1200, 255);
  }
  Place(Frame1[0], 360, 480, 4095, 3855);
  Place(Frame1[1], 4680, 480, 4095, 3855);
  Label1[1].Container = &Frame1[1];
  L_Ver[1].Container = &Frame1[1];
  L_Ver[3].Container = &Frame1[1];
  CB_DataDB.Caption = "データベース選択";
  Place(CB_DataDB, 360, 600, 1935, 615);
  CB_TenkaiDB.Caption = "データベース選択";
  Place(CB_TenkaiDB, 360, 600, 1935, 615);
  Place(L_Ver[0], 2280, 1560, 1095, 255);
  Place(L_Ver[2], 840, 2160, 3000, 255);
  Place(L_Ver[1], 2520, 1560, 1095, 255);
  Place(L_Ver[3], 840, 2160, 3000, 255);
  for (vb::ControlArray<vb::Label>* labels : {&Label1, &L_Ver})
    for (int16_t i : labels->Indexes()) {
      (*labels)[i].FontName = "ＭＳ Ｐ明朝";
      (*labels)[i].FontSize = 11.25;
      (*labels)[i].BackColor = vb::RGB(192, 255, 255);
    }
  for (int i : {0, 1}) Label1[i].Caption = "バージョン";
  CB_DB_Up.Caption = "Dbmend";
  Place(CB_DB_Up, 2280, 3000, 1455, 615);
  CB_DB_Up.Visible = false;
  CB_TenkaiDB_Up.Caption = "Dbmend";
  Place(CB_TenkaiDB_Up, 2400, 3000, 1455, 615);
  CB_TenkaiDB_Up.Visible = false;
  // The service controls lie beyond the designed width: they come into view on a widened window.
  Place(List1, 11160, 480, 3615, 2760);
  Command1.Caption = "補強修正";
  Place(Command1, 13560, 3480, 1455, 615);
  Command4.Caption = "ﾌﾚｷ名称変換";
  Place(Command4, 11760, 3480, 1455, 615);
  Command5.Caption = "英語適用";
  Place(Command5, 15480, 3480, 1455, 615);

  Load = [this] { Form_Load(); };
  CB_DataDB.Click = [this] { CB_DataDB_Click(); };
  CB_TenkaiDB.Click = [this] { CB_TenkaiDB_Click(); };
  CB_DB_Up.Click = [this] { CB_DB_Up_Click(); };
  CB_TenkaiDB_Up.Click = [this] { CB_TenkaiDB_Up_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
}

void Form1_Form::Form_Load() {
  L_Ver[0].Caption = Not_Chosen;
  L_Ver[1].Caption = Not_Chosen;
  DataDB_Ver_New = Data_Ver_New;
  TenkaiDB_Ver_New = Tenkai_Ver_New;
  // 最新, one ideographic space and twelve blanks before the version.
  const std::string newest = "最新　            Ver ";
  L_Ver[2].Caption = newest + vb::CStr(DataDB_Ver_New);
  L_Ver[3].Caption = newest + vb::CStr(TenkaiDB_Ver_New);
  // What an update cut off last time left beside the databases of the default folders.
  Backup_Leftovers_Clear(mrx6::Default_Data_Folder());
  Backup_Leftovers_Clear(mrx6::Default_Tenkai_Folder());
}

fs::path DataDB_Path() { return fs::path(DataDB_Folder) / "Data.mdb"; }
fs::path TenkaiDB_Path() { return fs::path(TenkaiDB_Folder) / "展開Data.mdb"; }

void DataDB_Ver_Get() {
  DataDB_Ver = Stored_Version(DataDB_Con);
  Form1->L_Ver[0].Caption = " Ver " + vb::CStr(DataDB_Ver);
}

void TenkaiDB_Ver_Get() {
  TenkaiDB_Ver = Stored_Version(TenkaiDB_Con);
  Form1->L_Ver[1].Caption = " Ver " + vb::CStr(TenkaiDB_Ver);
}

void Hokyo_List_Set() {
  Form1_Form& f = *Form1;
  if (DataDB_Ver <= 14) {
    f.Command1.Visible = false;
    return;
  }
  f.Command1.Visible = true;
  f.List1.Clear();
  db::Recordset rs;
  rs.Open(DataDB_Con, "SELECT 補強名, 転送名称 FROM Spec_補強名称 ORDER BY rowid");
  for (; !rs.Eof(); rs.MoveNext()) {
    // The name in a column of 15 characters; a longer one stands whole, so that every kind is listed.
    std::string name = rs["補強名"].AsString("");
    const int32_t length = vb::Len(name);
    if (length < 15) name += std::string(static_cast<std::size_t>(15 - length), ' ');
    f.List1.AddItem(name + "\t" + rs["転送名称"].AsString(""));
  }
}

void Form1_Form::CB_DataDB_Click() {
  const std::string chosen = Choose(mrx6::Default_Data_Folder(), "Data.mdb");
  if (chosen.empty()) return;
  DataDB_Folder = fs::path(chosen).parent_path().string();
  DataDB_Con.Close();
  data_folder_lock.Release();
  if (!Data_Folder_Take(DataDB_Folder) || !Open(DataDB_Con, DataDB_Path())) {
    data_folder_lock.Release();
    L_Ver[0].Caption = Not_Chosen;
    CB_DB_Up.Visible = false;
    return;
  }
  Backup_Leftovers_Clear(DataDB_Folder);
  try {
    DataDB_Ver_Get();
    Hokyo_List_Set();
  } catch (const helmcam::Error& e) {
    DataDB_Con.Close();
    data_folder_lock.Release();
    L_Ver[0].Caption = Not_Chosen;
    CB_DB_Up.Visible = false;
    vb::MsgBox(Error_Words(e, DataDB_Path()), vb::vbOKOnly + vb::vbCritical, Database_Error);
    return;
  }
  // A file at the newest version or above gets no update: it is never lowered.
  CB_DB_Up.Visible = DataDB_Ver < DataDB_Ver_New;
}

void Form1_Form::CB_TenkaiDB_Click() {
  const std::string chosen = Choose(mrx6::Default_Tenkai_Folder(), "展開Data.mdb");
  if (chosen.empty()) return;
  TenkaiDB_Folder = fs::path(chosen).parent_path().string();
  if (!Open(TenkaiDB_Con, TenkaiDB_Path())) {
    L_Ver[1].Caption = Not_Chosen;
    CB_TenkaiDB_Up.Visible = false;
    return;
  }
  Backup_Leftovers_Clear(TenkaiDB_Folder);
  try {
    TenkaiDB_Ver_Get();
  } catch (const helmcam::Error& e) {
    TenkaiDB_Con.Close();
    L_Ver[1].Caption = Not_Chosen;
    CB_TenkaiDB_Up.Visible = false;
    vb::MsgBox(Error_Words(e, TenkaiDB_Path()), vb::vbOKOnly + vb::vbCritical, Database_Error);
    return;
  }
  // A file at the newest version or above (MRX6 raises its files further) gets no update.
  CB_TenkaiDB_Up.Visible = TenkaiDB_Ver < TenkaiDB_Ver_New;
}

namespace {

// Shows how an update ended: the version the file now holds, and why it stopped or where the copy is.
void Show_Update(const Update_Result& r, double& version, vb::Label& label, vb::CommandButton& button) {
  version = r.version;
  label.Caption = " Ver " + vb::CStr(version);
  if (!r.ok) {
    const std::string where = r.failed_step ? "ステップ " + std::to_string(r.failed_step) + " で更新を止めました。\n" : "";
    vb::MsgBox(where + r.message, vb::vbOKOnly + vb::vbExclamation, "Dbmend");
    return;
  }
  button.Visible = false;
  std::string done = "Ver " + vb::CStr(version) + " に更新しました。";
  if (!r.backup.empty()) done += "\n更新前のファイル: " + r.backup.filename().string();
  vb::MsgBox(done, vb::vbOKOnly + vb::vbInformation, "Dbmend");
}

}  // namespace

void Form1_Form::CB_DB_Up_Click() {
  Show_Update(DataDB_Update(DataDB_Con, DataDB_Path(), vb::CInt(DataDB_Ver)), DataDB_Ver, L_Ver[0], CB_DB_Up);
}

void Form1_Form::CB_TenkaiDB_Up_Click() {
  Show_Update(TenkaiDB_Update(TenkaiDB_Con, TenkaiDB_Path(), vb::CInt(TenkaiDB_Ver)), TenkaiDB_Ver, L_Ver[1],
              CB_TenkaiDB_Up);
}

void Form1_Form::Command1_Click() {
  Service(Data_Up_14);
  if (DataDB_Con.IsOpen()) Hokyo_List_Set();
}
void Form1_Form::Command4_Click() { Service(Data_Up_15_2); }
void Form1_Form::Command5_Click() { Service(Eng_Name_Set); }

void Reset_Dbmend_State() {
  DataDB_Con.Close();
  data_folder_lock.Release();
  TenkaiDB_Con.Close();
  DataDB_Folder.clear();
  TenkaiDB_Folder.clear();
  DataDB_Ver = TenkaiDB_Ver = DataDB_Ver_New = TenkaiDB_Ver_New = 0;
}

}  // namespace dbmend
