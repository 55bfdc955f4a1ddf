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

  vb::Frame Frame_Select{this, "Frame_Select"};  // 仕様とデータの選択
  vb::CommandButton CB_Select{Frame_Select, "CB_Select"};
  vb::ControlArray<vb::Label> L_Select{Frame_Select, "L_Select", {0, 1}};

  vb::Frame Frame_Tenkai{this, "Frame_Tenkai"};  // 展開情報の選択
  vb::CommandButton CB_TenkaiSelct{Frame_Tenkai, "CB_TenkaiSelct"};

  vb::Frame Frame_TenkaiCopy{this, "Frame_TenkaiCopy"};  // 展開情報のコピー
  vb::Label L_TenkaiCopyName{Frame_TenkaiCopy, "L_TenkaiCopyName"};
  vb::TextBox TB_TenkaiCopyName{Frame_TenkaiCopy, "TB_TenkaiCopyName"};
  vb::CommandButton CB_TenkaiCopy{Frame_TenkaiCopy, "CB_TenkaiCopy"};

  vb::Frame Frame_DBCopy{this, "Frame_DBCopy"};  // データのコピー
  vb::ControlArray<vb::OptionButton> OB_DBCopy{Frame_DBCopy, "OB_DBCopy", {0, 1}};
  vb::Label L_DBCopyName{Frame_DBCopy, "L_DBCopyName"};
  vb::TextBox TB_DBCopyName{Frame_DBCopy, "TB_DBCopyName"};
  vb::CheckBox CK_CopySend{Frame_DBCopy, "CK_CopySend"};
  vb::ComboBox CB_DriveKind{Frame_DBCopy, "CB_DriveKind"};
  vb::CommandButton CB_MakeDB{Frame_DBCopy, "CB_MakeDB"};
  vb::ControlArray<vb::Label> L_MakeDB{Frame_DBCopy, "L_MakeDB", {0, 1}};

  vb::Frame Frame_Del{this, "Frame_Del"};  // データの削除
  vb::ControlArray<vb::CheckBox> CK_Kind{Frame_Del, "CK_Kind", {3, 6}};
  vb::CommandButton CB_Del{Frame_Del, "CB_Del"};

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

}  // namespace mrx6
