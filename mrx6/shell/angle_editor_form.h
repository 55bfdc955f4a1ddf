// Set_Angle_F (ｱﾝｸﾞﾙ設定): edits the angle-class sets of the job database, at most 20 named sets that
// give ducts an angle size by their size, in five size classes (upper limit and angle size of each).
// The sets are held in Siyo_Angle_Ary; 仕様追加, 仕様名変更 and 修正 save all of them at once.
#pragma once
#include <cstdint>

#include "platform/forms/forms.h"

namespace mrx6 {

class Set_Angle_F_Form : public vb::Form {
 public:
  Set_Angle_F_Form();

  vb::ControlArray<vb::TextBox> TB_ItaSize{this, "TB_ItaSize", {vb::Range(0, 4)}};        // "ﾀﾞｸﾄｻｲｽﾞ"
  vb::ControlArray<vb::ComboBox> CB_Angle_Size{this, "CB_Angle_Size", {vb::Range(0, 4)}};  // "ｱﾝｸﾞﾙｻｲｽﾞ"
  vb::ListBox LBox_List1{this, "LBox_List1"};  // "項目名"
  vb::TextBox TB_NewName{this, "TB_NewName"};  // "変更・追加名称"
  vb::Frame F_Kouatu{this, "F_Kouatu"};        // "低・高圧選択"
  vb::ControlArray<vb::OptionButton> Option1{F_Kouatu, "Option1", {0, 1}};  // 低圧, 高圧

  vb::CommandButton CB_New{this, "CB_New"};        // 仕様追加
  vb::CommandButton CB_ReName{this, "CB_ReName"};  // 仕様名変更
  vb::CommandButton CB_Input{this, "CB_Input"};    // 修正
  vb::CommandButton CB_Delete{this, "CB_Delete"};  // 削除
  vb::CommandButton CB_Close{this, "CB_Close"};    // 戻る

  // Selects the first set of the list and shows it.
  void initialise();
  // True, after message 25, when none of the five size boxes holds 9999.
  bool Size_Err_Flag();
  // Clears the angle-class edit record, the boxes and the option, and refills the angle-size combos.
  void Data_Clear();

  void Form_Load();
  void LBox_List1_Click();
  void CB_New_Click();
  void CB_ReName_Click();
  void CB_Input_Click();
  void CB_Delete_Click();
  void CB_Close_Click();
  void TB_ItaSize_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_ItaSize_Click(int16_t Index);

 private:
  void Angle_List_Set();
  void Show_Set(int16_t position);
  void Store_Shown(int n);
};

inline auto& Set_Angle_F = vb::DefaultInstance<Set_Angle_F_Form>("Set_Angle_F");

}  // namespace mrx6
