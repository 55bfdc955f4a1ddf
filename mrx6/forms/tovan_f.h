// Tovan_F (転送データ選択): the take-off rows of the chosen jobs, listed for the user to choose those that go
// to the estimating program, with the area basis, the square-duct options and the file name. The transfer
// library attaches the procedures; here are the controls and their places.
#pragma once
#include <cstdint>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

namespace mrx6 {

class Tovan_F_Form : public vb::Form {
 public:
  Tovan_F_Form();

  // 転送㎡選択: (0) 周長, (1) プラズマ.
  vb::Frame Frame1{this, "Frame1"};
  vb::ControlArray<vb::OptionButton> OB_M2{Frame1, "OB_M2", {0, 1}};
  // 転送データ一括選択: (0) ON, (1) OFF.
  vb::Frame Frame2{this, "Frame2"};
  vb::ControlArray<vb::CommandButton> CB_CKOnOFF{Frame2, "CB_CKOnOFF", {0, 1}};
  // 角ダクト㎡設定: 1㎡以下を1㎡に変更, with its note.
  vb::Frame Frame3{this, "Frame3"};
  vb::CheckBox CK_M2Up{Frame3, "CK_M2Up"};
  vb::Label Label_M2Up{Frame3, "Label_M2Up"};
  // 1.0㎡・0.5㎡・0.3㎡以下の本数: 見積項目として追加する, with its note.
  vb::Frame Frame4{this, "Frame4"};
  vb::CheckBox CK_M2_App{Frame4, "CK_M2_App"};
  vb::Label Label_M2_App{Frame4, "Label_M2_App"};
  // ㎡以下の本数フレーム: (1) 表示, (0) 非表示 of Frame4.
  vb::Frame Frame5{this, "Frame5"};
  vb::ControlArray<vb::OptionButton> OB_M2_App{Frame5, "OB_M2_App", {0, 1}};
  vb::Label Label_FileName{this, "Label_FileName"};  // トヴァン転送ファイル名
  vb::TextBox TB_FileName{this, "TB_FileName"};
  // The take-off rows; any number of them may be chosen.
  vb::Label Label_List{this, "Label_List"};  // トヴァン転送ファイル選択
  vb::ListBox List_Data{this, "List_Data"};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 8)}};  // the column headings
  // The total count line 総本数 300 本, and the two notes under the list.
  vb::Label Label2{this, "Label2"};
  vb::Label L_Num{this, "L_Num"};
  vb::Label Label3{this, "Label3"};
  vb::ControlArray<vb::Label> Label_Note{this, "Label_Note", {0, 1}};
  vb::CommandButton CB_Send{this, "CB_Send"};  // 転　送
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // 戻　る
};

inline auto& Tovan_F = vb::DefaultInstance<Tovan_F_Form>("Tovan_F");

}  // namespace mrx6
