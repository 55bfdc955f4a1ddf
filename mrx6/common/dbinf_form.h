// DBInf_F (ﾃﾞｰﾀﾍﾞｰｽ管理): choosing the job database and the development-settings database, copying the
// data folder or the development-settings folder, deleting the current job or every job, and the default
// orientation of rectangular shapes. Shown modeless from the main menu.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"

namespace mrx6 {

// The root behind each entry of the drive list: entry i of CB_DriveKind has its root at i + 1.
extern std::array<std::string, 16> Drive_Letters;
// The drive list back to empty, as before the form first filled it.
void Reset_DBInf_State();

// A place a copy can go to: a mounted root and the kind the list shows after it.
struct Drive_Root {
  std::string path;
  std::string kind;  // "ローカルディスク", "リムーバブルディスク" or "CD/DVDドライブ"
};
// The drives offered, from the mount table text (/proc/mounts): the root of the file system first,
// then the removable media mounted under /media, /run/media and /mnt (optical media by their file
// system); at most 11 entries, as many as the drive letters A to K once gave.
std::vector<Drive_Root> Drive_Roots_From_Mounts(std::string_view mounts);

class DBInf_F_Form : public vb::Form {
 public:
  DBInf_F_Form();

  vb::Frame Frame2{this, "Frame2"};  // 仕様とデータの選択
  vb::CommandButton CB_Select{Frame2, "CB_Select"};
  vb::Label Label2{Frame2, "Label2"};  // what 選択 chooses
  vb::Label Label3{Frame2, "Label3"};

  vb::Frame Frame5{this, "Frame5"};  // 展開情報の選択
  vb::CommandButton CB_TenkaiSelct{Frame5, "CB_TenkaiSelct"};

  vb::Frame Frame6{this, "Frame6"};  // 展開情報のコピー
  vb::Label Label6{Frame6, "Label6"};  // フォルダ名称
  vb::TextBox TB_TenkaiCopyName{Frame6, "TB_TenkaiCopyName"};
  vb::CommandButton CB_TenkaiCopy{Frame6, "CB_TenkaiCopy"};

  vb::Frame Frame3{this, "Frame3"};  // データのコピー
  vb::ControlArray<vb::OptionButton> OB_DBCopy{Frame3, "OB_DBCopy", {0, 1}};
  vb::Label Label1{Frame3, "Label1"};  // フォルダ名称
  vb::TextBox TB_DBCopyName{Frame3, "TB_DBCopyName"};
  vb::CheckBox CK_CopySend{Frame3, "CK_CopySend"};
  vb::ComboBox CB_DriveKind{Frame3, "CB_DriveKind"};
  vb::CommandButton CB_MakeDB{Frame3, "CB_MakeDB"};
  vb::Label Label5{Frame3, "Label5"};  // what each kind of copy gives
  vb::Label Label4{Frame3, "Label4"};

  vb::Frame Frame1{this, "Frame1"};  // データの削除
  vb::ControlArray<vb::CheckBox> CK_Kind{Frame1, "CK_Kind", {3, 6}};
  vb::CommandButton CB_Del{Frame1, "CB_Del"};

  vb::Frame Frame_Dire{this, "Frame_Dire"};  // 角ダクト形状向き初期値
  vb::ControlArray<vb::OptionButton> OB_Dire{Frame_Dire, "OB_Dire", {0, 1}};

  vb::CommandButton CB_Exit{this, "CB_Exit"};  // 戻る

  void Form_Load();
  void CB_Select_Click();
  void CB_TenkaiSelct_Click();
  void CB_TenkaiCopy_Click();
  void CB_MakeDB_Click();
  void OB_DBCopy_Click(int16_t Index);
  void CK_CopySend_Click();
  void CB_DriveKind_LostFocus();
  void CB_Del_Click();
  void OB_Dire_Click(int16_t Index);
  void CB_Exit_Click();
  // Fills the drive list from the mounted roots and selects its first entry.
  void Drive_Name();
};

inline auto& DBInf_F = vb::DefaultInstance<DBInf_F_Form>("DBInf_F");

// The database management form's English captions, run first by its load; in Japanese it leaves the
// design.
void Lang_DBInf_F();

}  // namespace mrx6
